// The arithmetic of the fixed-layout reading page, without windows: which page size the fit and the zoom
// use, the zoom steps, the bounds of panning, the turns at either end and the reading position in slots.
#pragma once

#include <optional>

#include "ReadingMath.h"
#include "WinTypes.h"

namespace fixedmath {

// The viewport of a shown page item; 0 where the page declares none or the position is blank.
struct ItemSize {
    int width = 0;
    int height = 0;
};

// The size of one page the fit scales: the first page's viewport, else the second's (a spread that opens on
// a blank position), else the client area (a page, or half of it for a spread of two).
SIZE PageSizeOf(ItemSize first, ItemSize second, SIZE client, bool twoPages);

constexpr float kMaxZoom = 300.0f;
constexpr float kMinZoom = 10.0f;
constexpr float kZoomStep = 10.0f;
constexpr int kMinZoomOutArea = 400;  // zooming out stops once the book area is narrower or lower

// The zoom after one Ctrl + wheel step; nothing when the step changes nothing.
std::optional<float> ZoomStep(float zoom, bool in, SIZE bookArea);

// Where the book area of size view may stand in a client area: centred on an axis where it fits, else
// anywhere that keeps the client covered (no grey band opens between the page's edge and the window's).
POINT ClampViewOrigin(POINT origin, SIZE view, SIZE client);

// A turn towards one side of the screen: the right-hand side reads on in a left-to-right book and back in
// a right-to-left one. cur is the first slot on show (from 0) and total the number of slots; a spread
// turns by two.
readingmath::Turn TurnTowards(bool rightHandSide, bool leftToRight, int cur, int total, bool twoPages);

// What the library entry keeps for the slot on show: page from 1 of total slots, percent within 1..100.
readingmath::SavedPosition PositionOfSlot(int cur, int total);

}  // namespace fixedmath
