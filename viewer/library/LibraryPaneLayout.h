// The library pane's geometry without a window: where the "My Library" row and the bookcase rows lie at a
// scroll position, which row a point hits, how far the bookcase list scrolls and where its scroll bar's
// thumb is.
#pragma once

#include <vector>

#include "WinTypes.h"

namespace librarypane {

constexpr int kRowHeight = 24;
constexpr int kTabHeight = 21;  // the tab at the top left; the scroll bar starts below it
constexpr int kBottomBarHeight = 32;
constexpr int kEdgeWidth = 8;  // the handle strip at the right edge
constexpr int kScrollBarWidth = 16;
constexpr int kWheelStep = 80;
constexpr int kFirstTop = 29;          // the current book's header row, at scroll position 0
constexpr int kCurrentBookOpen = 153;  // the current book's section with its cover and texts
constexpr int kRowHitExtension = 80;   // a row answers the pointer this far right of its stored rectangle

// What the scroll bar is given: range 0 .. maximum and a page of the pane's height.
struct ScrollRange {
    int maximum = 0;
    int page = 0;
};
// The bookcase list's range: 24 per bookcase and 32, with 124 more while the current book is open; 32
// more past the bottom bar once the content passes the pane's height.
ScrollRange PaneScrollRange(int bookcases, bool currentBookOpen, int height);
// The largest scroll position of the range; 0 while everything fits.
int MaxScrollPosition(const ScrollRange& range);
int ClampScroll(int position, const ScrollRange& range);

// Top of the "My Library" row at a scroll position.
int LibraryRowTop(int scroll, bool hasCurrentBook, bool currentBookOpen);
// The rectangle kept for bookcase row i (its icon and name), which hit tests and keys read back.
RECT BookcaseRowRect(int libraryRowTop, int row);
// The hover band of row i, across the pane up to the handle strip.
RECT BookcaseBand(int libraryRowTop, int row, int width);
// The selection band of row i: one row higher near the bottom edge, one lower under the tab.
RECT SelectionBand(int libraryRowTop, int row, int width, int height);

// The row whose stored rectangle (widened to the right) holds the point, in the list's visible part
// between the tab and the bottom bar; -1 for none.
int RowAt(const std::vector<RECT>& rows, POINT point, int height);

// The scroll bar's track and thumb at the right, left of the handle strip, between the tab and the
// bottom bar; the thumb is empty while everything fits.
RECT ScrollTrack(int width, int height);
RECT ScrollThumb(const ScrollRange& range, int position, int width, int height);
// The position that puts the thumb's top at that y (pane coordinates).
int PositionForThumbTop(const ScrollRange& range, int thumbTop, int width, int height);

// The scroll position after the keys move the selection to a row with that stored rectangle: the least
// change that shows its band whole between the tab and the bottom bar.
int ScrollForSelectedRow(const RECT& row, int scroll, int height, const ScrollRange& range);

}  // namespace librarypane
