/*
 * Runs the main toolbar: it turns mouse positions into button numbers, carries out the commands
 * and draws the buttons around an embedded search edit. The kind of page on show, asked from the
 * page manager, decides which commands work, what a search covers and which hint the edit
 * displays. m_nScreenButton separately remembers the highlighted screen button and stops a press
 * on it from switching again. Switching screens also swaps the search text, and it has to happen
 * after the page has changed because the hint depends on the current page.
 */
#include "QuorToolBarPage.h"

#include "App.h"
#include "BookReading.h"
#include "Image.h"
#include "Keyboard.h"
#include "LibrarySkin.h"
#include "MessageBox.h"
#include "Pages.h"
#include "PrivateMessages.h"
#include "QuorFixedShowBookPage.h"
#include "QuorInfoPage.h"
#include "QuorMyBooksPage.h"
#include "QuorShowBookPage.h"
#include "QuorShowSpecPage.h"
#include "ReadOptionPages.h"
#include "ResourceModule.h"
#include "TextDraw.h"

using namespace toolbar;

namespace {

constexpr unsigned kStrMainTitle = 190;
constexpr unsigned kStrPageCounting = 350;
constexpr unsigned kStrSearchEbook = 356;
constexpr unsigned kStrSearchDocument = 357;
// Tool tips of buttons 1 to 9.
constexpr unsigned kToolTips[kButtonCount] = {103, 138, 104, 389, 115, 143, 147, 148, 144};

// Grows a rectangle on each side: {10, 10, 42, 42} by 3 becomes {7, 7, 45, 45}.
RECT Widened(const RECT& r, int by) {
    return RECT{r.left - by, r.top - by, r.right + by, r.bottom + by};
}

}  // namespace

CQuorToolBarPage::CQuorToolBarPage() = default;

CQuorToolBarPage::~CQuorToolBarPage() {
    // The edit is detached before the toolbar's window is destroyed, as child windows go down with
    // their parent.
    m_edtSearch.Detach();
    DestroyWindow();
}

BOOL CQuorToolBarPage::CreatePage(CWnd* parent, const RECT& rect) {
    if (!CreatePageWindow(parent, rect) || !m_edtSearch.Create(*this, RECT{0, 0, 190, 18})) return 0;
    // The callbacks hold a bare this, which works because the edit is a member and does not
    // outlive the toolbar.
    m_edtSearch.m_onEnter = [this] { OnSearch(); };
    m_edtSearch.m_onKeyUp = [this](unsigned key) {
        // Acting on the key's release means the deletion has already reached the text, so
        // OnSearchTextCleared can tell whether the edit is now empty. 0x08 is Backspace.
        if (key == 0x08 || key == unsigned(VK_DELETE)) OnSearchTextCleared();
        if (key == unsigned(VK_F1)) OnHelp();
    };
    ShowSearchHint();
    RecalcLayout();
    return 1;
}

void CQuorToolBarPage::RecalcLayout() {
    const RECT client = GetClientRect();
    // In a client of 1000 by 60 the edit covers 760 to 950 across and 21 to 39 down. DrawContents
    // draws the frame around it from the same right edge and middle, so the two must be moved
    // together.
    const int x = client.right - 240, y = client.bottom / 2 - 9;
    m_edtSearch.MoveWindow(RECT{x, y, x + 190, y + 18});
}

void CQuorToolBarPage::OnSize(int width, int height) {
    CQuorBasePage::OnSize(width, height);
    RecalcLayout();
}

bool CQuorToolBarPage::OnReadingScreen() const {
    const CPages* pages = theApp.m_pPageManager;
    // Before there is a page manager the toolbar behaves as on the library screen.
    const int kind = pages ? pages->CurrentPageKind() : PAGE_KIND_LIBRARY;
    return kind == PAGE_KIND_READING || kind == PAGE_KIND_FIXED_READING;
}

// The hint names what the edit searches on the screen on show.
void CQuorToolBarPage::ShowSearchHint() {
    const unsigned hint = OnReadingScreen() ? kStrSearchDocument : kStrSearchEbook;
    // The id last set is remembered, so calling this on each paint costs no string load unless the
    // screen has changed.
    if (hint == m_nHint) return;
    m_nHint = hint;
    m_edtSearch.SetHint(LoadResString(hint));
}

