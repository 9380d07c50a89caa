#include "PageScrollBar.h"

#include <gtest/gtest.h>

namespace {
// A side-panel list: the track from 21 to 421 beside rows shown in 400 pixels.
CPageScrollBar ListBar(int content) {
    CPageScrollBar bar;
    bar.Place(RECT{226, 21, 242, 421}, 400, content);
    return bar;
}
}  // namespace

TEST(PageScrollBar, ThumbIsTheShareShownAndTravelsTheTrack) {
    const CPageScrollBar bar = ListBar(1600);  // a quarter shown
    EXPECT_TRUE(bar.Shown());
    EXPECT_EQ(bar.MaxPosition(), 1200);
    EXPECT_EQ(bar.Thumb(0), (RECT{226, 21, 242, 121}));
    EXPECT_EQ(bar.Thumb(600), (RECT{226, 171, 242, 271}));
    EXPECT_EQ(bar.Thumb(1200), (RECT{226, 321, 242, 421}));
    EXPECT_EQ(bar.Thumb(5000), bar.Thumb(1200));  // past the end: kept at the end
    EXPECT_EQ(bar.Clamp(-80), 0);
    // A very long list keeps a thumb that can be taken.
    EXPECT_GE(ListBar(400000).Thumb(0).bottom - ListBar(400000).Thumb(0).top, 24);
}

TEST(PageScrollBar, NotShownWhileEverythingFits) {
    for (int content : {0, 300, 400}) {
        CPageScrollBar bar = ListBar(content);
        int position = 0;
        EXPECT_FALSE(bar.Shown()) << content;
        EXPECT_EQ(bar.Thumb(0), RECT{}) << content;
        EXPECT_FALSE(bar.Press(POINT{230, 50}, position)) << content;
        EXPECT_EQ(bar.MaxPosition(), 0) << content;
    }
    // A panel too short for its track shows none either.
    CPageScrollBar flat;
    flat.Place(RECT{226, 21, 242, 21}, 0, 500);
    EXPECT_FALSE(flat.Shown());
}

TEST(PageScrollBar, TrackClicksMoveAPageAndStopAtTheEnds) {
    CPageScrollBar bar = ListBar(1600);
    int position = 0;
    EXPECT_TRUE(bar.Press(POINT{230, 300}, position));  // below the thumb
    EXPECT_EQ(position, 400);
    EXPECT_FALSE(bar.Held());
    EXPECT_TRUE(bar.Press(POINT{230, 30}, position));  // above it
    EXPECT_EQ(position, 0);
    position = 1000;
    EXPECT_TRUE(bar.Press(POINT{230, 50}, position));
    EXPECT_EQ(position, 600);
    position = 1000;
    EXPECT_TRUE(bar.Press(POINT{230, 420}, position));
    EXPECT_EQ(position, 1200);
    // Beside the bar, or in the rows: not the bar's.
    EXPECT_FALSE(bar.Press(POINT{225, 300}, position));
    EXPECT_FALSE(bar.Press(POINT{230, 10}, position));
    EXPECT_EQ(position, 1200);
}

TEST(PageScrollBar, HeldThumbFollowsThePointerWhereItWasTaken) {
    CPageScrollBar bar = ListBar(1600);
    int position = 0;
    ASSERT_TRUE(bar.Press(POINT{230, 71}, position));  // 50 pixels into the thumb
    EXPECT_TRUE(bar.Held());
    EXPECT_EQ(position, 0);
    EXPECT_TRUE(bar.Drag(POINT{400, 221}, position));  // sideways does not matter
    EXPECT_EQ(position, 600);
    EXPECT_EQ(bar.Thumb(position).top, 171);
    EXPECT_TRUE(bar.Drag(POINT{230, 2000}, position));
    EXPECT_EQ(position, 1200);
    EXPECT_TRUE(bar.Drag(POINT{230, -500}, position));
    EXPECT_EQ(position, 0);
    EXPECT_TRUE(bar.Release());
    EXPECT_FALSE(bar.Drag(POINT{230, 221}, position));
    EXPECT_EQ(position, 0);
    EXPECT_FALSE(bar.Release());
    // A list that shrinks under a held thumb lets it go.
    ASSERT_TRUE(bar.Press(POINT{230, 71}, position));
    bar.Place(RECT{226, 21, 242, 421}, 400, 200);
    EXPECT_FALSE(bar.Held());
}
