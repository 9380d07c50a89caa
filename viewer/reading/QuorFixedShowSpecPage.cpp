/*
 * Paints the side panel of the fixed-layout reading screen and holds the state its mouse code
 * changes: fold, tab, scroll position and selected rows. Other screens open it through
 * ShowSpecPanel, TogglePanel or SetSearchResults, which ask the owner view for a new layout.
 * Painting reads that state afresh and stores the client size and the fold and caption rectangles
 * that hit testing relies on. The rows come from m_marks or from the toolbar's thumbnail cache, so
 * a change in either has to be announced through OnMarksChanged or OnThumbnailsChanged.
 */
#include "QuorFixedShowSpecPage.h"

#include <algorithm>

#include "App.h"
#include "MarkRows.h"
#include "PageThumbnails.h"
#include "Pages.h"
#include "PrivateMessages.h"
#include "QuorFixedShowBookPage.h"
#include "QuorFixedShowBookToolbarPage.h"
#include "ReadingPaint.h"
#include "ResourceModule.h"
#include "SkinImageId.h"
#include "Thumbnail.h"
#include "TocTreeItems.h"

namespace {
// The list starts 11 pixels under the tab strip, which ends at kTrackTop. The mouse code repeats
// these three constants; if the values differ, a click lands on another row than the one painted
// there.
constexpr int kListTop = 32;
constexpr int kRowHeight = 44;
constexpr int kTrackTop = 21;
constexpr COLORREF kMainText = RGB(0x18, 0x18, 0x18);
constexpr COLORREF kLine = RGB(0x8C, 0x96, 0x9C);
constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kFrame = RGB(0xAD, 0xB0, 0xB5);
constexpr COLORREF kCurrent = RGB(0x7E, 0xB8, 0xE5);

CPages& Pages() {
    return *theApp.m_pPageManager;
}

CEpubViewerController& Engine() {
    return theApp.m_EpubViewerController;
}

CQuorFixedShowBookToolbarPage& Toolbar() {
    return Pages().FixedShowBookToolbarPage();
}

bool Spreads() {
    return Engine().m_nSpreadMode == 2;
}

// The captions of each group: tab, label string, caption area and the white back of the tab on show.
struct Caption {
    int tab;
    unsigned label;
    RECT area, back;
};
constexpr Caption kUpper[] = {{1, 300, {0, 1, 119, 23}, {0, 1, 119, 21}},
                              {5, 390, {120, 1, 209, 23}, {120, 1, 209, 21}}};
// The areas lie one pixel left of their white backs, tab 4 at 69 to 138 against 70 to 139. Right
// edges are exclusive, so columns 68 and 138 belong to no caption.
constexpr Caption kLower[] = {{3, 348, {-1, -2, 68, 22}, {0, 1, 69, 21}},
                              {4, 152, {69, -2, 138, 22}, {70, 1, 139, 21}},
                              {2, 153, {139, -2, 208, 22}, {140, 1, 209, 21}}};
}  // namespace

// m_marks gets functions instead of lists, so that it can ask the engine again after Invalidate
// rather than keep what was there at construction.
CQuorFixedShowSpecPage::CQuorFixedShowSpecPage()
    : m_marks([] { return Engine().GetBookmarkList(); }, [] { return Engine().GetHighlightList(); }) {}

// The window goes while this class's members and overrides still exist; destroyed from the base
// destructor, its messages could no longer reach them.
CQuorFixedShowSpecPage::~CQuorFixedShowSpecPage() {
    DestroyWindow();
}

// The tree starts one pixel high, because DrawUpperGroup gives it its real size at each paint of
// tab 1. Its click handler captures this, which is sound only because the tree is a member and
// does not outlive the page.
BOOL CQuorFixedShowSpecPage::CreatePage(CWnd* parent, const RECT& rect) {
    if (!CreatePageWindow(parent, rect)) return 0;
    if (!m_tree.Create(this, RECT{1, 21, 242, 22}, 0, false)) return 0;
    m_tree.m_onClick = [this](const CQuorTreeCtrl::Item& item) { FollowTocItem(item); };
    RecalcLayout();
    return 1;
}