void CQuorToolBarPage::OnImport() {
    theApp.OnFileOpen();
}

void CQuorToolBarPage::OnMyLibrary() {
    CPages* pages = theApp.m_pPageManager;
    if (!pages || m_nScreenButton == kMyLibrary) return;
    // The reading position is saved first, before the calls below leave the book.
    SaveOpenReadingPosition();
    CQuorInfoPage& pane = pages->InfoPage();
    // Row 7 stands for no single bookcase, as it does in OnSearchTextCleared, even if a folder
    // index is still set.
    if (pane.m_nSelectedFolder < 0 || pane.m_nFocusedRow == 7)
        pane.RefreshLibrary();
    else
        pane.SelectBookcase(pane.m_nSelectedFolder);
    m_nScreenButton = kMyLibrary;
    SwitchSearchToLibrary();
    Invalidate();
}

// Back to the reading screen of the book open in the engine, on the page of that book's layout; nothing
// before a book has been opened.
void CQuorToolBarPage::OnReadBook() {
    CPages* pages = theApp.m_pPageManager;
    if (!pages || m_nScreenButton == kRead) return;
    CQuorShowBookPage& page = pages->ShowBookPage();
    CQuorFixedShowBookPage& fixedPage = pages->FixedShowBookPage();
    // A page can still hold a book after the engine has moved on to another, so both conditions
    // are needed. If both pages qualify, the fixed one is shown.
    const bool fixedOpen = fixedPage.IsBookOpen() && IsBookInEngine(fixedPage.GetBookItem());
    const bool reflowableOpen = page.IsBookOpen() && IsBookInEngine(page.m_pCurrentBook);
    if (!fixedOpen && !reflowableOpen) return;
    m_nScreenButton = kRead;
    if (fixedOpen) {
        pages->ShowPage(PAGE_KIND_FIXED_READING);
        fixedPage.SetFocus();
    } else {
        pages->ShowPage(PAGE_KIND_READING);
        CQuorShowSpecPage& panel = pages->ShowSpecPage();
        // The side panel is closed and its contents tree hidden before the owner hears of the
        // switch, so the owner's handler finds the panel in its final state.
        panel.m_bOpen = 0;
        panel.GetTocTree()->ShowWindow(SW_HIDE);
        if (panel.m_pOwnerView) panel.m_pOwnerView->SendMessage(WM_PAGE_SWITCHED);
        page.Invalidate();
    }
    // ShowPage has to come first: ShowSearchHint, called from here, picks the hint by the current
    // page kind.
    SwitchSearchToReading();
    Invalidate();
}

void CQuorToolBarPage::OnAbout() {
    theApp.OnAppAbout();
    Invalidate();
}

void CQuorToolBarPage::OnHelp() {
    theApp.OpenHelp();
    Invalidate();
}

void CQuorToolBarPage::OnSetting() {
    RunOptionDlg(*this);
    // Hover is worked out in OnMouseMove, so the frame left from before the dialog is dropped here
    // and returns with the next move over a button.
    m_nPressedButton = -1;
    Invalidate();
}

void CQuorToolBarPage::OnViewThumbnail() {
    CPages* pages = theApp.m_pPageManager;
    if (!pages || OnReadingScreen()) return;
    // DrawContents reads this number to choose the pressed image, so it must change along with the
    // view mode.
    m_nViewType = 2;
    pages->MyBooksPage().SetViewMode(1);
    Invalidate();
}

void CQuorToolBarPage::OnViewList() {
    CPages* pages = theApp.m_pPageManager;
    if (!pages || OnReadingScreen()) return;
    m_nViewType = 1;
    pages->MyBooksPage().SetViewMode(0);
    Invalidate();
}

