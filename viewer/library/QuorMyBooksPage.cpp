/*
 * Shows a heading above two overlapping book views, the cover grid and the detail list, with just
 * one of them visible at a time. ReloadBookPages fills the views for a bookcase or the whole
 * library and then has the owner view lay the pages out. Sort and zoom settings are kept here and
 * pushed into the cover grid before it redraws. DrawContents records where it drew the sort
 * labels, and OnLButtonDown tests clicks against those rectangles, so painting and hit testing
 * have to stay in step.
 */
#include "QuorMyBooksPage.h"

#include <algorithm>

#include "App.h"
#include "BackBuffer.h"
#include "BookSort.h"
#include "CoverGridLayout.h"
#include "LibrarySkin.h"
#include "PrivateMessages.h"
#include "ResourceModule.h"
#include "TextDraw.h"

namespace {
// DrawContents places its text, labels and lower line with literal coordinates that suit a height
// of 40, so a new height has to be carried there too.
constexpr int kHeaderHeight = 40;
// Same order as the sort states 5, 6 and 7: title, registration date, read count.
constexpr unsigned kStrSortLabels[3] = {187, 188, 189};

}  // namespace

CQuorMyBooksPage::CQuorMyBooksPage() = default;

// The window goes while the two book views still exist, since members are destroyed after this
// body has run.
CQuorMyBooksPage::~CQuorMyBooksPage() {
    DestroyWindow();
}

BOOL CQuorMyBooksPage::CreatePage(CWnd* parent, const RECT& rect) {
    if (!CreatePageWindow(parent, rect)) return 0;
    // Child coordinates start at the page's own corner, so only the width and height of the given
    // rectangle are kept.
    const RECT inside{0, 0, rect.right - rect.left, rect.bottom - rect.top};
    if (!m_BookIconPage.CreatePage(this, inside) || !m_BookListPage.CreatePage(this, inside)) return 0;
    // The book views report to the view, like every page.
    m_BookIconPage.m_pOwnerView = parent;
    m_BookListPage.m_pOwnerView = parent;
    SetViewMode(m_bThumbnails);
    return 1;
}

// By the size the page was placed at: while the book views are larger than a page that shrinks, they
// would keep it at their size.
void CQuorMyBooksPage::RecalcLayout() {
    const RECT client = GetPlacedClientRect();
    // A page 30 high would give the views a height of -10; it is held at 0.
    const int height = std::max(0, int(client.bottom) - kHeaderHeight);
    m_BookIconPage.MoveWindow(0, kHeaderHeight, client.right, height);
    m_BookListPage.MoveWindow(0, kHeaderHeight, client.right, height);
}

void CQuorMyBooksPage::OnSize(int width, int height) {
    CQuorBasePage::OnSize(width, height);
    RecalcLayout();
}

void CQuorMyBooksPage::SetViewMode(BOOL thumbnails) {
    m_bThumbnails = thumbnails ? 1 : 0;
    // Keys pressed in one view go on to the other when the switch hides it (hiding drops the focus).
    const CWnd* focus = CWnd::GetFocus();
    // The focus was read before this line because hiding a window can take the focus away.
    m_BookIconPage.ShowWindow(m_bThumbnails ? SW_SHOW : SW_HIDE);
    m_BookListPage.ShowWindow(m_bThumbnails ? SW_HIDE : SW_SHOW);
    if (focus == &m_BookIconPage || focus == &m_BookListPage) {
        if (m_bThumbnails)
            m_BookIconPage.SetFocus();
        else
            m_BookListPage.SetFocus();
    }
    RecalcLayout();
}

// The whole library forgets the bookcase shown before: the grid's own reloads (after a delete or a move)
// read it.
void CQuorMyBooksPage::ReloadBookPages(int, int which, CBookItem* folder) {
    if (which == 0 || which == 2) m_BookListPage.LoadBookItems(folder);
    if (which == 1 || which == 2) {
        m_BookIconPage.LoadBookItems(folder);
        if (!folder) m_BookIconPage.m_nFolderIndex = -1;
    }
    m_bWholeLibrary = folder ? 0 : 1;
    // SendMessage returns only after the owner has handled the message, so the repaint below is
    // requested after the new layout.
    if (m_pOwnerView) m_pOwnerView->SendMessage(WM_RELAYOUT_PAGES, 1);
    // The layout puts the page back in place; its heading is drawn again with it.
    Invalidate();
}

