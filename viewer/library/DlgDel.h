// CDlgDel: asks the user to confirm a deletion, with a message the caller composes and "Yes" / "No", under
// the caption of its mode.
#pragma once

#include "CDialog.h"
#include "CString.h"

class CDlgDel : public CDialog {
public:
    CDlgDel();
    bool OnInitDialog() override;

    int m_nMode = 0;  // 0 books or reading items ("Delete"), 1 a bookcase ("Delete Bookcase")
    CString m_strMessage;
};

// Runs the dialog with the message; true when the user answered "Yes".
bool ConfirmDelete(const CString& message, int mode);
