/*
 * Draws and works the bar under a fixed-layout book: buttons, page arrows, a page counter and
 * miniatures around the current page. Painting drives the rest: it reads the page from the engine,
 * remembers the one shown before it and records where the controls stand, and the mouse handlers
 * test against those rectangles. Presses go on to the reading page, the side panel or the owner
 * view. The miniatures come from a cache, filled from paths the engine already lists or by a
 * capture that ends later in a callback, so the capture is cancelled before the cache, window or
 * object goes.
 */
#include "QuorFixedShowBookToolbarPage.h"

#include "App.h"
#include "AppPaths.h"
#include "PageThumbnails.h"
#include "Pages.h"
#include "PrivateMessages.h"
#include "QuorBookInfoDlg.h"
#include "QuorFixedShowBookPage.h"
#include "QuorFixedShowSpecPage.h"
#include "ReadingMath.h"
#include "ReadingPaint.h"
#include "ResourceModule.h"
#include "SkinImageId.h"
#include "StringFormat.h"
#include "Thumbnail.h"
#include "TopLevelWindow.h"

namespace {
constexpr unsigned kStrContents = 150;
constexpr unsigned kStrBookInfo = 151;
constexpr unsigned kStrSearch = 154;
constexpr unsigned kStrViewAll = 160;
constexpr unsigned kStrPreviousSize = 362;
constexpr COLORREF kFrame = RGB(0xAD, 0xB0, 0xB5);
constexpr COLORREF kHotFrame = RGB(0x6C, 0x6C, 0x6C);
constexpr COLORREF kCurrentFrame = RGB(0x7E, 0xB8, 0xE5);

// The page manager is dereferenced unchecked, so it must exist before a method here that needs a
// sibling page runs.
CPages& Pages() {
    return *theApp.m_pPageManager;
}

CEpubViewerController& Engine() {
    return theApp.m_EpubViewerController;
}

// An area with no width is rejected first, so a control that was not drawn cannot be hit. Width
// and height come from the caller, measured from the area's top left corner, and the far edges are
// outside: with left 20 and width 32, x from 20 to 51 counts.
bool InSquare(const RECT& area, int width, int height, POINT p) {
    return area.right > area.left && p.x >= area.left && p.x < area.left + width && p.y >= area.top &&
           p.y < area.top + height;
}

bool Spreads() {
    return Engine().m_nSpreadMode == 2;
}
}  // namespace

// The capture knows nothing of the engine: it gets one function that asks for a page's bitmap and
// one that hands a path to the engine.
CQuorFixedShowBookToolbarPage::CQuorFixedShowBookToolbarPage()
    : m_capture(
          [](int page, std::function<void(HBITMAP)> done) {
              Engine().RequestThumbnailBitmap(page, std::move(done));
          },
          [](const CString& path) { Engine().AddThumbnailPath(path); }) {}

CQuorFixedShowBookToolbarPage::~CQuorFixedShowBookToolbarPage() {
    m_capture.Cancel();
    DestroyWindow();
}

BOOL CQuorFixedShowBookToolbarPage::CreatePage(CWnd* parent, const RECT& rect) {
    return CreatePageWindow(parent, rect);
}

void CQuorFixedShowBookToolbarPage::OnDestroy() {
    m_capture.Cancel();
}

// The engine counts pages from 0 and the reader from 1, so engine page 4 reads "5". While the
// total is still 0, as during opening, the text is the one saved in the library's current book, or
// empty when there is none.
CString CQuorFixedShowBookToolbarPage::GetCurrentPageText() const {
    if (m_nTotalPage > 0) return strfmt::Format(u"%d", Engine().GetCurrentPageNumber() + 1);
    CBookItem* book = theApp.m_pBookItemManager ? theApp.m_pBookItemManager->m_pCurrentBook : nullptr;
    return book ? book->GetRecentBookPage() : CString();
}

CString CQuorFixedShowBookToolbarPage::GetTotalPageText() const {
    if (m_nTotalPage > 0) return strfmt::Format(u"%d", m_nTotalPage);
    CBookItem* book = theApp.m_pBookItemManager ? theApp.m_pBookItemManager->m_pCurrentBook : nullptr;
    return book ? book->GetTotalPage() : CString();
}

