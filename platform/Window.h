// Geometry of the GTK widgets that stand in for windows.
#pragma once

#include "WinTypes.h"

// The window's client rectangle (origin 0, 0): its allocation once it is shown on screen; while it is not,
// the size it was last given (its size request), else its last allocation.
RECT GetClientRect(HWND window);

// Puts a window at its place in its fixed parent and at its size (its size request), changing only what
// differs: a change queues a new layout of the parent and its children.
void PlaceInFixed(HWND window, int x, int y, int width, int height);
