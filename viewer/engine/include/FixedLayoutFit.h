// The fitting of a fixed-layout page, or a spread of two, into a window: the zoom that makes it fit whole,
// where the book page sits in the window and the rectangles of its two page views. Plain arithmetic.
#pragma once

#include "Rect.h"

struct structFixedLayoutFit {
    float m_fZoom = 100.0f;  // percent
    CRect m_rcBookPage;      // the window of the page views, in the host window
    CRect m_rcFirst;         // the page views, in the book page
    CRect m_rcSecond;
    int m_nShiftX = 0;  // the page's shift for the zoom, in page pixels
    int m_nShiftY = 0;
};

// pageWidth and pageHeight: the page's viewport, or the window's size when the page declares none. A spread
// that is not centred shows two pages side by side; the first page is on the right in a right-to-left book.
// The zoom in percent at which the page (or two side by side) fits the window whole; 100 while either has
// no size.
float FitFixedZoom(int windowWidth, int windowHeight, int pageWidth, int pageHeight, bool twoPages);
// The same layout at a given zoom; the book page may then be larger than the window (negative origin).
structFixedLayoutFit LayoutFixedAtZoom(float zoom, int windowWidth, int windowHeight, int pageWidth,
                                       int pageHeight, bool spread, bool centred, bool leftToRight);
structFixedLayoutFit FitFixedLayout(int windowWidth, int windowHeight, int pageWidth, int pageHeight,
                                    bool spread, bool centred, bool leftToRight);
