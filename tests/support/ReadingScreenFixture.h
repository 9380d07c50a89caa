// The real program on its reading screen: its page found on the screen, and pictures of parts of it.
#pragma once

#include "ProgramFixture.h"
#include "ReadingPageOnScreen.h"

class ReadingScreenFixture : public ProgramFixture {
protected:
    // The main window once it shows its reading page; 0, with the failure recorded and the screen kept,
    // when it does not.
    unsigned long ShowReadingPage(CProgramRun& program) {
        const unsigned long window = WaitForMainWindow(program);
        EXPECT_NE(window, 0u);
        if (!window) return 0;
        if (!WaitFor([&] { return MeasurePage(window); }, kStartTimeout)) {
            ADD_FAILURE() << "no reading page: the screen is kept in " << SaveFailure("start", program)
                          << ", " << SmallWindows(program).size() << " small windows";
            return 0;
        }
        return window;
    }

    // The same once the page numbers show the whole book counted, within the book's time-out; 0, with the
    // failure recorded, when its count does not end.
    unsigned long StartReading(CProgramRun& program, unsigned countTimeout) {
        const unsigned long window = ShowReadingPage(program);
        if (!window) return 0;
        if (!WaitFor([&] { return HasInk(m_page.PageNumber()); }, countTimeout)) {
            ADD_FAILURE() << "the book was not counted in time";
            return 0;
        }
        return window;
    }

    bool MeasurePage(unsigned long window) { return FindReadingPage(Display(), window, m_page); }

    Pixels Grab(const RECT& r) { return GrabScreen(Display(), r); }
    bool HasInk(const RECT& r) { return HasInkOnScreen(Display(), r); }

    PageGeometry m_page;
};
