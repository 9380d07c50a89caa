// A picture of what the display shows, for checks and measurements of the program's windows.
#pragma once

#include "WinTypes.h"

// The whole screen, or null when there is no display. The caller releases it with DeleteObject.
HBITMAP CaptureScreen();
