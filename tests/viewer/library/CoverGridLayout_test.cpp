#include "CoverGridLayout.h"

#include <gtest/gtest.h>

using namespace covergrid;

TEST(CoverGridLayout, CellsFollowTheRowsAndPitches) {
    // 780 pixels hold five cells of 100 + 50; the second row starts at 30 + 145 + 103.
    EXPECT_EQ(CellsPerRow(780, 100), 5);
    EXPECT_EQ(CellsPerRow(149, 100), 0);
    EXPECT_EQ(CellsPerRow(150, 100), 1);
    const RECT first = CellRect(0, 5, 100, 145, 0);
    EXPECT_EQ(first, (RECT{30, 30, 130, 175}));
    const RECT sixth = CellRect(5, 5, 100, 145, 0);
    EXPECT_EQ(sixth, (RECT{30, 278, 130, 423}));
    const RECT seventhScrolled = CellRect(6, 5, 100, 145, 40);
    EXPECT_EQ(seventhScrolled, (RECT{180, 238, 280, 383}));
}

TEST(CoverGridLayout, ContentHeightAndScrollRange) {
    EXPECT_EQ(ContentHeight(0, 5, 145), 0);
    // One row: the cover, its title box 10 below it and 55 to spare.
    EXPECT_EQ(ContentHeight(5, 5, 145), 30 + 145 + 65);
    EXPECT_EQ(ContentHeight(6, 5, 145), 278 + 145 + 65);
    EXPECT_EQ(MaxScroll(488, 600), 0);
    EXPECT_EQ(MaxScroll(488, 400), 488 - 368);
}

