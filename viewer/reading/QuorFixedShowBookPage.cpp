#include "QuorFixedShowBookPage.h"

#include "App.h"
#include "CommandIds.h"
#include "Dispatcher.h"
#include "FixedLayoutFit.h"
#include "FixedPageMath.h"
#include "Keyboard.h"
#include "PageEndDlg.h"
#include "Pages.h"
#include "PrivateMessages.h"
#include "QuorFixedShowBookToolbarPage.h"
#include "QuorFixedShowSpecPage.h"
#include "QuorShowBookPage.h"
#include "QuorToolBarPage.h"
#include "ReadingCommands.h"
#include "ReadingPaint.h"
#include "ResourceModule.h"
#include "StringFormat.h"
#include "TopLevelWindow.h"
#include "WebViewWnd.h"

namespace {
constexpr unsigned kStrMainTitle = 190;
constexpr unsigned kStrLastPage = 352;
constexpr unsigned kStrFirstPage = 353;
constexpr unsigned kStrInvalidFile = 396;
constexpr COLORREF kBackground = RGB(173, 176, 181);
constexpr unsigned kResizeTimer = 1;
constexpr unsigned kResizeSettleMs = 150;  // a live resize has ended once the size stays this long

CPages& Pages() {
    return *theApp.m_pPageManager;
}

CEpubViewerController& Engine() {
    return theApp.m_EpubViewerController;
}

SIZE ClientSize(const CWnd& window) {
    const RECT client = window.GetPlacedClientRect();
    return SIZE{client.right, client.bottom};
}
}  // namespace

CQuorFixedShowBookPage::CQuorFixedShowBookPage() = default;

CQuorFixedShowBookPage::~CQuorFixedShowBookPage() {
    ui::CancelPosts(this);
    ui::KillTimer(this, kResizeTimer);
    delete m_pMemoDlg;
    DestroyWindow();
}

BOOL CQuorFixedShowBookPage::CreatePage(CWnd* parent, const RECT& rect) {
    if (!CreatePageWindow(parent, rect)) return 0;
    // Empty until a book opens: the engine's views cover it then.
    return m_staticPage.CreatePage(this, RECT{0, 0, 0, 0});
}

bool CQuorFixedShowBookPage::TwoPages() const {
    return Engine().m_nSpreadMode == 2;
}

// The engine has settled the viewports of the pages on show: a blank position has its neighbour's size.
SIZE CQuorFixedShowBookPage::PageSize() const {
    const CEpubViewerController& engine = Engine();
    const fixedmath::ItemSize first{engine.GetPageItemViewportWidth(0), engine.GetPageItemViewportHeight(0)};
    const fixedmath::ItemSize second{engine.GetPageItemViewportWidth(1), engine.GetPageItemViewportHeight(1)};
    return fixedmath::PageSizeOf(first, second, ClientSize(*this), TwoPages());
}

void CQuorFixedShowBookPage::RelayoutBookView() {
    Layout(true);
}

void CQuorFixedShowBookPage::LayoutPageItems() {
    Layout(false);
}

void CQuorFixedShowBookPage::Layout(bool fit) {
    if (!m_pBookItem || !m_bBookOpen || Engine().GetShownItemCount() == 0) return;
    const SIZE client = ClientSize(*this);
    // A page not placed yet has nothing to fit into; the layout after its placing does it.
    if (client.cx <= 0 || client.cy <= 0) return;
    m_szLaidOut = client;
    CEpubViewerController& engine = Engine();
    const SIZE page = PageSize();
    const bool spread = TwoPages();
    const bool centred = engine.IsPageItemCentered(0) != 0;
    if (fit) m_fZoom = FitFixedZoom(client.cx, client.cy, page.cx, page.cy, spread && !centred);
    const structFixedLayoutFit laid = LayoutFixedAtZoom(m_fZoom, client.cx, client.cy, page.cx, page.cy,
                                                        spread, centred, m_bLeftToRight != 0);
    m_szPage = SIZE{laid.m_rcFirst.Width(), laid.m_rcFirst.Height()};
    m_szView = SIZE{laid.m_rcBookPage.Width(), laid.m_rcBookPage.Height()};
    m_ptView =
        fixedmath::ClampViewOrigin(POINT{laid.m_rcBookPage.left, laid.m_rcBookPage.top}, m_szView, client);
    m_staticPage.MoveWindow(m_ptView.x, m_ptView.y, m_szView.cx, m_szView.cy);
    KeepToolbarAbove();
    engine.SetViewRects(laid.m_rcFirst, laid.m_rcSecond, 1, 2);
    engine.SetZoom(m_fZoom, laid.m_nShiftX, laid.m_nShiftY);
    Invalidate();
}