void CQuorFixedShowSpecPage::RecalcLayout() {
    const RECT client = GetClientRect();
    m_nClientHeight = client.bottom;
    m_nClientWidth = client.right;
}

// Scrolling to the present position looks idle but limits it again: a taller panel leaves less to
// scroll, and the old position could lie past the new end.
void CQuorFixedShowSpecPage::OnSize(int width, int height) {
    CQuorBasePage::OnSize(width, height);
    m_nClientWidth = width;
    m_nClientHeight = height;
    ScrollTo(m_nScrollPos);
}

// The old tab is compared before it is overwritten, so showing the same tab again keeps its scroll
// position. m_nClickedTab follows, since the hover code falls back to it.
void CQuorFixedShowSpecPage::ShowSpecPanel(int tab) {
    if (m_nTab != tab) m_nScrollPos = 0;
    m_nTab = m_nClickedTab = tab;
    m_bOpen = 1;
    Pages().ShowPage(PAGE_KIND_FIXED_READING);
    if (m_pOwnerView) m_pOwnerView->SendMessage(WM_RELAYOUT_PAGES, 0);
    Invalidate();
}

// The test needs the tab still on show, so it comes before ShowSpecPanel replaces it. With the
// panel open on tab 5, asking for 5 folds it and asking for 1 only switches. The hidden tree
// returns when tab 1 is painted.
void CQuorFixedShowSpecPage::TogglePanel(int tab) {
    m_tree.ShowWindow(SW_HIDE);
    if (m_bOpen && m_nTab == tab) {
        m_bOpen = 0;
        if (m_pOwnerView) m_pOwnerView->SendMessage(WM_RELAYOUT_PAGES, 1);
        return;
    }
    m_bOpen = 1;
    if (m_pOwnerView) m_pOwnerView->SendMessage(WM_RELAYOUT_PAGES, 1);
    ShowSpecPanel(tab);
}

// Selection and scroll position are row numbers and pixels of the old hit list, so both are
// dropped. ShowSpecPanel would not reset the scroll position for a second search made while tab 3
// is already on show.
void CQuorFixedShowSpecPage::SetSearchResults(const std::vector<structSearchResult*>& results) {
    m_marks.SetSearchHits(results);
    m_nSelSearchRow = -1;
    m_nScrollPos = 0;
    m_tree.ShowWindow(SW_HIDE);
    m_bOpen = 1;
    if (m_pOwnerView) m_pOwnerView->SendMessage(WM_RELAYOUT_PAGES, 1);
    ShowSpecPanel(3);
}

void CQuorFixedShowSpecPage::FillTocTree(CBookItem* book) {
    m_marks.ClearSearchHits();
    OnMarksChanged();
    m_tree.SetItems(TocTreeItems(book));
}

void CQuorFixedShowSpecPage::SaveThumbnail() {
    Toolbar().SaveThumbnail();
    OnThumbnailsChanged();
}

// Another thumbnail count changes the height of the grid, so the position is limited again;
// ScrollTo also repaints.
void CQuorFixedShowSpecPage::OnThumbnailsChanged() {
    m_bookmarked.clear();
    ScrollTo(m_nScrollPos);
}

// Drops both caches of the engine's marks, the copied lists and the bookmark flags per page. The
// selected rows are left alone: a caller that shortens a list has to correct them itself.
void CQuorFixedShowSpecPage::OnMarksChanged() {
    m_marks.Invalidate();
    m_bookmarked.clear();
    Invalidate();
}

// The flags are rebuilt when their number differs from the thumbnail count, so clearing the vector
// is enough to force a new read. That read asks the engine once per page; painting then costs one
// array access. A page out of range gives false, which lets DrawGrid ask for the page after the
// last one.
bool CQuorFixedShowSpecPage::Bookmarked(int page) {
    const int count = Toolbar().Thumbnails().Count();
    if (int(m_bookmarked.size()) != count) {
        m_bookmarked.assign(size_t(count), 0);
        for (int p = 0; p < count; ++p) m_bookmarked[size_t(p)] = !Engine().FindBookmarkAtPage(p).IsEmpty();
    }
    return page >= 0 && page < count && m_bookmarked[size_t(page)];
}

