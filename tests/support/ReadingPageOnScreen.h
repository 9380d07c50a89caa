// Where the reflowable reading page lies on the program's screen, and the pictures of parts of it that the
// program tests and the reading timer compare: below the main toolbar's dark band, right of the folded side
// panel, above the reading toolbar.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "Bitmap.h"
#include "BitmapFile.h"
#include "ProgramRun.h"
#include "ScreenCapture.h"

struct PageGeometry {
    int left = 0, top = 0, width = 0, height = 0;
    // The pages' text: the bottom rows are left out, where the web view's overlay scroll indicator shows for
    // a while after a scroll.
    RECT Book() const { return RECT{left + 100, top + 79, left + width - 100, top + height - 70}; }
    POINT At(int x, int y) const { return POINT{left + x, top + y}; }
    // The page numbers, drawn once the whole book is counted.
    RECT PageNumber() const { return RECT{left + 40, top + height - 40, left + 70, top + height - 20}; }
};

inline int Luminance(COLORREF c) {
    return (GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11) / 100;
}

// The page in the main window's client area on the screen. Its place is fixed in the window and is taken
// from the window's top: a row found on screen would be the toolbar's band, a line of the page's text or a
// cover of the library, depending on what the program had painted by then. False while the window's middle
// column has no dark pixel (the toolbar's band is one).
inline bool FindReadingPage(HBITMAP screen, const RECT& window, PageGeometry& page) {
    const int x = window.left + 600;
    bool drawn = false;
    for (int y = window.top; y < window.bottom && !drawn; ++y)
        drawn = Luminance(GetBitmapPixel(screen, x, y)) < 115;
    if (!drawn) return false;
    page = PageGeometry{window.left + 8, window.top + 60, int(window.right - window.left) - 8,
                        int(window.bottom - window.top) - 60 - 50};
    return page.height > 200;
}

// The page of the window on what the display shows now.
inline bool FindReadingPage(const std::string& display, unsigned long window, PageGeometry& page) {
    HBITMAP screen = CaptureScreen(display.c_str());
    if (!screen) return false;
    const bool found = FindReadingPage(screen, WindowRect(display, window), page);
    DeleteObject(screen);
    return found;
}

// The pixels of a rectangle of the screen, every other one of every other row.
using Pixels = std::vector<COLORREF>;

inline int Distance(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
}

// The rectangle of what the display shows now; empty when it cannot be captured.
inline Pixels GrabScreen(const std::string& display, const RECT& r) {
    Pixels pixels;
    HBITMAP screen = CaptureScreen(display.c_str());
    if (!screen) return pixels;
    for (int y = r.top; y < r.bottom; y += 2)
        for (int x = r.left; x < r.right; x += 2) pixels.push_back(GetBitmapPixel(screen, x, y));
    DeleteObject(screen);
    return pixels;
}

// Something is drawn in the box: a pixel that stands out from the box's first one.
inline bool HasInkOnScreen(const std::string& display, const RECT& r) {
    const Pixels pixels = GrabScreen(display, r);
    for (COLORREF c : pixels)
        if (Distance(c, pixels.front()) > 60) return true;
    return false;
}
