// Drawing a line of text into a box, as the owner-drawn pages do: one line, aligned in the box, cut with
// an ellipsis when it does not fit.
#pragma once

#include <cstdint>

#include "CString.h"
#include "TextMeasure.h"
#include "WinTypes.h"

enum class TextAlign { Left, Centre };

// colour is 0xAARRGGBB. The text is centred vertically in the box.
void DrawTextInBox(HDC dc, const CString& text, const TextFont& font, std::uint32_t argb, const RECT& box,
                   TextAlign align = TextAlign::Centre);
// A line of the given width in 0xAARRGGBB from (x1, y1) to (x2, y2).
void DrawLine(HDC dc, double x1, double y1, double x2, double y2, double width, std::uint32_t argb);
// The outline of a rectangle.
void DrawRectOutline(HDC dc, const RECT& rect, double width, std::uint32_t argb);
