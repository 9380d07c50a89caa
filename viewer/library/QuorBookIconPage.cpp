/*
 * Shows a shelf's books as a grid of covers and turns mouse, keyboard and menu input into
 * selecting, dragging, moving, deleting and opening them. LoadBookItems fills and sorts
 * m_arrBooks; painting then stores each cover's rectangle in its book, and the mouse handlers
 * hit-test against those. Two kinds of number must not be mixed: the selected, hover, highlight
 * and menu books are library indices, while the focus, anchor, range and hover cells are places in
 * m_arrBooks. Scrolling goes through ScrollTo, which keeps the position in range and repaints.
 */
#include "QuorBookIconPage.h"

#include <algorithm>

#include "App.h"
#include "AppPaths.h"
#include "Bitmap.h"
#include "BitmapFile.h"
#include "BookReading.h"
#include "BookSort.h"
#include "CMenu.h"
#include "CommandIds.h"
#include "CoverGridLayout.h"
#include "CoverThumbnail.h"
#include "Dispatcher.h"
#include "DlgDel.h"
#include "FileSize.h"
#include "FolderUtils.h"
#include "LibraryActions.h"
#include "LibrarySkin.h"
#include "MessageBox.h"
#include "Pages.h"
#include "PrivateMessages.h"
#include "QuorBookInfoDlg.h"
#include "QuorInfoPage.h"
#include "QuorMyBooksPage.h"
#include "QuorShowBookPage.h"
#include "QuorToolBarPage.h"
#include "ResourceModule.h"
#include "ShelfOperations.h"
#include "TextDraw.h"
#include "Thumbnail.h"
#include "TopLevelWindow.h"

using namespace covergrid;

namespace {

constexpr int kThumbWidth = 90;
constexpr int kThumbHeight = 120;
constexpr unsigned kStrNoBooks = 397;
constexpr unsigned kStrNotFound = 346;
constexpr unsigned kStrMainTitle = 190;
constexpr unsigned kMenuShelf = 227;
// A bookcase's command is this number plus its folder index, so 57003 stands for folder 3.
// ShowContextMenu builds the ids and OnCommand takes them apart.
constexpr unsigned kFirstBookcaseCommand = 57000;
constexpr unsigned kLastBookcaseCommand = 58000;
constexpr char16_t kMoveToBookcase[] = u"서재 이동하기";
constexpr int kWheelStep = 80;
constexpr unsigned kBandScrollTimer = 1;
constexpr unsigned kBandScrollMilliseconds = 40;

RECT Widened(const RECT& r, int by) {
    return RECT{r.left - by, r.top - by, r.right + by, r.bottom + by};
}

}  // namespace

CQuorBookIconPage::CQuorBookIconPage() = default;

CQuorBookIconPage::~CQuorBookIconPage() {
    // The timer's callback holds this page's pointer, so it is stopped before anything is torn
    // down.
    StopBandScroll();
    DeleteObject(m_hDefaultCover);
    DestroyWindow();
}

// The skin's default cover is read once: a library of hundreds of books without cover files would read it
// for each.
HBITMAP CQuorBookIconPage::DefaultCover() {
    if (!m_hDefaultCover) {
        HBITMAP source = LoadBitmapFromFile(DefaultCoverPath());
        m_hDefaultCover = CreateStretchedBitmap(source, kThumbWidth, kThumbHeight);
        DeleteObject(source);
    }
    return m_hDefaultCover;
}

BOOL CQuorBookIconPage::CreatePage(CWnd* parent, const RECT& rect) {
    return CreatePageWindow(parent, rect);
}

// Thumbnails are built once per entry; the first load of the run does not ask the engine, so that the
// library appears at once.
void CQuorBookIconPage::BuildThumbnail(CBookItem& book) {
    HBITMAP thumb = nullptr;
    if (!book.m_strCoverPath.IsEmpty()) {
        HBITMAP source = LoadBitmapFromFile(book.m_strCoverPath);
        thumb = CreateStretchedBitmap(source, kThumbWidth, kThumbHeight);
        DeleteObject(source);
    } else if (!m_bFirstLoad) {
        int size = 0;
        const auto bytes = theApp.m_EpubViewerController.GetCoverImage(book.m_strBookUUID, &size);
        // The size is signed; a negative one cast straight to size_t would become a huge length.
        HBITMAP source = bytes ? DecodeImageData(bytes.get(), size_t(std::max(size, 0))) : nullptr;
        thumb = CreateStretchedBitmap(source, kThumbWidth, kThumbHeight);
        DeleteObject(source);
        const CString path =
            CoverThumbnailPath(CAppPaths::GetInstance()->GetBookFolder(), book.m_strBookUUID);
        // The path is stored only once the folder exists and the PNG is written. Later builds for
        // this entry then take the file branch above and do not ask the engine.
        if (thumb && !path.IsEmpty() && CreateDirectoryTree(path.Left(path.ReverseFind(u'/'))) &&
            SaveBitmapPng(thumb, path))
            book.m_strCoverPath = path;
    }
    if (!thumb) {
        // The book gets a bitmap of its own, so the shared default stays with the page, which
        // frees it in the destructor. The flag set below makes DrawCover write the title across
        // the picture.
        thumb = CreateStretchedBitmap(DefaultCover(), kThumbWidth, kThumbHeight);
        book.m_bDefaultCover = 1;
    }
    if (thumb) SetCoverThumbnail(book, thumb);
}

