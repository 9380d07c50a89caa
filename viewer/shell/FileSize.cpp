#include "FileSize.h"

#include <cstdint>

#include "Files.h"

CString FormatFileSize(const CString& path) {
    std::uint64_t size = 0;
    if (!files::FileSize(path, size)) return CString();
    // Single precision, as the library's size texts have always been computed.
    const float megabytes = float(size) / 1024.0f / 1024.0f;
    return CString().Format("%.2f MB", double(megabytes));
}