TEST(CoverGridLayout, HitTestFindsTheCoverUnderThePoint) {
    const std::vector<RECT> covers{CellRect(0, 2, 100, 145, 0), CellRect(1, 2, 100, 145, 0)};
    const struct {
        POINT point;
        int cell;
    } cases[] = {{{30, 30}, 0}, {{129, 174}, 0}, {{130, 100}, -1}, {{180, 31}, 1}, {{200, 200}, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(HitCell(covers, c.point), c.cell);
    }
}

TEST(CoverGridLayout, RubberBandSelectsCoversWhoseEdgesItTouches) {
    const std::vector<RECT> covers{CellRect(0, 3, 100, 145, 0), CellRect(1, 3, 100, 145, 0),
                                   CellRect(2, 3, 100, 145, 0), CellRect(3, 3, 100, 145, 0)};
    // Dragged up and left across the first two covers' lower edges.
    const RECT band = NormaliseRect({250, 200}, {10, 160});
    EXPECT_EQ(band, (RECT{10, 160, 250, 200}));
    EXPECT_EQ(CellsInBand(band, covers), (std::vector<int>{0, 1}));
    // Wholly inside one cover: nothing.
    EXPECT_TRUE(CellsInBand(RECT{40, 40, 120, 160}, covers).empty());
    // Down across the rows: the first column of both rows.
    EXPECT_EQ(CellsInBand(NormaliseRect({20, 20}, {40, 300}), covers), (std::vector<int>{0, 3}));
}

TEST(CoverGridLayout, ZoomStaysWithinItsBounds) {
    EXPECT_EQ(CellSizeForLevel(ZoomLevel(60, 0)), (SIZE{105, 148}));
    EXPECT_EQ(CellSizeForLevel(ZoomLevel(40, 0)), (SIZE{93, 132}));
    int pos = 50;
    for (int i = 0; i < 30; ++i) pos = StepZoom(pos, 0, -1);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(CellSizeForLevel(ZoomLevel(pos, 0)), (SIZE{69, 100}));
    // One step in from the smallest is felt at once: no steps were piled up below the bound.
    EXPECT_EQ(ZoomLevel(StepZoom(pos, 0, +1), 0), 1);
    for (int i = 0; i < 30; ++i) pos = StepZoom(pos, 0, +1);
    EXPECT_EQ(CellSizeForLevel(ZoomLevel(pos, 0)), (SIZE{159, 220}));
    // A stored value outside the bounds (an edited Option.xml) is held to them.
    EXPECT_EQ(ZoomLevel(-500, 0), kMinZoomLevel);
    EXPECT_EQ(ZoomLevel(100000, 0), kMaxZoomLevel);
}

TEST(CoverGridLayout, ArrowKeysLeadToTheirTargets) {
    // Seven covers, three per row: rows 0-2, 3-5 and the partial row 6.
    const int R = 3, N = 7;
    const struct {
        const char* what;
        int (*target)(Arrow, int, int, int);
        Arrow arrow;
        int from;
        int to;
    } cases[] = {
        {"select left from none", SelectTarget, Arrow::Left, -1, 0},
        {"select left", SelectTarget, Arrow::Left, 4, 3},
        {"select right from none", SelectTarget, Arrow::Right, -1, 1},
        {"select right at end", SelectTarget, Arrow::Right, 6, 6},
        {"select up in first row", SelectTarget, Arrow::Up, 2, -1},
        {"select up", SelectTarget, Arrow::Up, 4, 1},
        {"select down", SelectTarget, Arrow::Down, 1, 4},
        {"select down to the last cover", SelectTarget, Arrow::Down, 5, 6},
        {"select down in the partial row", SelectTarget, Arrow::Down, 6, -1},
        {"focus left at 0", FocusTarget, Arrow::Left, 0, -1},
        {"focus right from none", FocusTarget, Arrow::Right, -1, 0},
        {"focus right at end", FocusTarget, Arrow::Right, 6, -1},
        {"focus up in first row", FocusTarget, Arrow::Up, 1, -1},
        {"focus down to the last cover", FocusTarget, Arrow::Down, 4, 6},
        {"extend left at 0", ExtendTarget, Arrow::Left, 0, -1},
        {"extend right from none", ExtendTarget, Arrow::Right, -1, 1},
        {"extend up", ExtendTarget, Arrow::Up, 5, 2},
        {"extend down in the partial row", ExtendTarget, Arrow::Down, 6, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.target(c.arrow, c.from, R, N), c.to);
    }
    EXPECT_EQ(SelectTarget(Arrow::Down, 0, R, 0), -1);  // an empty grid does nothing
}

TEST(CoverGridLayout, RangesWalkFromTheAnchor) {
    EXPECT_EQ(RangeCells(2, 5), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(RangeCells(5, 3), (std::vector<int>{5, 4, 3}));
    EXPECT_EQ(RangeCells(4, 4), (std::vector<int>{4}));
}

// The painted scroll bar: a track as high as the visible covers, a thumb in proportion to the content.
TEST(CoverGridLayout, ScrollThumbFollowsThePositionAndBack) {
    // 600 of 2400 pixels in view: a quarter of the track, moving over the other 450.
    EXPECT_EQ(ScrollThumbRect(600, 2400, 0, 800).top, 0);
    EXPECT_EQ(ScrollThumbRect(600, 2400, 0, 800).bottom, 150);
    EXPECT_EQ(ScrollThumbRect(600, 2400, 0, 800).left, 800 - kScrollBarWidth);
    EXPECT_EQ(ScrollThumbRect(600, 2400, 1800, 800).top, 450);
    EXPECT_EQ(ScrollThumbRect(600, 2400, 9999, 800).top, 450);  // past the end: kept at the end
    EXPECT_EQ(ScrollThumbRect(600, 2400, 900, 800).top, 225);
    // Content that fits has no thumb; very long content keeps a thumb that can be caught.
    EXPECT_EQ(ScrollThumbRect(600, 600, 0, 800).bottom, 0);
    const RECT small = ScrollThumbRect(600, 500000, 0, 800);
    EXPECT_EQ(small.bottom - small.top, kMinThumbHeight);
    // Dragging the thumb's top back gives the position, within the range.
    EXPECT_EQ(PositionForThumbTop(225, 600, 2400), 900);
    EXPECT_EQ(PositionForThumbTop(450, 600, 2400), 1800);
    EXPECT_EQ(PositionForThumbTop(-40, 600, 2400), 0);
    EXPECT_EQ(PositionForThumbTop(700, 600, 2400), 1800);
    EXPECT_EQ(PositionForThumbTop(100, 600, 300), 0);
}

TEST(CoverGridLayout, RubberBandScrollsTheGridAtItsEdges) {
    const struct {
        int cornerY, position, maxPosition, step;
    } cases[] = {
        {300, 100, 500, 0},                    // inside: no scroll
        {601, 100, 500, 30},                   // below the visible 600
        {601, 490, 500, 10},                   // the last step stops at the end
        {601, 500, 500, 0},                    // at the end
        {-1, 100, 500, -30},                   // above the top
        {-1, 20, 500, -20},  {-1, 0, 500, 0},  // at the top
        {601, 0, 0, 0},                        // everything fits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cornerY << " " << c.position);
        EXPECT_EQ(BandScrollStep(c.cornerY, 600, c.position, c.maxPosition), c.step);
    }
}
