/*
 * Connects the font dialog's controls to a CFontOptionState and that state to the engine. A
 * command or selection goes into the state first, and ShowState then writes the whole state back
 * to the controls, so no handler adjusts single controls itself. OnApply passes the changed
 * settings to the engine and then lays out and repaints the reading page. OK takes the same route
 * when something is still unsent.
 */
#include "FontOptionWnd.h"

#include "App.h"
#include "Keyboard.h"
#include "Pages.h"
#include "Profile.h"
#include "QuorShowBookPage.h"
#include "ResourceModule.h"
#include "StringFormat.h"

namespace {
constexpr unsigned kTemplate = 269;
constexpr int kOk = 1032;
constexpr int kApply = 1030;
// Both group boxes carry this id, so it cannot be used to address one of them.
constexpr int kGroup = 56118;
constexpr int kFaceLabel = 56124;
constexpr int kSizeLabel = 56125;
constexpr int kSpacingLabel = 56126;
constexpr int kFaceList = 56129;
constexpr int kSpacingList = 56131;
constexpr int kPlus = 56133;
constexpr int kMinus = 56134;
constexpr int kSizeDisplay = 56135;
constexpr int kKeepFace = 56140;
constexpr int kKeepSize = 56141;
constexpr int kKeepSpacing = 56142;
constexpr unsigned kStrFontGroup = 162;
constexpr unsigned kStrParagraphGroup = 216;
constexpr unsigned kStrFace = 220;
constexpr unsigned kStrSize = 224;
constexpr unsigned kStrSpacing = 221;
constexpr unsigned kStrPlus = 269;
constexpr unsigned kStrMinus = 270;
constexpr unsigned kStrKeepOriginal = 411;
constexpr unsigned kStrFirstSpacing = 271;  // "1" to "2" follow
constexpr int kControlPoints = 9;

using resfmt::ControlKind;

struct NewControl {
    int id;
    ControlKind kind;
    unsigned text;  // string id, 0 none
    DialogRect place;
};

// Pixels of the client area.
constexpr NewControl kControls[] = {
    {kGroup, ControlKind::kGroupBox, kStrFontGroup, {5, 30, 350, 120}},
    {kGroup, ControlKind::kGroupBox, kStrParagraphGroup, {5, 160, 350, 60}},
    {kFaceLabel, ControlKind::kStatic, kStrFace, {20, 63, 60, 16}},
    {kSizeLabel, ControlKind::kStatic, kStrSize, {20, 103, 60, 16}},
    {kSizeDisplay, ControlKind::kStatic, 0, {150, 103, 25, 18}},
    {kSpacingLabel, ControlKind::kStatic, kStrSpacing, {20, 183, 90, 16}},
    {kFaceList, ControlKind::kFontComboBox, 0, {80, 60, 150, 16}},
    {kPlus, ControlKind::kPushButton, kStrPlus, {80, 100, 30, 22}},
    {kMinus, ControlKind::kPushButton, kStrMinus, {110, 100, 30, 22}},
    {kSpacingList, ControlKind::kComboBox, 0, {120, 180, 110, 16}},
    {kKeepFace, ControlKind::kCheckBox, kStrKeepOriginal, {250, 63, 100, 16}},
    {kKeepSize, ControlKind::kCheckBox, kStrKeepOriginal, {250, 103, 100, 16}},
    {kKeepSpacing, ControlKind::kCheckBox, kStrKeepOriginal, {250, 183, 100, 16}},
};

CEpubViewerController& Engine() {
    return theApp.m_EpubViewerController;
}

}  // namespace

CFontOptionWnd::CFontOptionWnd() : CDialog(kTemplate) {}

bool CFontOptionWnd::OnInitDialog() {
    // The controls must exist before the state opens: Open at once asks whether the face is
    // offered, and the answer comes from the face list.
    CreateControls();
    CEpubViewerController& engine = Engine();
    const CString face = engine.GetFontFamily();
    // The engine's current face is the fallback when no font name has been stored.
    const CString faceToSelect = profile::GetString("Settings", "strFontName", face);
    m_state.Open(face, engine.GetFontSize(), engine.GetLineHeight(), faceToSelect,
                 [this](const CString& name) { return FindComboStringExact(kFaceList, name) >= 0; });
    ShowState();
    return false;
}