void CQuorBookIconPage::LoadBookItems(CBookItem* folder) {
    // The selection and the cells describe the old list, so they are dropped before the new one is
    // filled.
    m_arrSelected.clear();
    m_nHoverBook = m_nHighlightBook = m_nFocusCell = m_nRangeLastCell = m_nHoverCell = -1;
    CBookItemManager* library = theApp.m_pBookItemManager;
    m_arrBooks.clear();
    if (library) {
        if (folder) m_nFolderIndex = folder->m_nIndex;
        m_arrBooks = BooksOfShelf(*library, folder ? folder->m_nIndex : -1);
    }
    for (CBookItem* book : m_arrBooks)
        if (!book->m_pData) BuildThumbnail(*book);
    ApplyCurrentSort();
    // Cleared after the loop, so the whole first load skips the engine. An entry without a cover
    // path gets the default cover during it.
    m_bFirstLoad = false;
    ScrollTo(m_nScrollPos);  // fewer covers may end above the old position
}

void CQuorBookIconPage::ApplyCurrentSort() {
    // Without the page manager the shelf is sorted by the day added. A state other than 5, 6 or 7
    // leaves the order BooksOfShelf gave.
    const int state = theApp.m_pPageManager ? theApp.m_pPageManager->MyBooksPage().m_nSortState : 6;
    if (state == 5) SortBookItems(kSortByTitle, m_bTitleAscending, m_arrBooks);
    if (state == 6) SortBookItems(kSortByAddDay, m_bDateAscending, m_arrBooks);
    if (state == 7) SortBookItems(kSortByReadPercent, m_bReadAscending, m_arrBooks);
}

int CQuorBookIconPage::PerRow() const {
    return CellsPerRow(GetClientRect().right, m_nCellWidth);
}

std::vector<RECT> CQuorBookIconPage::CoverRects() const {
    std::vector<RECT> covers;
    // These are the rectangles of the last paint, so a hit test matches what the user sees. Code
    // that scrolls and needs positions before the next paint must use CellRect, as UpdateBand
    // does.
    for (const CBookItem* book : m_arrBooks) covers.push_back(ToRect(book->m_rcLayout[0]));
    return covers;
}

int CQuorBookIconPage::CellOf(int libraryIndex) const {
    for (size_t i = 0; i < m_arrBooks.size(); ++i)
        if (m_arrBooks[i]->m_nIndex == libraryIndex) return int(i);
    return -1;
}

// Replaces the selection and stores library indices in place of cells. Cells outside the list are
// passed over, so SelectOnly(-1) leaves nothing selected.
void CQuorBookIconPage::SelectCells(const std::vector<int>& cells) {
    m_arrSelected.clear();
    for (int cell : cells)
        if (cell >= 0 && size_t(cell) < m_arrBooks.size())
            m_arrSelected.push_back(m_arrBooks[cell]->m_nIndex);
}

void CQuorBookIconPage::SelectOnly(int cell) {
    SelectCells({cell});
    m_nRangeLastCell = m_nFocusCell = m_nAnchorCell = cell;
}

// A press: Ctrl adds or removes, Shift selects the range from the last end, a plain press on a selected
// cover keeps the selection for a drag.
void CQuorBookIconPage::ClickSelect(int cell, UINT flags) {
    const int index = m_arrBooks[cell]->m_nIndex;
    const auto selected = std::find(m_arrSelected.begin(), m_arrSelected.end(), index);
    // With nothing selected, Ctrl and Shift act like a plain press, which also sets the range end
    // and the anchor for what follows.
    if (m_arrSelected.empty()) {
        SelectOnly(cell);
    } else if (flags & MK_CONTROL) {
        if (selected != m_arrSelected.end())
            m_arrSelected.erase(selected);
        else
            m_arrSelected.push_back(index);
        m_nRangeLastCell = cell;
    } else if (flags & MK_SHIFT) {
        // With the last end at cell 2, Shift and a press on cell 5 select from 2 to 5. The end
        // then moves to 5, so the next one on cell 8 selects from 5 to 8.
        SelectCells(RangeCells(m_nRangeLastCell < 0 ? cell : m_nRangeLastCell, cell));
        m_nRangeLastCell = m_nFocusCell = cell;
    } else if (selected != m_arrSelected.end()) {
        // The selection stays as it is, so several books can be dragged together. OnMouseMove
        // turns this into a drag once the pointer has moved more than 5 pixels.
        m_bDragCandidate = true;
    } else {
        SelectOnly(cell);
    }
}

