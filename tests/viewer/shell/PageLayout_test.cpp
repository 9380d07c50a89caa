/*
 * Checks two planners by reading the plans they return; the tests create no window. PlanPageLayout
 * turns a view size and a PageLayoutState into an ordered list of steps, and PlanShowPage turns a
 * page kind into a show, hide or unchanged mark for each slot. Layout cases build a state with
 * Library, Reading or Fixed and reduce the step list to the rectangle of one slot with PlacedAt.
 * Show cases join the marks into one string, so a single row states the outcome for every slot.
 */
#include "PageLayout.h"

#include <gtest/gtest.h>

#include <optional>

#include "PageKind.h"

namespace {

// Where the last placement of a slot put it; none when the layout does not place it.
std::optional<CRect> PlacedAt(const std::vector<PageLayoutStep>& steps, PageSlot slot) {
    std::optional<CRect> rect;
    // The comparison relies on the order of the action values: the placing actions come first, up
    // to kPlaceHidden. Recalc and invalidate steps come after it, and without the test their empty
    // rectangles would replace the real one.
    for (const PageLayoutStep& step : steps)
        if (step.slot == slot && step.action <= PageLayoutStep::kPlaceHidden) rect = step.rect;
    return rect;
}

// Takes corner and size, while CRect holds edges: At(250, 60, 774, 640) is left 250, top 60, right
// 1024, bottom 700, so it reaches the far corner of the view.
CRect At(int x, int y, int width, int height) {
    return CRect{x, y, x + width, y + height};
}

PageLayoutState Library(bool expanded) {
    PageLayoutState state;
    state.infoExpanded = expanded;
    state.infoVisible = true;
    return state;
}

// specVisible stays true for a closed panel too: folding narrows it to a strip 8 wide instead of
// hiding it.
PageLayoutState Reading(bool open, bool pinned, bool fullScreen) {
    PageLayoutState state;
    state.specOpen = open;
    state.specVisible = true;
    state.toolbarPinned = pinned;
    state.fullScreen = fullScreen;
    return state;
}

// The fixed-layout screen has its own open, visible and pinned fields; fullScreen is the one field
// it shares with Reading.
PageLayoutState Fixed(bool open, bool pinned, bool fullScreen) {
    PageLayoutState state;
    state.fixedSpecOpen = open;
    state.fixedSpecVisible = true;
    state.fixedToolbarPinned = pinned;
    state.fullScreen = fullScreen;
    return state;
}

// expected has the type PlacedAt returns, so a slot that is not placed fails against a rectangle
// instead of passing as an empty one.
struct LayoutCase {
    const char* name;
    PageLayoutState state;
    bool recalc;
    PageSlot slot;
    std::optional<CRect> expected;
};

// Each screen's pages for a view of 1024 by 700.
TEST(PageLayout, PlacesThePagesOfEachScreen) {
    // The toolbar takes 60 at the top and the pinned band 50 at the bottom: 700 - 60 - 50 leaves
    // 590, without the band 640, and in full screen, where the top is freed, 650. Beside its open
    // panel the fixed page starts at 250 and is 1024 - 250 = 774 wide. The reading page starts at
    // 8 whether its panel is open or folded, 1016 wide, so an open panel overlaps it.
    const LayoutCase cases[] = {
        {"library, toolbar", Library(true), true, kSlotToolBar, At(0, 0, 1024, 60)},
        {"library, pane", Library(true), true, kSlotInfo, At(0, 60, 250, 640)},
        {"library, books", Library(true), true, kSlotMyBooks, At(250, 60, 774, 640)},
        {"library, reading toolbar band", Library(true), true, kSlotShowBookToolbar, At(0, 650, 774, 50)},
        {"folded pane, strip", Library(false), true, kSlotInfo, At(0, 60, 8, 640)},
        {"folded pane, books", Library(false), true, kSlotMyBooks, At(8, 60, 1016, 640)},
        {"reading, open panel", Reading(true, true, false), true, kSlotShowSpec, At(0, 60, 250, 590)},
        {"reading, page beside it", Reading(true, true, false), true, kSlotShowBook, At(8, 60, 1016, 590)},
        {"reading, band not kept", Reading(true, false, false), true, kSlotShowBook, At(8, 60, 1016, 640)},
        {"reading full screen, panel", Reading(true, true, true), true, kSlotShowSpec, At(0, 0, 250, 650)},
        {"reading full screen, page", Reading(true, true, true), true, kSlotShowBook, At(8, 0, 1016, 650)},
        {"reading, folded panel", Reading(false, true, false), true, kSlotShowSpec, At(0, 60, 8, 590)},
        {"reading, folded panel, page", Reading(false, true, false), true, kSlotShowBook,
         At(8, 60, 1016, 590)},
        {"reading, folded, pane strip", Reading(false, true, false), true, kSlotInfo, At(0, 60, 8, 590)},
        {"fixed, open panel", Fixed(true, true, false), true, kSlotFixedShowSpec, At(0, 60, 250, 590)},
        {"fixed, page beside the open panel", Fixed(true, true, false), true, kSlotFixedShowBook,
         At(250, 60, 774, 590)},
        {"fixed, the page follows the panel without recalc", Fixed(true, true, false), false,
         kSlotFixedShowBook, At(250, 60, 774, 590)},
        {"fixed full screen, folded", Fixed(false, true, true), true, kSlotFixedShowSpec, At(0, 0, 8, 650)},
        {"fixed full screen, folded page", Fixed(false, true, true), true, kSlotFixedShowBook,
         At(8, 0, 1016, 650)},
        {"fixed full screen, folded, no recalc", Fixed(false, true, true), false, kSlotFixedShowBook,
         At(8, 0, 1016, 650)},
        {"nothing visible, pane strip", PageLayoutState{}, true, kSlotInfo, At(0, 60, 8, 640)},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlacedAt(PlanPageLayout(1024, 700, c.recalc, c.state), c.slot), c.expected);
    }
}

