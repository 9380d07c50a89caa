/*
 * Turns window and page sizes into the rectangles that one page or a spread takes on screen, with
 * no state kept. FitFixedLayout gets the largest zoom that fits from FitFixedZoom and passes it to
 * LayoutFixedAtZoom, which takes any zoom. m_rcFirst and m_rcSecond count from the corner of
 * m_rcBookPage, which is itself in window coordinates.
 */
#include "FixedLayoutFit.h"

#include <algorithm>
#include <utility>

float FitFixedZoom(int windowWidth, int windowHeight, int pageWidth, int pageHeight, bool twoPages) {
    const int fitWidth = twoPages ? 2 * pageWidth : pageWidth;
    // A window or page of no size yet fits nothing: the page keeps its own size until it has one.
    if (windowWidth <= 0 || windowHeight <= 0 || fitWidth <= 0 || pageHeight <= 0) return 100.0f;
    // The tighter direction decides: two 600 by 900 pages in a 1000 by 800 window give 0.833 and
    // 0.889, so the zoom is about 83.3.
    return 100.0f * std::min(float(windowWidth) / float(fitWidth), float(windowHeight) / float(pageHeight));
}

structFixedLayoutFit LayoutFixedAtZoom(float zoom, int windowWidth, int windowHeight, int pageWidth,
                                       int pageHeight, bool spread, bool centred, bool leftToRight) {
    const int w = pageWidth, h = pageHeight;
    const bool twoPages = spread && !centred;
    structFixedLayoutFit fit;
    fit.m_fZoom = zoom;
    const int width = int(float(w) * zoom / 100.0f), height = int(float(h) * zoom / 100.0f);
    fit.m_rcFirst = CRect{0, 0, width, height};
    int viewWidth = width;
    if (twoPages) {
        viewWidth = 2 * width;
        // The seam falls on an even pixel: a width of 301 puts it at 300, not 301.
        const int middle = width % 2 ? width - 1 : width;
        fit.m_rcFirst = CRect{0, 0, middle, height};
        fit.m_rcSecond = CRect{middle, 0, 2 * width + 1, height};
        if (!leftToRight) std::swap(fit.m_rcFirst, fit.m_rcSecond);
    } else if (!spread) {
        fit.m_rcSecond = CRect{width, 0, width + 1, height};
    }
    const int left = (windowWidth - viewWidth) / 2, top = (windowHeight - height) / 2;
    fit.m_rcBookPage = CRect{left, top, left + viewWidth, top + height};
    // Half of the size change, negative when the page shrinks: 600 scaled to 300 gives -150.
    fit.m_nShiftX = -((w - width) / 2);
    fit.m_nShiftY = -((h - height) / 2);
    return fit;
}

structFixedLayoutFit FitFixedLayout(int windowWidth, int windowHeight, int pageWidth, int pageHeight,
                                    bool spread, bool centred, bool leftToRight) {
    const float zoom = FitFixedZoom(windowWidth, windowHeight, pageWidth, pageHeight, spread && !centred);
    return LayoutFixedAtZoom(zoom, windowWidth, windowHeight, pageWidth, pageHeight, spread, centred,
                             leftToRight);
}
