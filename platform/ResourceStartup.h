// Start-up's loading of the resource module. Without the module the program has no texts, menus or
// dialogs, so a failure is reported and the program ends.
#pragma once

#include <functional>
#include <string>

#include "CString.h"

// Loads the resource module from the folder (no trailing slash) and makes it the process's. When it cannot be
// loaded, report receives the module's file name followed by " Load Failed." and the result is false.
bool LoadResourceModuleAtStartup(const std::string& folder,
                                 const std::function<void(const CString&)>& report);
// The same from the program's own folder, reporting in a message box captioned "Notice".
bool LoadResourceModuleAtStartup();
// A modal message box with an OK button; without a display the text goes to the standard error.
void ShowStartupMessage(const CString& text, const CString& caption);