// A second press on the current sort turns its direction; another sort keeps the direction it had.
void CQuorMyBooksPage::Sort(int state, int& ascending) {
    // The reference is one of the three direction members, so the turn is stored before the copies
    // below are made. From state 6 with dates ascending, SortByRegistrationDate makes dates
    // descending; SortByTitle then changes the state to 5 and leaves both directions alone.
    if (m_nSortState == state) ascending = ascending ? 0 : 1;
    m_nSortState = state;
    // The grid has its own copies of the directions, and they must be current before
    // ApplyCurrentSort runs.
    m_BookIconPage.m_bTitleAscending = m_bTitleAscending;
    m_BookIconPage.m_bDateAscending = m_bDateAscending;
    m_BookIconPage.m_bReadAscending = m_bReadAscending;
    m_BookIconPage.ApplyCurrentSort();
    m_BookIconPage.Invalidate();
    Invalidate();
}

void CQuorMyBooksPage::SortByTitle() {
    Sort(5, m_bTitleAscending);
}

void CQuorMyBooksPage::SortByRegistrationDate() {
    Sort(6, m_bDateAscending);
}

void CQuorMyBooksPage::SortByReadCount() {
    Sort(7, m_bReadAscending);
}

void CQuorMyBooksPage::ZoomInThumbnails() {
    m_nThumbPos = covergrid::StepZoom(m_nThumbPos, m_nThumbTrackLeft, +1);
    ApplyZoom();
}

void CQuorMyBooksPage::ZoomOutThumbnails() {
    m_nThumbPos = covergrid::StepZoom(m_nThumbPos, m_nThumbTrackLeft, -1);
    ApplyZoom();
}

// Turns the thumb's position into a zoom level and that into a cell size. The list has no part in
// the zoom.
void CQuorMyBooksPage::ApplyZoom() {
    const SIZE cell = covergrid::CellSizeForLevel(covergrid::ZoomLevel(m_nThumbPos, m_nThumbTrackLeft));
    m_BookIconPage.m_nCellWidth = cell.cx;
    m_BookIconPage.m_nCellHeight = cell.cy;
    m_BookIconPage.Invalidate();
    Invalidate();
}

// A stored value outside the zoom's bounds is held to them.
void CQuorMyBooksPage::ApplyThumbnailZoom(int thumbX) {
    m_nStoredThumbX = thumbX;
    // The thumb lands on a whole step: level 3 puts it three steps right of the track's start,
    // whatever offset led to that level. m_nStoredThumbX keeps the value as it was passed.
    m_nThumbPos = m_nThumbTrackLeft +
                  covergrid::ZoomLevel(m_nThumbTrackLeft + thumbX, m_nThumbTrackLeft) * covergrid::kZoomStep;
    ApplyZoom();
}

// The result refers to the view's own vector, so it changes with the selection; copy it before
// doing anything that alters or reloads that view.
const std::vector<int>& CQuorMyBooksPage::DraggedSelection() const {
    return m_bThumbnails ? m_BookIconPage.m_arrSelected : m_BookListPage.m_arrSelected;
}

void CQuorMyBooksPage::EndBookDrag() {
    m_BookIconPage.EndBookDrag();
    m_BookListPage.EndBookDrag();
    Invalidate();
}

void CQuorMyBooksPage::OnLButtonDown(UINT, POINT point) {
    // The label rectangles keep their last painted values after a switch to the list, where no
    // labels are drawn, so clicks there must not reach them.
    if (!m_bThumbnails) return;
    if (covergrid::PtInRect(m_rcSortLabel[0], point))
        SortByTitle();
    else if (covergrid::PtInRect(m_rcSortLabel[1], point))
        SortByRegistrationDate();
    else if (covergrid::PtInRect(m_rcSortLabel[2], point))
        SortByReadCount();
}

