#include "DlgDel.h"

namespace {
constexpr unsigned kDialogDelete = 257;
constexpr int kIdMessage = 1037;
}  // namespace

CDlgDel::CDlgDel() : CDialog(kDialogDelete) {}

bool CDlgDel::OnInitDialog() {
    SetDlgItemText(kIdMessage, m_strMessage);
    return true;
}

bool ConfirmDelete(const CString& message, int mode) {
    CDlgDel dialog;
    dialog.m_nMode = mode;
    dialog.m_strMessage = message;
    return dialog.DoModal() == CDialog::kIdOk;
}
