#include "DlgInputFolderName.h"

namespace {
constexpr int kIdNameEdit = 1010;
}

CDlgInputFolderName::CDlgInputFolderName(BOOL rename) : CDialog(240), m_bRename(rename) {}

bool CDlgInputFolderName::OnInitDialog() {
    SetDlgItemText(kIdNameEdit, m_strName);
    return true;
}

void CDlgInputFolderName::OnOK() {
    m_strName = GetDlgItemText(kIdNameEdit);
    CDialog::OnOK();
}
