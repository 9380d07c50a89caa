// Geometry of the GTK widgets that stand in for windows.
#pragma once

#include "WinTypes.h"

// The window's client rectangle (origin 0, 0): its allocation once it is shown on screen; while it is not,
// the size it was last given (its size request), else its last allocation.
RECT GetClientRect(HWND window);
