/*
 * Turns a view size and the pages' state into an ordered list of layout steps, and a screen kind
 * into a plan of what to show, hide and focus. PlanPageLayout picks one branch by which side panel
 * or pane is visible and open, and collects its steps in a Plan. PlanShowPage lays one table row
 * over a common first step. No window is touched and no state is kept between calls, so equal
 * arguments give equal plans.
 */
#include "PageLayout.h"

#include "PageKind.h"

namespace {

constexpr int kToolBarHeight = 60;
constexpr int kReadingBarHeight = 50;
constexpr int kPaneWidth = 250;
// The width of a folded panel or pane. Pages beside a folded one start here, so the strip stays
// uncovered.
constexpr int kStripWidth = 8;

// Collects steps in the order they are added. That order matters, because a kRecalc or kStoreSize
// step must follow the placement whose new size it uses.
class Plan {
public:
    // Takes a width and height but stores edges: x 250 and width 750 become left 250, right 1000.
    void Place(PageSlot slot, int x, int y, int width, int height,
               PageLayoutStep::Action action = PageLayoutStep::kPlace) {
        m_steps.push_back({action, slot, CRect{x, y, x + width, y + height}});
    }
    void Do(PageLayoutStep::Action action, PageSlot slot) { m_steps.push_back({action, slot, CRect{}}); }
    // Moves the steps out, so the plan is finished after this call.
    std::vector<PageLayoutStep> Take() { return std::move(m_steps); }

private:
    std::vector<PageLayoutStep> m_steps;
};

// The library pane folded to its strip beside the my-books page.
void PlanTail(Plan& plan, int cx, int cy) {
    // The folded pane takes the same strip as a folded reading panel. They can share it because no
    // row of the show table shows the pane together with a reading panel.
    plan.Place(kSlotInfo, 0, kToolBarHeight, kStripWidth, cy - kToolBarHeight);
    plan.Do(PageLayoutStep::kStoreSize, kSlotInfo);
    plan.Place(kSlotMyBooks, kStripWidth, kToolBarHeight, cx - kStripWidth, cy - kToolBarHeight);
    plan.Do(PageLayoutStep::kRecalc, kSlotMyBooks);
}

// The side panel at the left, open or folded, and the page from pageLeft on; below the main toolbar unless
// in full screen.
void PlanPanelAndPage(Plan& plan, PageSlot panel, int panelWidth, PageSlot page, int cx, int cy,
                      bool fullScreen, PageLayoutStep::Action panelAction, bool placePage,
                      PageLayoutStep::Action pageAction, int pageLeft = kStripWidth) {
    const int top = fullScreen ? 0 : kToolBarHeight;
    plan.Place(panel, 0, top, panelWidth, cy - top, panelAction);
    // With the default pageLeft the page starts at 8 even when the panel is 250 wide, so an open
    // panel overlaps it and folding the panel does not move the page.
    if (placePage) plan.Place(page, pageLeft, top, cx - pageLeft, cy - top, pageAction);
}

}  // namespace

