// Where the reflowable reading page lies on a screenshot of the program: below the main toolbar's dark
// band, right of the folded side panel, above the reading toolbar.
#pragma once

#include "Bitmap.h"
#include "BitmapFile.h"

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