void CQuorBookIconPage::OnLButtonDown(UINT flags, POINT point) {
    // The scroll bar is asked first; otherwise a press on it would count as a press beside the
    // covers and clear the selection.
    if (theApp.m_bImporting || PressScrollBar(point)) return;
    m_bButtonDown = true;
    m_bBandActive = m_bDragCandidate = false;
    m_ptPress = point;
    const int cell = HitCell(CoverRects(), point);
    if (cell >= 0)
        ClickSelect(cell, flags);
    else
        m_arrSelected.clear();
    Invalidate();
}

void CQuorBookIconPage::OnMouseMove(UINT flags, POINT point) {
    if (theApp.m_bImporting) return;
    CPages* pages = theApp.m_pPageManager;
    if (m_bDragging) {
        if (pages) pages->InfoPage().TrackBookDrag(*this, point);
        return;
    }
    // The stored grab keeps the thumb under the pointer at the point where it was taken.
    if (m_nThumbGrab >= 0 && (flags & MK_LBUTTON)) {
        const RECT client = GetClientRect();
        const int content = ContentHeight(int(m_arrBooks.size()), PerRow(), m_nCellHeight);
        ScrollTo(PositionForThumbTop(point.y - m_nThumbGrab, client.bottom - kStatusBarHeight, content));
        return;
    }
    const std::vector<RECT> covers = CoverRects();
    // The button may have been released where this page did not see it, so a move without it ends
    // the press and the band.
    if (!(flags & MK_LBUTTON)) {
        m_bButtonDown = m_bBandActive = m_bDragCandidate = false;
        m_rcBand = RECT{};
        StopBandScroll();
    } else if (m_bButtonDown && !m_bDragCandidate) {
        // Movements of up to 2 pixels still count as a click. A press on an unselected cover can
        // start a band too, since it sets no drag candidate.
        if (std::abs(point.x - m_ptPress.x) > 2 || std::abs(point.y - m_ptPress.y) > 2) m_bBandActive = true;
        if (m_bBandActive) {
            m_ptCurrent = point;
            UpdateBand();
            FollowBandCorner();
        }
    } else if (m_bButtonDown && m_bDragCandidate && pages &&
               (std::abs(point.x - m_ptPress.x) > 5 || std::abs(point.y - m_ptPress.y) > 5)) {
        // The pane takes the drag over; the press stays with this page, which hands it the pointer.
        m_bButtonDown = false;
        // Set before the message goes out, so an EndBookDrag made while it is handled is not
        // overwritten afterwards.
        m_bDragging = true;
        pages->InfoPage().SendMessage(WM_BEGIN_BOOK_DRAG);
        return;
    }
    const int cell = HitCell(covers, point);
    const int hover = cell >= 0 ? m_arrBooks[cell]->m_nIndex : -1;
    m_nHoverBook = hover;
    if (cell >= 0)
        SetToolTipText(m_arrBooks[cell]->m_strTitle);
    else
        HideToolTip();
    // Repaints only when the highlight changes or a band is being drawn. The highlight is shared
    // with the keyboard focus, so the next mouse move takes it over.
    if (hover != m_nHighlightBook || m_bBandActive) {
        m_nHoverCell = cell;
        m_nHighlightBook = hover;
        Invalidate();
    }
}

void CQuorBookIconPage::OnLButtonUp(UINT, POINT point) {
    CPages* pages = theApp.m_pPageManager;
    if (m_bDragging && pages) {
        // This branch resets nothing; the drag's flags and the selection are cleared in
        // EndBookDrag.
        pages->InfoPage().DropBooks(*this, point);
        return;
    }
    m_nThumbGrab = -1;
    m_bButtonDown = m_bBandActive = m_bDragCandidate = false;
    m_rcBand = RECT{};
    StopBandScroll();
    Invalidate();
}

// The covers are placed for the scroll position at once: the timer's steps come between paints.
void CQuorBookIconPage::UpdateBand() {
    // The band may be drawn in any direction, so its corners are put in order first.
    m_rcBand = NormaliseRect(m_ptPress, m_ptCurrent);
    std::vector<RECT> covers;
    for (size_t i = 0; i < m_arrBooks.size(); ++i)
        covers.push_back(CellRect(int(i), PerRow(), m_nCellWidth, m_nCellHeight, m_nScrollPos));
    // The selection is rebuilt at each step, so a cover the band leaves is deselected again.
    SelectCells(CellsInBand(m_rcBand, covers));
}