// The branches run from the most specific state to the least: an open, visible library pane wins
// over the reading panels, and the open form of each panel is tested before its merely visible
// form, which therefore means folded.
std::vector<PageLayoutStep> PlanPageLayout(int cx, int cy, bool recalc, const PageLayoutState& state) {
    using S = PageLayoutStep;
    Plan plan;
    plan.Place(kSlotToolBar, 0, 0, cx, kToolBarHeight);
    plan.Do(S::kRecalc, kSlotToolBar);
    const int belowBar = cy - kToolBarHeight;
    // For a view of 1000 by 700 the pane gets 0 to 250 and the my-books page 250 to 1000, both
    // from 60 down to 700.
    if (state.infoExpanded && state.infoVisible) {
        plan.Place(kSlotShowSpec, 0, kToolBarHeight, kStripWidth, belowBar);
        plan.Do(S::kStoreSize, kSlotShowSpec);
        plan.Place(kSlotInfo, 0, kToolBarHeight, kPaneWidth, belowBar);
        plan.Do(S::kStoreSize, kSlotInfo);
        plan.Place(kSlotMyBooks, kPaneWidth, kToolBarHeight, cx - kPaneWidth, belowBar);
        plan.Do(S::kRecalc, kSlotMyBooks);
        plan.Place(kSlotShowBookToolbar, 0, cy - kReadingBarHeight, cx - kPaneWidth, kReadingBarHeight);
    } else if (state.specOpen && state.specVisible) {
        // A pinned toolbar keeps its band by shortening cy before anything below is placed. With
        // cy 700 the page ends at 650, and the later placements in this branch use 650 too.
        if (state.toolbarPinned) cy -= kReadingBarHeight;
        PlanPanelAndPage(plan, kSlotShowSpec, kPaneWidth, kSlotShowBook, cx, cy, state.fullScreen, S::kPlace,
                         true, S::kPlace);
        plan.Do(S::kStoreSize, kSlotShowSpec);
        // The fixed-layout panel is given the same open width and its size fields are updated,
        // although this branch is about the reflowable one.
        plan.Place(kSlotFixedShowSpec, 0, kToolBarHeight, kPaneWidth, cy - kToolBarHeight);
        plan.Do(S::kStoreSize, kSlotFixedShowSpec);
        plan.Place(kSlotFixedShowBookToolbar, 0, cy - kReadingBarHeight, cx - kPaneWidth, kReadingBarHeight);
        plan.Place(kSlotInfo, 0, kToolBarHeight, kPaneWidth, cy - 110, S::kPlaceHidden);
        plan.Do(S::kStoreSize, kSlotInfo);
        plan.Place(kSlotMyBooks, kStripWidth, kToolBarHeight, cx - kStripWidth, cy - kToolBarHeight);
        plan.Do(S::kRecalc, kSlotMyBooks);
    } else if (state.fixedSpecOpen && state.fixedSpecVisible) {
        if (state.fixedToolbarPinned) cy -= kReadingBarHeight;
        // The book beside the open panel, never under it: the page follows the panel at every layout.
        PlanPanelAndPage(plan, kSlotFixedShowSpec, kPaneWidth, kSlotFixedShowBook, cx, cy, state.fullScreen,
                         S::kPlaceShown, true, S::kPlace, kPaneWidth);
        plan.Do(S::kRecalc, kSlotFixedShowSpec);
        plan.Do(S::kRecalc, kSlotFixedShowBook);
        plan.Place(kSlotInfo, 0, kToolBarHeight, kPaneWidth, cy - 110, S::kPlaceHidden);
        plan.Do(S::kRecalc, kSlotInfo);
        plan.Place(kSlotMyBooks, kStripWidth, kToolBarHeight, cx - kStripWidth, cy - kToolBarHeight);
        plan.Do(S::kRecalc, kSlotMyBooks);
    } else if (state.specVisible) {
        if (state.toolbarPinned) cy -= kReadingBarHeight;
        // The same call as for the open panel but with the strip's width, so the page's rectangle
        // is the same in both states.
        PlanPanelAndPage(plan, kSlotShowSpec, kStripWidth, kSlotShowBook, cx, cy, state.fullScreen, S::kPlace,
                         true, S::kPlace);
        plan.Do(S::kStoreSize, kSlotShowSpec);
        PlanTail(plan, cx, cy);
    } else if (state.fixedSpecVisible) {
        if (state.fixedToolbarPinned) cy -= kReadingBarHeight;
        // Panel and page are both placed with kPlaceShown, so this layout also makes them visible.
        // They do not overlap: the panel ends at 8, where the page begins.
        PlanPanelAndPage(plan, kSlotFixedShowSpec, kStripWidth, kSlotFixedShowBook, cx, cy, state.fullScreen,
                         S::kPlaceShown, true, S::kPlaceShown);
        plan.Do(S::kRecalc, kSlotFixedShowBook);
        // The only use of recalc. The book is recalculated at each such layout, its folded panel
        // only on request.
        if (recalc) plan.Do(S::kRecalc, kSlotFixedShowSpec);
        PlanTail(plan, cx, cy);
    } else {
        PlanTail(plan, cx, cy);
    }
    // Runs after every branch, so the my-books page is laid out at its final size and repainted
    // whichever screen is up.
    plan.Do(S::kRecalc, kSlotMyBooks);
    plan.Do(S::kInvalidate, kSlotMyBooks);
    return plan.Take();
}

