// The cover grid's geometry without a window: where each cover lies, which cover a point or a rubber band
// touches, how tall the content is, the zoom's cell sizes and where the arrow keys lead.
#pragma once

#include <vector>

#include "WinTypes.h"

namespace covergrid {

constexpr int kFirstX = 30;
constexpr int kFirstY = 30;
constexpr int kColumnGap = 50;  // added to the cell width for the column pitch
constexpr int kRowGap = 103;    // added to the cell height for the row pitch
constexpr int kStatusBarHeight = 32;
constexpr int kScrollBarWidth = 16;
constexpr int kBandSampleStep = 3;

// The zoom moves the slider by this much per step; a step changes the cell by 6 x 8 pixels.
constexpr int kZoomStep = 10;
// Cells stay between 69 x 100 and 159 x 220: smaller covers cannot be told apart, larger ones leave a
// single column on a laptop screen.
constexpr int kMinZoomLevel = 0;
constexpr int kMaxZoomLevel = 15;

// Covers per row for a client width; 0 when not even one fits.
int CellsPerRow(int clientWidth, int cellWidth);
// The cover rectangle of a cell (display position) at a scroll position.
RECT CellRect(int cell, int perRow, int cellWidth, int cellHeight, int scroll);
// Top of row `row` relative to the content (scroll 0).
int RowTop(int row, int cellHeight);
// The full height of the content of n covers, the status bar excluded; 0 for none.
int ContentHeight(int count, int perRow, int cellHeight);
// The largest scroll position for that content in a client of the given height (status bar below).
int MaxScroll(int contentHeight, int clientHeight);

// The scroll bar's thumb in a track of trackHeight pixels (the visible height) for content of that height
// at a scroll position: at least kMinThumbHeight high, its top moving from 0 to the track's end as the
// position goes from 0 to the largest one. An empty rectangle when the content fits.
constexpr int kMinThumbHeight = 24;
RECT ScrollThumbRect(int trackHeight, int contentHeight, int position, int clientWidth);
// The scroll position that puts the thumb's top at thumbTop (the inverse of the above), within the range.
int PositionForThumbTop(int thumbTop, int trackHeight, int contentHeight);

bool PtInRect(const RECT& rect, POINT point);
// The rectangle spanned by two points, left <= right and top <= bottom.
RECT NormaliseRect(POINT a, POINT b);
// A cover joins a rubber band when a point sampled every 3 pixels along its four edges lies inside it:
// a band drawn wholly inside one cover selects nothing.
bool BandTouchesCover(const RECT& band, const RECT& cover);
// The cells (in display order) whose covers the band touches.
std::vector<int> CellsInBand(const RECT& band, const std::vector<RECT>& covers);
// While a rubber band's moving corner is beyond the visible part the grid scrolls under it by this much at
// each step: down below the bottom (while the position is short of the end), up above the top (while it
// is not 0); 0 while the corner is inside or the grid cannot scroll that way.
constexpr int kBandScrollStep = 30;
int BandScrollStep(int cornerY, int visibleHeight, int position, int maxPosition);
// The first cell whose cover holds the point; -1 for none.
int HitCell(const std::vector<RECT>& covers, POINT point);

// The zoom level of a slider position (integer division toward zero), within the bounds.
int ZoomLevel(int zoomPos, int zoomBase);
// The slider position after a step in (+1) or out (-1), never beyond the bounds.
int StepZoom(int zoomPos, int zoomBase, int direction);
// The cell size of a zoom level.
SIZE CellSizeForLevel(int level);

// Where an arrow key leads, as the cell index it makes the target; -1 when the key does nothing.
enum class Arrow { Left, Right, Up, Down };
// Plain arrows: the single selection moves.
int SelectTarget(Arrow arrow, int focus, int perRow, int count);
// Ctrl+arrows: only the focus frame moves.
int FocusTarget(Arrow arrow, int focus, int perRow, int count);
// Shift+arrows: the moving end of the range.
int ExtendTarget(Arrow arrow, int rangeEnd, int perRow, int count);
// The cells of a range, walking from the anchor towards the end, both included.
std::vector<int> RangeCells(int anchor, int end);

}  // namespace covergrid
