// The message shown when a file cannot be opened, read or written. The program starts with a reporter that
// writes one line to standard error; the shell points it at a message box once windows exist.
#pragma once

#include "CString.h"

namespace files {

// error is an errno value.
using ErrorReporter = void (*)(const CString& path, int error);

// A null reporter restores the default.
void SetErrorReporter(ErrorReporter reporter);
void ReportError(const CString& path, int error);

}  // namespace files
