#include "OptionDlg.h"

#include "Keyboard.h"
#include "MessageBox.h"
#include "ProgramStart.h"
#include "ResourceModule.h"
#include "StringFormat.h"

namespace {

constexpr unsigned kTemplate = 225;
constexpr int kOk = 1032;
constexpr int kApply = 1030;
constexpr int kDefaultProgram = 3;
constexpr int kTab = 56064;
constexpr int kGroup = 56120;
constexpr int kThemeLabel = 56127;
constexpr int kThemeList = 56132;
constexpr int kAutoHide = 56123;
constexpr int kNoHelp = 56136;
constexpr unsigned kStrReadTab = 214;
constexpr unsigned kStrShape = 217;
constexpr unsigned kStrChooseTheme = 222;
constexpr unsigned kStrAutoHide = 219;
constexpr unsigned kStrNoHelp = 237;
constexpr unsigned kStrBookLook = 276;
constexpr unsigned kStrNoteLook = 277;
constexpr unsigned kStrMainTitle = 190;
constexpr unsigned kStrLauncherFailed = 412;
// 8 points, not the 9 of the page's original face: the faces found here are wider, and at 9 points the
// texts outgrow their places.
constexpr int kControlPoints = 8;

using resfmt::ControlKind;

struct PageControl {
    int id;
    ControlKind kind;
    unsigned text;     // string id, 0 none
    DialogRect place;  // pixels of the page
};

constexpr PageControl kPageControls[] = {
    {kGroup, ControlKind::kGroupBox, kStrShape, {5, 10, 350, 138}},
    // Up to the list, so that the label keeps to one line.
    {kThemeLabel, ControlKind::kStatic, kStrChooseTheme, {20, 45, 80, 16}},
    {kThemeList, ControlKind::kComboBox, 0, {100, 45, 200, 16}},
    {kAutoHide, ControlKind::kCheckBox, kStrAutoHide, {20, 75, 260, 16}},
    {kNoHelp, ControlKind::kCheckBox, kStrNoHelp, {20, 105, 260, 16}},
};

}  // namespace

COptionDlg::COptionDlg(CReadingOption& options, COptionDlgHost& host, const CString& launcherPath)
    : CDialog(kTemplate), m_options(options), m_host(host), m_strLauncherPath(launcherPath) {}

bool COptionDlg::OnInitDialog() {
    CreateReadPage();
    const ReadOptionValues values = m_state.Open(m_options);
    CheckDlgButton(kAutoHide, values.bReadBox == 1);
    SetComboCurSel(kThemeList, values.nTheme);
    CheckDlgButton(kNoHelp, values.bHelpDlgNeverClose == 1);
    EnableDlgItem(kApply, false);
    ShowDlgItem(kDefaultProgram, !m_strLauncherPath.IsEmpty());
    return true;
}

// The tab control fills the dialog above its buttons; the page of the "Read" tab lies on it, and its
// controls are the dialog's own, placed at the page's offset.
void COptionDlg::CreateReadPage() {
    const int w = GetClientWidth(), h = GetClientHeight();
    const DialogRect page{10, 30, w - 30, h - 100};
    const resfmt::DialogControl tab{kTab, ControlKind::kTabControl, 0, nullptr, 0, 0, 0, 0, 0};
    CreateDlgItem(tab, DialogRect{5, 5, w - 15, h - 65});
    InsertTabItem(kTab, 0, LoadResString(kStrReadTab));
    for (const PageControl& c : kPageControls) {
        const CString text = c.text ? LoadResString(c.text) : CString();
        const resfmt::DialogControl control{c.id, c.kind, resfmt::kStyleNoPrefix, text.GetString(), 0, 0, 0,
                                            0,    0};
        CreateDlgItem(control,
                      DialogRect{page.x + c.place.x, page.y + c.place.y, c.place.width, c.place.height});
    }
    AddComboString(kThemeList, LoadResString(kStrBookLook));
    AddComboString(kThemeList, LoadResString(kStrNoteLook));
    SetControlFont(u"Microsoft Sans Serif", kControlPoints);
}

ReadOptionValues COptionDlg::ShownValues() const {
    return {GetComboCurSel(kThemeList), IsDlgButtonChecked(kAutoHide) ? 1 : 0,
            IsDlgButtonChecked(kNoHelp) ? 1 : 0};
}

void COptionDlg::OnCommand(unsigned id) {
    switch (id) {
        case kAutoHide:
        case kNoHelp:
            m_state.OnOptionChanged();
            EnableDlgItem(kApply, m_state.ApplyEnabled());
            break;
        case kApply:
            OnBnClickedApply();
            break;
        case kOk:
            OnBnClickedOk();
            break;
        case kDefaultProgram:
            OnBnClickedDefaultProgram();
            break;
        default:
            CDialog::OnCommand(id);
            break;
    }
}

void COptionDlg::OnSelChange(unsigned id) {
    if (id != kThemeList) return;
    m_state.OnOptionChanged();
    EnableDlgItem(kApply, m_state.ApplyEnabled());
}

bool COptionDlg::PreTranslateKeyDown(unsigned virtualKey) {
    return virtualKey == VK_RETURN;
}

void COptionDlg::OnBnClickedApply() {
    if (!m_state.Apply(ShownValues(), m_options)) return;
    m_host.ApplyReadOptions();
    EnableDlgItem(kApply, m_state.ApplyEnabled());
}

void COptionDlg::OnBnClickedOk() {
    if (m_state.Changed()) OnBnClickedApply();
    EndDialog(kOk);
}

// The launcher runs on its own and tells the user what came of it; only a launcher that does not start is
// reported here.
void COptionDlg::OnBnClickedDefaultProgram() {
    CString reason;
    if (m_strLauncherPath.IsEmpty() || programs::Start(m_strLauncherPath, &reason)) return;
    MessageBox(reinterpret_cast<HWND>(GetWindow()), strfmt::Format(LoadResString(kStrLauncherFailed), reason),
               LoadResString(kStrMainTitle), MB_ICONERROR);
}
