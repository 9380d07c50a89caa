/*
 * Fills the about dialog when it opens: the picture is set by its bitmap id, and the version line
 * is a string of the resource module with the formatted version put in.
 */
#include "AboutDlg.h"

#include "ResourceModule.h"
#include "StringFormat.h"
#include "Version.h"

namespace {

constexpr unsigned kTemplate = 237;
constexpr int kIdPicture = 1047;
constexpr int kIdVersion = 1048;
constexpr unsigned kAboutBitmap = 354;
constexpr unsigned kStrVersionLine = 392;  // "Quor VelmarkViewer, Version  %s"

}  // namespace

CAboutDlg::CAboutDlg() : CDialog(kTemplate) {}

bool CAboutDlg::OnInitDialog() {
    SetDlgItemBitmap(kIdPicture, kAboutBitmap);
    // The four numbers become one text first, because the line has a single %s for them.
    const CString version = FormatAboutVersion(VELMARK_VERSION_MAJOR, VELMARK_VERSION_MINOR,
                                               VELMARK_VERSION_PATCH, VELMARK_VERSION_TWEAK);
    SetDlgItemText(kIdVersion, strfmt::Format(LoadResString(kStrVersionLine), version));
    return true;
}

CString FormatAboutVersion(int major, int minor, int patch, int tweak) {
    CString text;
    text.Format(" %d. %d. %d. %d ", major, minor, patch, tweak);
    return text;
}