// ---- Geometry and scrolling

int CQuorFixedShowSpecPage::RowCount() {
    switch (m_nTab) {
        case 2:
            return int(m_marks.MemoRows().size());
        case 3:
            return int(m_marks.SearchHits().size());
        case 4:
            return int(m_marks.HighlightRows().size());
        case 5:
            return pagethumbs::GridRowCount(Toolbar().Thumbnails().Count(), Spreads());
        default:
            return 0;
    }
}

// The row lists hold indexes into Highlights(): with rows {2, 5}, row 1 is highlight 5. A
// selection of -1 or a row past the end gives null. The pointer leads into the list m_marks keeps,
// so it must not be used after OnMarksChanged.
const structHighlightItem* CQuorFixedShowSpecPage::HighlightOfRow(int tab, int row) {
    const std::vector<int>& rows = tab == 2 ? m_marks.MemoRows() : m_marks.HighlightRows();
    if (row < 0 || row >= int(rows.size())) return nullptr;
    return &m_marks.Highlights()[size_t(rows[size_t(row)])];
}

// Measured from the panel's top, so the 32 pixels above the first row count too: three hits give 3
// * 44 + 32 = 164. The tree is a window of its own and adds nothing here.
int CQuorFixedShowSpecPage::ContentHeight() {
    if (m_nTab == 1) return 0;
    if (m_nTab == 5) return pagethumbs::GridContentHeight(Toolbar().Thumbnails().Count(), Spreads());
    return RowCount() * kRowHeight + kListTop;
}

int CQuorFixedShowSpecPage::VisibleHeight() const {
    return m_nClientHeight - (HasBottomBar() ? 32 : 0);
}

// The track runs from under the tab strip to the bottom bar, beside the rows.
CPageScrollBar& CQuorFixedShowSpecPage::ScrollBar() {
    // Content and view are both measured from the track's top. Ten hits in a panel 400 high give
    // 440 + 32 - 21 = 451 against a view of 379, so 72 pixels are left to scroll. The bar is
    // placed again at each use because tab, size and row count change without telling it.
    const int content = m_bOpen && m_nTab != 1 ? ContentHeight() - kTrackTop : 0;
    m_scrollBar.Place(RECT{m_nClientWidth - 24, kTrackTop, m_nClientWidth - 8, VisibleHeight()},
                      VisibleHeight() - kTrackTop, content);
    return m_scrollBar;
}

void CQuorFixedShowSpecPage::ScrollTo(int position) {
    m_nScrollPos = ScrollBar().Clamp(position);
    Invalidate();
}

bool CQuorFixedShowSpecPage::PressScrollBar(POINT point) {
    if (!ScrollBar().Press(point, m_nScrollPos)) return false;
    Invalidate();
    return true;
}

// ---- Painting

bool CQuorFixedShowSpecPage::OnPaint(HDC dc) {
    PaintBuffered(dc, kWhite);
    return false;
}

void CQuorFixedShowSpecPage::DrawContents(HDC dc, int, int, int w, int h) {
    m_nClientWidth = w;
    m_nClientHeight = h;
    FillSolidRect(dc, RECT{0, 0, w, h}, kWhite);
    FillSolidRect(dc, RECT{w - 6, 0, w, h}, RGB(0xF0, 0xF1, 0xF3));
    DrawRectOutline(dc, RECT{w - 8, -1, w - 1, h + 1}, 0.5, kLine);
    m_rcFold = RECT{w - 8, h / 2 - 24, w, h / 2 + 25};
    DrawSkin(dc, m_bOpen ? SkinImageId("InfoPaneFold") : SkinImageId("InfoPaneExpand"), m_rcFold);
    // The captions of the group not drawn, and all of them while folded, must stay empty, or a
    // click would find a tab that is not on show.
    for (RECT& r : m_rcTabs) r = RECT{};
    if (!m_bOpen) {
        m_tree.ShowWindow(SW_HIDE);
        return;
    }
    if (UpperGroup())
        DrawUpperGroup(dc, w, h);
    else
        DrawLowerGroup(dc, w, h);
    DrawScrollBar(dc);
}

