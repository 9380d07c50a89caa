/*
 * Shows the books of one shelf as a table that can be sorted, scrolled and selected from.
 * LoadBookItems fills m_arrBooks, sorts it, fits the scroll position and asks the hub for missing
 * star counts. Painting records a rectangle per row in m_rcRows, and the pointer handlers find
 * rows through these, so changes of list or order clear them until the next paint. The selected
 * list, hover and highlight hold library indices, not row numbers, and so survive a sort. A press
 * sets the gesture flags, moves act on them and the release clears them.
 */
#include "QuorBookListPage.h"

#include <algorithm>
#include <cstdlib>

#include "App.h"
#include "BookSort.h"
#include "CoverGridLayout.h"
#include "LibraryActions.h"
#include "LibrarySkin.h"
#include "Pages.h"
#include "PrivateMessages.h"
#include "QuorInfoPage.h"
#include "QuorMyBooksPage.h"
#include "ResourceModule.h"
#include "ShelfOperations.h"
#include "TextDraw.h"

using namespace booklist;

namespace {

constexpr unsigned kStrNoBooks = 397;
constexpr int kWheelStep = 80;

CBookItemManager* Library() {
    return theApp.m_pBookItemManager;
}

// The bookcase on show in the library pane; -1 for the whole library.
int PaneBookcase() {
    return theApp.m_pPageManager ? theApp.m_pPageManager->InfoPage().m_nSelectedFolder : -1;
}

}  // namespace

CQuorBookListPage::CQuorBookListPage() : m_arrSelected(m_selection.selected) {}

// The window goes while this class's members and overrides still exist, so a message sent during
// its destruction does not meet a half-destroyed page.
CQuorBookListPage::~CQuorBookListPage() {
    DestroyWindow();
}

BOOL CQuorBookListPage::CreatePage(CWnd* parent, const RECT& rect) {
    return CreatePageWindow(parent, rect);
}

// Thumbnails are made once per entry, where the grid makes them, so both views share them.
void CQuorBookListPage::LoadBookItems(CBookItem* folder) {
    // Selection and highlight belong to the old list and go first. The sort and the scroll
    // position are kept: the new list is ordered by the column chosen last, and ScrollTo cuts the
    // old offsets to the new size.
    m_selection = Selection{};
    m_nHoverBook = m_nHighlightBook = -1;
    m_nFolderIndex = folder ? folder->m_nIndex : -1;
    m_arrBooks = Library() ? BooksOfShelf(*Library(), m_nFolderIndex) : std::vector<CBookItem*>{};
    // A set m_pData marks an entry that already has its thumbnail.
    if (CPages* pages = theApp.m_pPageManager)
        for (CBookItem* book : m_arrBooks)
            if (!book->m_pData) pages->MyBooksPage().m_BookIconPage.BuildThumbnail(*book);
    m_rcRows.clear();
    ApplyCurrentSort();
    ScrollTo(m_nVScrollPos, m_nHScrollPos);
    RequestHubStars();
}

// Builds the set of requests the present list needs, carrying over those still pending, and swaps
// it in at the end. Requests of books no longer listed go away with the old map on return. A hub
// answer of 0 stars leaves a book eligible, so the next load asks again.
void CQuorBookListPage::RequestHubStars() {
    std::map<std::pair<CString, int>, CJsonManager::HubRequest> requests;
    for (CBookItem* book : m_arrBooks) {
        // Passes over books without a hub content number and those whose stars are known.
        if (book->m_nContentsSeq <= 0 || book->m_nStarCount > 0) continue;
        const auto key = std::make_pair(book->GetBaseUrl(), book->m_nContentsSeq);
        // Entries of the same hub content share one request: three copies of a book ask once.
        if (requests.count(key)) continue;
        auto pending = m_hubRequests.find(key);
        requests[key] = pending != m_hubRequests.end()
                            ? pending->second
                            : CJsonManager::RequestContent(
                                  key.first, key.second, [this, key](const structHubContent& record) {
                                      OnHubStars(key.first, key.second, record.nValue27);
                                  });
    }
    m_hubRequests.swap(requests);
}

