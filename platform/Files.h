// Whole files on the local file system. Paths are UTF-16 inside and bytes on disk (UTF-8, and any byte that
// is no UTF-8 kept as it is); '/' separates folders.
// Failures return false; where an error out parameter is given it receives the errno value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "CString.h"

namespace files {

// A file name is bytes, not always UTF-8. PathFromNative keeps every byte that is no part of a UTF-8
// character as a lone unit U+DC80..U+DCFF, and NativePath gives it back, so that any name survives the way
// from the system and back. Everywhere else (text to show, to write, to store as text) such a unit is
// U+FFFD.
CString PathFromNative(std::string_view native);
// The path as the system takes it; false for a path holding a zero unit, which would name another file.
bool NativePath(const CString& path, std::string& native);
// The path as the system takes it; a path holding a zero unit names no file ("").
std::string NativePath(const CString& path);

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