void CQuorFixedShowBookPage::Zoom(BOOL in) {
    const std::optional<float> zoom = fixedmath::ZoomStep(m_fZoom, in != 0, m_szView);
    if (!zoom || !m_bBookOpen) return;
    m_fZoom = *zoom;
    LayoutPageItems();
}

void CQuorFixedShowBookPage::PanBy(int dx, int dy) {
    const POINT moved{m_ptView.x + dx, m_ptView.y + dy};
    const POINT origin = fixedmath::ClampViewOrigin(moved, m_szView, ClientSize(*this));
    if (origin.x == m_ptView.x && origin.y == m_ptView.y) return;
    m_ptView = origin;
    m_staticPage.MoveWindow(m_ptView.x, m_ptView.y, m_szView.cx, m_szView.cy);
}

// Sizes come in steps while the window is resized: the book is laid out once, when they stop.
void CQuorFixedShowBookPage::OnSize(int width, int height) {
    CQuorBasePage::OnSize(width, height);
    PlacePopups();
    if (!m_bBookOpen) return;
    ui::SetTimer(this, kResizeTimer, kResizeSettleMs, [this] {
        ui::KillTimer(this, kResizeTimer);
        const SIZE client = ClientSize(*this);
        if (client.cx != m_szLaidOut.cx || client.cy != m_szLaidOut.cy) RelayoutBookView();
    });
}

void CQuorFixedShowBookPage::RecalcLayout() {
    if (m_bPendingReset) {
        m_fZoom = 100.0f;
        m_bPendingReset = 0;
    }
    const SIZE client = ClientSize(*this);
    if (client.cx != m_szLaidOut.cx || client.cy != m_szLaidOut.cy) RelayoutBookView();
}

BOOL CQuorFixedShowBookPage::OpenBook(CBookItem* book) {
    if (!book) return 0;
    CEpubViewerController& engine = Engine();
    book->SetRecentReadTime(readingmath::LocalTimeText());
    const SIZE client = ClientSize(*this);
    m_staticPage.MoveWindow(0, 0, client.cx, client.cy);
    const CReadingOption* options = theApp.m_pReadingOption;
    if (options && options->m_bHelpDlgNeverClose == 0) m_helpOverlay.Create(this);
    m_searchBox.CreateOver(this);
    PlacePopups();
    if (m_helpOverlay.IsWindow()) {
        m_helpOverlay.ShowWindow(SW_SHOW);
        m_helpOverlay.BringToTop();
    }
    engine.CloseBook();
    Pages().ShowBookPage().OnBookClosed();
    m_bBookOpen = 0;
    m_pBookItem = nullptr;
    if (!theApp.m_pAppPaths) {
        FailOpening();
        return 0;
    }
    engine.SetProgramFolder(theApp.m_pAppPaths->GetProgramFolder());
    m_fZoom = 100.0f;
    m_szLaidOut = SIZE{};
    m_bLeftToRight = engine.IsLeftToRightBook(book->GetBookUUID());
    const int half = client.cx / 2;
    const CRect left{0, 0, half, client.cy}, right{half, 0, client.cx, client.cy};
    engine.Initialize(&m_staticPage, &m_staticPage, m_bLeftToRight ? left : right,
                      m_bLeftToRight ? right : left);
    // The engine reports while it opens: the page, its toolbar and its panel must already know the book.
    m_pBookItem = book;
    m_bBookOpen = 1;
    CQuorFixedShowBookToolbarPage& toolbar = Pages().FixedShowBookToolbarPage();
    toolbar.m_pBookItem = book;
    toolbar.m_nTotalPage = 0;
    toolbar.m_nCalcPercent = 0;
    toolbar.ClearThumbnails();
    CQuorFixedShowSpecPage& panel = Pages().FixedShowSpecPage();
    panel.FillTocTree(book);
    panel.m_bCalculating = 1;
    if (!engine.OpenBook(book->GetBookUUID())) {
        FailOpening();
        return 0;
    }
    SetTopLevelTitle(*this, LoadResString(kStrMainTitle) + u" - " + book->GetTitle());
    return 1;
}

