// The screen the program's windows are on: its size, its work area and the whole desktop.
#pragma once

#include "WinTypes.h"

// The primary monitor's size in pixels.
SIZE GetScreenSize();
// The primary monitor's work area (without panels).
SIZE GetWorkAreaSize();
// The rectangle around every monitor, from (0, 0).
SIZE GetVirtualScreenSize();
