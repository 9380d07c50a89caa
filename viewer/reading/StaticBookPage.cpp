#include "StaticBookPage.h"

#include "App.h"
#include "Keyboard.h"
#include "Pages.h"
#include "QuorFixedShowBookPage.h"
#include "QuorFixedShowBookToolbarPage.h"
#include "QuorShowBookPage.h"
#include "QuorShowBookToolbarPage.h"
#include "ReadingMath.h"
#include "ReadingPaint.h"
#include "WebViewWnd.h"

namespace {
constexpr unsigned kStrNoResult = 105;
constexpr unsigned kStrInvalidFile = 396;

CPages& Pages() {
    return *theApp.m_pPageManager;
}
}  // namespace

CStaticBookPage::CStaticBookPage() = default;

CStaticBookPage::~CStaticBookPage() {
    DestroyWindow();
}

BOOL CStaticBookPage::CreatePage(CWnd* owner, const RECT& rect) {
    m_pOwnerView = owner;
    return Create(owner, rect, 0, true) ? 1 : 0;
}

bool CStaticBookPage::OnPaint(HDC dc) {
    PaintBuffered(dc, RGB(0xFF, 0xFF, 0xFF));
    return false;
}

// A press on the white area reaches the book page at its point there: the reflowable page acts on its
// hover state, the fixed page starts a drag from it.
void CStaticBookPage::OnLButtonDown(UINT flags, POINT point) {
    if (!m_pOwnerView) return;
    const POINT offset = GetOffsetIn(*m_pOwnerView);
    m_pOwnerView->SendMessage(WM_LBUTTONDOWN, flags, MAKELPARAM(point.x + offset.x, point.y + offset.y));
}

// A Ctrl + drag on a fixed-layout page view: the fixed page moves the book within its bounds.
LRESULT CStaticBookPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VIEW_PAN && m_pOwnerView) return m_pOwnerView->SendMessage(message, wParam, lParam);
    return CQuorBasePage::WindowProc(message, wParam, lParam);
}

void CStaticBookPage::DrawContents(HDC, int, int, int, int) {}

void CStaticBookPage::DrawAltContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CStaticBookPage::DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

CQuorFixedShowBookPage* CStaticBookPage::FixedOwner() const {
    if (!theApp.m_pPageManager) return nullptr;
    CQuorFixedShowBookPage* fixed = &Pages().FixedShowBookPage();
    return m_pOwnerView == fixed ? fixed : nullptr;
}

// Ctrl + double-click fits the page again.
void CStaticBookPage::OnViewLButtonDblClk(int, int) {
    if (CQuorFixedShowBookPage* fixed = FixedOwner(); fixed && GetKeyState(VK_CONTROL) < 0)
        fixed->RelayoutBookView();
}

void CStaticBookPage::OnViewRButtonDown(int, int) {
    if (CQuorFixedShowBookPage* fixed = FixedOwner())
        fixed->ShowBookmarkMenu();
    else
        Pages().ShowBookPage().ShowBookmarkMenu();
}

void CStaticBookPage::OnViewMouseMove(int, int) {
    if (!FixedOwner()) Pages().ShowBookPage().OnViewMouseMove();
}

// The views report the wheel only with Ctrl held.
void CStaticBookPage::OnViewMouseWheel(short delta) {
    if (CQuorFixedShowBookPage* fixed = FixedOwner(); fixed && delta != 0) fixed->Zoom(delta > 0);
}

void CStaticBookPage::OnPagesCalculated(int count) {
    if (CQuorFixedShowBookPage* fixed = FixedOwner())
        fixed->OnPagesCalculated();
    else
        Pages().ShowBookPage().OnPagesCalculated(count);
}

void CStaticBookPage::OnThumbnailsReady(int count) {
    if (CQuorFixedShowBookPage* fixed = FixedOwner()) fixed->OnThumbnailsReady(count);
}

void CStaticBookPage::OnInvalidFile() {
    ShowStringBox(*this, kStrInvalidFile);
}

void CStaticBookPage::OnPageCalcProgress(int counted) {
    if (counted < 0) return;
    const int percent =
        readingmath::CountPercent(counted, theApp.m_EpubViewerController.m_nProgressDenominator);
    if (FixedOwner()) {
        CQuorFixedShowBookToolbarPage& toolbar = Pages().FixedShowBookToolbarPage();
        toolbar.m_nCalcPercent = percent;
        toolbar.Invalidate();
        return;
    }
    CQuorShowBookToolbarPage& toolbar = Pages().ShowBookToolbarPage();
    toolbar.m_nCalcPercent = percent;
    toolbar.Invalidate();
}

void CStaticBookPage::OnPageShown() {
    if (CQuorFixedShowBookPage* fixed = FixedOwner())
        fixed->OnPageShown();
    else
        Pages().ShowBookPage().OnFirstPageShown();
}

void CStaticBookPage::OnPageChanged() {
    CPages& pages = Pages();
    // A key in a page view turned: that view goes with the turn, the keys stay with the page.
    if (CQuorFixedShowBookPage* fixed = FixedOwner()) fixed->OnPageShown();
    pages.ShowBookPage().Invalidate();
    pages.ShowBookToolbarPage().UpdatePageCounter();
    pages.FixedShowBookPage().Invalidate();
    pages.FixedShowBookToolbarPage().UpdatePageCounter();
}

void CStaticBookPage::OnSearchResult(int count) {
    if (count == 0) ShowStringBox(*this, kStrNoResult);
    if (CQuorFixedShowBookPage* fixed = FixedOwner())
        fixed->OnSearchFinished();
    else
        Pages().ShowBookPage().OnSearchFinished();
}

void CStaticBookPage::OnSearchProgress(int percent) {
    if (CQuorFixedShowBookPage* fixed = FixedOwner())
        fixed->SetSearchPercent(percent);
    else
        Pages().ShowBookPage().SetSearchPercent(percent);
}

void CStaticBookPage::OnHighlightClick(CString id, int, int) {
    if (CQuorFixedShowBookPage* fixed = FixedOwner())
        fixed->ShowSelectionMenu(id);
    else
        Pages().ShowBookPage().ShowSelectionMenu(id);
}

// The memo popup belongs to the page that owns this relay; it stands at the click, which the views report
// on the screen, in that page's client area.
void CStaticBookPage::OnMemoClick(CString id, int x, int y) {
    if (!m_pOwnerView) return;
    const POINT at = m_pOwnerView->ScreenToClient(POINT{x, y});
    if (CQuorFixedShowBookPage* fixed = FixedOwner())
        fixed->ShowMemoDialog(id, at.x, at.y);
    else if (m_pOwnerView == &Pages().ShowBookPage())
        Pages().ShowBookPage().ShowMemoDialog(id, at.x, at.y);
}
