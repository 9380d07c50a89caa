// A picture of what the display shows, for checks and measurements of the program's windows.
#pragma once

#include "WinTypes.h"

// The whole screen of the program's display, or of the named one (":5") when given; null when there is
// no such display. The caller releases it with DeleteObject.
HBITMAP CaptureScreen(const char* displayName = nullptr);
