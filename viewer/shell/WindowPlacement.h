// Where the main window goes at start-up from the size and position Option.xml gave: kept on the desktop,
// maximised on a screen smaller than the window's minimum, centred when its corner is off every screen.
#pragma once

#include "WinTypes.h"

struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool maximize = false;
    bool center = false;
};

// screen: the primary screen (the desktop); desktop: the rectangle around every screen, from (0, 0).
WindowPlacement PlanWindowPlacement(int lastX, int lastY, int width, int height, SIZE screen, SIZE desktop);
