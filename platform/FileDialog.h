// The open-file dialog: GTK's file chooser, run modally on the UI thread over the program's window.
#pragma once

#include <vector>

#include "CString.h"
#include "WinTypes.h"

// Lets the user choose existing files that match the pattern (such as "*.epub"), several at once. False
// when the dialog was cancelled or closed; paths holds the chosen files otherwise. UI thread only.
bool RunOpenFilesDialog(HWND owner, const CString& title, const CString& filterName, const CString& pattern,
                        std::vector<CString>& paths);
