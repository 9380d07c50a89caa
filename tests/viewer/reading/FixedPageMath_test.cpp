/*
 * Pins down the arithmetic of fixed-layout pages with tables of inputs and expected results, so it
 * needs no window and no book. The cases cover a page's size, its zoom, where its view may be
 * dragged, which way a turn goes and what position is saved. Page numbers passed in count from
 * zero, while the saved page of a counted book counts from one.
 */
#include "FixedPageMath.h"

#include <gtest/gtest.h>

using readingmath::Turn;

// A size counts only when both sides are set, so {300, 0} is passed over like {0, 0}. The extra
// parentheses keep the macro from splitting SIZE{...} at its comma.
TEST(FixedPageMath, PageSizeFallsBackFromTheFirstPageToTheSecondToTheClient) {
    const SIZE client{1000, 600};
    EXPECT_EQ(fixedmath::PageSizeOf({300, 400}, {500, 500}, client, true), (SIZE{300, 400}));
    EXPECT_EQ(fixedmath::PageSizeOf({0, 0}, {500, 500}, client, true), (SIZE{500, 500}));
    EXPECT_EQ(fixedmath::PageSizeOf({300, 0}, {0, 0}, client, true), (SIZE{500, 600})) << "half for a spread";
    EXPECT_EQ(fixedmath::PageSizeOf({0, 0}, {0, 0}, client, false), (SIZE{1000, 600}));
}

// An empty result means that no step is possible. A step is 10, cut short at the bounds 10 and
// 300, and a side of 399 already refuses zooming out.
TEST(FixedPageMath, ZoomStepsStopAtTheirBounds) {
    const SIZE large{800, 800}, narrow{399, 800}, low{800, 399};
    struct Case {
        float zoom;
        bool in;
        SIZE area;
        std::optional<float> after;
    };
    const Case cases[] = {
        {100.0f, true, large, 110.0f},         {295.0f, true, large, 300.0f},
        {300.0f, true, large, std::nullopt},   {100.0f, false, large, 90.0f},
        {100.0f, false, narrow, std::nullopt}, {100.0f, false, low, std::nullopt},
        {15.0f, false, large, 10.0f},          {10.0f, false, large, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.zoom << (c.in ? " in " : " out ") << c.area.cx << "x" << c.area.cy);
        EXPECT_EQ(fixedmath::ZoomStep(c.zoom, c.in, c.area), c.after);
    }
}

// A view that fits stays centred; a larger one moves only while it still covers the client area.
TEST(FixedPageMath, PanningKeepsTheClientCovered) {
    const SIZE client{800, 600};
    struct Case {
        POINT origin;
        SIZE view;
        POINT clamped;
    };
    // A larger view's origin stays between client minus view and 0: 800 - 1200 = -400 across, 600
    // - 900 = -300 down.
    const Case cases[] = {
        {{500, 500}, {400, 300}, {200, 150}},       // fits: centred whatever the drag
        {{300, 200}, {1200, 900}, {0, 0}},          // dragged right and down past the edges
        {{-900, -700}, {1200, 900}, {-400, -300}},  // dragged left and up past them
        {{-100, -50}, {1200, 900}, {-100, -50}},    // inside the bounds: kept
        {{50, -50}, {400, 900}, {200, -50}},        // one axis fits, the other pans
    };
    for (const Case& c : cases) {
        const POINT p = fixedmath::ClampViewOrigin(c.origin, c.view, client);
        EXPECT_EQ(p.x, c.clamped.x);
        EXPECT_EQ(p.y, c.clamped.y);
    }
}

TEST(FixedPageMath, TurnsByPagesOrSpreadsTheBooksWay) {
    struct Case {
        bool right, leftToRight;
        int cur, total;
        bool spread;
        Turn turn;
    };
    // Reading on is the case where right equals leftToRight. It needs cur plus the step, 2 for a
    // spread or 1 for a page, to stay below total: 6 + 2 < 9 turns, 8 + 2 = 10 does not.
    const Case cases[] = {
        {true, true, 0, 10, true, Turn::kNext},         {true, true, 8, 10, true, Turn::kNoticeLast},
        {true, true, 6, 9, true, Turn::kNext},          {true, true, 8, 9, true, Turn::kNoticeLast},
        {true, true, 8, 10, false, Turn::kNext},        {true, true, 9, 10, false, Turn::kNoticeLast},
        {false, true, 0, 10, true, Turn::kNoticeFirst}, {false, true, 2, 10, true, Turn::kPrev},
        {false, false, 0, 10, true, Turn::kNext},       {true, false, 0, 10, true, Turn::kNoticeFirst},
        {true, false, 4, 10, true, Turn::kPrev},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.right << c.leftToRight << " " << c.cur << "/" << c.total);
        EXPECT_EQ(fixedmath::TurnTowards(c.right, c.leftToRight, c.cur, c.total, c.spread), c.turn);
    }
}

// Pages and the total both count slots: the last spread is the end of the book and never more than 100 %.
TEST(FixedPageMath, PositionOfSlotStaysWithinTheBook) {
    struct Case {
        int cur, total, page, percent;
    };
    // Percentages are cut, then raised to at least 1: slot 4 of 14 is page 5, 35.7 gives 35, and
    // page 1 of 200 gives 1.
    const Case cases[] = {{0, 10, 1, 10},    {4, 14, 5, 35}, {8, 10, 10, 100}, {9, 10, 10, 100},
                          {12, 10, 10, 100}, {0, 0, 0, 1},   {0, 200, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cur << "/" << c.total);
        const readingmath::SavedPosition saved = fixedmath::PositionOfSlot(c.cur, c.total);
        EXPECT_EQ(saved.page, c.page);
        EXPECT_EQ(saved.total, c.total);
        EXPECT_EQ(saved.percent, c.percent);
    }
}
