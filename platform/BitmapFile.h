// Composing bitmaps and reading them from PNG files (Bitmap.h saves them).
#pragma once

#include "CString.h"
#include "WinTypes.h"

// A new white bitmap; the caller releases it with DeleteObject.
HBITMAP CreateWhiteBitmap(int width, int height);
// Copies source into target with its top-left corner at x, y.
void DrawBitmap(HBITMAP target, HBITMAP source, int x, int y);
// Null when the file is no readable PNG; the caller releases the bitmap with DeleteObject.
HBITMAP LoadBitmapFromPng(const CString& path);
// Any image file the system's image loader reads (BMP, PNG, JPEG ...); null when it cannot be read. The
// caller releases the bitmap with DeleteObject.
HBITMAP LoadBitmapFromFile(const CString& path);
// The colour of one pixel (0x00BBGGRR); 0 outside the bitmap.
COLORREF GetBitmapPixel(HBITMAP bitmap, int x, int y);