void CQuorFixedShowBookToolbarPage::UpdatePageCounter() {
    if (m_nTotalPage > 0) Invalidate();
}

// The capture is cancelled before the cache is emptied, because its finish callback would fill the
// cache again with the former book's pages.
void CQuorFixedShowBookToolbarPage::ClearThumbnails() {
    m_capture.Cancel();
    m_thumbnails.Clear();
    m_strLeftThumbnail.Empty();
    m_strRightThumbnail.Empty();
    Pages().FixedShowSpecPage().OnThumbnailsChanged();
}

void CQuorFixedShowBookToolbarPage::SaveThumbnail() {
    // Repeated calls are harmless: a filled cache or a running capture ends them here.
    // ClearThumbnails makes a new round possible.
    if (m_thumbnails.Count() > 0 || m_capture.IsRunning()) return;
    std::vector<CString> recorded;
    for (const structThumbnailItem& item : Engine().GetThumbnailList()) recorded.push_back(item.m_strPath);
    // Paths the engine already lists spare a new capture; the cache is filled at once and the same
    // finishing step runs.
    if (!recorded.empty()) {
        m_thumbnails.SetPaths(std::move(recorded));
        CaptureDone();
        return;
    }
    const CAppPaths* paths = CAppPaths::GetInstance();
    if (!paths || !m_pBookItem) return;
    // The two counts can differ, so the larger one is used: 0 from the engine and 24 from the
    // panel capture 24 pages. The panel's count must therefore be set before this method is
    // called.
    const int pages =
        std::max(Engine().GetThumbnailItemCount(), Pages().FixedShowSpecPage().m_nThumbnailCount);
    // Each page's bitmap comes on the main loop when the web process has painted it: input and painting
    // run between the pages.
    m_capture.Begin(pagethumbs::ThumbnailFolder(paths->GetBookFolder(), m_pBookItem->GetBookUUID()), pages,
                    [this] {
                        m_thumbnails.SetPaths(m_capture.Paths());
                        CaptureDone();
                    });
}

void CQuorFixedShowBookToolbarPage::CaptureDone() {
    Invalidate();
    Pages().FixedShowSpecPage().OnThumbnailsChanged();
}

bool CQuorFixedShowBookToolbarPage::OnPaint(HDC dc) {
    PaintBuffered(dc, RGB(0x50, 0x5A, 0x6B));
    return false;
}

void CQuorFixedShowBookToolbarPage::DrawContents(HDC dc, int, int, int cx, int cy) {
    // The old hit areas are emptied before drawing, so a miniature missing from this paint leaves
    // no spot that still reacts.
    for (RECT& area : m_rcButtons) area = RECT{};
    DrawReadingBarBackground(dc, cx);
    m_rcButtons[kHotBookInfo] =
        DrawReadingBarButton(dc, SkinImageId("BookInfo"), 20, m_nHotButton == kHotBookInfo);
    DrawSkin(dc, SkinImageId("Separator"), 67, 10, 5, 32);
    m_rcButtons[kHotContents] =
        DrawReadingBarButton(dc, SkinImageId("TableList"), 86, m_nHotButton == kHotContents);
    m_rcButtons[kHotSearch] =
        DrawReadingBarButton(dc, SkinImageId("toolbar_Search"), 133, m_nHotButton == kHotSearch);
    DrawSkin(dc, SkinImageId("Separator"), 180, 10, 5, 32);
    m_rcButtons[kHotFullScreen] =
        DrawReadingBarButton(dc, m_bFullScreen ? SkinImageId("ReturnScreen") : SkinImageId("FullScreen"), 199,
                             m_nHotButton == kHotFullScreen);
    DrawArrows(dc, cx, cy);
    const int n = readingmath::PageOfText(GetCurrentPageText());
    // The page to go back to changes only when the number does, so repaints for hovering leave it
    // alone. Painted at 5 and then at 9, the bar keeps 5 as previous and 9 as last; a jump back to
    // 5 makes 9 the previous one. The test for a positive last page keeps the first paint from
    // storing a page that was never shown.
    if (m_nLastPage != n && m_nLastPage > 0) m_nPrevPage = m_nLastPage;
    m_nLastPage = n;
    // The miniatures are placed around m_nLastPage, so this must follow its update above.
    DrawMiniatures(dc, cx);
}

