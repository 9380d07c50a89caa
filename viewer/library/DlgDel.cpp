/*
 * Asks for confirmation in a modal dialog whose caption follows the mode. ConfirmDelete must set
 * mode and message before DoModal, because OnInitDialog copies them into the window.
 */
#include "DlgDel.h"

#include "DialogUnits.h"
#include "ResourceModule.h"

namespace {
constexpr unsigned kDialogDelete = 257;
constexpr int kIdMessage = 1037;
constexpr unsigned kStrDelete = 201;
constexpr unsigned kStrDeleteBookcase = 202;
// Between the message and the buttons, in dialog units.
constexpr int kSeparatorY = 55;
}  // namespace

CDlgDel::CDlgDel() : CDialog(kDialogDelete) {}

bool CDlgDel::OnInitDialog() {
    SetWindowText(LoadResString(m_nMode == 1 ? kStrDeleteBookcase : kStrDelete));
    SetDlgItemText(kIdMessage, m_strMessage);
    SetSeparatorLine(DialogUnitsToPixelsY(kSeparatorY), RGB(0xC5, 0xC5, 0xC5));
    return true;
}

bool ConfirmDelete(const CString& message, int mode) {
    CDlgDel dialog;
    dialog.m_nMode = mode;
    dialog.m_strMessage = message;
    // Any result other than kIdOk counts as a refusal.
    return dialog.DoModal() == CDialog::kIdOk;
}
