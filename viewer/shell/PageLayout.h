// Where the page manager puts its pages and which it shows, as plans without windows: the manager carries
// a plan out step by step, and tests read the plans.
#pragma once

#include <array>
#include <vector>

#include "Rect.h"

// The nine page windows, in the order they are created.
enum PageSlot {
    kSlotToolBar,
    kSlotShowSpec,
    kSlotInfo,
    kSlotMyBooks,
    kSlotShowBook,
    kSlotShowBookToolbar,
    kSlotFixedShowBook,
    kSlotFixedShowBookToolbar,
    kSlotFixedShowSpec,
    kSlotCount,
    kSlotNone = kSlotCount,
};

// What a layout reads of the pages and the main frame.
struct PageLayoutState {
    bool infoExpanded = true;
    bool infoVisible = false;
    bool specOpen = false;  // the reflowable side panel
    bool specVisible = false;
    bool fixedSpecOpen = false;
    bool fixedSpecVisible = false;
    bool toolbarPinned = true;  // the reflowable page keeps its toolbar's band
    bool fixedToolbarPinned = true;
    bool fullScreen = false;  // the main frame's
};

struct PageLayoutStep {
    enum Action {
        kPlace,       // move and size, keeping the Z order and the visibility
        kPlaceShown,  // move, size and show, on top
        kPlaceHidden,
        kRecalc,     // the page's layout hook
        kStoreSize,  // the page's client-size fields take its new size
        kInvalidate,
    };
    Action action;
    PageSlot slot;
    CRect rect;  // for the placements, in the view's client coordinates

    friend bool operator==(const PageLayoutStep&, const PageLayoutStep&) = default;
};

// The steps of a layout for a view client size of cx by cy.
std::vector<PageLayoutStep> PlanPageLayout(int cx, int cy, bool recalc, const PageLayoutState& state);

enum class PageVisibility { kUnchanged, kShow, kHide };

struct PageShowPlan {
    std::array<PageVisibility, kSlotCount> pages{};
    bool hideShowBookMemo = true;  // the reflowable page's memo popup, when there is one
    bool showShowBookMemo = false;
    bool showFixedMemo = false;
    PageSlot focus = kSlotNone;
    bool store = false;  // the kind becomes the manager's current one
};

// What showing a kind of screen does; a kind outside the table does only the common first step.
PageShowPlan PlanShowPage(int kind, bool fullScreen);
