// Whole files on the local file system. Paths are UTF-16 inside and UTF-8 on disk; '/' separates folders.
// Failures return false; where an error out parameter is given it receives the errno value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "CString.h"

namespace files {

// The path as the system takes it; false for a path holding a zero unit, which would name another file.
bool NativePath(const CString& path, std::string& native);

bool Exists(const CString& path);
bool IsFolder(const CString& path);

bool ReadWholeFile(const CString& path, std::string& bytes, int* error = nullptr);
// Creates or truncates the file.
bool WriteWholeFile(const CString& path, std::string_view bytes, int* error = nullptr);

// Replaces an existing target in one step.
bool Rename(const CString& from, const CString& to);
bool RemoveFile(const CString& path);

// Regular files only.
bool FileSize(const CString& path, std::uint64_t& size);

}  // namespace files
