#include "AltKey.h"

#include "Keyboard.h"
#include "PageKind.h"

AltKeyDecision DecideAltKey(bool pressed, unsigned virtualKey, bool leftAltDown, int screen,
                            bool fullScreen) {
    AltKeyDecision decision;
    const bool altKey = virtualKey == unsigned(VK_LMENU);
    // The reading screens leave the bar as it is, and full screen keeps it hidden.
    const bool barFollows =
        !fullScreen && screen != PAGE_KIND_READING && screen != PAGE_KIND_FIXED_READING_NO_TOOLBAR;
    if (!altKey && !leftAltDown) {
        // An Alt release that went to another window (Alt+Tab) left the bar hidden.
        if (barFollows) decision.bar = MenuBarChange::kShow;
        return decision;
    }
    if (!altKey && !pressed) return decision;
    if (altKey) {
        decision.route = AltKeyRoute::kConsume;
        if (barFollows) decision.bar = pressed ? MenuBarChange::kHide : MenuBarChange::kShow;
        return decision;
    }
    decision.route = AltKeyRoute::kPassOn;
    if (barFollows) decision.bar = MenuBarChange::kShow;
    return decision;
}
