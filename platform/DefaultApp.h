// Opening addresses and files in the user's own programs through the desktop's default handlers (GIO):
// never a shell command line, never a program named by us. Also the defaults themselves: which program
// the desktop opens a type of file with, and making an installed program that default.
#pragma once

#include "CString.h"

namespace defaultapp {

// Hands an http, https, mailto or file URI to its default handler; false when no handler took it.
bool OpenUri(const CString& uri);
// Hands a local file (an absolute path) to the default program of its type.
bool OpenFile(const CString& path);

// The desktop entry id (such as "VelmarkViewer.desktop") of the default program for a content type; empty
// when there is none.
CString DefaultForType(const CString& contentType);
// Makes the program of an installed desktop entry (one in an applications folder of the data folders) the
// default for a content type. False, with the desktop's reason in *reason when given, when the desktop
// does not know the entry or cannot keep the choice.
bool SetDefaultForType(const CString& desktopId, const CString& contentType, CString* reason = nullptr);
// The desktop keeps the user's defaults in the configuration folder: true when that folder can be written
// (or made), so that SetDefaultForType can succeed.
bool CanSetDefaults();

}  // namespace defaultapp