void CQuorToolBarPage::OnSearch() {
    CPages* pages = theApp.m_pPageManager;
    if (!pages) return;
    CQuorShowBookPage& page = pages->ShowBookPage();
    const bool fixedScreen = pages->CurrentPageKind() == PAGE_KIND_FIXED_READING;
    // A page count in the reflowable page also holds up a search from the library screen; the
    // fixed reading screen alone is exempt.
    if (!fixedScreen && page.IsCounting()) {
        MessageBox(GetSafeHwnd(), LoadResString(kStrPageCounting), LoadResString(kStrMainTitle));
        return;
    }
    const CString text = m_edtSearch.GetText();
    if (!OnReadingScreen()) {
        // Only the view on show is filtered; OnSearchTextCleared later reloads both.
        if (pages->MyBooksPage().m_bThumbnails)
            pages->MyBooksPage().m_BookIconPage.SearchBooks(text);
        else
            pages->MyBooksPage().m_BookListPage.SearchBooks(text);
    } else if (fixedScreen) {
        // The book searched is the one on show, and its own page's box closes when the search ends.
        CQuorFixedShowBookPage& fixedPage = pages->FixedShowBookPage();
        // The engine searches whichever book it has open, so nothing starts unless that is the
        // book of this page.
        if (!fixedPage.IsBookOpen() || !IsBookInEngine(fixedPage.GetBookItem())) return;
        fixedPage.ShowSearchProgress(text);
        theApp.m_EpubViewerController.Search(text);
    } else {
        if (!page.IsBookOpen() || !IsBookInEngine(page.m_pCurrentBook)) return;
        page.ShowSearchProgress(text);
        theApp.m_EpubViewerController.Search(text);
    }
    Invalidate();
}

void CQuorToolBarPage::OnSearchTextCleared() {
    CPages* pages = theApp.m_pPageManager;
    CBookItemManager* library = theApp.m_pBookItemManager;
    // Deleting one letter of several also gets here; the shelf is reloaded only once the edit is
    // empty, and not on a reading screen.
    if (!pages || !library || !m_edtSearch.GetText().IsEmpty() || OnReadingScreen()) return;
    const CQuorInfoPage& pane = pages->InfoPage();
    // A null folder makes the reload below show the whole library.
    CBookItem* folder =
        pane.m_nFocusedRow != 7 ? library->FindFolderByIndex(pane.m_nSelectedFolder) : nullptr;
    pages->MyBooksPage().ReloadBookPages(0, 2, folder);
}

void CQuorToolBarPage::SwitchSearchToReading() {
    const CString text = m_edtSearch.GetText();
    if (!text.IsEmpty()) m_strLibrarySearch = text;
    m_edtSearch.SetText(m_strReadingSearch);
    // The stored text is used once. SwitchSearchToLibrary stores only text that is not empty, so
    // without this a search the reader had erased would come back on the next visit to the book.
    m_strReadingSearch.Empty();
    ShowSearchHint();
}

void CQuorToolBarPage::SwitchSearchToLibrary() {
    const CString text = m_edtSearch.GetText();
    if (!text.IsEmpty()) m_strReadingSearch = text;
    // The library starts with an empty edit, while the text from the reading screen waits for
    // SwitchSearchToReading.
    m_edtSearch.SetText(CString());
    ShowSearchHint();
}

void CQuorToolBarPage::OnMouseMove(UINT, POINT point) {
    const RECT client = GetClientRect();
    const int hit = HitButton(point, client.right, client.bottom);
    // Tool tips cover each button, but the hover frame is limited to the range kImport to
    // kSetting; elsewhere the value is -1.
    const int hot = hit >= kImport && hit <= kSetting ? hit : -1;
    if (hit != kNone)
        SetToolTipText(LoadResString(kToolTips[hit - 1]));
    else
        HideToolTip();
    m_nHitButton = hit;
    // Moves within one button change nothing, so they cause no repaint.
    if (hot != m_nPressedButton) {
        m_nPressedButton = hot;
        Invalidate();
    }
}