// The user hears why and is back in the library; no book stays marked open.
void CQuorFixedShowBookPage::FailOpening() {
    ShowStringBox(*this, kStrInvalidFile);
    CBookItem* book = m_pBookItem;
    m_bBookOpen = 0;
    m_pBookItem = nullptr;
    Engine().CloseBook();
    if (m_helpOverlay.IsWindow()) m_helpOverlay.ShowWindow(SW_HIDE);
    m_staticPage.MoveWindow(0, 0, 0, 0);
    if (book) book->SetTotalPage(u"-1");
    CPages& pages = Pages();
    pages.FixedShowBookToolbarPage().m_pBookItem = nullptr;
    pages.FixedShowSpecPage().m_bCalculating = 0;
    if (theApp.m_pBookItemManager) theApp.m_pBookItemManager->m_pOpenBook = nullptr;
    pages.ToolBarPage().m_nScreenButton = 0;
    pages.ToolBarPage().OnMyLibrary();
    pages.ShowPage(PAGE_KIND_LIBRARY);
    if (m_pOwnerView) m_pOwnerView->SendMessage(WM_PAGE_SWITCHED);
}

// The help and the search box stand in the middle of the page, 100 pixels lower than its centre's top half.
void CQuorFixedShowBookPage::PlacePopups() {
    const SIZE client = ClientSize(*this);
    const int top = 100, height = client.cy - top;
    if (m_helpOverlay.IsWindow())
        m_helpOverlay.MoveWindow((client.cx - CFixedShowBookHelp::kWidth) / 2,
                                 top + (height - CFixedShowBookHelp::kHeight) / 2, CFixedShowBookHelp::kWidth,
                                 CFixedShowBookHelp::kHeight);
    if (m_searchBox.IsWindow())
        m_searchBox.MoveWindow((client.cx - CSearchProgressDlg::kWidth) / 2,
                               top + (height - CSearchProgressDlg::kHeight) / 2, CSearchProgressDlg::kWidth,
                               CSearchProgressDlg::kHeight);
}

// Every page or spread shown: it is fitted to the page, after the engine's report has returned.
void CQuorFixedShowBookPage::OnPagesCalculated() {
    if (!m_bBookOpen) return;
    // The slots are known once a page is shown: the counter has its total and the panel lets moves through.
    CQuorFixedShowBookToolbarPage& toolbar = Pages().FixedShowBookToolbarPage();
    toolbar.m_nTotalPage = Engine().GetTotalPageCount();
    toolbar.UpdatePageCounter();
    CQuorFixedShowSpecPage& panel = Pages().FixedShowSpecPage();
    panel.m_bCalculating = 0;
    // The grid marks the spread on show.
    panel.Invalidate();
    if (m_bFitPending) return;
    m_bFitPending = 1;
    ui::Post(
        [this] {
            m_bFitPending = 0;
            m_fZoom = 100.0f;
            RelayoutBookView();
            OnPageShown();
        },
        this);
}

// The keys turn pages: the focus goes to the page (never to the help), also from a page view that a turn
// took away with the focus in it; a memo being written keeps it.
void CQuorFixedShowBookPage::OnPageShown() {
    if (IsWindowVisible() && !(m_pMemoDlg && m_pMemoDlg->IsWindowVisible())) SetFocus();
}

// The panel's count first: the capture it starts through the toolbar covers that many pages.
void CQuorFixedShowBookPage::OnThumbnailsReady(int pages) {
    CQuorFixedShowSpecPage& panel = Pages().FixedShowSpecPage();
    panel.m_nThumbnailCount = pages;
    panel.SaveThumbnail();
}

void CQuorFixedShowBookPage::SaveReadingPosition() {
    CBookItemManager* library = theApp.m_pBookItemManager;
    CEpubViewerController& engine = Engine();
    // Only while the engine still holds this page's book: another page may have opened one since.
    if (!m_bBookOpen || !m_pBookItem || !library || !library->m_pCurrentBook ||
        engine.GetBookId() != m_pBookItem->GetBookUUID())
        return;
    const readingmath::SavedPosition saved =
        fixedmath::PositionOfSlot(engine.GetCurrentPageNumber(), engine.GetTotalPageCount());
    m_pBookItem->SetRecentBookPage(strfmt::Format(u"%d", saved.page));
    m_pBookItem->SetTotalPage(strfmt::Format(u"%d", saved.total));
    m_pBookItem->m_nPagePercent = saved.percent;
}

void CQuorFixedShowBookPage::GoToPageNumber(const CString& page, structSearchResult* hit) {
    if (!m_bBookOpen) return;
    int slot = readingmath::PageOfText(page) - 1;
    if (slot < 0) slot = 0;
    if (TwoPages()) slot -= slot % 2;
    Engine().GoToPage(slot, hit);
}

void CQuorFixedShowBookPage::PrevPage() {
    Turn(false);
}

void CQuorFixedShowBookPage::NextPage() {
    Turn(true);
}

