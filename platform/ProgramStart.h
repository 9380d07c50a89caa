// Starting another program of the system, such as the launcher beside the reader: an argument vector, never a
// shell command line; the caller does not wait for it.
#pragma once

#include "CString.h"

namespace programs {

// Starts the executable at path (absolute) with no arguments; false, with the reason in *reason when
// given, when it could not be started.
bool Start(const CString& path, CString* reason = nullptr);

}  // namespace programs
