// Measuring text as a pango layout lays it out: lines break only at the text's own line breaks.
#pragma once

#include "CString.h"
#include "WinTypes.h"

struct TextFont {
    CString face;        // a family name; a missing family falls back to the generic sans-serif
    double pixels = 16;  // the size in pixels
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// Points at the 96 dots per inch the program's sizes are given in.
constexpr double PointsToPixels(double points) {
    return points * 96.0 / 72.0;
}

// The laid-out text's logical width and height in pixels (fractions kept).
void MeasureTextExtent(const CString& text, const TextFont& font, double* width, double* height);
