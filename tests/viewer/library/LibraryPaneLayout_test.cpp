#include "LibraryPaneLayout.h"

#include <gtest/gtest.h>

using namespace librarypane;

TEST(LibraryPaneLayout, ScrollRangeGrowsOnlyOnceTheBookcasesPassThePane) {
    const struct {
        int bookcases;
        bool currentOpen;
        int height;
        int maximum;
    } cases[] = {
        {3, false, 700, 24 * 3 + 32 + 52},         // fits: no travel
        {40, false, 900, 24 * 40 + 32 + 84},       // 32 more for the bottom bar
        {30, true, 900, 24 * 30 + 32 + 124 + 84},  // the open current book counts
        {30, false, 900, 24 * 30 + 32 + 52},       // the same list fits with it closed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bookcases << " " << c.currentOpen << " " << c.height);
        const ScrollRange range = PaneScrollRange(c.bookcases, c.currentOpen, c.height);
        EXPECT_EQ(range.maximum, c.maximum);
        EXPECT_EQ(range.page, c.height);
        EXPECT_EQ(MaxScrollPosition(range), std::max(0, c.maximum - c.height));
    }
    EXPECT_EQ(ClampScroll(-5, PaneScrollRange(40, false, 900)), 0);
    EXPECT_EQ(ClampScroll(5000, PaneScrollRange(40, false, 900)), 176);
}

TEST(LibraryPaneLayout, RowsFollowTheCurrentBookAndTheScroll) {
    EXPECT_EQ(LibraryRowTop(0, false, true), 29);
    EXPECT_EQ(LibraryRowTop(10, false, true), 19);
    EXPECT_EQ(LibraryRowTop(0, true, true), 29 + 153);
    EXPECT_EQ(LibraryRowTop(0, true, false), 29 + 24);
    // Row 1 under "My Library" at 29: its band from 77, its kept rectangle from 81 to 103.
    EXPECT_EQ(BookcaseBand(29, 1, 250), (RECT{0, 77, 242, 101}));
    EXPECT_EQ(BookcaseRowRect(29, 1), (RECT{36, 81, 105, 103}));
    EXPECT_EQ(SelectionBand(29, 1, 250, 700), BookcaseBand(29, 1, 250));
    // Near the bottom edge the selection band is drawn a row higher; under the tab a row lower.
    EXPECT_EQ(SelectionBand(29, 1, 250, 105).top, 77 - 24);
    EXPECT_EQ(SelectionBand(-40, 0, 250, 700).top, -40 + 50 - 2);
}

// Every bookcase of a long list can be reached: at the largest position the last row lies wholly between
// the tab and the bottom bar, where it answers the pointer; rows scrolled under the bars do not.
TEST(LibraryPaneLayout, TheLastOfFortyBookcasesIsReachableAtTheEnd) {
    for (const int height : {500, 700, 900}) {
        SCOPED_TRACE(height);
        const ScrollRange range = PaneScrollRange(40, false, height);
        const int top = LibraryRowTop(MaxScrollPosition(range), false, true);
        std::vector<RECT> rows;
        for (int i = 0; i < 40; ++i) rows.push_back(BookcaseRowRect(top, i));
        const RECT last = BookcaseBand(top, 39, 250);
        EXPECT_GE(last.top, kTabHeight);
        EXPECT_LE(last.bottom, height - kBottomBarHeight);
        EXPECT_EQ(RowAt(rows, POINT{100, (rows[39].top + rows[39].bottom) / 2}, height), 39);
        // The name's reach: 80 pixels right of the kept rectangle.
        EXPECT_EQ(RowAt(rows, POINT{184, rows[39].top + 2}, height), 39);
        EXPECT_EQ(RowAt(rows, POINT{186, rows[39].top + 2}, height), -1);
        // The first rows went under the tab: the point there is the tab's, not a row's.
        EXPECT_EQ(RowAt(rows, POINT{100, 10}, height), -1);
    }
    // At position 0 the rows below the bottom bar do not answer.
    const int top = LibraryRowTop(0, false, true);
    std::vector<RECT> rows;
    for (int i = 0; i < 40; ++i) rows.push_back(BookcaseRowRect(top, i));
    EXPECT_EQ(RowAt(rows, POINT{100, 700 - 10}, 700), -1);
}

TEST(LibraryPaneLayout, ThumbRunsTheTrackAndMapsBack) {
    const ScrollRange fits = PaneScrollRange(3, false, 700);
    EXPECT_EQ(ScrollThumb(fits, 0, 250, 700), (RECT{}));
    const ScrollRange range = PaneScrollRange(40, false, 700);
    const int travel = MaxScrollPosition(range);
    EXPECT_EQ(ScrollTrack(250, 700), (RECT{226, 21, 242, 668}));
    const RECT atStart = ScrollThumb(range, 0, 250, 700);
    const RECT atEnd = ScrollThumb(range, travel, 250, 700);
    EXPECT_EQ(atStart.top, 21);
    EXPECT_EQ(atStart.left, 226);
    EXPECT_EQ(atEnd.bottom, 668);
    EXPECT_EQ(PositionForThumbTop(range, atStart.top, 250, 700), 0);
    EXPECT_EQ(PositionForThumbTop(range, atEnd.top, 250, 700), travel);
    EXPECT_EQ(PositionForThumbTop(range, 2000, 250, 700), travel);
}

TEST(LibraryPaneLayout, KeysScrollTheSelectedRowIntoView) {
    const ScrollRange range = PaneScrollRange(40, false, 700);
    // A row in view keeps the position; one below the bottom bar brings the least scroll; one under
    // the tab scrolls back.
    EXPECT_EQ(ScrollForSelectedRow(RECT{0, 300, 242, 324}, 50, 700, range), 50);
    EXPECT_EQ(ScrollForSelectedRow(RECT{0, 660, 242, 684}, 50, 700, range), 50 + 684 + 2 - 668);
    EXPECT_EQ(ScrollForSelectedRow(RECT{0, 5, 242, 29}, 50, 700, range), 50 - (21 - 5 + 4));
    EXPECT_EQ(ScrollForSelectedRow(RECT{0, 5, 242, 29}, 3, 700, range), 0);
}
