/*
 * Checks the ruler arithmetic on plain numbers, without a view. TickSpacing turns a unit, a zoom
 * and a resolution into a spacing, Ticks lays a spacing along a scrolled strip, and GuideForClick
 * turns a click into a guide's position in the document. The tests of Ticks write their spacings
 * out by hand, so an error in TickSpacing does not spread to them.
 */
#include "Ruler.h"

#include <gtest/gtest.h>

namespace {

TEST(RulerTicks, SpacingDoublesUntilTicksAreFivePixelsApart) {
    const struct {
        const char16_t* unit;
        int zoom;
        double dpi;
        double pixels;
        // The label difference between long ticks, which are ten ticks apart; it doubles along
        // with the spacing. An inch at 25% starts at 96 / 10 / 4 = 2.4 pixels, which becomes 4.8
        // and then 9.6, so the step goes from 1 to 4. Exactly 5 pixels is wide enough and is not
        // doubled.
        int step;
    } kCases[] = {
        {u"pixel", 100, 96, 5.0, 50},  {u"pixel", 50, 96, 5.0, 100},
        {u"pixel", 200, 96, 10.0, 50}, {u"cm", 100, 96, 96 / 2.54 / 10 * 2, 2},
        {u"inch", 100, 96, 9.6, 1},    {u"inch", 25, 96, 9.6, 4},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(CString(c.unit).ToUtf8() + " at " + std::to_string(c.zoom));
        ruler::Spacing spacing;
        ASSERT_TRUE(ruler::TickSpacing(ruler::UnitOf(c.unit), c.zoom, c.dpi, &spacing));
        EXPECT_NEAR(spacing.pixels, c.pixels, 1e-9);
        EXPECT_EQ(spacing.step, c.step);
    }
}

TEST(RulerTicks, NoSpacingForAnUnknownUnitOrANullZoomOrResolution) {
    ruler::Spacing spacing;
    EXPECT_FALSE(ruler::TickSpacing(ruler::UnitOf(u"mm"), 100, 96, &spacing));
    EXPECT_FALSE(ruler::TickSpacing(ruler::kPixel, 0, 96, &spacing));
    EXPECT_FALSE(ruler::TickSpacing(ruler::kPixel, -1, 96, &spacing));  // a failed zoom query
    EXPECT_FALSE(ruler::TickSpacing(ruler::kCentimetre, 100, 0, &spacing));
    EXPECT_FALSE(ruler::TickSpacing(ruler::kInch, 100, 0, &spacing));
}

TEST(RulerTicks, LongTicksCarryLabelsAndMiddleTicksFallHalfway) {
    // Ticks every 5 pixels from 0 to 100 make 21, as the strip of 101 still holds position 100.
    // Long ticks span the full 21, middle ones 11 and short ones 7.
    const auto ticks = ruler::Ticks({5.0, 50}, 0, 101, 21);
    ASSERT_EQ(ticks.size(), 21u);
    const struct {
        size_t index;
        int position, length;
        bool labelled;
        int label;
    } kExpected[] = {{0, 0, 21, true, 0},
                     {1, 5, 7, false, 0},
                     {5, 25, 11, false, 0},
                     {10, 50, 21, true, 50},
                     {20, 100, 21, true, 100}};
    for (const auto& e : kExpected) {
        SCOPED_TRACE(e.index);
        EXPECT_EQ(ticks[e.index].position, e.position);
        EXPECT_EQ(ticks[e.index].length, e.length);
        EXPECT_EQ(ticks[e.index].labelled, e.labelled);
        if (e.labelled) {
            EXPECT_EQ(ticks[e.index].label, e.label);
        }
    }
}

TEST(RulerTicks, ScrollingShiftsTheLabels) {
    const auto shifted = ruler::Ticks({5.0, 50}, 30, 200, 20);
    ASSERT_FALSE(shifted.empty());
    EXPECT_EQ(shifted[0].position, 0);  // the tick at 30 scrolled to the edge
    // The first labelled tick stands for the rest: document position 50 less the scroll of 30
    // gives 20, while the label stays 50.
    for (const auto& tick : shifted) {
        if (!tick.labelled) continue;
        EXPECT_EQ(tick.position, 20);
        EXPECT_EQ(tick.label, 50);
        break;
    }
    // Far scrolled strips start at the right label without walking every tick before it.
    const auto far = ruler::Ticks({5.0, 50}, 1000000, 100, 20);
    ASSERT_FALSE(far.empty());
    EXPECT_TRUE(far[0].labelled);
    EXPECT_EQ(far[0].label, 1000000);
    // A spacing of zero would never advance along the strip, so it gives no ticks.
    EXPECT_TRUE(ruler::Ticks({0.0, 50}, 0, 100, 20).empty());
}

TEST(RulerClick, AGuideCrossesTheRulerWhereItWasClicked) {
    const struct {
        bool horizontal, vertical;
        int x, y;
        POINT scroll;
        int zoom;
        bool added;
        // Kind 0 comes from the top ruler and reads x, kind 1 from the left one and reads y. The
        // other ruler's 20 pixels are taken off if it is shown, the scroll is added and the zoom
        // divided out: 120 - 20 = 100 is 50 at 200%.
        int kind, position;
    } kCases[] = {
        {true, false, 120, 10, {0, 0}, 100, true, 0, 120},   // top ruler alone: x from the left edge
        {true, true, 120, 10, {0, 0}, 100, true, 0, 100},    // beside the left ruler
        {true, true, 120, 10, {30, 0}, 100, true, 0, 130},   // scrolled
        {true, true, 120, 10, {0, 0}, 200, true, 0, 50},     // zoomed in: the ruler reads half as far
        {false, true, 10, 220, {0, 40}, 100, true, 1, 260},  // left ruler alone
        {true, true, 10, 220, {0, 0}, 100, true, 1, 200},    // below the top ruler
        {true, true, 10, 15, {0, 0}, 100, false, 0, 0},      // the corner
        {true, true, 200, 200, {0, 0}, 100, false, 0, 0},    // the page, not a ruler
        {false, false, 10, 10, {0, 0}, 100, false, 0, 0},    // no rulers
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        ruler::Guide guide;
        ASSERT_EQ(ruler::GuideForClick(c.horizontal, c.vertical, 20, c.x, c.y, c.scroll, c.zoom, &guide),
                  c.added);
        // Without a guide there is nothing to compare; those rows check the return value alone.
        if (!c.added) continue;
        EXPECT_EQ(guide.kind, c.kind);
        EXPECT_EQ(guide.position, c.position);
    }
}

}  // namespace
