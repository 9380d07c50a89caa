#include "ToolbarLayout.h"

#include <gtest/gtest.h>

using namespace toolbar;

// The buttons at the places the toolbar draws them, for a toolbar 1000 pixels wide.
TEST(ToolbarLayout, PointsHitTheButtonDrawnThere) {
    struct Case {
        POINT point;
        int button;
    };
    const Case cases[] = {
        {{20, 14}, kImport},    {{51, 45}, kImport},         {{52, 30}, kNone},      {{100, 20}, kMyLibrary},
        {{150, 40}, kRead},     {{230, 20}, kSetting},       {{280, 20}, kHelp},     {{330, 20}, kAbout},
        {{700, 20}, kViewList}, {{666, 42}, kViewThumbnail}, {{698, 30}, kViewList}, {{952, 19}, kSearch},
        {{968, 35}, kSearch},   {{969, 30}, kNone},  // the icon's area is wider than it hits
        {{500, 30}, kNone},     {{20, 13}, kNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HitButton(c.point, 1000, kHeight), c.button) << c.point.x << "," << c.point.y;
    // The right-hand buttons follow the width.
    EXPECT_EQ(HitButton({1200 - 334, 18}, 1200, kHeight), kViewThumbnail);
    EXPECT_EQ(ButtonRect(kViewList, 1200, kHeight).left, 898);
}

TEST(ToolbarLayout, TheViewSwitchIsEnabledOnlyOnTheLibraryScreen) {
    for (int view : {kViewList, kViewThumbnail}) {
        EXPECT_TRUE(IsEnabled(view, false));
        EXPECT_FALSE(IsEnabled(view, true));
    }
    for (int button : {kImport, kMyLibrary, kRead, kSetting, kAbout, kHelp, kSearch})
        EXPECT_TRUE(IsEnabled(button, true));
    EXPECT_FALSE(IsEnabled(kNone, false));
}
