#include "ReadOptionState.h"

#include <gtest/gtest.h>

namespace {

TEST(ReadOptionState, ApplyStoresOnlyValuesThatDifferFromTheLastApplied) {
    struct Case {
        const char* name;
        ReadOptionValues shown;
        bool stored;
        ReadOptionValues after;
    } const cases[] = {
        {"auto-hide checked", {0, 1, 0}, true, {0, 1, 0}},
        {"note look and no help", {1, 0, 1}, true, {1, 0, 1}},
        // A box ticked and cleared again: nothing to store, and Apply stays enabled.
        {"back to the opened values", {0, 0, 0}, false, {0, 0, 0}},
        // No theme chosen (an unknown theme in Option.xml selects nothing): the theme in force stays.
        {"no theme chosen", {-1, 1, 0}, true, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        CReadingOption options;
        CReadOptionState state;
        EXPECT_EQ(state.Open(options), (ReadOptionValues{0, 0, 0}));
        EXPECT_FALSE(state.ApplyEnabled());
        state.OnOptionChanged();
        EXPECT_EQ(state.Apply(c.shown, options), c.stored) << c.name;
        EXPECT_EQ((ReadOptionValues{options.m_nTheme, options.m_bReadBox, options.m_bHelpDlgNeverClose}),
                  c.after)
            << c.name;
        EXPECT_EQ(state.ApplyEnabled(), !c.stored) << c.name;
    }
}

// What was applied is what the next Apply compares with: going back is a change again.
TEST(ReadOptionState, ApplyingTheOpenedValuesAgainAfterAChangeStoresThem) {
    CReadingOption options;
    options.m_nTheme = 1;
    CReadOptionState state;
    EXPECT_EQ(state.Open(options), (ReadOptionValues{1, 0, 0}));
    state.OnOptionChanged();
    EXPECT_TRUE(state.Apply({0, 0, 0}, options));
    EXPECT_EQ(options.m_nTheme, 0);
    state.OnOptionChanged();
    EXPECT_TRUE(state.Apply({1, 0, 0}, options));
    EXPECT_EQ(options.m_nTheme, 1);
    EXPECT_FALSE(state.Changed());
}

}  // namespace
