// A pixel of a bitmap as 0xRRGGBB, read through the platform, for tests that name colours that way.
#pragma once

#include "Bitmap.h"
#include "BitmapFile.h"

inline unsigned PixelRgb(HBITMAP bitmap, int x, int y) {
    const COLORREF c = GetBitmapPixel(bitmap, x, y);
    return (unsigned(GetRValue(c)) << 16) | (unsigned(GetGValue(c)) << 8) | GetBValue(c);
}