namespace {

// One row of the screen table: S shown, H hidden, '-' as the common first step left it.
struct ShowRow {
    int kind;
    // Nine marks indexed by PageSlot, so a new slot needs a mark in every row at the same
    // position. The adjacent literals below join into one string.
    const char* pages;  // in slot order; the main toolbar's 'F' means hidden in full screen
    PageSlot focus;
    bool store;
};

//                            Tb  Sp  In  My  Bk  BkT Fx  FxT FxS
constexpr ShowRow kShowRows[] = {
    {PAGE_KIND_NONE,
     "-"
     "-"
     "S"
     "H"
     "H"
     "H"
     "H"
     "H"
     "-",
     kSlotNone, false},
    {PAGE_KIND_LIBRARY,
     "-"
     "-"
     "S"
     "S"
     "H"
     "H"
     "H"
     "H"
     "-",
     kSlotNone, true},
    {PAGE_KIND_READING,
     "F"
     "S"
     "H"
     "H"
     "S"
     "H"
     "H"
     "H"
     "-",
     kSlotShowBook, true},
    {PAGE_KIND_HIDDEN,
     "-"
     "H"
     "H"
     "H"
     "H"
     "H"
     "H"
     "H"
     "H",
     kSlotNone, true},
    {PAGE_KIND_READING_NO_TOOLBAR,
     "H"
     "S"
     "H"
     "H"
     "S"
     "H"
     "H"
     "H"
     "H",
     kSlotShowBook, false},
    {PAGE_KIND_FIXED_READING,
     "F"
     "-"
     "H"
     "H"
     "H"
     "H"
     "S"
     "S"
     "S",
     kSlotFixedShowBook, true},
    {PAGE_KIND_FIXED_READING_NO_TOOLBAR,
     "H"
     "H"
     "H"
     "H"
     "H"
     "H"
     "S"
     "H"
     "S",
     kSlotFixedShowBook, false},
};

}  // namespace

// Example: PAGE_KIND_READING in full screen hides the toolbar through its 'F', shows the book and
// its panel, and focuses the book.
PageShowPlan PlanShowPage(int kind, bool fullScreen) {
    PageShowPlan plan;
    // The common first step covers the pane, both side panels and the toolbar. The other slots
    // stay kUnchanged unless a row marks them, so '-' appears only in columns set here.
    plan.pages[kSlotInfo] = plan.pages[kSlotShowSpec] = plan.pages[kSlotFixedShowSpec] =
        PageVisibility::kHide;
    plan.pages[kSlotToolBar] = PageVisibility::kShow;
    for (const ShowRow& row : kShowRows) {
        if (row.kind != kind) continue;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const char mark = row.pages[slot];
            if (mark == 'S') plan.pages[slot] = PageVisibility::kShow;
            // An 'F' outside full screen changes nothing, which leaves the toolbar shown by the
            // first step.
            if (mark == 'H' || (mark == 'F' && fullScreen)) plan.pages[slot] = PageVisibility::kHide;
        }
        plan.showShowBookMemo = kind == PAGE_KIND_READING;
        plan.showFixedMemo = kind == PAGE_KIND_FIXED_READING;
        plan.focus = row.focus;
        // False for the library pane alone and for the full-screen kinds, so the manager's current
        // kind stays the one before them.
        plan.store = row.store;
    }
    return plan;
}
