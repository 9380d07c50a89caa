// Text in the code pages that older files and web pages are written in, by their Windows numbers.
#pragma once

#include <string>
#include <string_view>

namespace codepage {

constexpr int kAnsi = 0;        // the system's ANSI code page
constexpr int kWestern = 1252;  // what the ANSI code page is here
constexpr int kUtf8 = 65001;

// Decodes bytes to UTF-16. Bytes that are not valid in the code page become U+FFFD. False, with text
// untouched, for a code page this system does not know.
bool ToUtf16(int codePage, std::string_view bytes, std::u16string& text);

}  // namespace codepage
