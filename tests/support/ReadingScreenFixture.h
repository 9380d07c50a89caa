// The real program on its reading screen: its page found on the screen, and pictures of parts of it.
#pragma once

#include <cstdlib>
#include <vector>

#include "ProgramFixture.h"
#include "ReadingPageOnScreen.h"

// The pixels of a rectangle of the screen, every other one of every other row.
using Pixels = std::vector<COLORREF>;

inline int Distance(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
}

class ReadingScreenFixture : public ProgramFixture {
protected:
    bool MeasurePage(unsigned long window) {
        HBITMAP screen = Capture();
        if (!screen) return false;
        const bool found = FindReadingPage(screen, WindowRect(Display(), window), m_page);
        DeleteObject(screen);
        return found;
    }

    Pixels Grab(const RECT& r) {
        Pixels pixels;
        HBITMAP screen = Capture();
        if (!screen) return pixels;
        for (int y = r.top; y < r.bottom; y += 2)
            for (int x = r.left; x < r.right; x += 2) pixels.push_back(GetBitmapPixel(screen, x, y));
        DeleteObject(screen);
        return pixels;
    }

    // Something is drawn in the box: a pixel that stands out from the box's first one.
    bool HasInk(const RECT& r) {
        const Pixels pixels = Grab(r);
        for (COLORREF c : pixels)
            if (Distance(c, pixels.front()) > 60) return true;
        return false;
    }

    PageGeometry m_page;
};