// The answer holds for every entry of that hub content, wherever indices moved meanwhile.
void CQuorBookListPage::OnHubStars(const CString& baseUrl, int contentsSeq, int stars) {
    m_hubRequests.erase(std::make_pair(baseUrl, contentsSeq));
    for (CBookItem* book : m_arrBooks)
        if (book->m_nContentsSeq == contentsSeq && book->GetBaseUrl() == baseUrl)
            SetStarCount(book->m_nIndex, stars);
}

// m_sort.column indexes the key table unchecked, so it must stay below kColumnCount; SortByColumn
// guards that. Clearing the rectangles makes clicks miss until the new order has been painted,
// rather than hit a book the user does not see there.
void CQuorBookListPage::ApplyCurrentSort() {
    SortBookItems(kColumnSortKeys[m_sort.column], m_sort.ascending, m_arrBooks);
    m_rcRows.clear();
    Invalidate();
}

void CQuorBookListPage::SortByColumn(int column) {
    // OnLButtonDown passes its hit on unchecked, so a press that names no column is turned away
    // here.
    if (column < 0 || column >= kColumnCount) return;
    m_sort = ClickSort(m_sort, column);
    ApplyCurrentSort();
}

// The count is stored even when the book is not in this list; a repaint is asked for only when it
// is. Folders carry no stars.
void CQuorBookListPage::SetStarCount(int nBookIndex, int nStars) {
    CBookItem* book = Library() ? Library()->GetBookAt(nBookIndex) : nullptr;
    if (!book || book->m_bIsFolder) return;
    book->m_nStarCount = nStars;
    if (std::find(m_arrBooks.begin(), m_arrBooks.end(), book) != m_arrBooks.end()) Invalidate();
}

// Computed afresh on each call from the client size, the row count and the column widths, so there
// is no stored layout to keep in step.
Frame CQuorBookListPage::CurrentFrame() const {
    const RECT client = GetClientRect();
    return FrameFor(client.right, client.bottom, int(m_arrBooks.size()), m_nColWidth);
}

// Calling this with the current positions is how other methods bring them back into range after
// the list, the window or a column changed: at 500 with a new maximum of 300 the page moves to
// 300. It always asks for a repaint, which callers rely on.
void CQuorBookListPage::ScrollTo(int vPos, int hPos) {
    const Frame frame = CurrentFrame();
    m_nVScrollPos = std::clamp(vPos, 0, frame.maxV);
    m_nHScrollPos = std::clamp(hPos, 0, frame.maxH);
    Invalidate();
}

void CQuorBookListPage::EnsureVisible(int row) {
    if (row < 0 || size_t(row) >= m_arrBooks.size()) return;
    ScrollTo(ScrollToShow(row, m_nVScrollPos, CurrentFrame().rowsBottom), m_nHScrollPos);
}

void CQuorBookListPage::OnSize(int width, int height) {
    CQuorBasePage::OnSize(width, height);
    ScrollTo(m_nVScrollPos, m_nHScrollPos);
}

// ---- Pointer ----

RECT CQuorBookListPage::VThumb() const {
    const RECT client = GetClientRect();
    const Frame frame = CurrentFrame();
    if (!frame.vBar) return RECT{};
    const int track = frame.rowsBottom - kHeaderHeight;
    // The helper works from the top of a track, with the visible length and the whole length: a
    // track of 400 and a maximum of 600 give 400 of 1000. The result is then moved down below the
    // header.
    RECT thumb = covergrid::ScrollThumbRect(track, track + frame.maxV, m_nVScrollPos, client.right);
    thumb.top += kHeaderHeight;
    thumb.bottom += kHeaderHeight;
    return thumb;
}

// The vertical thumb's arithmetic turned on its side.
RECT CQuorBookListPage::HThumb() const {
    const RECT client = GetClientRect();
    const Frame frame = CurrentFrame();
    if (!frame.hBar) return RECT{};
    const int track = client.right - (frame.vBar ? kScrollBarWidth : 0);
    // The helper's top and bottom become left and right here. The track stops short of the
    // vertical bar when both are shown.
    const RECT t = covergrid::ScrollThumbRect(track, track + frame.maxH, m_nHScrollPos, kHScrollBarHeight);
    return RECT{t.top, client.bottom - kHScrollBarHeight, t.bottom, client.bottom};
}

