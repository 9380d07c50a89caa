// The skin images of the library pages by their names (drawn through the shell), and the fonts their texts
// are drawn in.
#pragma once

#include <string_view>

#include "BackBuffer.h"
#include "Rect.h"
#include "SkinImageCache.h"
#include "SkinImageId.h"
#include "SkinPaint.h"
#include "TextMeasure.h"
#include "WinTypes.h"

// The pages' text face at a size in pixels.
inline TextFont PageFont(double pixels, bool bold = false) {
    TextFont font;
    font.face = u"Microsoft Sans Serif";
    font.pixels = pixels;
    font.bold = bold;
    return font;
}

// An entry's painted rectangle and the window rectangles the drawing works with.
inline RECT ToRect(const CRect& r) {
    return RECT{r.left, r.top, r.right, r.bottom};
}
inline CRect ToCRect(const RECT& r) {
    return CRect{r.left, r.top, r.right, r.bottom};
}

// The pages' own scroll bars: a light track and its thumb, darker while it is dragged.
inline void DrawPageScrollBar(HDC dc, const RECT& track, const RECT& thumb, bool grabbed) {
    FillSolidRect(dc, track, RGB(0xF0, 0xF0, 0xF0));
    const bool vertical = thumb.bottom - thumb.top > thumb.right - thumb.left;
    const RECT inner = vertical ? RECT{thumb.left + 3, thumb.top + 2, thumb.right - 3, thumb.bottom - 2}
                                : RECT{thumb.left + 2, thumb.top + 3, thumb.right - 2, thumb.bottom - 3};
    FillSolidRect(dc, inner, grabbed ? RGB(0x8C, 0x8C, 0x8C) : RGB(0xC1, 0xC1, 0xC1));
}
