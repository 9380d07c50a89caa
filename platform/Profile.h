// The user's per-program settings, the stand-in for the registry values of the current user: a key file
// under the configuration folder with the same section and value names. UI thread only.
#pragma once

#include "CString.h"

namespace profile {

// The key file's place: the configuration folder, the key's name and the program's name. Until it is set,
// the program's settings are "Local AppWizard-Generated Applications/VelmarkViewer".
void SetRegistryKey(const CString& key, const CString& program);
int GetInt(const char* section, const char* name, int fallback);
void WriteInt(const char* section, const char* name, int value);
CString GetString(const char* section, const char* name, const CString& fallback);
void WriteString(const char* section, const char* name, const CString& value);
// Writes the values set since the last flush; false when the file cannot be written.
bool Flush();
// The key file's path.
CString FilePath();

}  // namespace profile
