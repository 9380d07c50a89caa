// Text files of the shell: reading with detection of UTF-16, UTF-8 and legacy code pages, and writing
// UTF-8 without a byte-order mark. Settings, the library store and downloaded lists go through these.
#pragma once

#include <string_view>

#include "CString.h"

struct CharsetCodePage {
    int codePage;
    const char16_t* name;
};

// Charset names of HTML meta tags, matched as prefixes in this order; the empty last entry matches
// anything and gives 0, the ANSI code page.
extern const CharsetCodePage g_charsetCodePages[9];

// Reads the whole file into text. False for a file that cannot be opened (the file-error message has
// been shown) and for an empty file; text is emptied first.
bool ReadTextFile(const CString& path, CString& text);
// Creates or truncates the file and writes the text up to its first zero character as UTF-8.
bool WriteUtf8File(const CString& path, const CString& text);

bool IsUtf8Text(std::string_view bytes);
bool FindMetaCharset(const CString& html, int& codePage);
int CharsetToCodePage(const CString& name);
