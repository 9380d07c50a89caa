// A fresh folder for one test under the system's temporary folder, removed with everything in it.
#pragma once

#include <cstdlib>
#include <string>

#include "CString.h"
#include "Folders.h"
#include "KnownFolders.h"

class TempFolder {
public:
    TempFolder() {
        std::string pattern = folders::Temporary().ToUtf8() + "/velmark-test-XXXXXX";
        if (::mkdtemp(pattern.data())) m_path = CString::FromUtf8(pattern);
    }
    ~TempFolder() {
        if (!m_path.IsEmpty()) files::RemoveTree(m_path);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const CString& Path() const { return m_path; }
    CString operator/(const char16_t* name) const { return m_path + u'/' + name; }

private:
    CString m_path;
};