// Returns true for a press anywhere on a bar, so that it does not reach the rows as well. On the
// thumb it stores the distance from the thumb's edge, such as 10 for a press at 130 on a thumb
// starting at 120; beside the thumb it scrolls by one page.
bool CQuorBookListPage::PressScrollBar(POINT point) {
    const RECT client = GetClientRect();
    const Frame frame = CurrentFrame();
    const int page = frame.rowsBottom - kHeaderHeight;
    if (frame.vBar && point.x >= client.right - kScrollBarWidth && point.y >= kHeaderHeight &&
        point.y < frame.rowsBottom) {
        const RECT thumb = VThumb();
        if (point.y >= thumb.top && point.y < thumb.bottom)
            m_nVThumbGrab = point.y - thumb.top;
        else
            ScrollTo(m_nVScrollPos + (point.y < thumb.top ? -page : page), m_nHScrollPos);
        return true;
    }
    if (frame.hBar && point.y >= client.bottom - kHScrollBarHeight) {
        const RECT thumb = HThumb();
        const int width = client.right - (frame.vBar ? kScrollBarWidth : 0);
        // With both bars shown, a press in the corner matches neither case: it is taken but
        // scrolls nothing.
        if (point.x >= thumb.left && point.x < thumb.right)
            m_nHThumbGrab = point.x - thumb.left;
        else if (point.x < width)
            ScrollTo(m_nVScrollPos, m_nHScrollPos + (point.x < thumb.left ? -width : width));
        return true;
    }
    return false;
}

void CQuorBookListPage::OnLButtonDown(UINT flags, POINT point) {
    // The bars are tested first because they lie over the area of the rows.
    if (PressScrollBar(point)) return;
    m_bBandActive = m_bDragCandidate = false;
    if (point.y < kHeaderHeight) {
        m_bHeaderPressed = true;
        m_nLastMouseX = point.x;
        const int hit = HeaderHit(m_nColWidth, m_nHScrollPos, point);
        // The grip is noted before the sort; OnMouseMove resizes that column while it is 0 or
        // more.
        m_nGripColumn = GripColumn(hit);
        // A header cell sorts on the press.
        SortByColumn(CellColumn(hit));
        return;
    }
    // Below the rows lie the status bar and the horizontal bar; a press there starts no gesture.
    if (point.y >= CurrentFrame().rowsBottom) return;
    m_bButtonDown = true;
    m_ptPress = point;
    const int row = RowAt(m_rcRows, point);
    if (row >= 0 && size_t(row) < m_arrBooks.size()) {
        const bool ctrl = (flags & MK_CONTROL) || m_bCtrlDown;
        const bool shift = (flags & MK_SHIFT) || m_bShiftDown;
        // The result decides what a following move does: true lets it start a book drag, false
        // lets it draw a band.
        m_bDragCandidate = ClickRow(m_selection, m_arrBooks, row, ctrl, shift, PaneBookcase());
        EnsureVisible(row);
    } else {
        // A press on empty space drops the selection, and with no drag candidate a following move
        // draws a band.
        m_selection.selected.clear();
    }
    Invalidate();
}

void CQuorBookListPage::RunBand(POINT point) {
    // The pointer may be on any side of the press point, so the corners are put in order first.
    m_rcBand = covergrid::NormaliseRect(m_ptPress, point);
    std::vector<RECT> visible = m_rcRows;
    // Rectangles exist for rows out of sight too, so the band can also take in rows that have been
    // scrolled away.
    SelectRows(m_selection, m_arrBooks, covergrid::CellsInBand(m_rcBand, visible));
    // Every second update is painted: the band moves with the pointer, the rows need not follow each pixel.
    m_nBandPaints = (m_nBandPaints + 1) % 1000;
    if (m_nBandPaints % 2 == 0) Invalidate();
}

void CQuorBookListPage::UpdateHover(POINT point) {
    const int header = HeaderHit(m_nColWidth, m_nHScrollPos, point);
    if (header != kHitNothing) {
        SetNamedCursor(GripColumn(header) >= 0 ? "ew-resize" : nullptr);
        m_nHitState = header;
        return;
    }
    SetNamedCursor(nullptr);
    const int row = point.y < CurrentFrame().rowsBottom ? RowAt(m_rcRows, point) : -1;
    const int book = row >= 0 && size_t(row) < m_arrBooks.size() ? m_arrBooks[row]->m_nIndex : -1;
    m_nHitState = book >= 0 ? kHitRow : kHitNothing;
    // The keyboard moves the highlight without the hover, so both are compared. With hover 3 and
    // highlight 8, the next move over book 3 brings the highlight back to 3, while moves within
    // one row repaint nothing.
    if (book != m_nHoverBook || book != m_nHighlightBook) {
        m_nHoverBook = m_nHighlightBook = book;
        Invalidate();
    }
}

