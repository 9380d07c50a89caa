/*
 * Computes the pane's rectangles and scroll positions from plain numbers, with no state between
 * calls. PaneScrollRange gives the range the scroll functions work on, and LibraryRowTop turns a
 * scroll position into the y from which the bookcase rows are laid out. The rectangles are in pane
 * coordinates with the scroll already taken off, so they have to be computed again after each
 * scroll.
 */
#include "LibraryPaneLayout.h"

#include <algorithm>

#include "CoverGridLayout.h"

namespace librarypane {

ScrollRange PaneScrollRange(int bookcases, bool currentBookOpen, int height) {
    int content = kRowHeight * std::max(0, bookcases) + 32;
    if (currentBookOpen) content += 124;
    ScrollRange range;
    // Ten bookcases give a content of 272. In a pane 400 high the maximum is 324 and nothing
    // scrolls; in one 300 high, 324 passes the height, the maximum becomes 356 and the list
    // scrolls by up to 56.
    range.maximum = content + 52 > height ? content + 84 : content + 52;
    range.page = std::max(0, height);
    return range;
}

int MaxScrollPosition(const ScrollRange& range) {
    return std::max(0, range.maximum - range.page);
}

int ClampScroll(int position, const ScrollRange& range) {
    return std::clamp(position, 0, MaxScrollPosition(range));
}

int LibraryRowTop(int scroll, bool hasCurrentBook, bool currentBookOpen) {
    const int top = kFirstTop - scroll;
    if (!hasCurrentBook) return top;
    // At scroll 0 the row lies at 29 without a current book, at 53 below a closed one and at 182
    // below an open one.
    return top + (currentBookOpen ? kCurrentBookOpen : kRowHeight);
}

RECT BookcaseRowRect(int libraryRowTop, int row) {
    const int bottom = libraryRowTop + 50 + kRowHeight * row;
    return RECT{36, bottom - 22, 105, bottom};
}

RECT BookcaseBand(int libraryRowTop, int row, int width) {
    const int top = libraryRowTop + 24 + kRowHeight * row;
    return RECT{0, top, width - kEdgeWidth, top + kRowHeight};
}

RECT SelectionBand(int libraryRowTop, int row, int width, int height) {
    const int bottom = libraryRowTop + 50 + kRowHeight * row;
    // The usual top is the same as BookcaseBand's: with the library row at 29, row 0 has its
    // bottom at 79 and its band at 53.
    int top = bottom - 26;
    if (bottom + 8 > height)
        top = bottom - 50;
    else if (bottom - 22 < 24)
        top = bottom - 2;
    return RECT{0, top, width - kEdgeWidth, top + kRowHeight};
}

int RowAt(const std::vector<RECT>& rows, POINT point, int height) {
    if (point.y < kTabHeight || point.y >= height - kBottomBarHeight) return -1;
    for (size_t i = 0; i < rows.size(); ++i) {
        RECT hit = rows[i];
        hit.right += kRowHitExtension;
        if (covergrid::PtInRect(hit, point)) return int(i);
    }
    return -1;
}

RECT ScrollTrack(int width, int height) {
    const int left = width - kEdgeWidth - kScrollBarWidth;
    // A pane too low for both bars gets a track of height 0 instead of a negative one.
    return RECT{left, kTabHeight, left + kScrollBarWidth, std::max(kTabHeight, height - kBottomBarHeight)};
}

RECT ScrollThumb(const ScrollRange& range, int position, int width, int height) {
    const RECT track = ScrollTrack(width, height);
    const int trackHeight = track.bottom - track.top;
    const int travel = MaxScrollPosition(range);
    if (travel <= 0) return RECT{};
    // The content is given as track plus travel, so the thumb's range equals the pane's scroll
    // range although the track is shorter than the pane. The thumb comes back measured from 0 and
    // is moved down to the track below.
    RECT thumb = covergrid::ScrollThumbRect(trackHeight, trackHeight + travel, position, width - kEdgeWidth);
    if (thumb.bottom <= 0) return RECT{};
    thumb.top += track.top;
    thumb.bottom += track.top;
    return thumb;
}

int PositionForThumbTop(const ScrollRange& range, int thumbTop, int width, int height) {
    const RECT track = ScrollTrack(width, height);
    const int trackHeight = track.bottom - track.top;
    return covergrid::PositionForThumbTop(thumbTop - track.top, trackHeight,
                                          trackHeight + MaxScrollPosition(range));
}

int ScrollForSelectedRow(const RECT& row, int scroll, int height, const ScrollRange& range) {
    const int bottom = height - kBottomBarHeight;
    // The row's rectangle must be the one for the current scroll. In a pane 300 high the list ends
    // at 268, so a row bottom at 280 adds 14; a row top at 10 takes off 15.
    if (row.bottom + 2 > bottom) return ClampScroll(scroll + row.bottom + 2 - bottom, range);
    if (row.top - 4 < kTabHeight) return ClampScroll(scroll - (kTabHeight - row.top + 4), range);
    return scroll;
}

}  // namespace librarypane
