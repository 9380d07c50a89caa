// The fixed-layout side panel's mouse: hover, clicks on captions, rows, thumbnails and the bottom bar,
// the wheel and the scroll bar.
#include <algorithm>

#include "App.h"
#include "DlgDel.h"
#include "MarkRows.h"
#include "PageThumbnails.h"
#include "Pages.h"
#include "PrivateMessages.h"
#include "QuorFixedShowBookPage.h"
#include "QuorFixedShowBookToolbarPage.h"
#include "QuorFixedShowSpecPage.h"
#include "ReadingMath.h"
#include "ReadingPaint.h"
#include "ResourceModule.h"
#include "StringFormat.h"

namespace {
constexpr unsigned kStrDelete = 201;
constexpr unsigned kStrUnableToMove = 350;
constexpr unsigned kStrDeleteAllMemos = 355;
constexpr unsigned kStrDeleteAllHighlights = 404;
// These three must equal the constants the painting code uses, since HitArea turns a point back
// into the row painted under it.
constexpr int kListTop = 32;
constexpr int kRowHeight = 44;
constexpr int kTrackTop = 21;

CPages& Pages() {
    return *theApp.m_pPageManager;
}

CEpubViewerController& Engine() {
    return theApp.m_EpubViewerController;
}

CQuorFixedShowBookToolbarPage& Toolbar() {
    return Pages().FixedShowBookToolbarPage();
}

// Right and bottom edges are excluded, so touching areas never both match. An empty rectangle
// holds no point, which is how captions that are not painted stay out of reach.
bool Contains(const RECT& r, POINT p) {
    return r.right > r.left && p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

bool Spreads() {
    return Engine().m_nSpreadMode == 2;
}
}  // namespace

// Returns the area and, as a side effect, sets m_nHotRow, which is -1 for areas without rows;
// callers read both together. The fold handle comes first because it must also work while the
// panel is folded. The bottom bar is tested before the rows, since rows continue underneath it.
int CQuorFixedShowSpecPage::HitArea(POINT point) {
    const int w = m_nClientWidth, h = m_nClientHeight;
    m_nHotRow = -1;
    if (Contains(m_rcFold, point)) return kFold;
    if (!m_bOpen || point.x > w - 8 || point.y < kTrackTop) return kNone;
    if (HasBottomBar() && point.y > h - 32) {
        if (point.x >= 6 && point.x < 30) return kDelete;
        if (point.x >= w - 94 && point.x < w - 15) return kDeleteAll;
        return kNone;
    }
    if (m_nTab == 5) {
        const int rows = RowCount();
        // The bookmark corner lies in front of the thumbnail row and is tested first. It answers
        // whether or not the row has a bookmark, so RemoveRowBookmarks has to cope with finding
        // none.
        for (int row = 0; row < rows; ++row)
            if (Contains(pagethumbs::GridBookmarkHit(row, m_nScrollPos), point)) {
                m_nHotRow = row;
                return kBookmarkIcon;
            }
        m_nHotRow = pagethumbs::GridRowAt(point, rows, m_nScrollPos);
        return m_nHotRow >= 0 ? kThumbRow : kNone;
    }
    if (m_nTab == 1 || point.y < kListTop) return kNone;
    // The reverse of the painted position: y 150 with a scroll of 100 gives (150 - 32 + 100) / 44
    // = 4, and row 4 is painted from 108 to 152.
    const int row = (point.y - kListTop + m_nScrollPos) / kRowHeight;
    if (row < 0 || row >= RowCount()) return kNone;
    m_nHotRow = row;
    return m_nTab == 2 ? kMemoRow : m_nTab == 3 ? kSearchRow : kHighlightRow;
}

// A scroll bar drag takes the move before hover is looked at. Otherwise area, row and hovered
// caption are worked out anew, and the tooltip and the repaint follow only when one of them
// changed.
void CQuorFixedShowSpecPage::OnMouseMove(UINT flags, POINT point) {
    int position = m_nScrollPos;
    if ((flags & MK_LBUTTON) && ScrollBar().Drag(point, position)) {
        ScrollTo(position);
        return;
    }
    // Packs area and row into one number to compare: memo row 5 is 300005. A missing row, -1,
    // gives 99999 for the fold handle, which stays distinct as long as row numbers are below
    // 99999.
    const int before = m_nHotArea * 100000 + m_nHotRow, tabBefore = m_nHotTab;
    m_nHotArea = HitArea(point);
    // Away from the captions the hovered tab rests on the last one clicked; within the top 24
    // pixels it is the caption under the pointer, or 0 between captions.
    m_nHotTab = m_nClickedTab;
    if (m_bOpen && point.y < 24) {
        m_nHotTab = 0;
        for (int tab : {1, 3, 4, 2, 5})
            if (Contains(m_rcTabs[tab], point)) {
                m_nHotTab = tab;
                break;
            }
    }
    if (before == m_nHotArea * 100000 + m_nHotRow && tabBefore == m_nHotTab) return;
    switch (m_nHotArea) {
        case kDelete:
            SetToolTipText(LoadResString(kStrDelete));
            break;
        case kMemoRow:
        case kHighlightRow:
            if (const structHighlightItem* mark = HighlightOfRow(m_nTab, m_nHotRow))
                SetToolTipText(
                    readingmath::ToolTipOfText(m_nTab == 2 ? OneLine(mark->m_strMemo) : mark->m_strText));
            break;
        case kSearchRow:
            // HitArea has already checked the row against RowCount, so the index is valid here.
            SetToolTipText(m_marks.SearchHits()[size_t(m_nHotRow)].m_strContext);
            break;
        default:
            HideToolTip();
            break;
    }
    // Only a change of what lies under the pointer repaints; nothing is read from files or the store.
    Invalidate();
}

// A press in the caption strip ends here and never reaches the rows. The scroll bar comes next,
// ahead of ClickArea, whose default branch would otherwise clear the selection on a press that was
// meant to scroll.
void CQuorFixedShowSpecPage::OnLButtonDown(UINT, POINT point) {
    SetFocus();
    if (m_bOpen && point.y < 24 && !Contains(m_rcFold, point)) {
        // Brings m_nHotTab up to date for this very point, even if no move came before the press.
        // The flags are 0 so that the call cannot be taken for a scroll bar drag.
        OnMouseMove(0, point);
        if (m_nHotTab >= 1 && m_nHotTab <= 5 && m_nHotTab != m_nTab) {
            m_nTab = m_nHotTab;
            m_nHotArea = kNone;
            m_nScrollPos = 0;
            if (m_pOwnerView) m_pOwnerView->SendMessage(WM_RELAYOUT_PAGES, 0);
            Invalidate();
        }
        m_nClickedTab = m_nHotTab;
        return;
    }
    if (PressScrollBar(point)) return;
    ClickArea(point, false);
}

void CQuorFixedShowSpecPage::OnLButtonUp(UINT, POINT) {
    if (m_scrollBar.Release()) Invalidate();
    if (m_bDeleteAllPressed) {
        m_bDeleteAllPressed = 0;
        Invalidate();
    }
}

// A right press acts on memo, search and thumbnail rows alone. On the buttons, the fold handle or
// empty ground it changes nothing but the stored hover, so the selection survives.
void CQuorFixedShowSpecPage::OnRButtonDown(UINT, POINT point) {
    SetFocus();
    m_nHotArea = HitArea(point);
    if (m_nHotArea == kMemoRow || m_nHotArea == kSearchRow || m_nHotArea == kThumbRow) ClickArea(point, true);
}

// The position is tested anew because HighlightOfRow needs the row that HitArea stores. MayMove is
// asked last, as it shows a message when it refuses.
void CQuorFixedShowSpecPage::OnLButtonDblClk(UINT, POINT point) {
    m_nHotArea = HitArea(point);
    if (m_nHotArea != kMemoRow && m_nHotArea != kHighlightRow) return;
    const structHighlightItem* mark = HighlightOfRow(m_nTab, m_nHotRow);
    if (!mark || !MayMove()) return;
    Engine().GoToHighlight(mark->m_strId);
    AfterMove();
}

void CQuorFixedShowSpecPage::OnMouseWheel(UINT, short delta, POINT) {
    if (!m_bOpen || m_nTab == 1 || delta == 0) return;
    ScrollTo(readingmath::WheelScroll(m_nScrollPos, delta, ScrollBar().MaxPosition(), 0));
}

// Not a plain query: a refusal opens a message box. Callers should rule out their own reasons for
// doing nothing first, as FollowTocItem does with an empty link.
bool CQuorFixedShowSpecPage::MayMove() {
    if (!m_bCalculating) return true;
    ShowStringBox(*this, kStrUnableToMove);
    return false;
}

// Three views depend on the current page and are refreshed together: the book page, the toolbar's
// counter and this panel, whose grid marks the current row.
void CQuorFixedShowSpecPage::AfterMove() {
    Pages().FixedShowBookPage().Invalidate();
    Toolbar().UpdatePageCounter();
    Invalidate();
}

void CQuorFixedShowSpecPage::ClickArea(POINT point, bool right) {
    m_nHotArea = HitArea(point);
    const int row = m_nHotRow;
    switch (m_nHotArea) {
        case kFold:
            m_bOpen = m_bOpen ? 0 : 1;
            m_tree.ShowWindow(SW_HIDE);
            if (m_pOwnerView) m_pOwnerView->SendMessage(WM_RELAYOUT_PAGES, 0);
            Invalidate();
            break;
        case kDelete:
            DeleteSelected();
            break;
        case kMemoRow:
            if (!MayMove()) break;
            m_nSelMemoRow = row;
            Invalidate();
            break;
        case kBookmarkIcon:
            if (!MayMove()) break;
            RemoveRowBookmarks(row);
            break;
        case kDeleteAll:
            if (!right) DeleteAll();
            break;
        case kSearchRow:
            FollowSearchHit(row);
            break;
        case kHighlightRow:
            m_nSelHighlightRow = row;
            Invalidate();
            break;
        case kThumbRow:
            if (!MayMove()) break;
            OpenThumbnailRow(row);
            break;
        // A press on empty ground clears the memo and highlight selections; the selected search
        // hit stays.
        default:
            m_nSelMemoRow = m_nSelHighlightRow = -1;
            Invalidate();
            break;
    }
}

// The row is marked even when the move has to wait, because no page can be reached before the
// thumbnail count is known. The engine gets a pointer to a local copy, valid only during the call.
void CQuorFixedShowSpecPage::FollowSearchHit(int row) {
    m_nSelSearchRow = row;
    Invalidate();
    if (m_nThumbnailCount == 0 || row < 0 || row >= int(m_marks.SearchHits().size())) return;
    // The engine moves to the hit; the panel's copy stays with the panel.
    structSearchResult hit = m_marks.SearchHits()[size_t(row)];
    // Hits count pages from 0 and GoToPageNumber takes text counted from 1. With 10 thumbnails, a
    // hit on page 12 is limited to 9 and sent as "10".
    const int page = std::clamp(hit.m_nPage, 0, std::max(0, m_nThumbnailCount - 1));
    Pages().FixedShowBookPage().GoToPageNumber(strfmt::Format(u"%d", page + 1), &hit);
    AfterMove();
}

void CQuorFixedShowSpecPage::OpenThumbnailRow(int row) {
    Pages().FixedShowBookPage().GoToPageNumber(
        strfmt::Format(u"%d", pagethumbs::GridFirstPage(row, Spreads()) + 1), nullptr);
    // The page fits the window again through its own layout, so zoom and page geometry agree.
    Pages().FixedShowBookPage().RelayoutBookView();
    AfterMove();
}

// One icon stands for both pages of a spread, so both bookmarks go. Pages without one give an
// empty id and are passed over. The caches are dropped after the deletions, so that they read the
// new state.
void CQuorFixedShowSpecPage::RemoveRowBookmarks(int row) {
    const int first = pagethumbs::GridFirstPage(row, Spreads());
    for (int page : Spreads() ? std::vector<int>{first + 1, first} : std::vector<int>{first}) {
        const CString id = Engine().FindBookmarkAtPage(page);
        if (!id.IsEmpty()) Engine().DeleteBookmark(id);
    }
    OnMarksChanged();
    Pages().FixedShowBookPage().Invalidate();
    Toolbar().Invalidate();
}

// The mark points into the cached list, so its id is used before OnMarksChanged. Deleting row 4 of
// 5 leaves 4 rows, and as 4 >= 4 the selection becomes -1; deleting row 2 leaves 2 selected.
void CQuorFixedShowSpecPage::DeleteSelected() {
    const int selected = m_nTab == 2 ? m_nSelMemoRow : m_nTab == 4 ? m_nSelHighlightRow : -1;
    const structHighlightItem* mark = HighlightOfRow(m_nTab, selected);
    if (!mark) return;
    Engine().DeleteHighlight(mark->m_strId);
    OnMarksChanged();
    // The row that moves into the place stays selected; past the end, none is.
    if (selected >= RowCount()) (m_nTab == 2 ? m_nSelMemoRow : m_nSelHighlightRow) = -1;
    Pages().FixedShowBookPage().Invalidate();
}

void CQuorFixedShowSpecPage::DeleteAll() {
    if (!HasBottomBar()) return;
    if (ConfirmDelete(LoadResString(m_nTab == 2 ? kStrDeleteAllMemos : kStrDeleteAllHighlights), 0)) {
        // Both lists are copied before the first deletion, so the indexes and the marks they refer
        // to keep matching whatever happens to the cached lists during the loop.
        const std::vector<int> rows = m_nTab == 2 ? m_marks.MemoRows() : m_marks.HighlightRows();
        const std::vector<structHighlightItem> marks = m_marks.Highlights();
        for (int row : rows) Engine().DeleteHighlight(marks[size_t(row)].m_strId);
        (m_nTab == 2 ? m_nSelMemoRow : m_nSelHighlightRow) = -1;
        OnMarksChanged();
        Pages().FixedShowBookPage().Invalidate();
    }
    m_bDeleteAllPressed = 1;
    Invalidate();
}

// An entry without a link is passed over before MayMove is asked, so a heading never raises the
// message about counting.
void CQuorFixedShowSpecPage::FollowTocItem(const CQuorTreeCtrl::Item& item) {
    if (!item.href.IsEmpty() && MayMove()) Engine().OpenLink(item.href);
    AfterMove();
}