// Gestures are tried in a fixed order: book drag, vertical thumb, horizontal thumb, header. Each
// of these returns, so the hover is left alone meanwhile; band and plain moves go on to update it.
void CQuorBookListPage::OnMouseMove(UINT flags, POINT point) {
    CPages* pages = theApp.m_pPageManager;
    if (m_bDragging) {
        if (pages) pages->InfoPage().TrackBookDrag(*this, point);
        return;
    }
    const bool down = flags & MK_LBUTTON;
    if (down && m_nVThumbGrab >= 0) {
        const Frame frame = CurrentFrame();
        const int track = frame.rowsBottom - kHeaderHeight;
        // The reverse of VThumb: the header height and the grab distance are taken off to get the
        // thumb's top within its track. Grabbed at 10, a pointer 60 below the header puts the top
        // at 50.
        ScrollTo(covergrid::PositionForThumbTop(point.y - kHeaderHeight - m_nVThumbGrab, track,
                                                track + frame.maxV),
                 m_nHScrollPos);
        return;
    }
    if (down && m_nHThumbGrab >= 0) {
        const Frame frame = CurrentFrame();
        const int track = GetClientRect().right - (frame.vBar ? kScrollBarWidth : 0);
        ScrollTo(m_nVScrollPos,
                 covergrid::PositionForThumbTop(point.x - m_nHThumbGrab, track, track + frame.maxH));
        return;
    }
    if (down && m_bHeaderPressed) {
        if (m_nGripColumn >= 0) {
            // The width changes by the distance since the last move, so m_nLastMouseX must advance
            // each time. ScrollTo follows because a narrower table may shorten the horizontal
            // range.
            ResizeColumn(m_nColWidth, m_nGripColumn, point.x - m_nLastMouseX);
            m_nLastMouseX = point.x;
            ScrollTo(m_nVScrollPos, m_nHScrollPos);
        }
        return;
    }
    if (!down) {
        // The button is up though no release may have come here, for instance when it happened
        // outside the window, so leftover gestures end now.
        m_bButtonDown = m_bBandActive = m_bDragCandidate = m_bHeaderPressed = false;
        m_nVThumbGrab = m_nHThumbGrab = -1;
    } else if (m_bButtonDown && m_bDragCandidate) {
        // A drag needs more than 5 pixels in one direction: 5 is still a click, 6 starts the drag.
        if (pages && (std::abs(point.x - m_ptPress.x) > 5 || std::abs(point.y - m_ptPress.y) > 5)) {
            // The pane takes the drag over; this page hands it the pointer until the release.
            m_bButtonDown = false;
            // Set before the message goes out, because SendMessage returns only after the pane has
            // handled it.
            m_bDragging = true;
            pages->InfoPage().SendMessage(WM_BEGIN_BOOK_DRAG);
            return;
        }
    } else if (m_bButtonDown) {
        // A band starts after 3 pixels and then stays active, even if the pointer returns to the
        // press point.
        if (std::abs(point.x - m_ptPress.x) > 2 || std::abs(point.y - m_ptPress.y) > 2) m_bBandActive = true;
        if (m_bBandActive) RunBand(point);
    }
    UpdateHover(point);
}

void CQuorBookListPage::OnLButtonUp(UINT flags, POINT point) {
    CPages* pages = theApp.m_pPageManager;
    if (m_bDragging && pages) {
        // This branch leaves m_bDragging set; EndBookDrag is what clears it.
        pages->InfoPage().DropBooks(*this, point);
        return;
    }
    // A plain click on one of several selected rows keeps that row alone once no drag came of it.
    const bool keys = (flags & (MK_CONTROL | MK_SHIFT)) || m_bCtrlDown || m_bShiftDown;
    // With three rows selected, the press keeps all three so they can be dragged together; a
    // release without movement narrows them to the clicked one.
    if (m_bButtonDown && !m_bBandActive && !keys && m_selection.selected.size() > 1) {
        const int row = RowAt(m_rcRows, point);
        if (row >= 0 && size_t(row) < m_arrBooks.size()) SelectSingle(m_selection, m_arrBooks, row);
    }
    m_bButtonDown = m_bBandActive = m_bDragCandidate = m_bHeaderPressed = false;
    m_nVThumbGrab = m_nHThumbGrab = m_nGripColumn = -1;
    m_rcBand = RECT{};
    Invalidate();
}

