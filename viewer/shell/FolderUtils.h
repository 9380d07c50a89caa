// Folder helpers of the shell. Folder results end with '/'.
#pragma once

#include "CString.h"

// The running program's folder; empty when the system cannot say.
CString GetModuleFolder();
// The process's current folder, as the system reports it (no '/' added).
CString GetCurrentFolder();
// Creates every missing folder of the path; a leading '/' is the root. False for an empty path and at
// the first level that cannot be created (the levels made before it stay).
bool CreateDirectoryTree(const CString& path);
