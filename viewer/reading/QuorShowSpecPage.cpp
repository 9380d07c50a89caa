/*
 * Paints the side panel and turns mouse input into tab changes, selections, engine moves and
 * deletions. Painting records the rectangles of the fold handle and the tabs, and the mouse
 * handlers test against them, so hits follow what was last drawn. OnMouseMove turns the pointer
 * into a hot area and row, which the button handlers act on. The lists come from m_marks; m_nTab
 * chooses the list, its row height and its selection. After an engine move, AfterMove refreshes
 * the book page, the toolbar counter and the panel.
 */
#include "QuorShowSpecPage.h"

#include <algorithm>

#include "App.h"
#include "DlgDel.h"
#include "MarkRows.h"
#include "MessageBox.h"
#include "Pages.h"
#include "QuorShowBookPage.h"
#include "QuorShowBookToolbarPage.h"
#include "ReadingMath.h"
#include "ReadingPaint.h"
#include "ResourceModule.h"
#include "SkinImageId.h"
#include "StringFormat.h"
#include "TocTreeItems.h"
#include "TopLevelWindow.h"

namespace {
constexpr unsigned kStrDelete = 201;
constexpr unsigned kStrUnableToMove = 350;
constexpr unsigned kStrDeleteAll = 349;
constexpr unsigned kStrDeleteAllBookmarks = 354;
constexpr unsigned kStrDeleteAllMemos = 355;
constexpr unsigned kStrDeleteAllHighlights = 404;
constexpr int kListTop = 32;
constexpr COLORREF kMainText = RGB(0x18, 0x18, 0x18);
constexpr COLORREF kSecondText = RGB(0x9C, 0x9C, 0x9C);
constexpr COLORREF kLine = RGB(0x8C, 0x96, 0x9C);

CPages& Pages() {
    return *theApp.m_pPageManager;
}

CEpubViewerController& Engine() {
    return theApp.m_EpubViewerController;
}

// Right and bottom edges are outside, and a rectangle without width holds no point. So a tab whose
// rectangle DrawTabs has cleared cannot be hit.
bool Contains(const RECT& r, POINT p) {
    return r.right > r.left && p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// The tabs of each strip with their label strings and places.
struct TabPlace {
    int tab;
    unsigned label;
    int x, width;
};
constexpr TabPlace kStripA[] = {{1, 300, 0, 119}, {2, 301, 120, 89}};
constexpr TabPlace kStripB[] = {{4, 348, 0, 69}, {5, 152, 70, 69}, {3, 153, 140, 69}};

}  // namespace

CQuorShowSpecPage::CQuorShowSpecPage()
    : m_marks([] { return Engine().GetBookmarkList(); }, [] { return Engine().GetHighlightList(); }) {}

CQuorShowSpecPage::~CQuorShowSpecPage() {
    DestroyWindow();
}

BOOL CQuorShowSpecPage::CreatePage(CWnd* parent, const RECT& rect) {
    if (!CreatePageWindow(parent, rect)) return 0;
    if (!m_TocTree.Create(this, RECT{1, 21, 242, 22}, 0, false)) return 0;
    m_TocTree.m_onClick = [this](const CQuorTreeCtrl::Item& item) { FollowTocItem(item); };
    RecalcLayout();
    return 1;
}

void CQuorShowSpecPage::RecalcLayout() {
    const RECT client = GetClientRect();
    m_nClientHeight = client.bottom;
    m_nClientWidth = client.right;
}

void CQuorShowSpecPage::OnSize(int width, int height) {
    CQuorBasePage::OnSize(width, height);
    m_nClientWidth = width;
    m_nClientHeight = height;
    Invalidate();
}

// Resets the scroll position, a running bar drag and the hover along with the tab, because a row
// or offset of one list means nothing in another. Each tab's selected row is kept. Nothing is
// repainted here: callers follow with OnTabChanged.
void CQuorShowSpecPage::SetTab(int tab) {
    m_nTab = m_nCurrentTab = tab;
    m_nScrollPos = 0;
    m_scrollBar.Release();
    m_nHotArea = kNone;
    m_nHotRow = -1;
}

// Steps 1, 2, 3 and back to 1, since 3 % 3 + 1 is 1. On tabs 4 and 5 the tab stays, yet
// OnTabChanged still runs.
void CQuorShowSpecPage::NextTab() {
    if (m_nTab <= 3) SetTab(m_nTab % 3 + 1);
    OnTabChanged();
}

void CQuorShowSpecPage::PrevTab() {
    if (m_nTab <= 3) SetTab(m_nTab == 1 ? 3 : m_nTab - 1);
    OnTabChanged();
}

void CQuorShowSpecPage::ToggleFold() {
    m_bOpen = m_bOpen ? 0 : 1;
    // The tree is a child window and would stay visible until the next paint; DrawContents shows
    // it again when the panel is open on tab 1.
    m_TocTree.ShowWindow(SW_HIDE);
    OnTabChanged();
}

void CQuorShowSpecPage::OnTabChanged() {
    Invalidate();
    if (m_pOwnerView) m_pOwnerView->SendMessage(WM_PAGE_SWITCHED);
    // The open panel lies over the book page's left edge.
    DrawAboveSiblings();
}

void CQuorShowSpecPage::OpenOnTab(int tab) {
    m_bOpen = 1;
    m_TocTree.ShowWindow(SW_HIDE);
    SetTab(tab);
    Pages().ShowPage(PAGE_KIND_READING);
    OnTabChanged();
}

void CQuorShowSpecPage::FillTocTree(CBookItem* book) {
    m_pBookItem = book;
    m_marks.ClearSearchHits();
    m_marks.Invalidate();
    std::vector<CQuorTreeCtrl::Item> items = TocTreeItems(book);
    m_TocTree.SetItems(std::move(items));
    Invalidate();
}

void CQuorShowSpecPage::SetSearchResults(const std::vector<structSearchResult*>& results) {
    m_marks.SetSearchHits(results);
    m_nSelSearchRow = -1;
    OpenOnTab(4);
}

void CQuorShowSpecPage::OnMarksChanged() {
    m_marks.Invalidate();
    Invalidate();
}

// A refusal puts up a message box, so call this only in answer to something the user did.
bool CQuorShowSpecPage::MayMove() {
    if (!m_bCalculating && !Pages().ShowBookPage().IsCounting()) return true;
    ShowStringBox(*this, kStrUnableToMove);
    return false;
}

void CQuorShowSpecPage::AfterMove() {
    Pages().ShowBookPage().Invalidate();
    Pages().ShowBookToolbarPage().UpdatePageCounter();
    Invalidate();
}

void CQuorShowSpecPage::FollowTocItem(const CQuorTreeCtrl::Item& item) {
    // The empty link is tested first, so a click on the root, which leads nowhere, does not bring
    // up the refusal message.
    if (item.href.IsEmpty() || !MayMove()) return;
    Pages().ShowBookPage().FollowLink(item.href);
    AfterMove();
}

bool CQuorShowSpecPage::OnPaint(HDC dc) {
    PaintBuffered(dc, RGB(0xFF, 0xFF, 0xFF));
    return false;
}

// The handle at the right edge is drawn before a folded panel returns, so it shows in both states.
// At a width of 250 the contents take x 0 to 241 and the handle 242 to 249.
void CQuorShowSpecPage::DrawContents(HDC dc, int, int, int w, int h) {
    m_nClientWidth = w;
    m_nClientHeight = h;
    FillSolidRect(dc, RECT{w - 6, 0, w - 1, h}, RGB(0xF0, 0xF1, 0xF3));
    FillSolidRect(dc, RECT{w - 8, 0, w - 7, h}, kLine);
    FillSolidRect(dc, RECT{w - 1, 0, w, h}, kLine);
    m_rcFold = RECT{w - 8, h / 2 - 24, w, h / 2 + 25};
    DrawSkin(dc, (m_bOpen ? SkinImageId("InfoPaneFold") : SkinImageId("InfoPaneExpand")), w - 8, h / 2 - 24,
             8, 49);
    if (!m_bOpen) {
        m_TocTree.ShowWindow(SW_HIDE);
        return;
    }
    if (m_nTab == 1) {
        m_TocTree.MoveWindow(1, 21, 241, std::max(1, h - 22));
        m_TocTree.ShowWindow(SW_SHOW);
    } else {
        m_TocTree.ShowWindow(SW_HIDE);
        // A row scrolled partly out can reach over the tab strip: at m_nScrollPos 30 the first row
        // starts at y 2. The last rows can run under the footer too. Both are therefore painted
        // after the list.
        DrawList(dc, w, h);
        if (m_nTab != 4) DrawFooter(dc, w, h);
    }
    DrawTabs(dc, w);
}

void CQuorShowSpecPage::DrawTabs(HDC dc, int) {
    // Rectangles of the strip not shown must be empty, or a press could pick a tab that is not on
    // screen. The array is indexed by tab number, so entry 0 stays unused.
    for (RECT& r : m_rcTabs) r = RECT{};
    DrawSkin(dc, SkinImageId("panel_tapbg"), 0, 0, 242, 21);
    const bool stripA = m_nTab <= 2;
    const TabPlace* begin = stripA ? kStripA : kStripB;
    const int count = stripA ? 2 : 3;
    for (int i = 0; i < count; ++i) {
        const TabPlace& t = begin[i];
        if (t.tab == m_nTab) FillSolidRect(dc, RECT{t.x, 1, t.x + t.width, 21}, RGB(0xFF, 0xFF, 0xFF));
        FillSolidRect(dc, RECT{t.x + t.width, 0, t.x + t.width + 1, 20}, kLine);
        m_rcTabs[t.tab] = RECT{t.x, 1, t.x + t.width, 23};
        DrawTextInBox(dc, LoadResString(t.label), LabelFont(12),
                      TextBox{{t.x, 0, t.x + t.width, 21}, TextAlign::kCenter, true}, kMainText);
    }
}

// Bookmarks count as none until a page total is set, so they are neither drawn nor hit before
// that. The contents tab has no rows here because the tree draws its own.
int CQuorShowSpecPage::RowCount() {
    switch (m_nTab) {
        case 2:
            return m_nTotalPage > 0 ? int(m_marks.Bookmarks().size()) : 0;
        case 3:
            return int(m_marks.MemoRows().size());
        case 4:
            return int(m_marks.SearchHits().size());
        case 5:
            return int(m_marks.HighlightRows().size());
        default:
            return 0;
    }
}

// Gives a pointer so that callers can read and set the selection of the tab shown. It is null on
// the contents tab, so dereference it only where a list tab is certain.
int* CQuorShowSpecPage::SelectedRow() {
    switch (m_nTab) {
        case 2:
            return &m_nSelBookmarkRow;
        case 3:
            return &m_nSelMemoRow;
        case 4:
            return &m_nSelSearchRow;
        case 5:
            return &m_nSelHighlightRow;
        default:
            return nullptr;
    }
}

// The bar stands at the right of the rows, from under the tab strip down to the footer; the rows show
// between the list's top and the footer.
void CQuorShowSpecPage::PlaceScrollBar() {
    // With 20 bookmarks and a height of 600, bottom is 568, the view is 536 pixels high and the
    // content 20 * 46 = 920.
    const int w = m_nClientWidth, h = m_nClientHeight;
    const int bottom = h - (m_nTab == 4 ? 0 : 32);
    m_scrollBar.Place(RECT{w - 24, 21, w - 8, std::max(21, bottom)}, bottom - kListTop,
                      RowCount() * RowHeight());
    // Rows may have been deleted or the panel resized since the last call, so the old position can
    // lie past the new end.
    m_nScrollPos = m_scrollBar.Clamp(m_nScrollPos);
}

void CQuorShowSpecPage::DrawList(HDC dc, int w, int h) {
    PlaceScrollBar();
    const int rows = RowCount(), height = RowHeight();
    for (int row = 0; row < rows; ++row) {
        const int top = kListTop + height * row - m_nScrollPos;
        if (top + height < kListTop) continue;
        if (top > h) break;
        DrawRow(dc, row, top, w);
    }
    m_scrollBar.Draw(dc, m_nScrollPos);
}

void CQuorShowSpecPage::DrawRow(HDC dc, int row, int top, int w) {
    const int height = RowHeight();
    const int* selected = SelectedRow();
    const bool isHot = row == m_nHotRow && m_nHotArea != kNone && m_nHotArea != kDelete &&
                       m_nHotArea != kDeleteAll && m_nHotArea != kFold;
    const bool white = DrawMarkRowFrame(dc, top, height, w, selected && *selected == row, isHot);
    if (m_nTab == 2) {
        const structBookmarkItem& mark = m_marks.Bookmarks()[row];
        DrawSkin(dc, SkinImageId("Bookmark_Icon"), 3, top + 8, 16, 16);
        // A bookmark on engine page 4 reads "5 Page" when a book is set and the page runs left to
        // right, otherwise "4 Page".
        int page = Engine().GetBookmarkPage(mark.m_strBookmarkId);
        if (m_pBookItem && Pages().ShowBookPage().IsLeftToRight()) ++page;
        // The texts keep clear of the scroll bar.
        const int bar = m_scrollBar.Shown() ? 16 : 0;
        DrawTextInBox(dc, strfmt::Format(u"%d Page", page), LabelFont(12),
                      TextBox{{22, top + 5, w - bar - 30, top + 21}},
                      white ? RGB(0xFF, 0xFF, 0xFF) : kMainText);
        DrawTextInBox(dc, mark.m_strAccessTime, LabelFont(12),
                      TextBox{{22, top + 25, w - bar - 19, top + 41}, TextAlign::kRight},
                      white ? RGB(0xFF, 0xFF, 0xFF) : kSecondText);
    } else if (m_nTab == 4) {
        const structSearchResult& hit = m_marks.SearchHits()[row];
        DrawSearchRow(dc, hit, hit.m_nPage, top, w, white);
    } else {
        // MemoRows and HighlightRows hold indices into Highlights, not items. With rows {0, 3},
        // row 1 of the list is Highlights()[3].
        const std::vector<int>& rows = m_nTab == 3 ? m_marks.MemoRows() : m_marks.HighlightRows();
        DrawHighlightRow(dc, m_marks.Highlights()[rows[row]], m_nTab == 3, top, w, white);
    }
}

// OnMouseMove repeats these positions, x 6 to 29 for the delete icon and w - 94 to w - 16 for the
// button, so change both places together.
void CQuorShowSpecPage::DrawFooter(HDC dc, int w, int h) {
    DrawSkin(dc, SkinImageId("panel_toolbg"), 0, h - 32, 242, 32);
    if (m_nHotArea == kDelete) DrawSkin(dc, SkinImageId("iconbutton_16_focus"), 6, h - 28, 24, 24);
    DrawSkin(dc, SkinImageId("SpecItem_delete"), 10, h - 24, 16, 16);
    const RECT all{w - 94, h - 27, w - 15, h - 3};
    DrawSkin(dc,
             m_nHotArea != kDeleteAll ? SkinImageId("tree_toolbar_button")
             : m_bDeleteAllPressed    ? SkinImageId("tree_toolbar_button_selected")
                                      : SkinImageId("tree_toolbar_button_focus"),
             all.left, all.top, 79, 24);
    DrawTextInBox(dc, LoadResString(kStrDeleteAll), LabelFont(12), TextBox{all, TextAlign::kCenter, true},
                  kMainText);
}

void CQuorShowSpecPage::DrawAltContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CQuorShowSpecPage::DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CQuorShowSpecPage::OnMouseMove(UINT flags, POINT point) {
    // A toolbar that hides goes while the pointer is over the panel.
    if (theApp.m_pReadingOption && theApp.m_pReadingOption->m_bReadBox == 1) {
        CQuorShowBookToolbarPage& toolbar = Pages().ShowBookToolbarPage();
        if (toolbar.IsWindow() && toolbar.IsWindowVisible()) toolbar.ShowWindow(SW_HIDE);
    }
    if ((flags & MK_LBUTTON) && m_scrollBar.Drag(point, m_nScrollPos)) {
        Invalidate();
        return;
    }
    const int w = m_nClientWidth, h = m_nClientHeight;
    const int before = m_nHotArea * 1000 + m_nHotRow;
    m_nHotArea = kNone;
    m_nHotRow = -1;
    // Tested first and without regard to m_bOpen, since the handle is the one thing a folded panel
    // offers.
    if (Contains(m_rcFold, point)) {
        m_nHotArea = kFold;
    } else if (m_bOpen && point.y >= kListTop && m_nTab != 1) {
        // The footer lies over the rows, so it is tested before them; search results have no
        // footer and their rows reach the bottom.
        if (m_nTab != 4 && point.y > h - 32) {
            if (point.x >= 6 && point.x < 30) {
                m_nHotArea = kDelete;
                SetToolTipText(LoadResString(kStrDelete));
            } else if (point.x >= w - 94 && point.x < w - 15) {
                m_nHotArea = kDeleteAll;
            }
        } else if (point.x < w - 8 && !m_scrollBar.Contains(point)) {
            // Reverses the placement in DrawList. On the memo tab at scroll position 30, y 100
            // gives 98 / 44 = 2, and row 2 is drawn from y 90 to 133.
            const int row = (point.y - kListTop + m_nScrollPos) / RowHeight();
            if (row >= 0 && row < RowCount()) {
                m_nHotRow = row;
                static constexpr int kAreas[] = {kNone,    kNone,      kBookmarkRow,
                                                 kMemoRow, kSearchRow, kHighlightRow};
                m_nHotArea = kAreas[m_nTab];
                if (m_nTab == 3 || m_nTab == 5) {
                    const std::vector<int>& rows = m_nTab == 3 ? m_marks.MemoRows() : m_marks.HighlightRows();
                    const structHighlightItem& mark = m_marks.Highlights()[rows[row]];
                    SetToolTipText(
                        readingmath::ToolTipOfText(m_nTab == 3 ? OneLine(mark.m_strMemo) : mark.m_strText));
                } else if (m_nTab == 4) {
                    SetToolTipText(m_marks.SearchHits()[row].m_strContext);
                }
            }
        }
    }
    if (m_nHotArea == kNone) HideToolTip();
    // Hovering repaints only when the hot row changes: nothing is read from the store for it.
    if (before != m_nHotArea * 1000 + m_nHotRow) Invalidate();
}

// A press is offered to the tabs, then to the scroll bar, then to the hot area. With the panel
// open, one above y 24 that misses the tabs is dropped.
void CQuorShowSpecPage::OnLButtonDown(UINT, POINT point) {
    SetFocus();
    if (point.y < 24 && m_bOpen) {
        for (int tab = 1; tab <= 5; ++tab)
            if (Contains(m_rcTabs[tab], point)) {
                SetTab(tab);
                OnTabChanged();
                return;
            }
        return;
    }
    if (m_bOpen && m_nTab != 1 && m_scrollBar.Press(point, m_nScrollPos)) {
        Invalidate();
        return;
    }
    // The hover is worked out again at the press point, so the action fits what is under it now.
    // Flags of 0 keep the call from being taken as a bar drag.
    OnMouseMove(0, point);
    switch (m_nHotArea) {
        case kFold:
            ToggleFold();
            break;
        case kDelete:
            DeleteSelectedItem();
            break;
        case kDeleteAll:
            // Pressed while the question is asked: its modal run takes the release.
            m_bDeleteAllPressed = true;
            Invalidate();
            DeleteAllItems();
            m_bDeleteAllPressed = false;
            Invalidate();
            break;
        default:
            SelectHotRow();
            break;
    }
}

void CQuorShowSpecPage::OnLButtonUp(UINT, POINT) {
    if (m_scrollBar.Release()) Invalidate();
    if (!m_bDeleteAllPressed) return;
    m_bDeleteAllPressed = false;
    Invalidate();
}

// A right click selects the row under the pointer as a left click does; the lists have no context menu.
void CQuorShowSpecPage::OnRButtonDown(UINT, POINT point) {
    if (point.y < 24 || !m_bOpen) return;
    // SelectHotRow acts on row areas only, so a right click on the handle or the footer changes
    // the hover and does nothing more.
    OnMouseMove(0, point);
    SelectHotRow();
}

void CQuorShowSpecPage::SelectHotRow() {
    switch (m_nHotArea) {
        case kSearchRow:
            OpenSearchResult(m_nHotRow);
            break;
        case kMemoRow:
        case kBookmarkRow:
            // A bookmark or memo is not even selected while pages are counted; the message appears
            // instead. Highlights below are selected without that question.
            if (!MayMove()) break;
            *SelectedRow() = m_nHotRow;
            Invalidate();
            break;
        case kHighlightRow:
            m_nSelHighlightRow = m_nHotRow;
            Invalidate();
            break;
        default:
            break;
    }
}

// Uses the area and row left by the click before it. Search hits are missing here because a single
// click already opens them.
void CQuorShowSpecPage::OnLButtonDblClk(UINT, POINT) {
    if (m_nHotArea == kMemoRow || m_nHotArea == kHighlightRow || m_nHotArea == kBookmarkRow)
        GoToRow(m_nHotRow);
}

void CQuorShowSpecPage::OnMouseWheel(UINT, short delta, POINT) {
    if (!m_bOpen || m_nTab == 1) return;
    PlaceScrollBar();
    // The bar's range: content beyond the part shown.
    m_nScrollPos = readingmath::WheelScroll(m_nScrollPos, delta, m_scrollBar.MaxPosition(), 0);
    Invalidate();
}

void CQuorShowSpecPage::GoToRow(int row) {
    if (row < 0 || row >= RowCount()) return;
    if (m_nTab == 2) {
        Engine().GoToBookmark(m_marks.Bookmarks()[row].m_strBookmarkId);
    } else {
        const std::vector<int>& rows = m_nTab == 3 ? m_marks.MemoRows() : m_marks.HighlightRows();
        Engine().GoToHighlight(m_marks.Highlights()[rows[row]].m_strId);
    }
    AfterMove();
}

void CQuorShowSpecPage::OpenSearchResult(int row) {
    m_nSelSearchRow = row;
    if (m_nTotalPage <= 0 || row < 0 || row >= int(m_marks.SearchHits().size())) return;
    // A copy, so that the pointer handed to GoToPage stays good even if the move makes the lists
    // change.
    structSearchResult hit = m_marks.SearchHits()[row];
    const int page = readingmath::SpreadPageOfHit(hit.m_nPage, m_nTotalPage, Engine().m_nSpreadMode);
    CQuorShowBookPage& book = Pages().ShowBookPage();
    if (book.IsBookOpen()) Engine().GoToPage(page, &hit);
    AfterMove();
}

void CQuorShowSpecPage::DeleteSelectedItem() {
    const int* selected = SelectedRow();
    // Works on the selected row, not the hot one: the pointer is on the footer icon when this
    // runs. Search results cannot be deleted.
    if (!selected || *selected < 0 || *selected >= RowCount() || m_nTab == 4) return;
    if (m_nTab == 2) {
        Engine().DeleteBookmark(m_marks.Bookmarks()[*selected].m_strBookmarkId);
    } else {
        const std::vector<int>& rows = m_nTab == 3 ? m_marks.MemoRows() : m_marks.HighlightRows();
        Engine().DeleteHighlight(m_marks.Highlights()[rows[*selected]].m_strId);
    }
    Pages().ShowBookPage().RepaintMarks();
    // The row that moves into the place stays selected; past the end, none is.
    if (*SelectedRow() >= RowCount()) *SelectedRow() = -1;
}

void CQuorShowSpecPage::DeleteAllItems() {
    const unsigned question = m_nTab == 2   ? kStrDeleteAllBookmarks
                              : m_nTab == 3 ? kStrDeleteAllMemos
                                            : kStrDeleteAllHighlights;
    if (m_nTab == 1 || m_nTab == 4) return;
    if (!ConfirmDelete(LoadResString(question), 0)) return;
    if (m_nTab == 2) {
        // A copy is walked, so the loop does not depend on what a deletion does to the list in
        // m_marks.
        const std::vector<structBookmarkItem> marks = m_marks.Bookmarks();
        for (const structBookmarkItem& mark : marks) Engine().DeleteBookmark(mark.m_strBookmarkId);
    } else {
        // The indices only fit the highlight list they were made for, so both are copied before
        // the first deletion. A memo is text on a highlight item, which is why DeleteHighlight
        // serves both tabs.
        const std::vector<int> rows = m_nTab == 3 ? m_marks.MemoRows() : m_marks.HighlightRows();
        const std::vector<structHighlightItem> marks = m_marks.Highlights();
        for (int row : rows) Engine().DeleteHighlight(marks[row].m_strId);
    }
    *SelectedRow() = -1;
    Pages().ShowBookPage().RepaintMarks();
}
