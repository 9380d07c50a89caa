// Drawing a line of text into a box of a picture, as the pages draw their labels: one line, cut with an
// ellipsis when it does not fit, aligned in the box.
#pragma once

#include "CString.h"
#include "TextMeasure.h"
#include "WinTypes.h"

enum class TextAlign { kLeft, kCenter, kRight };

struct TextBox {
    RECT rect{};
    TextAlign align = TextAlign::kLeft;
    bool centerVertically = false;  // else the text sits at the top of the box
    bool ellipsis = true;           // else it is cut at the box's edge
    bool wrap = false;              // lines break at the box's width and at the text's own breaks
};

// Nothing for an empty box or text. Unless the box wraps, line breaks in the text are drawn as spaces; a
// wrapped text that passes the box's height ends in an ellipsis on its last line that fits.
void DrawTextInBox(HDC dc, const CString& text, const TextFont& font, const TextBox& box, COLORREF color);
// A line of the given width from (x1, y1) to (x2, y2).
void DrawLine(HDC dc, double x1, double y1, double x2, double y2, double width, COLORREF color);
// The outline of a rectangle.
void DrawRectOutline(HDC dc, const RECT& rect, double width, COLORREF color);
