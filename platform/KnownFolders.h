// The folders the program keeps its data in, none with a trailing '/'. Empty when the system cannot say.
#pragma once

#include "CString.h"

namespace folders {

// VELMARK_DOCUMENTS_DIR when set, so that tests and trial runs never touch the user's library;
// otherwise the XDG documents folder, else $HOME/Documents.
CString Documents();
// $XDG_CONFIG_HOME, else ~/.config.
CString Configuration();
// $XDG_DATA_HOME, else ~/.local/share: where the user's desktop entries and icons are installed.
CString Data();
CString Temporary();
// The folder of the running executable.
CString Program();

}  // namespace folders