void CQuorBookIconPage::FollowBandCorner() {
    const RECT client = GetClientRect();
    const int content = ContentHeight(int(m_arrBooks.size()), PerRow(), m_nCellHeight);
    // A step of 0 means there is nothing to scroll for, and the timer stops. Otherwise it keeps
    // scrolling while the pointer rests, with no mouse move needed.
    const int step = BandScrollStep(m_ptCurrent.y, client.bottom - kStatusBarHeight, m_nScrollPos,
                                    MaxScroll(content, client.bottom));
    if (!m_bBandActive || step == 0) {
        StopBandScroll();
        return;
    }
    ui::SetTimer(this, kBandScrollTimer, kBandScrollMilliseconds, [this] {
        const RECT area = GetClientRect();
        const int total = ContentHeight(int(m_arrBooks.size()), PerRow(), m_nCellHeight);
        // Worked out again at each tick, because the pointer, the scroll position and the window
        // size may have changed since the timer was set.
        const int by = BandScrollStep(m_ptCurrent.y, area.bottom - kStatusBarHeight, m_nScrollPos,
                                      MaxScroll(total, area.bottom));
        if (!m_bBandActive || by == 0) {
            StopBandScroll();
            return;
        }
        // The band's start stays on the cover it was drawn from.
        m_ptPress.y -= by;
        ScrollTo(m_nScrollPos + by);
        UpdateBand();
    });
}

void CQuorBookIconPage::StopBandScroll() {
    ui::KillTimer(this, kBandScrollTimer);
}

void CQuorBookIconPage::OnLButtonDblClk(UINT, POINT point) {
    if (theApp.m_bImporting) return;
    const int cell = HitCell(CoverRects(), point);
    if (cell < 0) return;
    // OnReadNow takes its book from m_nMenuBook, so a double click passes through the same field
    // as the menu.
    m_nMenuBook = m_arrBooks[cell]->m_nIndex;
    OnReadNow();
}

// The press selects as a left press would (a selected cover keeps a multiple selection); the menu follows.
void CQuorBookIconPage::OnRButtonDown(UINT flags, POINT point) {
    m_bButtonDown = m_bBandActive = m_bDragCandidate = false;
    if (theApp.m_bImporting) return;
    const int cell = HitCell(CoverRects(), point);
    if (cell < 0) return;
    // ShowContextMenu takes its book from the hover index, which may be out of date if no mouse
    // move came before the press.
    m_nHoverBook = m_arrBooks[cell]->m_nIndex;
    m_nHoverCell = cell;
    ClickSelect(cell, flags);
    // ClickSelect may have marked a drag, and a right press must not start one.
    m_bDragCandidate = false;
    Invalidate();
    ShowContextMenu(false);
}

// The menu key acts on the book under the pointer and leaves the selection alone.
LRESULT CQuorBookIconPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_CONTEXTMENU) return CQuorBasePage::WindowProc(message, wParam, lParam);
    if (!theApp.m_bImporting) ShowContextMenu(true);
    return 0;
}

// The bookcases' submenu goes after "Delete".
void CQuorBookIconPage::ShowContextMenu(bool withBookcases) {
    CBookItemManager* library = theApp.m_pBookItemManager;
    if (m_nHoverBook < 0 || !library) return;
    // The book is fixed when the menu opens; the hover index can change before a command arrives.
    m_nMenuBook = m_nHoverBook;
    std::unique_ptr<CMenu> menu = CMenu::Load(kMenuShelf);
    CMenu* popup = menu ? menu->GetSubMenu(0) : nullptr;
    if (!popup) return;
    if (withBookcases) {
        auto bookcases = std::make_unique<CMenu>();
        // An index without a folder is left out, but the others keep their own number, so the
        // command still leads to the right folder.
        for (int k = 0; k < library->m_nFolderCount; ++k)
            if (const CBookItem* folder = library->FindFolderByIndex(k))
                bookcases->AppendMenu(kFirstBookcaseCommand + unsigned(k), folder->m_strName);
        popup->InsertSubMenu(5, kMoveToBookcase, std::move(bookcases));
    }
    popup->TrackPopupMenu(this, GetSafeHwnd());
}

CommandState CQuorBookIconPage::OnUpdateCommand(unsigned id) {
    CommandState state;
    // Both commands act on one book. An empty selection is allowed because the menu key works on
    // the book under the pointer without selecting it.
    if (id == ID_SHELF_BOOK_INFO || id == ID_SHELF_READ_NOW) state.enabled = m_arrSelected.size() < 2;
    return state;
}

void CQuorBookIconPage::OnCommand(unsigned id) {
    if (id == ID_SHELF_READ_NOW)
        OnReadNow();
    else if (id == ID_SHELF_DELETE)
        OnDeleteBook();
    else if (id == ID_SHELF_BOOK_INFO)
        OnBookInfo();
    else if (id >= kFirstBookcaseCommand && id <= kLastBookcaseCommand)
        OnMoveToBookcase(int(id - kFirstBookcaseCommand));
}

