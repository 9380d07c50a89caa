// What the left Alt key does to the main window's menu bar and to the keys pressed while it is held: a
// decision without windows, which the main frame carries out.
#pragma once

enum class MenuBarChange { kNone, kHide, kShow };

// Where a key message goes after the decision.
enum class AltKeyRoute {
    kContinue,  // not an Alt matter: the program's own keyboard shortcuts decide
    kConsume,   // the Alt key itself: nothing else sees it
    kPassOn,    // a key pressed with Alt: the menu bar's mnemonics and the accelerators see it
};

struct AltKeyDecision {
    MenuBarChange bar = MenuBarChange::kNone;
    AltKeyRoute route = AltKeyRoute::kContinue;
};

// pressed: a key press (else a release); leftAltDown: left Alt is held; screen: the stored page kind;
// fullScreen: the window covers the screen, and its menu bar stays hidden.
// The bar hides while left Alt is held, except on the screens that keep it; the release brings it back;
// Alt with another key shows the bar again so that the key can open its menu. Any other key finds the bar
// shown, in case the release went to another window.
AltKeyDecision DecideAltKey(bool pressed, unsigned virtualKey, bool leftAltDown, int screen, bool fullScreen);