void CQuorFixedShowBookToolbarPage::DrawArrows(HDC dc, int cx, int cy) {
    const bool leftToRight = Engine().IsLeftToRight();
    const RECT a{cx / 2 - 114, cy / 2 - 18, cx / 2 - 90, cy / 2 + 18};
    const RECT b{cx / 2 + 100, cy / 2 - 18, cx / 2 + 124, cy / 2 + 18};
    // The codes change sides in a right-to-left book while the pictures stay with their side.
    // Highlight and hit area both follow the code, so they must be taken from the same variable.
    const int codeA = leftToRight ? kHotPrev : kHotNext, codeB = leftToRight ? kHotNext : kHotPrev;
    DrawSkin(dc, m_nHotButton == codeA ? SkinImageId("Fixed_PrevPage_Focus") : SkinImageId("Fixed_PrevPage"),
             a);
    DrawSkin(dc, m_nHotButton == codeB ? SkinImageId("Fixed_NextPage_Focus") : SkinImageId("Fixed_NextPage"),
             b);
    m_rcButtons[codeA] = a;
    m_rcButtons[codeB] = b;
    // The counter is placed from the right arrow's edge: in a bar 1000 wide that arrow ends at 624
    // and the counter runs from 636 to 696.
    const RECT counter{b.right + 12, cy / 2 - 10, b.right + 72, cy / 2 + 10};
    m_rcButtons[kHotCounter] = counter;
    DrawTextInBox(dc, GetCurrentPageText() + u"/" + GetTotalPageText(), LabelFont(12),
                  TextBox{counter, TextAlign::kCenter, true}, RGB(0x18, 0x18, 0x18));
}

void CQuorFixedShowBookToolbarPage::DrawMiniatures(HDC dc, int cx) {
    if (m_thumbnails.Count() == 0) return;
    const bool leftToRight = Engine().IsLeftToRight(), spreads = Spreads();
    const pagethumbs::Strip strip = pagethumbs::MiniatureStrip(
        cx, m_nLastPage, m_thumbnails.Count(), spreads, leftToRight,
        [](int page) { return Engine().IsSpineItemCentered(page) != 0; },
        [this](int page) { return m_thumbnails.HasPicture(page); });
    auto paint = [&](const pagethumbs::Miniature& mini, int code) {
        if (!mini.shown) return;
        for (const pagethumbs::Picture& picture : mini.pictures)
            StretchBitmap(dc, m_thumbnails.Picture(picture.page), picture.rect);
        // The current page is marked by a thicker frame and returns before an area is stored: it
        // is no button, and kHotNone must not be used as an index here.
        if (code == kHotNone) {
            DrawRectOutline(dc, mini.area, 2, kCurrentFrame);
            return;
        }
        DrawRectOutline(dc, mini.area, 1, m_nHotButton == code ? kHotFrame : kFrame);
        m_rcButtons[code] = mini.area;
    };
    paint(strip.previous, kHotPrevMiniature);
    paint(strip.current, kHotNone);
    paint(strip.next, kHotNextMiniature);
    if (!spreads) return;
    // The spread on show, by side, for painting while the window is resized.
    CString left, right;
    for (const pagethumbs::Picture& picture : strip.current.pictures) {
        // A picture that starts at the spread's own left edge is the left-hand one. A side without
        // a picture ends up with an empty path.
        const bool onLeft = picture.rect.left == strip.current.area.left;
        (onLeft ? left : right) = m_thumbnails.PathOf(picture.page);
    }
    m_strLeftThumbnail = left;
    m_strRightThumbnail = right;
}

