#include "StaticBookPage.h"

#include "App.h"
#include "Pages.h"
#include "QuorFixedShowBookPage.h"
#include "QuorShowBookPage.h"
#include "QuorShowBookToolbarPage.h"
#include "ReadingMath.h"
#include "ReadingPaint.h"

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

// A press on the white area reaches the book page as a press at its corner: it acts on its hover state.
void CStaticBookPage::OnLButtonDown(UINT, POINT) {
    if (m_pOwnerView) m_pOwnerView->SendMessage(WM_LBUTTONDOWN);
}

void CStaticBookPage::DrawContents(HDC, int, int, int, int) {}

void CStaticBookPage::DrawAltContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CStaticBookPage::DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

bool CStaticBookPage::IsFixedLayoutBook() const {
    CBookItemManager* library = theApp.m_pBookItemManager;
    CBookItem* book = library ? library->m_pCurrentBook : nullptr;
    return book && theApp.m_pPageManager && Pages().ShowBookPage().IsFixedLayout(book);
}

void CStaticBookPage::OnViewRButtonDown(int, int) {
    if (!IsFixedLayoutBook()) Pages().ShowBookPage().ShowBookmarkMenu();
}

void CStaticBookPage::OnViewMouseMove(int, int) {
    if (!IsFixedLayoutBook()) Pages().ShowBookPage().OnViewMouseMove();
}

void CStaticBookPage::OnPagesCalculated(int count) {
    if (!IsFixedLayoutBook()) Pages().ShowBookPage().OnPagesCalculated(count);
}

void CStaticBookPage::OnInvalidFile() {
    ShowStringBox(*this, kStrInvalidFile);
}

void CStaticBookPage::OnPageCalcProgress(int counted) {
    if (counted < 0 || IsFixedLayoutBook()) return;
    CQuorShowBookToolbarPage& toolbar = Pages().ShowBookToolbarPage();
    toolbar.m_nCalcPercent =
        readingmath::CountPercent(counted, theApp.m_EpubViewerController.m_nProgressDenominator);
    toolbar.Invalidate();
}

void CStaticBookPage::OnPageShown() {
    if (!IsFixedLayoutBook()) Pages().ShowBookPage().OnFirstPageShown();
}

void CStaticBookPage::OnPageChanged() {
    CPages& pages = Pages();
    pages.ShowBookPage().Invalidate();
    pages.ShowBookToolbarPage().UpdatePageCounter();
    pages.FixedShowBookPage().Invalidate();
}

void CStaticBookPage::OnSearchResult(int count) {
    if (count == 0) ShowStringBox(*this, kStrNoResult);
    if (!IsFixedLayoutBook()) Pages().ShowBookPage().OnSearchFinished();
}

void CStaticBookPage::OnSearchProgress(int percent) {
    if (!IsFixedLayoutBook()) Pages().ShowBookPage().SetSearchPercent(percent);
}

void CStaticBookPage::OnHighlightClick(CString id, int, int) {
    if (!IsFixedLayoutBook()) Pages().ShowBookPage().ShowSelectionMenu(id);
}

// The memo popup belongs to the page that owns this relay, whatever the library's current book is.
void CStaticBookPage::OnMemoClick(CString id, int x, int y) {
    if (m_pOwnerView == &Pages().ShowBookPage()) Pages().ShowBookPage().ShowMemoDialog(id, x, y);
}
