/*
 * Prompts for a bookcase name, with a caption chosen by the mode. One string carries the name both
 * ways: set before the dialog runs, it prefills the edit, and OK overwrites it with the entered
 * text.
 */
#include "DlgInputFolderName.h"

#include "DialogUnits.h"
#include "ResourceModule.h"

namespace {
constexpr unsigned kDialogFolderName = 240;
constexpr int kIdNameEdit = 1010;
constexpr int kIdLabel = 1034;
constexpr unsigned kStrBookcaseName = 204;
constexpr unsigned kStrCreateBookcase = 205;
constexpr unsigned kStrRenameBookcase = 206;
// Between the edit and the buttons, in dialog units.
constexpr int kSeparatorY = 32;
}  // namespace

CDlgInputFolderName::CDlgInputFolderName(int mode) : CDialog(kDialogFolderName), m_nMode(mode) {}

bool CDlgInputFolderName::OnInitDialog() {
    SetWindowText(LoadResString(m_nMode == 1 ? kStrRenameBookcase : kStrCreateBookcase));
    SetDlgItemText(kIdLabel, LoadResString(kStrBookcaseName));
    SetDlgItemText(kIdNameEdit, m_strName);
    SetSeparatorLine(DialogUnitsToPixelsY(kSeparatorY), RGB(0xC5, 0xC5, 0xC5));
    return true;
}

void CDlgInputFolderName::OnOK() {
    // The edit is read before the base class handles OK, and the text is taken unchecked, even
    // when empty.
    m_strName = GetDlgItemText(kIdNameEdit);
    CDialog::OnOK();
}
