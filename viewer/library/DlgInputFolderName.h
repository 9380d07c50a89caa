// CDlgInputFolderName: "Create New Bookcase", the dialog that names a new bookcase or renames one.
#pragma once

#include "CDialog.h"
#include "CString.h"
#include "WinTypes.h"

class CDlgInputFolderName : public CDialog {
public:
    explicit CDlgInputFolderName(BOOL rename = 0);
    bool OnInitDialog() override;
    void OnOK() override;

    BOOL m_bRename;
    CString m_strName;  // the entered name, after OK
};