// The row must be selected as well as hit, so a double click that left it unselected opens
// nothing.
void CQuorBookListPage::OnLButtonDblClk(UINT, POINT point) {
    const int row = point.y >= kHeaderHeight ? RowAt(m_rcRows, point) : -1;
    if (row < 0 || size_t(row) >= m_arrBooks.size() || !IsSelected(m_selection, m_arrBooks[row]->m_nIndex))
        return;
    m_nMenuBook = m_arrBooks[row]->m_nIndex;
    OnReadNow();
}

void CQuorBookListPage::OnMouseWheel(UINT, short delta, POINT) {
    if (!CurrentFrame().vBar || delta == 0) return;
    // The position is kept because ScrollTo may move less than a full step: from 270 with a
    // maximum of 300 a step of 80 moves 30, and the band's start must shift by those 30.
    const int before = m_nVScrollPos;
    ScrollTo(m_nVScrollPos + (delta < 0 ? kWheelStep : -kWheelStep), m_nHScrollPos);
    // A band being drawn keeps its start on the same row.
    if (m_bBandActive) m_ptPress.y -= m_nVScrollPos - before;
}

// Unlike a plain release, this also empties the selection.
void CQuorBookListPage::EndBookDrag() {
    m_bButtonDown = m_bBandActive = m_bDragCandidate = m_bDragging = false;
    m_rcBand = RECT{};
    m_selection.selected.clear();
    Invalidate();
}

// ---- Keyboard ----

void CQuorBookListPage::SelectUp() {
    if (!StepSelection(m_selection, m_arrBooks, -1)) return;
    // The highlight may sit on another row, left there by the pointer; without this, two rows
    // would look marked.
    m_nHighlightBook = -1;
    EnsureVisible(m_selection.focusRow);
}

void CQuorBookListPage::SelectDown() {
    if (!StepSelection(m_selection, m_arrBooks, +1)) return;
    m_nHighlightBook = -1;
    EnsureVisible(m_selection.focusRow);
}

// Moves the highlight, which AddFocusedToSelection can then add to the selection.
void CQuorBookListPage::MoveFocusUp() {
    const int row = StepFocus(m_selection, m_arrBooks, -1);
    if (row < 0) return;
    m_nHighlightBook = m_arrBooks[row]->m_nIndex;
    EnsureVisible(row);
}

void CQuorBookListPage::MoveFocusDown() {
    const int row = StepFocus(m_selection, m_arrBooks, +1);
    if (row < 0) return;
    m_nHighlightBook = m_arrBooks[row]->m_nIndex;
    EnsureVisible(row);
}

void CQuorBookListPage::ExtendSelectionUp() {
    if (StepRange(m_selection, m_arrBooks, -1)) EnsureVisible(m_selection.focusRow);
}

void CQuorBookListPage::ExtendSelectionDown() {
    if (StepRange(m_selection, m_arrBooks, +1)) EnsureVisible(m_selection.focusRow);
}

// The pointer sets the highlight as well as the keyboard, so whichever moved it last decides the
// book. The check keeps an index from being listed twice.
void CQuorBookListPage::AddFocusedToSelection() {
    if (m_nHighlightBook >= 0 && !IsSelected(m_selection, m_nHighlightBook))
        m_selection.selected.push_back(m_nHighlightBook);
    Invalidate();
}

void CQuorBookListPage::ScrollPageUp() {
    ScrollTo(m_nVScrollPos - (CurrentFrame().rowsBottom - kHeaderHeight), m_nHScrollPos);
}

void CQuorBookListPage::ScrollPageDown() {
    ScrollTo(m_nVScrollPos + (CurrentFrame().rowsBottom - kHeaderHeight), m_nHScrollPos);
}

// ---- Painting ----

bool CQuorBookListPage::OnPaint(HDC dc) {
    PaintBuffered(dc, RGB(0xFF, 0xFF, 0xFF));
    return false;
}