void CQuorBookIconPage::OnReadNow() {
    CPages* pages = theApp.m_pPageManager;
    CBookItemManager* library = theApp.m_pBookItemManager;
    CBookItem* book = library && m_nMenuBook >= 0 ? library->GetBookAt(m_nMenuBook) : nullptr;
    if (!pages || !book) return;
    // The page and the pane both remember the book; LibraryReferences lists both pointers so that
    // a delete can reach them.
    m_pLastOpenedBook = pages->InfoPage().m_pLastOpenedBook = book;
    ReadBookFromShelf(book);
    m_nMenuBook = -1;
}

void CQuorBookIconPage::OnMoveToBookcase(int folderIndex) {
    CBookItemManager* library = theApp.m_pBookItemManager;
    CPages* pages = theApp.m_pPageManager;
    if (!library || !pages) return;
    // The selection is turned into book pointers before the move, and the shelf the pane shows is
    // then loaded again, since the moved books may no longer belong to it.
    MoveBooksToBookcase(*library, BooksAtIndices(*library, m_arrSelected), folderIndex);
    LoadBookItems(library->FindFolderByIndex(pages->InfoPage().m_nSelectedFolder));
    m_arrSelected.clear();
    pages->InfoPage().Invalidate();
}

void CQuorBookIconPage::OnMouseWheel(UINT, short delta, POINT) {
    if (!ScrollBarShown() || delta == 0) return;
    const int step = delta < 0 ? kWheelStep : -kWheelStep;
    const int before = m_nScrollPos;
    ScrollTo(m_nScrollPos + step);
    // A band being drawn keeps its start on the same cover.
    if (m_bBandActive) m_ptPress.y -= m_nScrollPos - before;
}

void CQuorBookIconPage::OnSize(int width, int height) {
    CQuorBasePage::OnSize(width, height);
    // A new width changes the covers per row and so the content's height; the old position may lie
    // past the new end.
    ScrollTo(m_nScrollPos);
}

bool CQuorBookIconPage::ScrollBarShown() const {
    return ThumbRect().bottom > 0;
}

RECT CQuorBookIconPage::ThumbRect() const {
    const RECT client = GetClientRect();
    const int content = ContentHeight(int(m_arrBooks.size()), PerRow(), m_nCellHeight);
    // The track ends above the status bar. A bottom of 0 is the sign for no scroll bar, which the
    // callers test.
    return ScrollThumbRect(client.bottom - kStatusBarHeight, content, m_nScrollPos, client.right);
}

void CQuorBookIconPage::DrawScrollBar(HDC dc, int cx, int cy) {
    const RECT thumb = ThumbRect();
    if (thumb.bottom <= 0) return;
    DrawPageScrollBar(dc, RECT{cx - kScrollBarWidth, 0, cx, cy - kStatusBarHeight}, thumb, m_nThumbGrab >= 0);
}

bool CQuorBookIconPage::PressScrollBar(POINT point) {
    const RECT client = GetClientRect();
    const RECT thumb = ThumbRect();
    // A point to the right of the thumb's left edge counts as on the bar, whether or not it is on
    // the thumb. The status bar's band is left out.
    if (thumb.bottom <= 0 || point.x < thumb.left || point.y >= client.bottom - kStatusBarHeight)
        return false;
    if (point.y >= thumb.top && point.y < thumb.bottom)
        m_nThumbGrab = point.y - thumb.top;
    else if (point.y < thumb.top)
        ScrollPageUp();
    else
        ScrollPageDown();
    Invalidate();
    return true;
}

// Finishes what OnMouseMove began with WM_BEGIN_BOOK_DRAG. Until m_bDragging is cleared here,
// mouse moves go to the pane and not to the covers.
void CQuorBookIconPage::EndBookDrag() {
    m_bButtonDown = m_bBandActive = m_bDragCandidate = m_bDragging = false;
    StopBandScroll();
    m_rcBand = RECT{};
    m_arrSelected.clear();
    Invalidate();
}

void CQuorBookIconPage::ScrollTo(int position) {
    const RECT client = GetClientRect();
    const int content = ContentHeight(int(m_arrBooks.size()), PerRow(), m_nCellHeight);
    // MaxScroll takes the full client height, whereas the scroll bar functions take the height
    // above the status bar. Calling ScrollTo with the current position just brings it back into
    // range.
    m_nScrollPos = std::clamp(position, 0, MaxScroll(content, client.bottom));
    Invalidate();
}

