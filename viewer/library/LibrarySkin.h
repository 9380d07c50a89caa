// The skin images of the library pages by their names (drawn through the shell), and the fonts their texts
// are drawn in.
#pragma once

#include <string_view>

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