void CQuorFixedShowBookToolbarPage::DrawAltContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CQuorFixedShowBookToolbarPage::DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

int CQuorFixedShowBookToolbarPage::HitTestButtons(POINT point) const {
    static constexpr int kOrder[] = {kHotContents,      kHotBookInfo,      kHotSearch,
                                     kHotFullScreen,    kHotNext,          kHotPrev,
                                     kHotPrevMiniature, kHotNextMiniature, kHotCounter};
    for (int code : kOrder) {
        const RECT& area = m_rcButtons[code];
        const bool miniature = code == kHotPrevMiniature || code == kHotNextMiniature;
        if (InSquare(area, miniature ? 53 : 32, miniature ? 37 : 32, point)) return code;
    }
    return kHotNone;
}

void CQuorFixedShowBookToolbarPage::OnMouseMove(UINT, POINT point) {
    const int hot = HitTestButtons(point);
    // Moves within one control stop here, so they cost no repaint and do not set the tooltip
    // again.
    if (hot == m_nHotButton) return;
    m_nHotButton = hot;
    switch (hot) {
        case kHotContents:
            SetToolTipText(LoadResString(kStrContents));
            break;
        case kHotBookInfo:
            SetToolTipText(LoadResString(kStrBookInfo));
            break;
        case kHotSearch:
            SetToolTipText(LoadResString(kStrSearch));
            break;
        case kHotFullScreen:
            // The text follows the same flag as the button's picture in DrawContents, so the two
            // agree.
            SetToolTipText(LoadResString(m_bFullScreen ? kStrPreviousSize : kStrViewAll));
            break;
        case kHotCounter:
            SetToolTipText(u"Page Info");
            break;
        case kHotNone:
            HideToolTip();
            break;
        default:
            SetToolTipText(CString());
            break;
    }
    // Repaints only when the control under the pointer changes; the miniatures come from the cache.
    Invalidate();
}

void CQuorFixedShowBookToolbarPage::OnLButtonDown(UINT, POINT point) {
    SetFocus();
    // The press is tested afresh instead of relying on the last move, and the result also sets the
    // highlight for the next paint.
    m_nHotButton = HitTestButtons(point);
    CQuorFixedShowBookPage& page = Pages().FixedShowBookPage();
    CQuorFixedShowSpecPage& panel = Pages().FixedShowSpecPage();
    switch (m_nHotButton) {
        case kHotBookInfo:
            if (m_pBookItem)
                CQuorBookInfoDlg::Run(TopLevelWindowOf(*this), m_pBookItem->m_nIndex,
                                      CQuorBookInfoDlg::kSummaryTab);
            break;
        case kHotContents:
            panel.TogglePanel(1);
            Invalidate();
            break;
        case kHotSearch:
            panel.TogglePanel(3);
            // The book is fitted anew after the panel is toggled; without an open book this call
            // does nothing.
            page.RelayoutBookView();
            Invalidate();
            break;
        case kHotFullScreen:
            // The shell's switch lays the fixed page out again on its way in and out.
            if (m_pOwnerView) m_pOwnerView->SendMessage(WM_FULLSCREEN_FIXED_READING);
            Invalidate();
            break;
        case kHotNext:
        case kHotNextMiniature:
            // At the end of the book this call shows a modal notice and returns once it is closed,
            // so the repaints below wait for it.
            page.NextPage();
            panel.Invalidate();
            Invalidate();
            break;
        case kHotPrev:
        case kHotPrevMiniature:
            page.PrevPage();
            panel.Invalidate();
            Invalidate();
            break;
        case kHotCounter:
            // There is nothing to go back to until a second page has been painted, and no jump is
            // made before the total is known.
            if (m_nPrevPage == -1 || m_nTotalPage <= 0) break;
            // The stored number counts from 1, as GoToPageNumber expects. With two pages on show
            // it goes to the pair holding that page: 6 becomes slot 5 and then 4.
            page.GoToPageNumber(strfmt::Format(u"%d", m_nPrevPage), nullptr);
            page.Invalidate();
            Invalidate();
            break;
        default:
            break;
    }
}
