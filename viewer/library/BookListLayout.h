// The detail list's geometry without a window: the six columns and their widths, the header's hit regions,
// the rows' rectangles, the rows area and the scroll ranges, and the sort a header click asks for.
#pragma once

#include <array>
#include <vector>

#include "WinTypes.h"

namespace booklist {

constexpr int kColumnCount = 6;
constexpr int kHeaderHeight = 30;
constexpr int kRowHeight = 29;
constexpr int kGripWidth = 4;
constexpr int kStatusBarHeight = 32;
constexpr int kScrollBarWidth = 16;
constexpr int kHScrollBarHeight = 17;

using Widths = std::array<int, kColumnCount>;
inline constexpr Widths kInitialWidths = {30, 30, 280, 120, 70, 150};
// A dragged border stops here: a narrower title or author column would show nothing but the ellipsis.
inline constexpr Widths kNarrowestWidths = {30, 30, 120, 80, 55, 150};
// The sort key of each column (BookSort's keys; 2 and 7 have no comparison and leave the order).
inline constexpr std::array<int, kColumnCount> kColumnSortKeys = {0, 2, 3, 4, 6, 7};

// What the pointer is over.
enum HitState {
    kHitNothing = 0,
    kHitRow = 3,
    kHitFirstCell = 4,   // cells: 4, 5, 6, 7 for columns 0-3, 9 and 10 for columns 4 and 5
    kHitFirstGrip = 11,  // grips: 11-14 for columns 0-3, 16 and 17 for columns 4 and 5
};

// The left edge of a column, the header's scroll not applied.
int ColumnLeft(const Widths& widths, int column);
// The columns' whole width: the widths and the last grip's overhang.
int ColumnsWidth(const Widths& widths);
// The border grip of a column, the header's scroll not applied.
RECT GripRect(const Widths& widths, int column);
// The header region at the point (grips before cells); kHitNothing outside the header band.
int HeaderHit(const Widths& widths, int hScroll, POINT point);
// The column of a cell state or of a grip state; -1 for other states.
int CellColumn(int hitState);
int GripColumn(int hitState);
// A border dragged by dx: the column's width, never below its narrowest.
void ResizeColumn(Widths& widths, int column, int dx);

// A click on a column's header: the same column turns its direction, another starts ascending.
struct SortOrder {
    int column = 2;
    bool ascending = true;
};
SortOrder ClickSort(SortOrder current, int column);

// The rows' area and scroll ranges for a client of cx by cy with n rows.
struct Frame {
    bool vBar = false;
    bool hBar = false;
    int rowsBottom = 0;  // the status bar's top
    int maxV = 0;
    int maxH = 0;
};
Frame FrameFor(int cx, int cy, int rows, const Widths& widths);
// A row's rectangle: 30 high, so that neighbours share one pixel.
RECT RowRect(int row, int vScroll, int width);
// The first row whose rectangle, its top held below the header, holds the point; -1 for none.
int RowAt(const std::vector<RECT>& rows, POINT point);
// The vertical position that shows the row whole between the header and the status bar.
int ScrollToShow(int row, int vScroll, int rowsBottom);

}  // namespace booklist
