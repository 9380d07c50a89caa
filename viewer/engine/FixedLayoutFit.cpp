#include "FixedLayoutFit.h"

#include <algorithm>
#include <utility>

structFixedLayoutFit FitFixedLayout(int windowWidth, int windowHeight, int pageWidth, int pageHeight,
                                    bool spread, bool centred, bool leftToRight) {
    const int w = pageWidth, h = pageHeight;
    const bool twoPages = spread && !centred;
    const int fitWidth = twoPages ? 2 * w : w;
    structFixedLayoutFit fit;
    fit.m_fZoom = 100.0f * std::min(float(windowWidth) / float(fitWidth), float(windowHeight) / float(h));
    const int width = int(float(w) * fit.m_fZoom / 100.0f), height = int(float(h) * fit.m_fZoom / 100.0f);
    fit.m_rcFirst = CRect{0, 0, width, height};
    int viewWidth = width;
    if (twoPages) {
        viewWidth = 2 * width;
        const int middle = width % 2 ? width - 1 : width;
        fit.m_rcFirst = CRect{0, 0, middle, height};
        fit.m_rcSecond = CRect{middle, 0, 2 * width + 1, height};
        if (!leftToRight) std::swap(fit.m_rcFirst, fit.m_rcSecond);
    } else if (!spread) {
        fit.m_rcSecond = CRect{width, 0, width + 1, height};
    }
    const int left = (windowWidth - viewWidth) / 2, top = (windowHeight - height) / 2;
    fit.m_rcBookPage = CRect{left, top, left + viewWidth, top + height};
    fit.m_nShiftX = -((w - width) / 2);
    fit.m_nShiftY = -((h - height) / 2);
    return fit;
}