void CQuorBookListPage::DrawRow(HDC dc, const CBookItem& book, int row, const RECT& r) {
    const int h = m_nHScrollPos, top = r.top, width = r.right;
    const bool selected = IsSelected(m_selection, book.m_nIndex);
    // Selection wins over the highlight, so a selected row under the pointer keeps its own colour
    // and dark text.
    const bool highlighted = !selected && book.m_nIndex == m_nHighlightBook;
    if (selected) {
        FillSolidRect(dc, RECT{0, top, width, top + kRowHeight}, RGB(0xFF, 0xE0, 0x76));
    } else if (highlighted) {
        FillSolidRect(dc, RECT{0, top, width, top + kRowHeight}, RGB(0x7E, 0xB8, 0xE5));
    } else if (row % 2 == 1) {
        FillSolidRect(dc, RECT{1, top, width, top + kRowHeight}, RGB(0xFB, 0xFB, 0xFB));
        DrawLine(dc, 0, top, width, top, 0.5, RGB(0xE9, 0xE9, 0xE9));
        DrawLine(dc, 0, top + kRowHeight, width, top + kRowHeight, 0.5, RGB(0xE9, 0xE9, 0xE9));
    }
    const COLORREF ink = highlighted ? RGB(0xFF, 0xFF, 0xFF) : RGB(0x4A, 0x4A, 0x4A);
    const auto column = [&](int i, int inset, int textWidth) {
        // Columns shift left with the horizontal scroll: a column at 200 with a scroll of 50 and
        // an inset of 5 starts its text at 155.
        const int x = ColumnLeft(m_nColWidth, i) - h + inset;
        return RECT{x, top + 7, x + textWidth, top + 22};
    };
    DrawTextInBox(dc, book.m_strTitle, PageFont(12), TextBox{column(2, 5, m_nColWidth[2] - 5)}, ink);
    DrawTextInBox(dc, book.m_strCreator, PageFont(12), TextBox{column(3, 10, m_nColWidth[3] - 10)}, ink);
    DrawTextInBox(dc, book.m_strVolume, PageFont(12),
                  TextBox{column(4, 0, m_nColWidth[4] - 4), TextAlign::kRight}, ink);
    // Capped so that a larger count cannot run on along the column; five stars take 60 pixels. A
    // count of 0 or less draws none.
    const int stars = std::min(book.m_nStarCount, 5);
    for (int i = 0; i < stars; ++i)
        DrawSkin(dc, highlighted ? "Star_Invert" : "Star", ColumnLeft(m_nColWidth, 4) - h + 5 + 12 * i,
                 top + 8, 12, 12);
    if (!book.m_bIsNewBook) {
        // The pages are compared as text, so equal numbers written differently do not count as
        // complete. New books get no mark at all.
        const bool complete = book.m_strRecentBookPage == book.m_strTotalPage;
        const char* mark = complete ? (highlighted ? "Read_Complete_invert" : "Read_Complete") : "Read_Ing";
        DrawSkin(dc, mark, m_nColWidth[0] / 2 - h - 5, top + 9, 11, 11);
    }
    DrawSkin(dc, "ListBook", ColumnLeft(m_nColWidth, 1) + m_nColWidth[1] / 2 - h - 8, top + 6, 16, 16);
}

// Rectangles are kept for every row, for hits and the band; only the rows in sight are drawn.
void CQuorBookListPage::DrawRows(HDC dc, int cx, int cy) {
    // Rows reach the right end of the columns or of the window, whichever is further: columns of
    // 900 scrolled by 100 give 800 in a window 500 wide.
    const int width = std::max(cx, ColumnsWidth(m_nColWidth) - m_nHScrollPos);
    // Keeps one rectangle per book at the same position, which the hit tests depend on.
    m_rcRows.resize(m_arrBooks.size());
    for (size_t row = 0; row < m_arrBooks.size(); ++row) {
        m_rcRows[row] = RowRect(int(row), m_nVScrollPos, width);
        const RECT& r = m_rcRows[row];
        if (r.bottom < kHeaderHeight || r.top > cy) continue;
        DrawRow(dc, *m_arrBooks[row], int(row), r);
    }
}

