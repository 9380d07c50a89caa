/*
 * Converts between a file's byte count and its megabyte text, using std::to_chars and
 * std::from_chars.
 */
#include "FileSize.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "Files.h"

CString FormatFileSize(const CString& path) {
    std::uint64_t size = 0;
    if (!files::FileSize(path, size)) return CString();
    // Single precision, as the library's size texts have always been computed.
    const float megabytes = float(size) / 1024.0f / 1024.0f;
    // 1572864 bytes become 1.5 and so "1.50 MB".
    return FormatMegabytes(double(megabytes)) + u" MB";
}

CString FormatMegabytes(double megabytes) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, megabytes, std::chars_format::fixed, 2);
    // Reached when the digits do not fit in the 64 characters, as for a huge value.
    if (result.ec != std::errc()) return CString(u"0.00");
    return CString::FromUtf8(std::string_view(text, size_t(result.ptr - text)));
}

double ParseMegabytes(const CString& text) {
    std::string utf8 = text.ToUtf8();
    const size_t start = utf8.find_first_not_of(" \t");
    if (start == std::string::npos) return 0;
    const char* first = utf8.data() + start;
    // from_chars takes a minus sign but no plus, so a plus is stepped over.
    if (*first == '+') ++first;
    double value = 0;
    const auto result = std::from_chars(first, utf8.data() + utf8.size(), value);
    return result.ec == std::errc() ? value : 0;
}
