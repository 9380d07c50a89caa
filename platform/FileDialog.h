// The file dialog: GTK's file chooser, modal over the program's window, on the user-interface thread.
#pragma once

#include <vector>

#include "CString.h"
#include "WinTypes.h"

// The files the user chose to open (several allowed), empty when cancelled. pattern filters by name
// ("*.epub") under filterName; every file can still be shown through a second filter.
std::vector<CString> ChooseFilesToOpen(HWND owner, const CString& title, const CString& filterName,
                                       const CString& pattern);
