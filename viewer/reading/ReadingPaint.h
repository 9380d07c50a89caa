// What the reading views share when they paint and speak: skin images by id, the one label face, and
// message boxes over the program window.
#pragma once

#include "CString.h"
#include "SkinPaint.h"
#include "TextDraw.h"
#include "Wnd.h"

// The labels' face at a size in pixels.
TextFont LabelFont(double pixels, bool bold = false, bool italic = false);
// The string of the resource module in a message box with an OK button over the window's program window.
void ShowStringBox(const CWnd& over, unsigned stringId);

// The reading toolbars' band: its background, the strip along its top and the line above it.
void DrawReadingBarBackground(HDC dc, int cx);
// A 32 x 32 button of a reading toolbar at (x, 10), with its focus frame while hot; faded when its command
// cannot run. Returns its area.
RECT DrawReadingBarButton(HDC dc, int imageId, int x, bool hot, bool enabled = true);
