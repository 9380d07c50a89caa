/*
 * Runs the book page of the reading screen: it opens a book in the engine, follows the page count,
 * turns pages and paints the frame around the book view. OpenBook puts toolbar and side panel into
 * the counting state, and OnPagesCalculated ends it once the whole book is counted; a new size
 * passes through RelayoutBookView and starts the count again. FailOpening undoes a failed opening
 * and returns to the library. Painting stores the rectangles that OnMouseMove turns into a hover
 * code, and a press acts on that code, not on its own position.
 */
#include "QuorShowBookPage.h"

#include "App.h"
#include "PageEndDlg.h"
#include "Pages.h"
#include "PopupBrowserDlg.h"
#include "PrivateMessages.h"
#include "QuorShowBookToolbarPage.h"
#include "QuorShowSpecPage.h"
#include "QuorToolBarPage.h"
#include "ReadingMath.h"
#include "ReadingPaint.h"
#include "ResourceModule.h"
#include "SkinImageId.h"
#include "StringFormat.h"
#include "TopLevelWindow.h"

namespace {
constexpr unsigned kStrMainTitle = 190;
constexpr unsigned kStrLastPage = 352;
constexpr unsigned kStrFirstPage = 353;
constexpr unsigned kStrInvalidFile = 396;

// The frame pieces of the two looks, in painting order.
struct FramePieces {
    // The two tables below fill these fields by position, so a field added or moved here has to be
    // added or moved in both.
    int left, right, up, down, upLeft, upRight, upFold, downLeft, downRight, downFold;
};
constexpr FramePieces kBookLook = {SkinImageId("Book_Left"),      SkinImageId("Book_Right"),
                                   SkinImageId("Book_Up"),        SkinImageId("Book_Down"),
                                   SkinImageId("Book_UpLeft"),    SkinImageId("Book_UpRight"),
                                   SkinImageId("Book_UpFold"),    SkinImageId("Book_DownLeft"),
                                   SkinImageId("Book_DownRight"), SkinImageId("Book_DownFold")};
constexpr FramePieces kNoteLook = {SkinImageId("Diary_Left"),      SkinImageId("Diary_Right"),
                                   SkinImageId("Diary_Up"),        SkinImageId("Diary_Down"),
                                   SkinImageId("Diary_UpLeft"),    SkinImageId("Diary_UpRight"),
                                   SkinImageId("Diary_UpFold"),    SkinImageId("Diary_DownLeft"),
                                   SkinImageId("Diary_DownRight"), SkinImageId("Diary_DownFold")};

constexpr COLORREF kHeadColor = RGB(172, 162, 128);

CPages& Pages() {
    return *theApp.m_pPageManager;
}

CEpubViewerController& Engine() {
    return theApp.m_EpubViewerController;
}

bool Contains(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

RECT Box(int x, int y, int w, int h) {
    return RECT{x, y, x + w, y + h};
}

// A strip of the note look: tiles of 600 pixels along its length.
void DrawTiles(HDC dc, int id, bool vertical, int fixed, int length, int thickness) {
    // The loop includes the tile that starts at or before the end: 1300 pixels take three tiles,
    // reaching 1800. A length of exactly 600 draws a second tile wholly past the edge, which costs
    // nothing visible.
    for (int i = 0; i <= length / 600; ++i) {
        if (vertical)
            DrawSkin(dc, id, fixed, 600 * i, thickness, 600);
        else
            DrawSkin(dc, id, 600 * i, fixed, 600, thickness);
    }
}

}  // namespace

CQuorShowBookPage::CQuorShowBookPage() = default;

// The title list belongs to theApp but is allocated by OpenBook, so it is freed here for the last
// book.
CQuorShowBookPage::~CQuorShowBookPage() {
    FreeBookTitleList(theApp);
    delete m_pMemoDlg;
    DestroyWindow();
}

// The rectangle given to the host is provisional. No book is open yet, so RelayoutBookView only
// moves the host to its proper place and starts no count.
BOOL CQuorShowBookPage::CreatePage(CWnd* parent, const RECT& rect) {
    if (!CreatePageWindow(parent, rect)) return 0;
    const RECT client = GetClientRect();
    if (!m_host.CreatePage(this, RECT{65, 50, client.right - 100, client.bottom - 50})) return 0;
    RelayoutBookView();
    return 1;
}

// Keeps 100 pixels free on each side, 79 above and 50 below, and returns the view's size with its
// origin at 0. An odd width is rounded up so that the view can be halved: a page of 1001 by 700
// gives a view of 802 by 571. m_bOddWidth tells DrawFrame to shift the fold to match. Very small
// pages give 0, not a negative size.
RECT CQuorShowBookPage::PlaceHost() {
    // The size the screen just gave the page: a book opened right after the switch is laid out once, at it.
    const RECT client = GetPlacedClientRect();
    int w = client.right;
    const int h = client.bottom;
    m_bOddWidth = w % 2;
    if (m_bOddWidth) ++w;
    // The view's size as placed now: a shown window reports its new size only after the next layout.
    const RECT view{0, 0, std::max(0, w - 200), std::max(0, h - 129)};
    if (m_host.IsWindow()) m_host.MoveWindow(100, 79, view.right, view.bottom);
    return view;
}

// The flag outlives a change of screen while the pointer does not, so ShowBusyCursor works out the
// pointer from both the flag and this page's visibility.
void CQuorShowBookPage::SetBusy(bool busy) {
    m_bBusy = busy ? 1 : 0;
    ShowBusyCursor();
}

// The pointer is set on the view, whose pages choose none of their own, so the whole reading screen shows
// it; the web views keep the pointer of what lies under it. Never on another screen: leaving the reading
// screen does not end a count.
void CQuorShowBookPage::ShowBusyCursor() {
    if (m_pOwnerView) m_pOwnerView->SetNamedCursor(m_bBusy && IsWindowVisible() ? "wait" : nullptr);
}

void CQuorShowBookPage::OnBookClosed() {
    SetBusy(false);
}

// Without a book only the host is placed. With one, toolbar and side panel return to the counting
// state before the engine gets the new size, and the size is noted in m_rcLaidOut so that OnSize
// can recognise it when it arrives again.
void CQuorShowBookPage::RelayoutBookView() {
    const RECT view = PlaceHost();
    if (!m_bBookOpen) return;
    // Every relayout recounts: the moves that wait for a page count are refused again until it ends.
    SetBusy(true);
    CQuorShowBookToolbarPage& toolbar = Pages().ShowBookToolbarPage();
    toolbar.m_pBookItem = m_pCurrentBook;
    toolbar.m_nTotalPage = 0;
    toolbar.m_nCalcPercent = 0;
    toolbar.m_bCalculating = 1;
    Pages().ShowSpecPage().m_bCalculating = 1;
    m_rcLaidOut = view;
    Engine().SetViewRects(CRect{view.left, view.top, view.right, view.bottom}, CRect());
}

// PlaceHost runs in the comparison itself, so the host is moved even when the size turns out to be
// the one already laid out and no new count is needed.
void CQuorShowBookPage::OnSize(int width, int height) {
    CQuorBasePage::OnSize(width, height);
    // A box made before the page had its size is centred again.
    if (m_PageCountBox.IsWindow()) m_PageCountBox.CreateOver(this);
    // The size the book was laid out at arrives again once the screen's layout has allocated it.
    if (m_bBookOpen && PlaceHost() == m_rcLaidOut) return;
    CQuorShowBookToolbarPage& toolbar = Pages().ShowBookToolbarPage();
    // A size can arrive before the toolbar has its window.
    if (toolbar.IsWindow()) {
        toolbar.m_nTotalPage = 0;
        toolbar.UpdatePageCounter();
        toolbar.m_nCalcPercent = 0;
    }
    RelayoutBookView();
}

void CQuorShowBookPage::SetGutterImages() {
    if (m_bBookLook)
        Engine().SetGutterImages(1, GetImageFileName(SkinImageId("Book_CenterFold")), CString());
    else
        Engine().SetGutterImages(0, GetImageFileName(SkinImageId("Diary_CenterFold")),
                                 GetImageFileName(SkinImageId("Diary_CenterLink")));
}

// Themes other than 0 and 1 leave the look as it is. The host has its own copy of the look, which
// must follow, and the engine needs the matching gutter pictures.
void CQuorShowBookPage::ApplyReadOptions() {
    const CReadingOption* options = theApp.m_pReadingOption;
    if (!options) return;
    if (options->m_nTheme == 0) m_bBookLook = m_bBookLookFrame = 1;
    if (options->m_nTheme == 1) m_bBookLook = m_bBookLookFrame = 0;
    m_host.m_bBookLook = m_bBookLook;
    m_host.Invalidate();
    // The option set to 1 means a toolbar that hides, the opposite of the flag kept here.
    m_bToolbarPinned = options->m_bReadBox == 1 ? 0 : 1;
    // A toolbar that hides shows only while the pointer is on the bottom band, and it is elsewhere now.
    if (!m_bToolbarPinned) PlaceToolbar(false, GetClientRect().bottom + 10);
    SetGutterImages();
    Invalidate();
}

// The engine's answer is kept for one book, known by its pointer. OpenBook clears m_bFixedDecided,
// so each opening asks again even when the pointer is the same.
BOOL CQuorShowBookPage::IsFixedLayout(CBookItem* book) {
    if (!book) return 0;
    if (!m_bFixedDecided || m_pFixedDecidedBook != book)
        m_bFixedLayout = Engine().IsFixedLayoutBook(book->GetBookUUID());
    m_bFixedDecided = 1;
    m_pFixedDecidedBook = book;
    return m_bFixedLayout;
}

// The position is read back from the toolbar's texts, not from the engine. It has to be saved
// before the next OpenBook, which sets the toolbar's total to 0 and clears m_pCurrentBook. Without
// an open book, or when the library has no current one, the stored position stays unchanged.
void CQuorShowBookPage::SaveReadingPosition() {
    CBookItemManager* library = theApp.m_pBookItemManager;
    if (!m_bBookOpen || !m_pCurrentBook || !library || !library->m_pCurrentBook) return;
    CQuorShowBookToolbarPage& toolbar = Pages().ShowBookToolbarPage();
    const readingmath::SavedPosition saved =
        readingmath::PositionToSave(readingmath::PageOfText(toolbar.GetCurrentPageText()),
                                    readingmath::PageOfText(toolbar.GetTotalPageText()));
    m_pCurrentBook->SetRecentBookPage(strfmt::Format(u"%d", saved.page));
    m_pCurrentBook->SetTotalPage(strfmt::Format(u"%d", saved.total));
    m_pCurrentBook->m_nPagePercent = saved.percent;
}

// The order matters: everything that shows a page count is reset first, then the last book is
// closed, the host placed, the engine initialised with that size, and only then the new book
// opened. A null book returns 0 before anything is touched; later failures go through FailOpening,
// which leaves this screen.
BOOL CQuorShowBookPage::OpenBook(CBookItem* book) {
    if (!book) return 0;
    CPages& pages = Pages();
    m_SearchBox.CreateOver(this);
    SetBusy(true);
    m_bFixedDecided = 0;
    book->SetRecentReadTime(readingmath::LocalTimeText());
    m_PageCountBox.CreateOver(this);
    CQuorShowBookToolbarPage& toolbar = pages.ShowBookToolbarPage();
    toolbar.m_bCalculating = 1;
    pages.ShowSpecPage().m_bCalculating = 1;
    toolbar.m_nTotalPage = 0;
    toolbar.UpdatePageCounter();
    m_bCounted = 0;
    CEpubViewerController& engine = Engine();
    // The list is allocated anew after a successful opening, so the last book's must be freed
    // first or its memory would be lost.
    FreeBookTitleList(theApp);
    engine.CloseBook();
    m_bBookOpen = 0;
    m_pCurrentBook = nullptr;
    CAppPaths* paths = theApp.m_pAppPaths;
    // m_pCurrentBook is still null at this point, so FailOpening marks no book as unreadable when
    // only the paths are missing.
    if (!paths) {
        FailOpening();
        return 0;
    }
    engine.SetProgramFolder(paths->GetProgramFolder());
    const RECT view = PlaceHost();
    m_bLeftToRight = engine.IsLeftToRightBook(book->GetBookUUID());
    engine.m_nSpreadMode = 2;
    // Noted before the book opens, so that a size message with these same measures does not start
    // a second count.
    m_rcLaidOut = view;
    engine.Initialize(&m_host, &m_host, CRect{view.left, view.top, view.right, view.bottom});
    SetGutterImages();
    // The engine calls back while it opens: the page must already know its book.
    m_pCurrentBook = book;
    m_bBookOpen = 1;
    if (!engine.OpenBook(book->GetBookUUID())) {
        FailOpening();
        return 0;
    }
    // A copy owned by theApp; FreeBookTitleList releases it at the next opening or with this page.
    theApp.m_pBookTitleList = new std::vector<structBookTitle>(engine.GetBookTitleList());
    pages.ShowSpecPage().FillTocTree(book);
    SetTopLevelTitle(*this, LoadResString(kStrMainTitle) + u" - " + book->GetTitle());
    toolbar.m_pBookItem = book;
    toolbar.m_nCalcPercent = 0;
    toolbar.m_nTotalPage = 0;
    m_strLeftHead = book->GetCreator();
    m_strRightHead = book->GetTitle();
    // The engine lays the book out at the host's size given to Initialize: no second count.
    return 1;
}

// Puts all that OpenBook changed into an idle state, in this page, the toolbar and the side panel,
// then switches to the library.
void CQuorShowBookPage::FailOpening() {
    ShowStringBox(*this, kStrInvalidFile);
    DestroyPageCountBox();
    SetFocus();
    // Kept aside because the member is cleared before CloseBook: a page count reported from then
    // on finds no book and is ignored, while the book itself can still be marked below.
    CBookItem* book = m_pCurrentBook;
    m_bBookOpen = 0;
    m_pCurrentBook = nullptr;
    Engine().CloseBook();
    // The counting state ends as a count of nothing would end it.
    SetBusy(false);
    m_bCounted = 0;
    CPages& pages = Pages();
    pages.ShowBookToolbarPage().m_bCalculating = 0;
    // The same value a count of 0 would leave, as OnPagesCalculated stores count - 1.
    pages.ShowBookToolbarPage().m_nTotalPage = -1;
    pages.ShowBookToolbarPage().m_pBookItem = nullptr;
    pages.ShowSpecPage().m_bCalculating = 0;
    pages.ShowSpecPage().m_nTotalPage = -1;
    if (book) book->SetTotalPage(u"-1");
    pages.ToolBarPage().m_nScreenButton = 0;
    pages.ToolBarPage().OnMyLibrary();
    pages.ShowPage(PAGE_KIND_LIBRARY);
    if (m_pOwnerView) m_pOwnerView->SendMessage(WM_PAGE_SWITCHED);
    Invalidate();
}

// Both the first page and a failed opening end the box; whichever comes second finds no window and
// does nothing.
void CQuorShowBookPage::DestroyPageCountBox() {
    if (m_PageCountBox.IsWindow()) m_PageCountBox.DestroyWindow();
}

// A report without a current book is ignored, which covers one that comes after a failed opening.
// A partial report only repaints the toolbar, and the busy state stays. The final one stores count
// - 1 in toolbar, panel and book, so 120 pages are kept as 119.
void CQuorShowBookPage::OnPagesCalculated(int count) {
    // The engine reports its running total after every item; counting ends only with the whole book.
    const bool complete = Engine().IsCountComplete();
    if (!m_pCurrentBook) return;
    CPages& pages = Pages();
    CQuorShowBookToolbarPage& toolbar = pages.ShowBookToolbarPage();
    if (!complete) {
        toolbar.Invalidate();
        return;
    }
    SetBusy(false);
    toolbar.m_nTotalPage = count - 1;
    toolbar.m_bCalculating = 0;
    toolbar.UpdatePageCounter();
    pages.ShowSpecPage().m_nTotalPage = count - 1;
    pages.ShowSpecPage().m_bCalculating = 0;
    pages.ShowSpecPage().Invalidate();
    m_pCurrentBook->SetTotalPage(strfmt::Format(u"%d", count - 1));
    // Lets DrawBookTexts paint the page numbers, which it leaves out until the whole book is
    // counted.
    m_bCounted = 1;
    Invalidate();
}

// The box itself serves as the sign that the first page is still awaited, so later calls return at
// once and do not take the focus again.
void CQuorShowBookPage::OnFirstPageShown() {
    if (!m_PageCountBox.IsWindow()) return;
    DestroyPageCountBox();
    // A reader who went back to the library before the first page came keeps the keys there.
    if (IsWindowVisible()) SetFocus();
}

void CQuorShowBookPage::ShowSearchProgress(const CString&) {
    m_SearchBox.Start();
}

void CQuorShowBookPage::SetSearchPercent(int percent) {
    m_SearchBox.SetPercent(percent);
}

// The side panel copies the hits, so this local list of pointers is not needed after the call.
void CQuorShowBookPage::OnSearchFinished() {
    std::vector<structSearchResult*> results;
    Engine().GetSearchResults(results);
    Pages().ShowSpecPage().SetSearchResults(results);
    m_SearchBox.Finish();
}

// The page comes as text and is read by the same PageOfText that SaveReadingPosition uses. Without
// an open book the call does nothing.
void CQuorShowBookPage::GoToPageText(const CString& pageText, structSearchResult* hit) {
    if (m_bBookOpen && m_pCurrentBook) Engine().GoToPage(readingmath::PageOfText(pageText), hit);
}

void CQuorShowBookPage::FollowLink(const CString& href) {
    if (m_bBookOpen && m_pCurrentBook) Engine().OpenLink(href);
}

void CQuorShowBookPage::PrevPage() {
    Turn(false);
}

void CQuorShowBookPage::NextPage() {
    Turn(true);
}

// The argument is a side of the screen, not a reading direction: PrevPage passes the left side and
// NextPage the right. TurnTowards gets the book's direction, the current page and the total, and
// picks the engine's call or a notice. After a notice the page has not changed, so counter and
// page are not refreshed.
void CQuorShowBookPage::Turn(bool rightHandSide) {
    if (!m_bBookOpen) return;
    CEpubViewerController& engine = Engine();
    switch (readingmath::TurnTowards(rightHandSide, m_bLeftToRight != 0, engine.GetCurrentPageNumber(),
                                     engine.GetTotalPageCount())) {
        case readingmath::Turn::kNoticeFirst:
            ShowPageEndNotice(kStrFirstPage);
            return;
        case readingmath::Turn::kNoticeLast:
            ShowPageEndNotice(kStrLastPage);
            return;
        case readingmath::Turn::kNext:
            engine.NextPage(0);
            break;
        case readingmath::Turn::kPrev:
            engine.PrevPage(0);
            break;
    }
    Pages().ShowBookToolbarPage().UpdatePageCounter();
    Invalidate();
}

// DoModal returns when the notice is closed; the focus is then taken back so that keys reach the
// page again.
void CQuorShowBookPage::ShowPageEndNotice(unsigned stringId) {
    CPageEndDlg notice;
    notice.m_strMessage = LoadResString(stringId);
    notice.DoModal(TopLevelWindowOf(*this));
    SetFocus();
}

// Called from painting and from mouse moves, so it shows, hides or raises the toolbar only when
// the visibility really changes. The move is done in either case, since y may differ while the
// toolbar stays visible.
void CQuorShowBookPage::PlaceToolbar(bool show, int y) {
    CQuorShowBookToolbarPage& toolbar = Pages().ShowBookToolbarPage();
    if (!toolbar.IsWindow()) return;
    const RECT client = GetClientRect();
    toolbar.MoveWindow(0, y, client.right + 8, 50);
    if (show == toolbar.IsWindowVisible()) return;
    toolbar.ShowWindow(show ? SW_SHOW : SW_HIDE);
    if (show) toolbar.BringToTop();
}

bool CQuorShowBookPage::OnPaint(HDC dc) {
    PaintBuffered(dc, RGB(0xF3, 0xEF, 0xE6));
    return false;
}

void CQuorShowBookPage::DrawContents(HDC dc, int, int, int w, int h) {
    // A pinned toolbar is put back in place at each paint and so follows size and full screen
    // changes without a call of its own. One that hides is left to OnMouseMove.
    if (m_bToolbarPinned) PlaceToolbar(true, m_bFullScreen ? h : h + 60);
    DrawFrame(dc, w, h);
    // Stored for OnMouseMove: the pointer on this band brings up a toolbar that hides.
    m_rcBottomBand = Box(0, h - 50, w, 50);
    if (m_pCurrentBook) DrawBookTexts(dc, w, h);
}

// The edges run the full width and height and cross in the corners, so the corner pieces and folds
// are painted after them.
void CQuorShowBookPage::DrawFrame(HDC dc, int w, int h) {
    const FramePieces& p = m_bBookLook ? kBookLook : kNoteLook;
    if (m_bBookLook) {
        DrawSkin(dc, p.left, 0, 0, 100, h);
        DrawSkin(dc, p.right, w - 100, 0, 100, h);
        DrawSkin(dc, p.up, 0, 0, w, 80);
        DrawSkin(dc, p.down, 0, h - 50, w, 50);
    } else {
        DrawTiles(dc, p.left, true, 0, h, 100);
        DrawTiles(dc, p.right, true, w - 100, h, 100);
        DrawTiles(dc, p.up, false, 0, w, 80);
        DrawTiles(dc, p.down, false, h - 50, w, 50);
    }
    // Centres the fold on the book view. A width of 1001 gives c = 401; the book look's piece
    // starts at 412, is 178 wide and has its middle at 501, the middle of the 802-pixel view that
    // starts at 100. The note look's piece, 216 wide from 393, has the same middle.
    const int c = (w - 200) / 2 + (m_bOddWidth ? 1 : 0);
    DrawSkin(dc, p.upLeft, 0, 0, 100, 81);
    DrawSkin(dc, p.upRight, w - 100, 0, 100, 81);
    if (m_bBookLook)
        DrawSkin(dc, p.upFold, c + 11, 0, 178, 81);
    else
        DrawSkin(dc, p.upFold, c - 8, 0, 216, 81);
    DrawSkin(dc, p.downLeft, 0, h - 50, 100, 50);
    DrawSkin(dc, p.downRight, w - 100, h - 50, 100, 50);
    if (m_bBookLook)
        DrawSkin(dc, p.downFold, c + 11, h - 50, 178, 50);
    else
        DrawSkin(dc, p.downFold, c - 8, h - 50, 216, 50);
}

// Paints headings, page numbers, ribbon and arrows over the frame, and stores the ribbon, side and
// arrow rectangles as it goes. Hit testing therefore knows an element only once it has been
// painted.
void CQuorShowBookPage::DrawBookTexts(HDC dc, int w, int h) {
    CEpubViewerController& engine = Engine();
    if (engine.m_nSpreadMode == 2) {
        // Each heading gets a box twice the measured title width, centred on its page: at w = 1000
        // and a title 120 wide, 130 to 370 on the left and 630 to 870 on the right.
        const SIZE title = MeasureWrappedText(m_strRightHead, CString(), 12, 0, 0, 0);
        const int tw = title.cx, th = title.cy;
        DrawTextInBox(dc, m_strLeftHead, LabelFont(12),
                      TextBox{Box(w / 2 - w / 4 - tw, 20, 2 * tw, th), TextAlign::kCenter, true}, kHeadColor);
        DrawTextInBox(dc, m_strRightHead, LabelFont(12),
                      TextBox{Box(w / 4 + w / 2 - tw, 20, 2 * tw, 18), TextAlign::kCenter, true}, kHeadColor);
        if (m_bCounted) {
            const int p = engine.GetCurrentPageNumber();
            // The pair is mirrored for a right-to-left book: with p = 4 the left and right corners
            // show 4 and 5, or else 5 and 4.
            const int left = m_bLeftToRight ? p : p + 1, right = m_bLeftToRight ? p + 1 : p;
            const TextFont numbers = LabelFont(11, false, true);
            DrawTextInBox(dc, strfmt::Format(u"%d", left), numbers,
                          TextBox{Box(40, h - 40, 30, 20), TextAlign::kCenter, true}, kHeadColor);
            DrawTextInBox(dc, strfmt::Format(u"%d", right), numbers,
                          TextBox{Box(w - 70, h - 40, 30, 20), TextAlign::kCenter, true}, kHeadColor);
        }
    }
    // The lookup takes the same argument as the one in RemoveRibbonBookmark, so a click deletes
    // the bookmark the ribbon stands for.
    if (m_bBookOpen && !engine.FindBookmarkAtPage(-1).IsEmpty()) {
        m_rcRibbon = Box(w - 96, m_bBookLook ? 5 : 27, 51, 65);
        DrawSkin(dc, (m_nHover == 7 ? SkinImageId("BookMark_Del") : SkinImageId("BookMark")), m_rcRibbon.left,
                 m_rcRibbon.top, 51, 65);
    }
    const RECT leftSide = Box(0, 80, 100, h - 80), rightSide = Box(w - 100, 80, 100, h - 80);
    // Previous and next follow the reading direction, so the two strips change places for a
    // right-to-left book.
    m_rcPrevSide = m_bLeftToRight ? leftSide : rightSide;
    m_rcNextSide = m_bLeftToRight ? rightSide : leftSide;
    if (!m_bArrows) return;
    const int y = h / 2 - 24;
    if (m_nHover == 2 || m_nHover == 4)
        DrawSkin(dc, (m_nHover == 2 ? SkinImageId("Prev_page_focus") : SkinImageId("Prev_page")), 60, y, 32,
                 48);
    // The area is wider than the 32-pixel arrow, which is drawn from x 60, and is stored even
    // while no picture is drawn; without it the pointer could not bring up the highlighted one.
    m_rcLeftArrow = Box(0, y, 100, 48);
    if (m_nHover == 3 || m_nHover == 5)
        DrawSkin(dc, (m_nHover == 3 ? SkinImageId("Next_page_Focus") : SkinImageId("Next_page")), w - 92, y,
                 32, 48);
    m_rcRightArrow = Box(w - 92, y, 100, 48);
}

void CQuorShowBookPage::DrawAltContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CQuorShowBookPage::DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

// Turns the pointer's position into m_nHover and lets a toolbar that hides appear or vanish. The
// first matching rectangle wins and returns; only when none matches are the bottom band and the
// side strips looked at.
void CQuorShowBookPage::OnMouseMove(UINT, POINT point) {
    const RECT client = GetClientRect();
    const int w = client.right, h = client.bottom;
    // The ribbon comes first because it overlaps the right arrow's column, and a click on it must
    // remove the bookmark, not turn the page. The arrow columns are tested over the full height,
    // not just the 48 pixels stored. The order has to match the codes below.
    const RECT tests[] = {m_rcRibbon, RECT{106, 15, 136, 45}, RECT{w - 136, 15, w - 106, 45},
                          RECT{m_rcLeftArrow.left, 0, m_rcLeftArrow.right, h},
                          RECT{m_rcRightArrow.left, 0, m_rcRightArrow.right, h}};
    const int codes[] = {7, 0, 1, 2, 3};
    for (int i = 0; i < 5; ++i) {
        // A rectangle still empty belongs to an element that has not been painted yet.
        const bool laidOut = tests[i].right > tests[i].left;
        if (laidOut && Contains(tests[i], point)) {
            m_nHover = codes[i];
            Invalidate();
            return;
        }
    }
    m_nHover = kHoverNone;
    const bool inBand = Contains(m_rcBottomBand, point);
    if (inBand) m_nHover = 6;
    // The arrow shows on the strip under the pointer: 4 the left one, 5 the right one.
    const bool onSide = Contains(m_rcPrevSide, point) || Contains(m_rcNextSide, point);
    if (onSide) m_nHover = point.x < w / 2 ? 4 : 5;
    if (!m_bToolbarPinned) {
        // The hiding toolbar appears its own height of 50 above the pinned place, at h - 50
        // against h in full screen and at h + 10 against h + 60 otherwise.
        PlaceToolbar(inBand, m_bFullScreen ? h - 50 : h + 10);
        m_bArrows = !inBand && onSide;
    } else {
        m_bArrows = !inBand;
    }
    Invalidate();
}

// The press is judged by the hover code of the last move, not by the point, which is why
// WindowProc can pass 0, 0. Code 2 turns to the left, 3 to the right and 7 removes the bookmark;
// other codes only take the focus.
void CQuorShowBookPage::OnLButtonDown(UINT, POINT) {
    SetFocus();
    if (m_nHover == 2) PrevPage();
    if (m_nHover == 3) NextPage();
    if (m_nHover == 7) RemoveRibbonBookmark();
}

// Left presses are handled here without their coordinates, and the base class does not see them.
// All other messages go on to it.
LRESULT CQuorShowBookPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN) {
        OnLButtonDown(0, POINT{0, 0});
        return 0;
    }
    return CQuorBasePage::WindowProc(message, wParam, lParam);
}

// Over the book view none of the frame's elements is under the pointer, so the hover is cleared
// here and a toolbar that hides is put away, just below the page.
void CQuorShowBookPage::OnViewMouseMove() {
    m_nHover = kHoverNone;
    if (m_bBookOpen && !m_bToolbarPinned) PlaceToolbar(false, GetClientRect().bottom + 10);
    Invalidate();
}

void CQuorShowBookPage::RemoveRibbonBookmark() {
    const CString id = Engine().FindBookmarkAtPage(-1);
    if (!id.IsEmpty()) Engine().DeleteBookmark(id);
    // Emptied at once so that a move before the next paint cannot find the deleted ribbon;
    // clearing the hover code keeps a second press from acting on it.
    m_rcRibbon = RECT{};
    m_nHover = kHoverNone;
    RepaintMarks();
}
