/*
 * Computes where everything in the detail list lies, from the column widths, client size and
 * scroll positions passed in. Header hits come back as state numbers, which the column lookups
 * turn back into indexes. Apart from resizing a column, the functions change nothing they are
 * given.
 */
#include "BookListLayout.h"

#include <algorithm>

namespace booklist {

namespace {
// Indexed by column. The numbers skip 8 and 15 and differ across both tables, so a state leads
// back to one column at most; a state cannot be turned into a column by subtraction.
constexpr int kCellStates[kColumnCount] = {4, 5, 6, 7, 9, 10};
constexpr int kGripStates[kColumnCount] = {11, 12, 13, 14, 16, 17};

bool Inside(int value, int from, int to) {
    return value >= from && value < to;
}
}  // namespace

int ColumnLeft(const Widths& widths, int column) {
    int x = 0;
    for (int i = 0; i < column && i < kColumnCount; ++i) x += widths[i];
    return x;
}

int ColumnsWidth(const Widths& widths) {
    return ColumnLeft(widths, kColumnCount) + 2;
}

RECT GripRect(const Widths& widths, int column) {
    // The grip straddles the border: with a first column 30 wide it covers x 28 to 31, two pixels
    // on each side. The last grip's outer half is the 2 that ColumnsWidth adds.
    const int x = ColumnLeft(widths, column) + widths[column] - 2;
    return RECT{x, 0, x + kGripWidth, kHeaderHeight};
}

int HeaderHit(const Widths& widths, int hScroll, POINT point) {
    if (!Inside(point.y, 0, kHeaderHeight)) return kHitNothing;
    // Grips overlap the cells beside them, so they must be tried first; otherwise the cells would
    // claim their pixels and no inner border could be caught.
    for (int i = 0; i < kColumnCount; ++i) {
        const RECT grip = GripRect(widths, i);
        if (Inside(point.x, grip.left - hScroll, grip.right - hScroll)) return kGripStates[i];
    }
    for (int i = 0; i < kColumnCount; ++i) {
        const int left = ColumnLeft(widths, i) - hScroll;
        if (Inside(point.x, left, left + widths[i])) return kCellStates[i];
    }
    return kHitNothing;
}

int CellColumn(int hitState) {
    for (int i = 0; i < kColumnCount; ++i)
        if (kCellStates[i] == hitState) return i;
    return -1;
}

int GripColumn(int hitState) {
    for (int i = 0; i < kColumnCount; ++i)
        if (kGripStates[i] == hitState) return i;
    return -1;
}

void ResizeColumn(Widths& widths, int column, int dx) {
    if (column < 0 || column >= kColumnCount) return;
    widths[column] = std::max(widths[column] + dx, kNarrowestWidths[column]);
}

SortOrder ClickSort(SortOrder current, int column) {
    return SortOrder{column, column == current.column ? !current.ascending : true};
}

// The horizontal bar takes a band under the status bar; each bar narrows what the other measures against.
Frame FrameFor(int cx, int cy, int rows, const Widths& widths) {
    Frame frame;
    const int columns = ColumnsWidth(widths);
    const int content = kRowHeight * rows + 1;
    frame.hBar = columns > cx;
    // One bar can bring in the other, hence two passes. With columns 682 wide, a client of 690 by
    // 340 and 10 rows, the content of 291 exceeds the 278 available, so the vertical bar appears;
    // it leaves 674 of width, and the horizontal bar follows.
    for (int pass = 0; pass < 2; ++pass) {
        frame.rowsBottom = cy - kStatusBarHeight - (frame.hBar ? kHScrollBarHeight : 0);
        frame.vBar = rows > 0 && content > frame.rowsBottom - kHeaderHeight;
        frame.hBar = columns > cx - (frame.vBar ? kScrollBarWidth : 0);
    }
    // The last pass may have changed hBar after the rows area was measured, so the bottom is taken
    // again before the ranges.
    frame.rowsBottom = cy - kStatusBarHeight - (frame.hBar ? kHScrollBarHeight : 0);
    frame.maxV = std::max(0, content - (frame.rowsBottom - kHeaderHeight));
    frame.maxH = std::max(0, columns - (cx - (frame.vBar ? kScrollBarWidth : 0)));
    return frame;
}

RECT RowRect(int row, int vScroll, int width) {
    const int top = kHeaderHeight - vScroll + kRowHeight * row;
    return RECT{0, top, width, top + kRowHeight + 1};
}

int RowAt(const std::vector<RECT>& rows, POINT point) {
    if (point.y < kHeaderHeight) return -1;
    // Neighbours share a pixel line, and the upper row wins it.
    for (size_t i = 0; i < rows.size(); ++i) {
        const RECT& r = rows[i];
        if (Inside(point.x, r.left, r.right) &&
            Inside(point.y, std::max<int>(r.top, kHeaderHeight), r.bottom))
            return int(i);
    }
    return -1;
}

int ScrollToShow(int row, int vScroll, int rowsBottom) {
    const RECT r = RowRect(row, vScroll, 0);
    if (r.top < kHeaderHeight) return vScroll - (kHeaderHeight - r.top);
    // Measured without the row's shared last pixel. A row with its top at 320 and a rowsBottom of
    // 300 scrolls on by 49.
    if (r.top + kRowHeight > rowsBottom) return vScroll + (r.top + kRowHeight - rowsBottom);
    return vScroll;
}

}  // namespace booklist