void CQuorBookIconPage::ScrollFocusIntoView() {
    if (m_nFocusCell < 0 || size_t(m_nFocusCell) >= m_arrBooks.size()) return;
    const RECT client = GetClientRect();
    // Computed for the current scroll position, since the painted rectangles may be older.
    const RECT cell = CellRect(m_nFocusCell, PerRow(), m_nCellWidth, m_nCellHeight, m_nScrollPos);
    const int visible = client.bottom - kStatusBarHeight;
    // The 80 pixels leave room for the title and author below the cover. With 500 visible and a
    // cover ending at 470, the page scrolls down by 50; a cover top at -30 scrolls it up by 40.
    if (cell.bottom + 80 > visible)
        ScrollTo(m_nScrollPos + cell.bottom + 80 - visible);
    else if (cell.top - 10 < 0)
        ScrollTo(m_nScrollPos + cell.top - 10);
}

// A negative target means there is nowhere to go and changes nothing. Otherwise the target becomes
// the whole selection and also the anchor, so a following extension starts from it.
void CQuorBookIconPage::MoveSelection(int target) {
    if (target < 0) return;
    m_nHighlightBook = -1;
    m_nHoverCell = target;
    SelectOnly(target);
    ScrollFocusIntoView();
    Invalidate();
}

// Moves the focus frame without touching the selection; AddFocusedToSelection can then add the
// framed book. The target must be a cell of m_arrBooks, as it is not checked against the list's
// end.
void CQuorBookIconPage::MoveFocus(int target, bool ensureVisible) {
    if (target < 0) return;
    m_nFocusCell = m_nRangeLastCell = target;
    m_nHighlightBook = m_arrBooks[target]->m_nIndex;
    if (ensureVisible) ScrollFocusIntoView();
    Invalidate();
}

void CQuorBookIconPage::ExtendTo(int target, bool anchorFromEnd) {
    if (target < 0) return;
    // An existing anchor stays put while the other end moves: with the anchor at 4, a target of 7
    // selects 4 to 7, and a target of 6 after it shrinks that to 4 to 6. Without one, left and
    // right start at the target, up and down at the first cover.
    if (m_nAnchorCell < 0) m_nAnchorCell = anchorFromEnd ? target : 0;
    m_nRangeLastCell = m_nFocusCell = target;
    SelectCells(RangeCells(m_nAnchorCell, target));
    ScrollFocusIntoView();
    Invalidate();
}

void CQuorBookIconPage::SelectLeft() {
    MoveSelection(SelectTarget(Arrow::Left, m_nFocusCell, PerRow(), int(m_arrBooks.size())));
}
void CQuorBookIconPage::SelectRight() {
    MoveSelection(SelectTarget(Arrow::Right, m_nFocusCell, PerRow(), int(m_arrBooks.size())));
}
void CQuorBookIconPage::SelectUp() {
    MoveSelection(SelectTarget(Arrow::Up, m_nFocusCell, PerRow(), int(m_arrBooks.size())));
}
void CQuorBookIconPage::SelectDown() {
    MoveSelection(SelectTarget(Arrow::Down, m_nFocusCell, PerRow(), int(m_arrBooks.size())));
}
void CQuorBookIconPage::MoveFocusLeft() {
    MoveFocus(FocusTarget(Arrow::Left, m_nFocusCell, PerRow(), int(m_arrBooks.size())), false);
}
void CQuorBookIconPage::MoveFocusRight() {
    MoveFocus(FocusTarget(Arrow::Right, m_nFocusCell, PerRow(), int(m_arrBooks.size())), true);
}
void CQuorBookIconPage::MoveFocusUp() {
    MoveFocus(FocusTarget(Arrow::Up, m_nFocusCell, PerRow(), int(m_arrBooks.size())), true);
}
void CQuorBookIconPage::MoveFocusDown() {
    MoveFocus(FocusTarget(Arrow::Down, m_nFocusCell, PerRow(), int(m_arrBooks.size())), true);
}
void CQuorBookIconPage::ExtendSelectionLeft() {
    // The extending keys go on from the range's last end and not from the focus, so they continue
    // a range made by a Ctrl or Shift press.
    ExtendTo(ExtendTarget(Arrow::Left, m_nRangeLastCell, PerRow(), int(m_arrBooks.size())), true);
}
void CQuorBookIconPage::ExtendSelectionRight() {
    ExtendTo(ExtendTarget(Arrow::Right, m_nRangeLastCell, PerRow(), int(m_arrBooks.size())), true);
}
void CQuorBookIconPage::ExtendSelectionUp() {
    ExtendTo(ExtendTarget(Arrow::Up, m_nRangeLastCell, PerRow(), int(m_arrBooks.size())), false);
}
void CQuorBookIconPage::ExtendSelectionDown() {
    ExtendTo(ExtendTarget(Arrow::Down, m_nRangeLastCell, PerRow(), int(m_arrBooks.size())), false);
}

void CQuorBookIconPage::AddFocusedToSelection() {
    // The highlight is already a library index, so it goes in without conversion, and not a second
    // time if it is there.
    if (m_nHighlightBook >= 0 &&
        std::find(m_arrSelected.begin(), m_arrSelected.end(), m_nHighlightBook) == m_arrSelected.end())
        m_arrSelected.push_back(m_nHighlightBook);
    Invalidate();
}

