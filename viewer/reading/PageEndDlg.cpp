/*
 * Shows the text its caller puts in m_strMessage; this must be set before the dialog starts, since
 * only OnInitDialog reads it. A timer then ends the dialog.
 */
#include "PageEndDlg.h"

#include "Dispatcher.h"

namespace {
constexpr unsigned kTemplate = 259;
constexpr int kTextControl = 1039;
constexpr unsigned kCloseTimer = 49999;
constexpr unsigned kShownMilliseconds = 1000;
}  // namespace

CPageEndDlg::CPageEndDlg() : CDialog(kTemplate) {}

CPageEndDlg::~CPageEndDlg() {
    ui::KillTimer(this, kCloseTimer);
}

bool CPageEndDlg::OnInitDialog() {
    SetDlgItemText(kTextControl, m_strMessage);
    ui::SetTimer(this, kCloseTimer, kShownMilliseconds, [this] {
        ui::KillTimer(this, kCloseTimer);
        EndDialog(0);
    });
    return true;
}
