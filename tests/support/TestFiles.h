// Files inside a test's TempFolder, named by UTF-8 relative paths.
#pragma once

#include <string>

#include "Files.h"
#include "Folders.h"
#include "TempFolder.h"

inline std::string PathIn(const TempFolder& folder, const std::string& name) {
    return folder.Path().ToUtf8() + "/" + name;
}

// Creates the file's folders on the way.
inline void WriteTestFile(const TempFolder& folder, const std::string& name, const std::string& bytes) {
    const CString path = CString::FromUtf8(PathIn(folder, name));
    files::CreateFolderPath(path.Left(path.ReverseFind(u'/')));
    files::WriteWholeFile(path, bytes);
}

inline std::string ReadTestFile(const std::string& path) {
    std::string bytes;
    files::ReadWholeFile(CString::FromUtf8(path), bytes);
    return bytes;
}
