/*
 * Drives NextStep to the end of a slot list, handing back the page loaded last, and checks that
 * blank slots and pages together give every position once and in order.
 */
#include "ThumbnailPlan.h"

#include <gtest/gtest.h>

using thumbnails::NextStep;

TEST(ThumbnailPlan, EveryPositionGetsAnItemAndOnlyPagesLoad) {
    struct Case {
        std::vector<CString> slots;
        std::vector<int> loads;
    };
    const Case cases[] = {
        {{u"", u"a", u"b", u"", u"c"}, {1, 2, 4}},
        {{u"a", u"b", u""}, {0, 1}},
        {{u"", u""}, {}},  // nothing to load: complete at once
        {{}, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> items, loads;
        for (int loaded = -1;;) {
            const auto step = NextStep(c.slots, loaded);
            // Blanks are taken before the end test, because the last step can still bring trailing
            // ones. For slots "", a, b, "", c the steps give 0 and 1, then 2, then 3 and 4, then
            // stop.
            items.insert(items.end(), step.blanks.begin(), step.blanks.end());
            if (step.load < 0) break;
            items.push_back(step.load);
            loads.push_back(step.load);
            loaded = step.load;
        }
        EXPECT_EQ(loads, c.loads);
        ASSERT_EQ(items.size(), c.slots.size());
        for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i], int(i));
    }
}