void CQuorToolBarPage::OnLButtonDown(UINT, POINT point) {
    const RECT client = GetClientRect();
    // The button is found again from the click itself and does not rely on an earlier mouse move.
    m_nHitButton = HitButton(point, client.right, client.bottom);
    if (!IsEnabled(m_nHitButton, OnReadingScreen())) {
        Invalidate();
        return;
    }
    switch (m_nHitButton) {
        case kImport:
            OnImport();
            break;
        case kMyLibrary:
            OnMyLibrary();
            break;
        case kRead:
            OnReadBook();
            break;
        case kSetting:
            OnSetting();
            break;
        case kAbout:
            OnAbout();
            break;
        case kHelp:
            OnHelp();
            break;
        case kViewList:
            OnViewList();
            break;
        case kViewThumbnail:
            OnViewThumbnail();
            break;
        case kSearch:
            OnSearch();
            break;
        default:
            break;
    }
    Invalidate();
}

bool CQuorToolBarPage::OnPaint(HDC dc) {
    PaintBuffered(dc, RGB(0x3C, 0x46, 0x57));
    return false;
}

void CQuorToolBarPage::DrawButton(HDC dc, int button, const char* image, bool enabled) {
    const RECT client = GetClientRect();
    DrawSkin(dc, image, ButtonRect(button, client.right, client.bottom),
             enabled ? 1.0 : kDisabledButtonOpacity);
}

void CQuorToolBarPage::DrawContents(HDC dc, int, int, int cx, int cy) {
    // The screen can change without a toolbar button being pressed, so the hint is brought up to
    // date on painting.
    ShowSearchHint();
    DrawSkin(dc, "toolbar_bg", RECT{0, 0, cx, kHeight});
    DrawLine(dc, 0, 0.5, cx, 0.5, 1, RGB(197, 197, 197));
    DrawLine(dc, 0, 57.5, cx, 57.5, 1, RGB(108, 108, 108));
    DrawLine(dc, 0, 58.5, cx, 58.5, 1, RGB(132, 134, 138));
    DrawLine(dc, 0, 59.5, cx, 59.5, 1, RGB(155, 158, 162));
    const bool reading = OnReadingScreen();
    // The hover frame and the highlight are drawn before the icons so that they lie beneath them,
    // reaching 3 beyond the button on each side.
    if (m_nPressedButton >= kImport && m_nPressedButton <= kSetting && IsEnabled(m_nPressedButton, reading))
        DrawSkin(dc, "iconbutton_32_focus", Widened(ButtonRect(m_nPressedButton, cx, cy), 3));
    if (m_nScreenButton == kMyLibrary || m_nScreenButton == kRead)
        DrawSkin(dc, "HighLight", Widened(ButtonRect(m_nScreenButton, cx, cy), 3));
    DrawButton(dc, kImport, "AddBook", true);
    DrawButton(dc, kMyLibrary, "MyBooks", true);
    DrawButton(dc, kRead, "ShowBooks", true);
    DrawButton(dc, kSetting, "Setting", IsEnabled(kSetting, reading));
    DrawButton(dc, kHelp, "Print", true);
    DrawButton(dc, kAbout, "BookHub", true);
    DrawSkin(dc, "Separator", RECT{72, 15, 77, 47});
    DrawSkin(dc, "Separator", RECT{200, 15, 205, 47});
    DrawSkin(dc, m_edtSearch.HasFocus() ? "search_bg_selected" : "Search",
             RECT{cx - 250, cy / 2 - 12, cx - 20, cy / 2 + 13});
    const RECT search = ButtonRect(kSearch, cx, cy);
    DrawSkin(dc, "magnifier", RECT{search.left + 4, search.top + 4, search.left + 20, search.top + 20});
    if (reading) {
        // On a reading screen these images show the disabled state themselves, so they are drawn
        // at full opacity; OnViewThumbnail and OnViewList ignore presses there.
        DrawButton(dc, kViewThumbnail, "IconButton_disable", true);
        DrawButton(dc, kViewList, "ListButton_disable", true);
    } else {
        DrawButton(dc, kViewThumbnail, m_nViewType == 2 ? "IconButton_Down" : "IconButton_Up", true);
        DrawButton(dc, kViewList, m_nViewType == 1 ? "ListButton_Down" : "ListButton_Up", true);
    }
}

void CQuorToolBarPage::DrawAltContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CQuorToolBarPage::DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}
