// Making the reader the desktop's default program for EPUB files: its desktop entry and icons go to the
// user's data folder, and the desktop (GIO, as `xdg-mime default` does) takes it as the default.
#pragma once

#include "CString.h"

namespace association {

struct Result {
    bool made = false;
    CString message;  // what the user is told, on success and on failure
};

// The reader is the program VelmarkViewer in programFolder (no trailing '/'); the icons are the resource
// module's program icon, when the process has the module.
Result MakeReaderTheDefault(const CString& programFolder);

}  // namespace association