void CQuorBookListPage::DrawHeader(HDC dc, int cx) {
    static constexpr const char16_t* kLabels[kColumnCount] = {u"",       u"",         u"Title",
                                                              u"Author", u"Capacity", u"Description"};
    const int h = m_nHScrollPos;
    // Backgrounds of all the cells come first. A separator is drawn at x + w, the first pixel of
    // the next cell, so a single pass would paint over it.
    for (int i = 0; i < kColumnCount; ++i) {
        const int x = ColumnLeft(m_nColWidth, i) - h, w = m_nColWidth[i];
        DrawSkin(dc, i == m_sort.column ? "ListTitleBG_Select" : "ListTitleBG_Basic", x, 0, w, kHeaderHeight);
        // The first two columns hold icons and get no arrow, though the selected background still
        // shows a sort by them.
        if (i == m_sort.column && i >= 2)
            DrawSkin(dc, m_sort.ascending ? "Sort_down" : "Sort_Up", x + w - 17, 10, 12, 12);
    }
    const int end = ColumnLeft(m_nColWidth, kColumnCount) - h;
    // Fills the header to the right of the last column when the table is narrower than the window.
    if (end < cx) DrawSkin(dc, "ListTitleBG_Basic", end, 0, cx - end, kHeaderHeight);
    for (int i = 0; i < kColumnCount; ++i) {
        const int x = ColumnLeft(m_nColWidth, i) - h, w = m_nColWidth[i];
        if (i == 1) DrawSkin(dc, "BookKind", x + w / 2 - 8, 7, 17, 16);
        // The sorted column's label ends 17 pixels early to leave room for the arrow.
        DrawTextInBox(dc, kLabels[i], PageFont(12, true),
                      TextBox{RECT{x + 5, 0, x + w - (i == m_sort.column ? 17 : 2), kHeaderHeight},
                              TextAlign::kLeft, true},
                      RGB(0x18, 0x18, 0x18));
        DrawSkin(dc, "listtitle_separate", x + w, 0, 1, kHeaderHeight - 1);
    }
}

void CQuorBookListPage::DrawScrollBars(HDC dc, int cx, int cy) {
    const Frame frame = CurrentFrame();
    if (frame.vBar)
        DrawPageScrollBar(dc, RECT{cx - kScrollBarWidth, kHeaderHeight, cx, frame.rowsBottom}, VThumb(),
                          m_nVThumbGrab >= 0);
    if (frame.hBar)
        DrawPageScrollBar(dc, RECT{0, cy - kHScrollBarHeight, cx - (frame.vBar ? kScrollBarWidth : 0), cy},
                          HThumb(), m_nHThumbGrab >= 0);
    // Frames the corner that neither bar covers.
    if (frame.vBar && frame.hBar)
        DrawRectOutline(dc, RECT{cx - kScrollBarWidth, cy - kHScrollBarHeight, cx, cy}, 1,
                        RGB(0xC5, 0xC5, 0xC5));
}

void CQuorBookListPage::DrawContents(HDC dc, int, int, int cx, int cy) {
    FillSolidRect(dc, RECT{0, 0, cx, cy}, RGB(0xFF, 0xFF, 0xFF));
    if (m_arrBooks.empty()) {
        // No rows are drawn here, so rectangles of an earlier list must not stay behind for the
        // hit tests.
        m_rcRows.clear();
        DrawTextInBox(
            dc, LoadResString(kStrNoBooks), PageFont(12, true),
            TextBox{RECT{cx / 2 - 150, cy / 2 - 50, cx / 2 + 150, cy / 2 - 30}, TextAlign::kCenter, true},
            RGB(0x18, 0x18, 0x18));
        return;
    }
    // The order matters: a row scrolled partly out of view runs under the header and the status
    // bar, which then cover it. The band goes over rows and header, and the scroll bars come last.
    DrawRows(dc, cx, cy);
    DrawHeader(dc, cx);
    if (m_bBandActive) DrawRectOutline(dc, m_rcBand, 2, RGB(0x7E, 0xB8, 0xE5));
    const Frame frame = CurrentFrame();
    DrawShelfStatusBar(dc, frame.rowsBottom, frame.rowsBottom + kStatusBarHeight, cx);
    DrawScrollBars(dc, cx, cy);
}

void CQuorBookListPage::DrawAltContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CQuorBookListPage::DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}
