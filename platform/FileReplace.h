// Replacing a whole file so that a crash, a kill or a full disk at any moment leaves either the old file or
// the new one, never a mixture: the bytes go to a temporary file beside it, reach the disk, and are then
// renamed over the old file in one step.
#pragma once

#include <string_view>

#include "CString.h"

namespace files {

// What a replaced file must survive. Durable: the new file reaches the disk before it takes the old one's
// place (settings, the library). Made again: a file written anew from the book whenever it is needed (page
// files); it still takes the old one's place in one step, but nothing waits for the disk, so that laying a
// long book out does not wait on thousands of writes.
enum class Keep { Durable, MadeAgain };

// When backupPath is not empty, the old file (if any) is kept there. False, with the errno value in
// *error when given, when the new file could not be put in place; the old file is then untouched.
bool ReplaceFile(const CString& path, std::string_view bytes, const CString& backupPath = CString(),
                 int* error = nullptr, Keep keep = Keep::Durable);

// Removes what replacements of the file cut short by a kill left beside it: its temporary files and the
// backup's. Only while no other process replaces the same file.
void RemoveReplaceLeftovers(const CString& path, const CString& backupPath = CString());

}  // namespace files