void CQuorFixedShowSpecPage::DrawUpperGroup(HDC dc, int w, int h) {
    if (m_nTab == 1) {
        // The tree follows the panel's height at each paint. In a panel lower than 23 pixels the
        // height stays at 1 instead of reaching zero or below.
        m_tree.MoveWindow(1, 21, 241, std::max(1, h - 22));
        m_tree.ShowWindow(SW_SHOW);
    } else {
        m_tree.ShowWindow(SW_HIDE);
        DrawGrid(dc);
    }
    // Painted after the grid, because a row scrolled partly above y 21 is drawn whole and has to
    // be covered by the strip.
    DrawSkin(dc, SkinImageId("panel_tapbg"), 0, 0, 242, 21);
    FillSolidRect(dc, RECT{119, 0, 120, 19}, kLine);
    FillSolidRect(dc, RECT{209, 0, 210, 19}, kLine);
    for (const Caption& c : kUpper) {
        if (c.tab == m_nTab) FillSolidRect(dc, c.back, kWhite);
        m_rcTabs[c.tab] = c.area;
        DrawTextInBox(dc, LoadResString(c.label), LabelFont(12),
                      TextBox{{c.area.left - 1, -1, c.area.right - 1, 23}, TextAlign::kCenter, true},
                      kMainText);
    }
}

// The order hides what the list paints too much: rows first, then the strip and the white band
// from 21 to 32 over rows scrolled upwards, and the bottom bar last over the rows that run down to
// the panel's edge.
void CQuorFixedShowSpecPage::DrawLowerGroup(HDC dc, int w, int h) {
    m_tree.ShowWindow(SW_HIDE);
    DrawList(dc, w, h);
    DrawSkin(dc, SkinImageId("panel_tapbg"), 0, 0, 242, 21);
    FillSolidRect(dc, RECT{0, 21, w - 8, kListTop}, kWhite);
    // On the memo tab the dividers move to 140 and 209. Its white back, 140 to 209, is painted
    // later: it covers the first one and ends just before the second. On the other tabs they stand
    // at 138 and 207.
    const int second = m_nTab == 2 ? 140 : 138;
    FillSolidRect(dc, RECT{69, 0, 70, 19}, kLine);
    FillSolidRect(dc, RECT{second, 0, second + 1, 20}, kLine);
    FillSolidRect(dc, RECT{second + 69, 0, second + 70, 20}, kLine);
    for (const Caption& c : kLower) {
        if (c.tab == m_nTab) FillSolidRect(dc, c.back, kWhite);
        m_rcTabs[c.tab] = c.area;
        DrawTextInBox(dc, LoadResString(c.label), LabelFont(12), TextBox{c.area, TextAlign::kCenter, true},
                      kMainText);
    }
    if (HasBottomBar()) DrawBottomBar(dc, w, h);
}

