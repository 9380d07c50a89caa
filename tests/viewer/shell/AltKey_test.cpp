/*
 * Runs DecideAltKey over a table of key events and compares both halves of its answer: the change
 * to the menu bar and the route the key takes next. Each row of kCases supplies the five arguments
 * and the two expected results, so a new rule is covered by adding a row.
 */
#include "AltKey.h"

#include <gtest/gtest.h>

#include "Keyboard.h"
#include "PageKind.h"

namespace {

struct AltCase {
    const char* name;
    bool pressed;
    unsigned key;
    // Already counts the event itself: the rows for Alt's own press pass true and those for its
    // release pass false.
    bool altDown;
    int screen;
    bool fullScreen;
    MenuBarChange bar;
    AltKeyRoute route;
};

constexpr unsigned kAlt = VK_LMENU;
constexpr unsigned kF = 'F';
using B = MenuBarChange;
using R = AltKeyRoute;

const AltCase kCases[] = {
    {"Alt down on the library hides the bar", true, kAlt, true, PAGE_KIND_LIBRARY, false, B::kHide,
     R::kConsume},
    {"Alt up on the library shows it again", false, kAlt, false, PAGE_KIND_LIBRARY, false, B::kShow,
     R::kConsume},
    {"Alt+F shows the bar and goes on to its menu", true, kF, true, PAGE_KIND_LIBRARY, false, B::kShow,
     R::kPassOn},
    {"F released while Alt is held changes nothing", false, kF, true, PAGE_KIND_LIBRARY, false, B::kNone,
     R::kContinue},
    {"a plain key finds the bar shown", true, kF, false, PAGE_KIND_LIBRARY, false, B::kShow, R::kContinue},
    {"the reflowable screen keeps its bar", true, kAlt, true, PAGE_KIND_READING, false, B::kNone,
     R::kConsume},
    {"Alt+F on the reflowable screen still opens the menu", true, kF, true, PAGE_KIND_READING, false,
     B::kNone, R::kPassOn},
    {"fixed full screen keeps its bar hidden on release", false, kAlt, false, PAGE_KIND_FIXED_READING, true,
     B::kNone, R::kConsume},
    {"full screen keeps the bar hidden for a plain key", true, kF, false, PAGE_KIND_READING, true, B::kNone,
     R::kContinue},
};

TEST(AltKey, HidesTheBarWhileHeldAndLetsAltWithALetterReachTheMenus) {
    for (const AltCase& c : kCases) {
        const AltKeyDecision d = DecideAltKey(c.pressed, c.key, c.altDown, c.screen, c.fullScreen);
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the row's
        // name tells which one failed.
        EXPECT_EQ(d.bar, c.bar) << c.name;
        EXPECT_EQ(d.route, c.route) << c.name;
    }
}

}  // namespace
