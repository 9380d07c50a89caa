// The reader's desktop entry: what the desktop reads to list the reader, show its icon and start it with a
// file of the types it opens.
#pragma once

#include <optional>
#include <string>

#include "CString.h"

namespace association {

inline constexpr char16_t kDesktopId[] = u"VelmarkViewer.desktop";
inline constexpr char16_t kIconName[] = u"VelmarkViewer";
inline constexpr char16_t kEpubType[] = u"application/epub+zip";

// One argument of an Exec line, quoted so that the desktop hands it to the program unchanged: double
// quotes with '"', '`', '$' and '\' escaped, '%' doubled, then the key file's own escaping of '\'.
std::string QuoteExecArgument(const std::string& argument);
// The whole entry for the reader at programPath; nothing for a path that is not absolute or holds a
// control character (no Exec line can carry it) or a '%' (GIO looks for the program under the line's name
// before "%%" becomes '%', does not find it and ignores the entry).
std::optional<std::string> DesktopEntryText(const CString& programPath);

}  // namespace association
