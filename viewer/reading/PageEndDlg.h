// CPageEndDlg: the "Last page." or "First page." notice, modal, that closes itself after one second.
#pragma once

#include "CDialog.h"
#include "CString.h"

class CPageEndDlg : public CDialog {
public:
    CPageEndDlg();
    ~CPageEndDlg() override;

    bool OnInitDialog() override;

    CString m_strMessage;
};