void CQuorBookIconPage::ScrollPageUp() {
    ScrollTo(m_nScrollPos - (GetClientRect().bottom - kStatusBarHeight));
}

void CQuorBookIconPage::ScrollPageDown() {
    ScrollTo(m_nScrollPos + (GetClientRect().bottom - kStatusBarHeight));
}

void CQuorBookIconPage::OnDeleteBook() {
    CBookItemManager* library = theApp.m_pBookItemManager;
    CPages* pages = theApp.m_pPageManager;
    if (!library || !pages || m_arrSelected.empty()) return;
    // False covers a refusal as well as indices that match no book; the selection is kept in both
    // cases.
    if (!DeleteSelectedBooks(m_arrSelected)) {
        Invalidate();
        return;
    }
    m_arrSelected.clear();
    LoadBookItems(m_nFolderIndex >= 0 ? library->FindFolderByIndex(m_nFolderIndex) : nullptr);
    pages->InfoPage().Invalidate();
}

void CQuorBookIconPage::OnBookInfo() {
    if (m_nMenuBook >= 0)
        CQuorBookInfoDlg::Run(TopLevelWindowOf(*this), m_nMenuBook, CQuorBookInfoDlg::kSummaryTab);
    m_nMenuBook = -1;
}

// Ctrl+I. The dialog took the Ctrl key's release.
void CQuorBookIconPage::ShowBookInfo() {
    if (m_arrSelected.size() != 1) return;
    // The dialog works on a library index, not on a cell, so the selected number is passed as it
    // is.
    if (CQuorBookInfoDlg::Run(TopLevelWindowOf(*this), m_arrSelected.front(), CQuorBookInfoDlg::kSummaryTab))
        m_bCtrlDown = 0;
}

void CQuorBookIconPage::CutBooks() {
    if (m_arrSelected.empty() || !theApp.m_pBookItemManager) return;
    // Nothing moves until PasteBooks. Book pointers are kept because the selection is cleared
    // whenever a shelf is loaded, and LibraryReferences lists this array so that a delete can
    // reach it.
    m_arrCutBooks = BooksAtIndices(*theApp.m_pBookItemManager, m_arrSelected);
}

void CQuorBookIconPage::PasteBooks() {
    CBookItemManager* library = theApp.m_pBookItemManager;
    CPages* pages = theApp.m_pPageManager;
    if (!library || !pages || m_arrCutBooks.empty()) return;
    const int target = pages->InfoPage().m_nSelectedFolder;
    // When the move reports false, the cut books are kept and can be pasted elsewhere.
    if (!MoveBooksToBookcase(*library, m_arrCutBooks, target)) return;
    m_arrSelected.clear();
    m_arrCutBooks.clear();
    pages->MyBooksPage().ReloadBookPages(0, 2, library->FindFolderByIndex(target));
    pages->InfoPage().Invalidate();
}

void CQuorBookIconPage::SearchBooks(const CString& text) {
    CPages* pages = theApp.m_pPageManager;
    CBookItemManager* library = theApp.m_pBookItemManager;
    if (!pages || !library) return;
    const CQuorInfoPage& pane = pages->InfoPage();
    // The shelf is loaded again before filtering, so a second search is not limited to the hits of
    // the first.
    if (pane.m_nFocusedRow != 7)
        pages->MyBooksPage().ReloadBookPages(0, 2, library->FindFolderByIndex(pane.m_nSelectedFolder));
    else
        pages->MyBooksPage().ReloadBookPages(0, 1, nullptr);
    const std::vector<CBookItem*> kept = FilterByTitle(m_arrBooks, text);
    // Without a match the message appears and the list stays unfiltered.
    if (kept.empty())
        MessageBox(nullptr, LoadResString(kStrNotFound), LoadResString(kStrMainTitle));
    else
        m_arrBooks = kept;
    ScrollTo(m_nScrollPos);
}

// Enter: the one selected book opens in the reading screen that fits its layout.
void CQuorBookIconPage::ReadSelectedBook() {
    CPages* pages = theApp.m_pPageManager;
    CBookItemManager* library = theApp.m_pBookItemManager;
    if (!pages || !library || m_arrSelected.size() != 1) return;
    CBookItem* book = library->GetBookAt(m_arrSelected.front());
    if (!book) return;
    OpenBookForReading(book);
    m_nMenuBook = -1;
}

bool CQuorBookIconPage::OnPaint(HDC dc) {
    PaintBuffered(dc, RGB(0xFF, 0xFF, 0xFF));
    return false;
}