LRESULT CQuorMyBooksPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOW_READING_PAGES) return m_pOwnerView ? m_pOwnerView->SendMessage(message) : 0;
    return CQuorBasePage::WindowProc(message, wParam, lParam);
}

bool CQuorMyBooksPage::OnPaint(HDC dc) {
    PaintBuffered(dc, RGB(0xF7, 0xF7, 0xF7));
    return false;
}

void CQuorMyBooksPage::DrawContents(HDC dc, int, int, int cx, int) {
    FillVerticalGradient(dc, RECT{0, 1, cx, 1 + kHeaderHeight + 1}, RGB(0xE0, 0xE0, 0xE0),
                         RGB(0xFF, 0xFF, 0xFF));
    DrawLine(dc, 0, 0.5, cx, 0.5, 1, RGB(0x8C, 0x96, 0x9C));
    DrawLine(dc, 0, 39.5, cx, 39.5, 1, RGB(0xBE, 0xBE, 0xBE));
    DrawTextInBox(dc, m_strText1, PageFont(14), TextBox{RECT{20, 3, cx, 40}, TextAlign::kLeft, true},
                  RGB(0x18, 0x18, 0x18));
    // The second crumb ends at cx / 2 - 170, exactly where the first sort label begins.
    if (!m_strText2.IsEmpty())
        DrawTextInBox(dc, u"> " + m_strText2, PageFont(12),
                      TextBox{RECT{90, 16, cx / 2 - 170, 31}, TextAlign::kLeft, true}, RGB(0x18, 0x18, 0x18));
    if (!m_strText3.IsEmpty()) {
        // The third crumb follows the first two at twice their measured widths.
        double width = 0, height = 0;
        MeasureTextExtent(m_strText1, PageFont(14), &width, &height);
        // Widths of 30 and 45 put the third crumb at 60 + 90 = 150; without a second crumb it
        // starts at 60. Fractions of a measured width are dropped before doubling.
        int x = 2 * int(width);
        if (!m_strText2.IsEmpty()) {
            MeasureTextExtent(u"> " + m_strText2, PageFont(12), &width, &height);
            x += 2 * int(width);
        }
        DrawTextInBox(dc, u"> " + m_strText3, PageFont(12),
                      TextBox{RECT{x, 0, x + cx / 2, 40}, TextAlign::kLeft, true}, RGB(0x18, 0x18, 0x18));
    }
    if (!m_bThumbnails) return;
    static constexpr std::string_view kDown[3] = {"ToggleBtn_left_Down", "ToggleBtn_Center_Down",
                                                  "ToggleBtn_Right_Down"};
    static constexpr std::string_view kUp[3] = {"ToggleBtn_left_Up", "ToggleBtn_Center_Up",
                                                "ToggleBtn_Right_Up"};
    const int ascending[3] = {m_bTitleAscending, m_bDateAscending, m_bReadAscending};
    for (int i = 0; i < 3; ++i) {
        // Three touching labels of 140 each: in a page 1000 wide they start at 330, 470 and 610,
        // and the last ends at 750. Storing each rectangle here is what makes the label clickable.
        const int x = cx / 2 - 170 + 140 * i;
        m_rcSortLabel[i] = RECT{x, 7, x + 140, 33};
        DrawSkin(dc, m_nSortState == 5 + i ? kDown[i] : kUp[i], m_rcSortLabel[i]);
        DrawTextInBox(dc, LoadResString(kStrSortLabels[i]), PageFont(12),
                      TextBox{m_rcSortLabel[i], TextAlign::kCenter, true}, RGB(0x18, 0x18, 0x18));
        // The arrow sits 3 short of the label's right edge and shows that sort's own direction,
        // even when another sort is current.
        DrawSkin(dc, ascending[i] ? "Sort_Up" : "Sort_down", RECT{x + 127, 16, x + 137, 26});
    }
}

void CQuorMyBooksPage::DrawAltContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CQuorMyBooksPage::DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}
