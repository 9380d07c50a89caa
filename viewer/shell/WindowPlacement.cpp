/*
 * Clamps a remembered window corner and size to the screen and flags when to maximise or centre
 * instead.
 */
#include "WindowPlacement.h"

namespace {
constexpr int kMinimumWidth = 1024;
constexpr int kMinimumHeight = 768;
}  // namespace

WindowPlacement PlanWindowPlacement(int lastX, int lastY, int width, int height, SIZE screen, SIZE desktop) {
    WindowPlacement placement;
    placement.x = lastX < 0 ? 0 : lastX;
    placement.y = lastY < 0 ? 0 : lastY;
    placement.width = width > screen.cx ? screen.cx : width;
    placement.height = height > screen.cy ? screen.cy : height;
    placement.maximize = screen.cx < kMinimumWidth || screen.cy < kMinimumHeight;
    // The desktop's far edge is already outside: at a width of 1920, x 1919 stays and 1920 is
    // centred.
    placement.center = placement.x >= desktop.cx || placement.y >= desktop.cy;
    return placement;
}