// The panel of the fixed-layout screen comes to the top when placed; the pane is placed hidden while a side
// panel is open.
TEST(PageLayout, ShowsAndHidesWhatTheScreenNeeds) {
    const auto steps = PlanPageLayout(1024, 700, true, Fixed(true, true, false));
    const auto find = [&](PageSlot slot) {
        for (const PageLayoutStep& step : steps)
            if (step.slot == slot && step.action <= PageLayoutStep::kPlaceHidden) return step.action;
        // Stands for "not placed": the loop cannot return kRecalc, so a slot missing from the plan
        // fails both expectations below.
        return PageLayoutStep::kRecalc;
    };
    EXPECT_EQ(find(kSlotFixedShowSpec), PageLayoutStep::kPlaceShown);
    EXPECT_EQ(find(kSlotInfo), PageLayoutStep::kPlaceHidden);
    // Even a hidden pane gets a rectangle, 540 high, which is 50 less than the open panel's 590.
    EXPECT_EQ(PlacedAt(steps, kSlotInfo), At(0, 60, 250, 540));
}

// Every layout ends with the my-books page laid out once more and repainted.
TEST(PageLayout, EndsWithTheBooksPageLaidOutAndRepainted) {
    for (const PageLayoutState& state :
         {Library(true), Reading(true, true, false), Fixed(false, false, true)}) {
        const auto steps = PlanPageLayout(800, 600, true, state);
        // Must stop the test here: with fewer than two steps the unsigned size() - 2 would wrap
        // around and index outside the vector.
        ASSERT_GE(steps.size(), 2u);
        EXPECT_EQ(steps[steps.size() - 2], (PageLayoutStep{PageLayoutStep::kRecalc, kSlotMyBooks, CRect{}}));
        EXPECT_EQ(steps.back(), (PageLayoutStep{PageLayoutStep::kInvalidate, kSlotMyBooks, CRect{}}));
    }
}

// pages is compared as a whole, so a row must have exactly one character for each slot of the
// plan.
struct ShowCase {
    int kind;
    bool fullScreen;
    const char* pages;  // slot order; S shown, H hidden, - unchanged
    PageSlot focus;
    bool store;
};

char Mark(PageVisibility visibility) {
    return visibility == PageVisibility::kShow ? 'S' : visibility == PageVisibility::kHide ? 'H' : '-';
}

// In these rows full screen changes the toolbar mark alone: the reading kind goes from SSHHSHHHH
// to HSHHSHHHH. The reading kind without toolbar has those same marks and differs from it by store
// being false.
TEST(PageShow, ShowsAndHidesThePagesOfEachKind) {
    //                                   Tb Sp In My Bk BkT Fx FxT FxS
    const ShowCase cases[] = {
        {PAGE_KIND_NONE, false, "SHSHHHHHH", kSlotNone, false},
        {PAGE_KIND_LIBRARY, false, "SHSSHHHHH", kSlotNone, true},
        {PAGE_KIND_READING, false, "SSHHSHHHH", kSlotShowBook, true},
        {PAGE_KIND_READING, true, "HSHHSHHHH", kSlotShowBook, true},
        {PAGE_KIND_HIDDEN, false, "SHHHHHHHH", kSlotNone, true},
        {PAGE_KIND_READING_NO_TOOLBAR, false, "HSHHSHHHH", kSlotShowBook, false},
        {PAGE_KIND_FIXED_READING, false, "SHHHHHSSS", kSlotFixedShowBook, true},
        {PAGE_KIND_FIXED_READING, true, "HHHHHHSSS", kSlotFixedShowBook, true},
        {PAGE_KIND_FIXED_READING_NO_TOOLBAR, false, "HHHHHHSHS", kSlotFixedShowBook, false},
        // A kind outside the table does only the common first step.
        {1, false, "SHH-----H", kSlotNone, false},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.fullScreen ? " in full screen" : ""));
        const PageShowPlan plan = PlanShowPage(c.kind, c.fullScreen);
        std::string marks;
        for (PageVisibility v : plan.pages) marks += Mark(v);
        EXPECT_EQ(marks, c.pages);
        EXPECT_EQ(plan.focus, c.focus);
        EXPECT_EQ(plan.store, c.store);
    }
}

// The show flag depends on the kind and not on which page is visible: both reading kinds show the
// same page, but only the one with a toolbar asks for the memo.
TEST(PageShow, MemoPopupsFollowTheirReadingScreen) {
    EXPECT_TRUE(PlanShowPage(PAGE_KIND_READING, false).showShowBookMemo);
    EXPECT_FALSE(PlanShowPage(PAGE_KIND_READING_NO_TOOLBAR, false).showShowBookMemo);
    EXPECT_TRUE(PlanShowPage(PAGE_KIND_FIXED_READING, false).showFixedMemo);
    EXPECT_FALSE(PlanShowPage(PAGE_KIND_LIBRARY, false).showFixedMemo);
    for (int kind : {0, 2, 3, 4, 6, 9, 12}) EXPECT_TRUE(PlanShowPage(kind, false).hideShowBookMemo);
}

}  // namespace
