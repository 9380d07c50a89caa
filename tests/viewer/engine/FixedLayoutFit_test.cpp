// Fitting fixed-layout pages and spreads into a window, without a display.
#include "FixedLayoutFit.h"

#include <gtest/gtest.h>

namespace {

// Sizes are a window and one unscaled page, and zoom is in percent. bookPage is in window
// coordinates, while first and second are measured from the corner of bookPage. A shift is half
// the difference between the scaled and the unscaled page: 300 by 500 at 200 becomes 600 by 1000,
// which gives 150 and 250.
struct Case {
    const char* name;
    int windowWidth, windowHeight, pageWidth, pageHeight;
    bool spread, centred, leftToRight;
    float zoom;
    CRect bookPage, first, second;
    int shiftX, shiftY;
};

// The smaller ratio of window to page decides the zoom. A spread counts the page width twice
// unless the page is centred: 1000 / 400 = 2.5 and 1000 / 500 = 2 give 200, where two such pages
// side by side would allow just 1000 / 800 = 1.25. The view on the right ends one pixel past the
// book page, as in 1201 for a width of 1200.
const Case kCases[] = {
    {"two pages side by side",
     1200,
     1000,
     300,
     500,
     true,
     false,
     true,
     200.0f,
     {0, 0, 1200, 1000},
     {0, 0, 600, 1000},
     {600, 0, 1201, 1000},
     150,
     250},
    {"right to left: the first page on the right",
     1200,
     1000,
     300,
     500,
     true,
     false,
     false,
     200.0f,
     {0, 0, 1200, 1000},
     {600, 0, 1201, 1000},
     {0, 0, 600, 1000},
     150,
     250},
    {"an odd page width leaves no gap",
     1002,
     100,
     501,
     100,
     true,
     false,
     true,
     100.0f,
     {0, 0, 1002, 100},
     {0, 0, 500, 100},
     {500, 0, 1003, 100},
     0,
     0},
    {"a centred page of a spread fills one view",
     1000,
     1000,
     400,
     500,
     true,
     true,
     true,
     200.0f,
     {100, 0, 900, 1000},
     {0, 0, 800, 1000},
     {},
     200,
     250},
    {"one page per screen, centred vertically",
     1000,
     1000,
     500,
     250,
     false,
     false,
     true,
     200.0f,
     {0, 250, 1000, 750},
     {0, 0, 1000, 500},
     {1000, 0, 1001, 500},
     250,
     125},
    {"a page larger than the window shrinks",
     500,
     400,
     1000,
     1000,
     false,
     false,
     true,
     40.0f,
     {50, 0, 450, 400},
     {0, 0, 400, 400},
     {400, 0, 401, 400},
     -300,
     -300},
};

}  // namespace

TEST(FixedLayoutFit, FitsWholeAndCentres) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const structFixedLayoutFit fit = FitFixedLayout(c.windowWidth, c.windowHeight, c.pageWidth,
                                                        c.pageHeight, c.spread, c.centred, c.leftToRight);
        EXPECT_FLOAT_EQ(fit.m_fZoom, c.zoom);
        EXPECT_EQ(fit.m_rcBookPage, c.bookPage);
        EXPECT_EQ(fit.m_rcFirst, c.first);
        EXPECT_EQ(fit.m_rcSecond, c.second);
        // Shifts turn negative when the page shrinks: 1000 at zoom 40 is 400, and (400 - 1000) / 2
        // = -300.
        EXPECT_EQ(fit.m_nShiftX, c.shiftX);
        EXPECT_EQ(fit.m_nShiftY, c.shiftY);
    }
}

// A window or page of no size yet (a page not placed, a page that declares no viewport) fits nothing: the
// zoom stays 100 rather than dividing by zero.
TEST(FixedLayoutFit, NothingToFitKeepsTheZoom) {
    // Each row has a single zero, so each of the four sizes is tried on its own.
    const int sizes[][4] = {{0, 600, 400, 600}, {800, 0, 400, 600}, {800, 600, 0, 600}, {800, 600, 400, 0}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(testing::Message() << s[0] << " " << s[1] << " " << s[2] << " " << s[3]);
        EXPECT_FLOAT_EQ(FitFixedZoom(s[0], s[1], s[2], s[3], true), 100.0f);
    }
}

// Laid out at a zoom, a spread larger than the window stands centred with its origin outside it.
TEST(FixedLayoutFit, LaysOutAtAGivenZoom) {
    const structFixedLayoutFit fit = LayoutFixedAtZoom(200.0f, 800, 600, 300, 400, true, false, true);
    EXPECT_EQ(fit.m_rcFirst, (CRect{0, 0, 600, 800}));
    EXPECT_EQ(fit.m_rcSecond, (CRect{600, 0, 1201, 800}));
    // Two pages of 600 by 800 make 1200 by 800, so the origin is (800 - 1200) / 2 = -200 and (600
    // - 800) / 2 = -100.
    EXPECT_EQ(fit.m_rcBookPage, (CRect{-200, -100, 1000, 700}));
}
