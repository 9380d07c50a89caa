// Opening addresses and files in the user's own programs through the desktop's default handlers (GIO):
// never a shell command line, never a program named by us.
#pragma once

#include "CString.h"

namespace defaultapp {

// Hands an http, https, mailto or file URI to its default handler; false when no handler took it.
bool OpenUri(const CString& uri);
// Hands a local file (an absolute path) to the default program of its type.
bool OpenFile(const CString& path);

}  // namespace defaultapp
