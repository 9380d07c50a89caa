/*
 * Pure arithmetic for a scrolling grid of covers; no state is kept, so callers pass sizes,
 * position and focus each time. The column count from CellsPerRow feeds the cell rectangles, the
 * content height and the arrow targets, and must be the same for all of them. Content height in
 * turn bounds the scroll position and sizes the thumb. Hit and band tests work on the finished
 * rectangles, so point and covers must share one coordinate system.
 */
#include "CoverGridLayout.h"

#include <algorithm>
#include <cstdint>

namespace covergrid {

int CellsPerRow(int clientWidth, int cellWidth) {
    if (cellWidth + kColumnGap <= 0 || clientWidth <= 0) return 0;
    // The left margin of 30 is smaller than the gap of 50 counted after the last column, so n
    // columns end at n * pitch - 20 and fit: 800 / (69 + 50) gives 6, ending at 694.
    return clientWidth / (cellWidth + kColumnGap);
}

int RowTop(int row, int cellHeight) {
    return kFirstY + row * (cellHeight + kRowGap);
}

RECT CellRect(int cell, int perRow, int cellWidth, int cellHeight, int scroll) {
    if (perRow <= 0) return RECT{};
    const int x = kFirstX + (cell % perRow) * (cellWidth + kColumnGap);
    const int y = RowTop(cell / perRow, cellHeight) - scroll;
    return RECT{x, y, x + cellWidth, y + cellHeight};
}

// The last cover's title box starts 10 pixels below it; 55 pixels below that end the content.
int ContentHeight(int count, int perRow, int cellHeight) {
    if (count <= 0 || perRow <= 0) return 0;
    // The last row is (count - 1) / perRow: 7 covers, 3 per row, end in row 2, and with cells 100
    // high the content is 436 + 100 + 65 = 601.
    return RowTop((count - 1) / perRow, cellHeight) + cellHeight + 10 + 55;
}

int MaxScroll(int contentHeight, int clientHeight) {
    return std::max(0, contentHeight - (clientHeight - kStatusBarHeight));
}

namespace {
int ThumbHeight(int trackHeight, int contentHeight) {
    return std::clamp(int(int64_t(trackHeight) * trackHeight / contentHeight), kMinThumbHeight, trackHeight);
}
}  // namespace

RECT ScrollThumbRect(int trackHeight, int contentHeight, int position, int clientWidth) {
    if (trackHeight <= 0 || contentHeight <= trackHeight) return RECT{};
    const int thumb = ThumbHeight(trackHeight, contentHeight);
    const int range = contentHeight - trackHeight;
    // The product is taken in 64 bits before dividing. Track 500 and content 2000 give a thumb of
    // 125 and a travel of 375, so position 750 of 1500 puts the top at 187.
    const int top = int(int64_t(std::clamp(position, 0, range)) * (trackHeight - thumb) / range);
    return RECT{clientWidth - kScrollBarWidth, top, clientWidth, top + thumb};
}

int PositionForThumbTop(int thumbTop, int trackHeight, int contentHeight) {
    if (trackHeight <= 0 || contentHeight <= trackHeight) return 0;
    const int travel = trackHeight - ThumbHeight(trackHeight, contentHeight);
    const int range = contentHeight - trackHeight;
    // A track of exactly kMinThumbHeight is filled by its thumb, and the division below would be
    // by zero.
    if (travel <= 0) return 0;
    // Rounding down makes the inverse approximate: the top of 187 from position 750 comes back as
    // 748.
    return int(int64_t(std::clamp(thumbTop, 0, travel)) * range / travel);
}

int BandScrollStep(int cornerY, int visibleHeight, int position, int maxPosition) {
    // The last step is cut to what remains: position 590 of 600 moves by 10, not 30.
    if (cornerY > visibleHeight && position < maxPosition)
        return std::min(kBandScrollStep, maxPosition - position);
    if (cornerY < 0 && position > 0) return -std::min(kBandScrollStep, position);
    return 0;
}

bool PtInRect(const RECT& rect, POINT point) {
    // Right and bottom are excluded, so an empty rectangle holds no point.
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

RECT NormaliseRect(POINT a, POINT b) {
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool BandTouchesCover(const RECT& band, const RECT& cover) {
    for (int x = cover.left; x <= cover.right; x += kBandSampleStep)
        if (PtInRect(band, {x, cover.top}) || PtInRect(band, {x, cover.bottom})) return true;
    for (int y = cover.top; y <= cover.bottom; y += kBandSampleStep)
        if (PtInRect(band, {cover.left, y}) || PtInRect(band, {cover.right, y})) return true;
    return false;
}

std::vector<int> CellsInBand(const RECT& band, const std::vector<RECT>& covers) {
    std::vector<int> cells;
    for (size_t i = 0; i < covers.size(); ++i)
        if (BandTouchesCover(band, covers[i])) cells.push_back(int(i));
    return cells;
}

int HitCell(const std::vector<RECT>& covers, POINT point) {
    for (size_t i = 0; i < covers.size(); ++i)
        if (PtInRect(covers[i], point)) return int(i);
    return -1;
}

int ZoomLevel(int zoomPos, int zoomBase) {
    return std::clamp((zoomPos - zoomBase) / kZoomStep, kMinZoomLevel, kMaxZoomLevel);
}

int StepZoom(int zoomPos, int zoomBase, int direction) {
    const int lowest = zoomBase + kMinZoomLevel * kZoomStep;
    const int highest = zoomBase + kMaxZoomLevel * kZoomStep;
    // A step keeps any remainder of the slider: offset 37 is level 3, and one step in makes it 47,
    // level 4.
    return std::clamp(zoomPos + (direction > 0 ? kZoomStep : -kZoomStep), lowest, highest);
}

SIZE CellSizeForLevel(int level) {
    return SIZE{6 * level + 69, 8 * level + 100};
}

namespace {
// A cell index greater than N - (N mod R) - 1 lies in the last, partial row.
bool InLastRow(int cell, int perRow, int count) {
    // With 10 covers, 4 per row, cells 8 and 9 pass. When the last row is full, no valid cell
    // does.
    return cell > count - (count % perRow) - 1;
}
}  // namespace

int SelectTarget(Arrow arrow, int focus, int perRow, int count) {
    if (count <= 0 || perRow <= 0) return -1;
    switch (arrow) {
        case Arrow::Left:
            // The first cell is returned even when already focused, so the caller still gets a
            // target, where FocusTarget answers -1.
            return focus <= 0 ? 0 : focus - 1;
        case Arrow::Right:
            return std::min(std::max(focus, 0) + 1, count - 1);
        case Arrow::Up:
            if (focus < 0) return 0;
            return focus - perRow < 0 ? -1 : focus - perRow;
        case Arrow::Down:
            if (focus < 0) return 0;
            if (focus + perRow < count) return focus + perRow;
            // From a row above a short last row, Down lands on the last cover: 10 covers, 4 per
            // row, lead from 6 to 9.
            return InLastRow(focus, perRow, count) ? -1 : count - 1;
    }
    return -1;
}

int FocusTarget(Arrow arrow, int focus, int perRow, int count) {
    if (count <= 0 || perRow <= 0) return -1;
    switch (arrow) {
        case Arrow::Left:
            if (focus < 0) return 0;
            return focus == 0 ? -1 : focus - 1;
        case Arrow::Right:
            if (focus < 0) return 0;
            return focus >= count - 1 ? -1 : focus + 1;
        case Arrow::Up:
            if (focus < 0) return 0;
            return focus < perRow ? -1 : focus - perRow;
        case Arrow::Down:
            if (focus < 0) return 0;
            if (focus + perRow <= count - 1) return focus + perRow;
            return InLastRow(focus, perRow, count) ? -1 : count - 1;
    }
    return -1;
}

int ExtendTarget(Arrow arrow, int rangeEnd, int perRow, int count) {
    if (count <= 0 || perRow <= 0) return -1;
    // An unset range end counts as cell 0, so the first Shift+Right leads to cell 1.
    const int end = std::max(rangeEnd, 0);
    switch (arrow) {
        case Arrow::Left:
            return end == 0 ? -1 : end - 1;
        case Arrow::Right:
            return end >= count - 1 ? -1 : end + 1;
        case Arrow::Up:
            return end - perRow < 0 ? -1 : end - perRow;
        case Arrow::Down:
            if (end + perRow < count) return end + perRow;
            return InLastRow(end, perRow, count) ? -1 : count - 1;
    }
    return -1;
}

std::vector<int> RangeCells(int anchor, int end) {
    std::vector<int> cells;
    const int step = anchor <= end ? 1 : -1;
    // The end is tested after the push, so equal ends give one cell, and 5 to 3 gives 5, 4, 3.
    // Neither end is checked against the grid.
    for (int cell = anchor;; cell += step) {
        cells.push_back(cell);
        if (cell == end) break;
    }
    return cells;
}

}  // namespace covergrid
