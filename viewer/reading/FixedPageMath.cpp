/*
 * Computes page sizes, zoom steps, view origins, turns and saved positions purely from the
 * arguments. Slots count from 0 on the way in, while a saved position counts pages from 1.
 */
#include "FixedPageMath.h"

#include <algorithm>

namespace fixedmath {

SIZE PageSizeOf(ItemSize first, ItemSize second, SIZE client, bool twoPages) {
    if (first.width > 0 && first.height > 0) return SIZE{first.width, first.height};
    if (second.width > 0 && second.height > 0) return SIZE{second.width, second.height};
    return SIZE{twoPages ? client.cx / 2 : client.cx, client.cy};
}

std::optional<float> ZoomStep(float zoom, bool in, SIZE bookArea) {
    if (in) {
        if (zoom >= kMaxZoom) return std::nullopt;
        // The last step is cut short: 295 gives 300, and one more step gives nothing.
        return std::min(zoom + kZoomStep, kMaxZoom);
    }
    if (bookArea.cx < kMinZoomOutArea || bookArea.cy < kMinZoomOutArea || zoom <= kMinZoom)
        return std::nullopt;
    return std::max(zoom - kZoomStep, kMinZoom);
}

namespace {
// A view of 600 in a client of 800 is centred at 100; a view of 1200 may stand from -400 to 0.
LONG ClampAxis(LONG origin, LONG view, LONG client) {
    if (view <= client) return (client - view) / 2;
    return std::clamp<LONG>(origin, client - view, 0);
}
}  // namespace

POINT ClampViewOrigin(POINT origin, SIZE view, SIZE client) {
    return POINT{ClampAxis(origin.x, view.cx, client.cx), ClampAxis(origin.y, view.cy, client.cy)};
}

readingmath::Turn TurnTowards(bool rightHandSide, bool leftToRight, int cur, int total, bool twoPages) {
    using readingmath::Turn;
    if (rightHandSide == leftToRight) {
        // A spread also shows the next slot: with 10 slots, a spread at 8 already shows slot 9, so
        // it gets the notice.
        const int last = twoPages ? cur + 1 : cur;
        return last >= total - 1 ? Turn::kNoticeLast : Turn::kNext;
    }
    return cur < 1 ? Turn::kNoticeFirst : Turn::kPrev;
}

readingmath::SavedPosition PositionOfSlot(int cur, int total) {
    // Must come before the clamp, whose upper bound would otherwise lie below its lower one.
    if (total <= 0) return readingmath::SavedPosition{0, 0, 1};
    // Page numbers and the total both count slots, so the percentage never passes 100.
    return readingmath::PositionToSave(std::clamp(cur + 1, 1, total), total);
}

}  // namespace fixedmath