void CQuorFixedShowBookPage::Turn(bool rightHandSide) {
    if (!m_bBookOpen) return;
    CEpubViewerController& engine = Engine();
    switch (fixedmath::TurnTowards(rightHandSide, m_bLeftToRight != 0, engine.GetCurrentPageNumber(),
                                   engine.GetTotalPageCount(), TwoPages())) {
        case readingmath::Turn::kNoticeFirst:
            ShowPageEndNotice(kStrFirstPage);
            return;
        case readingmath::Turn::kNoticeLast:
            ShowPageEndNotice(kStrLastPage);
            return;
        case readingmath::Turn::kNext:
            m_fZoom = 100.0f;
            engine.NextPage(0);
            break;
        case readingmath::Turn::kPrev:
            m_fZoom = 100.0f;
            engine.PrevPage(0);
            break;
    }
    Invalidate();
}

void CQuorFixedShowBookPage::ShowPageEndNotice(unsigned stringId) {
    CPageEndDlg notice;
    notice.m_strMessage = LoadResString(stringId);
    notice.DoModal(TopLevelWindowOf(*this));
    SetFocus();
}

void CQuorFixedShowBookPage::ShowSearchProgress(const CString&) {
    m_searchBox.Start();
}

void CQuorFixedShowBookPage::SetSearchPercent(int percent) {
    m_searchBox.SetPercent(percent);
}

void CQuorFixedShowBookPage::OnSearchFinished() {
    std::vector<structSearchResult*> results;
    Engine().GetSearchResults(results);
    Pages().FixedShowSpecPage().SetSearchResults(results);
    m_searchBox.Finish();
}

bool CQuorFixedShowBookPage::OnPaint(HDC dc) {
    PaintBuffered(dc, kBackground);
    return false;
}

void CQuorFixedShowBookPage::DrawContents(HDC, int, int, int cx, int cy) {
    CQuorFixedShowBookToolbarPage& toolbar = Pages().FixedShowBookToolbarPage();
    if (!m_bToolbarPinned || !toolbar.IsWindow()) return;
    // The band spans the view, also while the open side panel moves this page to the right.
    const int width = m_pOwnerView ? int(ClientSize(*m_pOwnerView).cx) : cx + 8;
    toolbar.MoveWindow(0, m_bFullScreen ? cy : cy + 60, width, 50);
    if (!toolbar.IsWindowVisible()) {
        toolbar.ShowWindow(SW_SHOW);
        toolbar.BringToTop();
    }
}

// A book zoomed larger than the page reaches under the toolbar's band: the toolbar stays above it.
void CQuorFixedShowBookPage::KeepToolbarAbove() {
    CQuorFixedShowBookToolbarPage& toolbar = Pages().FixedShowBookToolbarPage();
    if (toolbar.IsWindow() && toolbar.IsWindowVisible()) toolbar.BringToTop();
}

void CQuorFixedShowBookPage::DrawAltContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CQuorFixedShowBookPage::DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CQuorFixedShowBookPage::OnLButtonDown(UINT, POINT point) {
    SetFocus();
    m_ptPress = m_ptDragOrigin = point;
    m_bButtonDown = 1;
}

void CQuorFixedShowBookPage::OnLButtonUp(UINT, POINT) {
    if (!m_bButtonDown) return;
    m_bButtonDown = 0;
    SetSizeAllCursor(false);
}

void CQuorFixedShowBookPage::OnMouseMove(UINT flags, POINT point) {
    if (!m_bButtonDown || !(flags & MK_CONTROL) || !(flags & MK_LBUTTON)) return;
    SetSizeAllCursor(true);
    PanBy(point.x - m_ptDragOrigin.x, point.y - m_ptDragOrigin.y);
    m_ptDragOrigin = point;
}

void CQuorFixedShowBookPage::OnLButtonDblClk(UINT flags, POINT) {
    if (!(flags & MK_CONTROL) || !m_pBookItem) return;
    RelayoutBookView();
}

void CQuorFixedShowBookPage::OnMouseWheel(UINT flags, short delta, POINT) {
    if (!(flags & MK_CONTROL) || delta == 0) return;
    Zoom(delta > 0);
}

LRESULT CQuorFixedShowBookPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
            // A press on the book page's white area, at its point in this page.
            OnLButtonDown(UINT(wParam), POINT{short(LOWORD(lParam)), short(HIWORD(lParam))});
            return 0;
        case WM_VIEW_PAN:
            PanBy(int(LPARAM(wParam)), int(lParam));
            return 0;
        default:
            return CQuorBasePage::WindowProc(message, wParam, lParam);
    }
}