void CFontOptionWnd::CreateControls() {
    for (const NewControl& c : kControls) {
        const CString text = c.text ? LoadResString(c.text) : CString();
        // The control description refers to the characters of text, which therefore has to live
        // until CreateDlgItem has returned.
        const resfmt::DialogControl control{c.id, c.kind, resfmt::kStyleNoPrefix, text.GetString(), 0, 0, 0,
                                            0,    0};
        CreateDlgItem(control, c.place);
    }
    for (int i = 0; i < CFontOptionState::kSpacingCount; ++i)
        AddComboString(kSpacingList, LoadResString(kStrFirstSpacing + unsigned(i)));
    SetControlFont(u"Microsoft Sans Serif", kControlPoints);
    SetWhiteBackground();
}

// Writes every control from the state, whatever changed. One action can affect several of them:
// clearing the size box, for instance, can replace a shown 0 by 14 and enables both step buttons.
void CFontOptionWnd::ShowState() {
    SetComboCurSel(kFaceList, FindComboStringExact(kFaceList, m_state.ShownFace()));
    EnableDlgItem(kFaceList, m_state.FaceListEnabled());
    SetDlgItemText(kSizeDisplay, strfmt::Format(u"%d", m_state.ShownSize()));
    EnableDlgItem(kPlus, m_state.PlusEnabled());
    EnableDlgItem(kMinus, m_state.MinusEnabled());
    SetComboCurSel(kSpacingList, m_state.ShownSpacingIndex());
    EnableDlgItem(kSpacingList, m_state.SpacingListEnabled());
    CheckDlgButton(kKeepFace, m_state.KeepFace());
    CheckDlgButton(kKeepSize, m_state.KeepSize());
    CheckDlgButton(kKeepSpacing, m_state.KeepSpacing());
    EnableDlgItem(kApply, m_state.Changed());
}

void CFontOptionWnd::OnCommand(unsigned id) {
    switch (id) {
        case kPlus:
            m_state.Plus();
            break;
        case kMinus:
            m_state.Minus();
            break;
        case kKeepFace:
            // The tick is read from the control rather than flipped here, so the state follows
            // what the box shows.
            m_state.SetKeepFace(IsDlgButtonChecked(kKeepFace));
            break;
        case kKeepSize:
            m_state.SetKeepSize(IsDlgButtonChecked(kKeepSize));
            break;
        case kKeepSpacing:
            m_state.SetKeepSpacing(IsDlgButtonChecked(kKeepSpacing));
            break;
        case kApply:
            OnApply();
            // Returns past the ShowState below, since OnApply ends with its own.
            return;
        case kOk:
            OnOK();
            return;
        default:
            CDialog::OnCommand(id);
            return;
    }
    ShowState();
}

void CFontOptionWnd::OnSelChange(unsigned id) {
    // The face travels by name and the spacing by position, the forms in which the state keeps
    // them. Both selections count as a change even when the same entry is picked again; Apply then
    // finds no difference to send.
    if (id == kFaceList) m_state.SelectFace(GetDlgItemText(kFaceList));
    if (id == kSpacingList) m_state.SelectSpacing(GetComboCurSel(kSpacingList));
    ShowState();
}

bool CFontOptionWnd::PreTranslateKeyDown(unsigned virtualKey) {
    // Reports Enter alone as handled, and does so without applying or closing anything.
    return virtualKey == VK_RETURN;
}

void CFontOptionWnd::OnApply() {
    // Taking the changes also clears the state's changed flag, so they must be handed on here; a
    // second call would not return a face, size or spacing whose box is clear.
    const CFontOptionState::Changes changes = m_state.Apply();
    CEpubViewerController& engine = Engine();
    if (changes.face) engine.SetFontFamily(*changes.face);
    // Tests whether a size is present, not whether it is nonzero: a ticked box yields a present 0,
    // which has to reach the engine to bring back the book's own size. The empty face and the 0.0
    // spacing work the same way.
    if (changes.size) engine.SetFontSize(*changes.size);
    if (changes.lineHeight) engine.SetLineHeight(*changes.lineHeight);
    CPages& pages = *theApp.m_pPageManager;
    CQuorShowBookPage& page = pages.ShowBookPage();
    if (page.m_pOwnerView) {
        const RECT client = page.m_pOwnerView->GetClientRect();
        // The engine already has the new settings at this point, so the layout and the page
        // refresh that follow work with them.
        pages.LayoutPages(client.right, client.bottom, 1);
    }
    page.ApplyReadOptions();
    page.RelayoutBookView();
    page.Invalidate();
    // With the flag cleared, this greys the Apply button until the next change.
    ShowState();
}

void CFontOptionWnd::OnOK() {
    // Pressing OK straight after Apply sends nothing again. Without this test a ticked box would
    // send its value a second time and the page would be laid out once more.
    if (m_state.Changed()) OnApply();
    CDialog::OnOK();
}