void CQuorFixedShowSpecPage::DrawGrid(HDC dc) {
    CThumbnailCache& thumbnails = Toolbar().Thumbnails();
    const int count = thumbnails.Count(), rows = RowCount();
    if (count == 0) return;
    const bool spreads = Spreads(), leftToRight = Engine().IsLeftToRight();
    const int currentRow = pagethumbs::GridRowOfPage(Engine().GetCurrentPageNumber(), spreads);
    for (int row = 0; row < rows; ++row) {
        const RECT area = pagethumbs::GridRowRect(row, m_nScrollPos);
        if (area.bottom < kTrackTop) continue;
        if (area.top > m_nClientHeight) break;
        // The pictures are laid out for an unscrolled grid; this offset moves them to where the
        // scrolled row is.
        const int shift = area.top - pagethumbs::GridRowRect(row, 0).top;
        const std::vector<pagethumbs::Picture> pictures = pagethumbs::GridRowPictures(
            row, count, spreads, leftToRight,
            [](int page) { return Engine().IsSpineItemCentered(page) != 0; },
            [&thumbnails](int page) { return thumbnails.HasPicture(page); });
        for (const pagethumbs::Picture& picture : pictures) {
            const RECT r{picture.rect.left, picture.rect.top + shift, picture.rect.right,
                         picture.rect.bottom + shift};
            StretchBitmap(dc, thumbnails.Picture(picture.page), r);
        }
        DrawRectOutline(dc, area, 1, kFrame);
        // A row with a single picture has no inner edge to mark.
        if (spreads && pictures.size() == 2) {
            const int divider = (area.left + area.right) / 2;
            FillSolidRect(dc, RECT{divider, area.top, divider + 1, area.bottom}, kFrame);
        }
        // The tint goes over the finished pictures with an opacity of 70 / 255, about 0.27, so
        // they remain visible under it.
        if (row == currentRow) {
            FillSolidRect(dc, area, RGB(0x7E, 0xB8, 0xE5), 0x46 / 255.0);
            DrawRectOutline(dc, area, 2, kCurrent);
        }
        const int first = pagethumbs::GridFirstPage(row, spreads);
        if (Bookmarked(first) || (spreads && Bookmarked(first + 1))) {
            const RECT icon = pagethumbs::GridBookmarkIcon(row, m_nScrollPos);
            DrawSkin(dc, SkinImageId("Bookmark_Icon"), icon);
        }
    }
}

void CQuorFixedShowSpecPage::DrawList(HDC dc, int w, int h) {
    const int rows = RowCount();
    // Indexed by tab; entries 0 and 1 only fill the places before the first list tab, 2.
    static constexpr int kHotKinds[] = {kNone, kNone, kMemoRow, kSearchRow, kHighlightRow};
    const int* selected = m_nTab == 2 ? &m_nSelMemoRow : m_nTab == 3 ? &m_nSelSearchRow : &m_nSelHighlightRow;
    for (int row = 0; row < rows; ++row) {
        // Row 3 scrolled by 100 has its top at 32 + 132 - 100 = 64. Rows that end above the list
        // are skipped, and the first one below the panel ends the loop.
        const int top = kListTop + kRowHeight * row - m_nScrollPos;
        if (top + kRowHeight < kListTop) continue;
        if (top > h) break;
        const bool hot = m_nHotArea == kHotKinds[m_nTab] && m_nHotRow == row;
        const bool white = DrawMarkRowFrame(dc, top, kRowHeight, w, *selected == row, hot);
        if (m_nTab == 3) {
            const structSearchResult& hit = m_marks.SearchHits()[size_t(row)];
            DrawSearchRow(dc, hit, hit.m_nPage + 1, top, w, white);
        } else if (const structHighlightItem* mark = HighlightOfRow(m_nTab, row)) {
            DrawHighlightRow(dc, *mark, m_nTab == 2, top, w, white);
        }
    }
}

void CQuorFixedShowSpecPage::DrawBottomBar(HDC dc, int w, int h) {
    DrawSkin(dc, SkinImageId("panel_toolbg"), 0, h - 32, 242, 32);
    if (m_nHotArea == kDelete) DrawSkin(dc, SkinImageId("iconbutton_16_focus"), 6, h - 28, 24, 24);
    DrawSkin(dc, SkinImageId("SpecItem_delete"), 10, h - 24, 16, 16);
    // These edges, like the 6 to 30 of the delete button, are repeated as numbers in HitArea and
    // have to change together with it.
    const RECT all{w - 94, h - 27, w - 15, h - 3};
    const int image = m_nHotArea != kDeleteAll ? SkinImageId("tree_toolbar_button")
                      : m_bDeleteAllPressed    ? SkinImageId("tree_toolbar_button_selected")
                                               : SkinImageId("tree_toolbar_button_focus");
    DrawSkin(dc, image, all);
    DrawTextInBox(dc, LoadResString(349), LabelFont(12), TextBox{all, TextAlign::kCenter, true}, kMainText);
}

void CQuorFixedShowSpecPage::DrawScrollBar(HDC dc) {
    ScrollBar().Draw(dc, m_nScrollPos);
}

void CQuorFixedShowSpecPage::DrawAltContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CQuorFixedShowSpecPage::DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}
