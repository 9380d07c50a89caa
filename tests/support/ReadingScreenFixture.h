// The real program on its reading screen: its page found on the screen, and pictures of parts of it.
#pragma once

#include "ProgramFixture.h"
#include "ReadingPageOnScreen.h"

class ReadingScreenFixture : public ProgramFixture {
protected:
    bool MeasurePage(unsigned long window) { return FindReadingPage(Display(), window, m_page); }

    Pixels Grab(const RECT& r) { return GrabScreen(Display(), r); }
    bool HasInk(const RECT& r) { return HasInkOnScreen(Display(), r); }

    PageGeometry m_page;
};
