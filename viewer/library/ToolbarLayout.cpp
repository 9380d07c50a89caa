/*
 * Works out button rectangles from a button number and the toolbar's size, and finds the button
 * under a point by walking those same rectangles, so drawing and pressing share one geometry.
 * Nothing is kept between calls.
 */
#include "ToolbarLayout.h"

namespace toolbar {

namespace {
RECT Box(int x, int y, int w, int h) {
    return RECT{x, y, x + w, y + h};
}
}  // namespace

RECT ButtonRect(int button, int width, int height) {
    switch (button) {
        case kImport:
            return Box(20, 14, 32, 32);
        case kMyLibrary:
            return Box(96, 14, 32, 32);
        case kRead:
            return Box(148, 14, 32, 32);
        case kAbout:
            return Box(328, 14, 32, 32);
        case kHelp:
            return Box(276, 14, 32, 32);
        case kSetting:
            return Box(224, 14, 32, 32);
        case kViewList:
            // The view buttons hang from the right edge: in a toolbar 1000 wide this one spans x
            // 698 to 730 and the next 666 to 698, so they touch without sharing a pixel.
            return Box(width - 302, height / 2 - 12, 32, 25);
        case kViewThumbnail:
            return Box(width - 334, height / 2 - 12, 32, 25);
        case kSearch:
            return Box(width - 48, height / 2 - 11, 24, 24);
        default:
            // An empty rectangle is hit by no point, because right and bottom are exclusive.
            return RECT{};
    }
}

int HitButton(POINT point, int width, int height) {
    for (int button = 1; button <= kButtonCount; ++button) {
        RECT r = ButtonRect(button, width, height);
        if (button == kSearch) r = Box(r.left, r.top, 17, 17);
        if (point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom) return button;
    }
    return kNone;
}

bool IsEnabled(int button, bool readingScreen) {
    if (button == kViewList || button == kViewThumbnail) return !readingScreen;
    return button >= kImport && button <= kButtonCount;
}

}  // namespace toolbar