void CQuorBookIconPage::DrawCover(HDC dc, const CBookItem& book, const RECT& cell) {
    const int x = cell.left, y = cell.top, w = m_nCellWidth, h = m_nCellHeight;
    if (HBITMAP thumb = CoverThumbnailOf(book))
        StretchBitmap(dc, thumb, cell);
    else
        DrawSkin(dc, "cover_epub", x, y, w, h);
    if (CoverThumbnailOf(book) && book.m_bDefaultCover)
        DrawTextInBox(dc, book.m_strTitle, PageFont(12, true),
                      TextBox{RECT{x, y - 30, x + w, y - 30 + h}, TextAlign::kCenter, true},
                      RGB(0xFF, 0xFF, 0xFF));
    // Drawn after the picture and before the tags, so the frame lies over the cover's edge and the
    // tags over the frame.
    DrawSkin(dc, "bookbg", x - 3, y - 3, w + 7, h + 7);
    // A book read to the end has no tag. Below 100 percent a new book gets the large tag and any
    // other the small one, both against the right edge.
    if (book.m_nPagePercent < 100) {
        if (book.m_bIsNewBook)
            DrawSkin(dc, "tag_new", x + w - 43, y, 44, 44);
        else
            DrawSkin(dc, "tag_read", x + w - 21, y, 21, 21);
    }
    DrawTextInBox(dc, book.m_strTitle, PageFont(12, true),
                  TextBox{RECT{x - 7, y + h + 10, x + w + 8, y + h + 25}, TextAlign::kCenter, true},
                  RGB(0x4A, 0x4A, 0x4A));
    DrawTextInBox(dc, book.m_strCreator, PageFont(12),
                  TextBox{RECT{x, y + h + 30, x + w, y + h + 45}, TextAlign::kCenter, true},
                  RGB(0x9C, 0x9C, 0x9C));
}

void CQuorBookIconPage::DrawContents(HDC dc, int, int, int cx, int cy) {
    m_nClientHeight = cy;
    FillSolidRect(dc, RECT{0, 0, cx, cy}, RGB(0xFF, 0xFF, 0xFF));
    if (m_arrBooks.empty()) {
        DrawTextInBox(
            dc, LoadResString(kStrNoBooks), PageFont(12, true),
            TextBox{RECT{cx / 2 - 150, cy / 2 - 50, cx / 2 + 150, cy / 2 - 30}, TextAlign::kCenter, true},
            RGB(0x18, 0x18, 0x18));
        return;
    }
    const int perRow = CellsPerRow(cx, m_nCellWidth);
    // A page too narrow for one cover stops here; the row arithmetic below would divide by zero.
    if (perRow == 0) return;
    for (size_t i = 0; i < m_arrBooks.size(); ++i) {
        const RECT cell = CellRect(int(i), perRow, m_nCellWidth, m_nCellHeight, m_nScrollPos);
        // True for the first cover of every second row, which draws the lines above and below that
        // row. With 5 in a row these are covers 5, 15 and 25.
        if (i % perRow == 0 && (i / perRow) % 2 == 1) {
            DrawLine(dc, 0, cell.top - 30, cx, cell.top - 30, 0.5, RGB(0xD7, 0xD7, 0xD7));
            DrawLine(dc, 0, cell.top + m_nCellHeight + 73, cx, cell.top + m_nCellHeight + 73, 0.5,
                     RGB(0xD7, 0xD7, 0xD7));
        }
        m_arrBooks[i]->m_rcLayout[0] = ToCRect(cell);
        // Covers off screen keep their rectangles for hit tests but cost no drawing.
        if (cell.bottom + 60 < 0 || cell.top - 30 > cy) continue;
        DrawCover(dc, *m_arrBooks[i], cell);
    }
    CBookItemManager* library = theApp.m_pBookItemManager;
    if (const CBookItem* focused = library ? library->GetBookAt(m_nHighlightBook) : nullptr) {
        // Widening by 3 puts the frame where DrawCover placed the plain one. The frames come after
        // all the covers, so no cover is painted over them.
        const RECT r = Widened(ToRect(focused->m_rcLayout[0]), 3);
        DrawSkin(dc, "bookbg_focused", r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    for (int index : m_arrSelected)
        if (const CBookItem* selected = library ? library->GetBookAt(index) : nullptr) {
            const RECT r = Widened(ToRect(selected->m_rcLayout[0]), 3);
            DrawSkin(dc, "bookbg_selected", r.left, r.top, r.right - r.left, r.bottom - r.top);
        }
    if (m_bBandActive) DrawRectOutline(dc, m_rcBand, 2, RGB(0x7E, 0xB8, 0xE5));
    DrawScrollBar(dc, cx, cy);
    // Painted last, so it lies over covers that reach down into its band.
    DrawShelfStatusBar(dc, cy - kStatusBarHeight, cy, cx);
}

void CQuorBookIconPage::DrawAltContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CQuorBookIconPage::DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}
