/*
 * Runs PlanWindowPlacement over a table of saved corners, sizes and screen sizes, and checks
 * position, size and the maximize and center flags of each result.
 */
#include "WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase {
    const char* name;
    int lastX, lastY, width, height;
    SIZE screen;
    WindowPlacement expected;
};

TEST(WindowPlacement, KeepsTheWindowOnTheScreen) {
    // Cutting the size does not by itself maximize: a width of 2000 on a 1280 screen becomes 1280
    // with maximize false, while a height of 768 on a 720 screen becomes 720 with maximize true. A
    // corner at x 5000 comes back unchanged, and center is set instead.
    const PlacementCase cases[] = {
        {"too wide and off the left edge",
         -10,
         20,
         2000,
         700,
         {1280, 1024},
         {0, 20, 1280, 700, false, false}},
        {"a screen smaller than the minimum", 0, 0, 1024, 768, {800, 600}, {0, 0, 800, 600, true, false}},
        {"a screen too low", 10, 10, 1024, 768, {1280, 720}, {10, 10, 1024, 720, true, false}},
        {"a corner beyond the desktop",
         5000,
         10,
         1024,
         768,
         {1920, 1080},
         {5000, 10, 1024, 768, false, true}},
        {"as saved", 100, 50, 1100, 800, {1920, 1080}, {100, 50, 1100, 800, false, false}},
    };
    for (const PlacementCase& c : cases) {
        // The checks below serve every row, so the trace is what tells which row failed.
        SCOPED_TRACE(c.name);
        const WindowPlacement p =
            PlanWindowPlacement(c.lastX, c.lastY, c.width, c.height, c.screen, c.screen);
        EXPECT_EQ(p.x, c.expected.x);
        EXPECT_EQ(p.y, c.expected.y);
        EXPECT_EQ(p.width, c.expected.width);
        EXPECT_EQ(p.height, c.expected.height);
        EXPECT_EQ(p.maximize, c.expected.maximize);
        EXPECT_EQ(p.center, c.expected.center);
    }
}

}  // namespace
