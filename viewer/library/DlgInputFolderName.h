// CDlgInputFolderName: the dialog that names a new bookcase ("Create New Bookcase") or gives one a new
// name ("Rename Bookcase"). The caller checks the name.
#pragma once

#include "CDialog.h"
#include "CString.h"

class CDlgInputFolderName : public CDialog {
public:
    // mode 0 creates, 1 renames.
    explicit CDlgInputFolderName(int mode = 0);
    bool OnInitDialog() override;
    void OnOK() override;

    int m_nMode;
    CString m_strName;  // the entered name, after OK
};
