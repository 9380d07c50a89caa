/*
 * Runs DecideHotKey over a table of key presses. From the pane, the key and the state of Ctrl and
 * Shift it returns two answers: an action belonging to that pane, and a common one that does not
 * depend on it. No row expects both at once, and kNone in both means that the press does nothing.
 * The function is given everything it decides on as arguments, so the test needs no window.
 */
#include "HotKeys.h"

#include <gtest/gtest.h>

#include "Keyboard.h"

namespace {

using A = HotKeyAction;

// One key press and the two answers expected for it. Letters are given as capitals whether Shift
// is held or not, so 'P' with shift false is still the P key.
struct KeyCase {
    const char* name;
    int pane;
    unsigned key;
    bool ctrl;
    bool shift;
    // Expected from the pane's own keys; kNone if the pane has no use for the press.
    HotKeyAction paneAction;
    // Expected from the keys shared between panes; kNone also where the pane has already taken the
    // press.
    HotKeyAction common;
};

TEST(HotKeys, DecidesByPaneAndModifiers) {
    const KeyCase cases[] = {
        {"grid arrow selects", HOTKEY_PANE_BOOK_ICONS, VK_LEFT, false, false, A::kSelectLeft, A::kNone},
        {"grid Ctrl+arrow moves the focus", HOTKEY_PANE_BOOK_ICONS, VK_DOWN, true, false, A::kMoveFocusDown,
         A::kNone},
        {"grid Shift+arrow extends", HOTKEY_PANE_BOOK_ICONS, VK_RIGHT, false, true, A::kExtendRight,
         A::kNone},
        {"Ctrl wins over Shift", HOTKEY_PANE_BOOK_ICONS, VK_UP, true, true, A::kMoveFocusUp, A::kNone},
        {"grid Enter reads", HOTKEY_PANE_BOOK_ICONS, VK_RETURN, false, false, A::kReadSelectedBook, A::kNone},
        {"grid Space adds", HOTKEY_PANE_BOOK_ICONS, VK_SPACE, false, false, A::kAddFocusedToSelection,
         A::kNone},
        {"grid Delete", HOTKEY_PANE_BOOK_ICONS, VK_DELETE, false, false, A::kDeleteBooks, A::kNone},
        {"grid Ctrl+pad plus", HOTKEY_PANE_BOOK_ICONS, VK_ADD, true, false, A::kZoomIn, A::kNone},
        {"grid Ctrl+minus", HOTKEY_PANE_BOOK_ICONS, VK_OEM_MINUS, true, false, A::kZoomOut, A::kNone},
        {"grid Shift+N sorts", HOTKEY_PANE_BOOK_ICONS, 'N', false, true, A::kSortByTitle, A::kNone},
        {"grid Ctrl+E folds the pane", HOTKEY_PANE_BOOK_ICONS, 'E', true, false, A::kToggleLibraryPane,
         A::kNone},
        {"list Left does nothing", HOTKEY_PANE_BOOK_LIST, VK_LEFT, false, false, A::kNone, A::kNone},
        {"list Ctrl+Right does nothing", HOTKEY_PANE_BOOK_LIST, VK_RIGHT, true, false, A::kNone, A::kNone},
        {"list Shift+Down extends", HOTKEY_PANE_BOOK_LIST, VK_DOWN, false, true, A::kExtendDown, A::kNone},
        {"list PgDn scrolls", HOTKEY_PANE_BOOK_LIST, VK_NEXT, false, false, A::kScrollPageDown, A::kNone},
        {"pane Shift+Up ignores Shift", HOTKEY_PANE_LIBRARY, VK_UP, false, true, A::kPrevBookcase, A::kNone},
        {"pane Down", HOTKEY_PANE_LIBRARY, VK_DOWN, false, false, A::kNextBookcase, A::kNone},
        {"pane Ctrl+Down does nothing", HOTKEY_PANE_LIBRARY, VK_DOWN, true, false, A::kNone, A::kNone},
        {"pane Left", HOTKEY_PANE_LIBRARY, VK_LEFT, false, false, A::kLibraryLeft, A::kNone},
        {"reading Right turns", HOTKEY_PANE_READING, VK_RIGHT, false, false, A::kNextPage, A::kNone},
        {"reading PgUp turns back", HOTKEY_PANE_READING, VK_PRIOR, false, true, A::kPrevPage, A::kNone},
        {"reading Ctrl+Right does nothing", HOTKEY_PANE_READING, VK_RIGHT, true, false, A::kNone, A::kNone},
        {"reading Down does nothing", HOTKEY_PANE_READING, VK_DOWN, false, false, A::kNone, A::kNone},
        {"reading Ctrl+I does nothing", HOTKEY_PANE_READING, 'I', true, false, A::kNone, A::kNone},
        {"panel Ctrl+Shift+Tab", HOTKEY_PANE_SIDE_PANEL, VK_TAB, true, true, A::kPrevTab, A::kNone},
        {"panel Ctrl+Tab", HOTKEY_PANE_SIDE_PANEL, VK_TAB, true, false, A::kNextTab, A::kNone},
        {"panel Ctrl+Shift+E does nothing", HOTKEY_PANE_SIDE_PANEL, 'E', true, true, A::kNone, A::kNone},
        {"panel Ctrl+K", HOTKEY_PANE_SIDE_PANEL, 'K', true, false, A::kTab2, A::kNone},
        {"panel Shift+3", HOTKEY_PANE_SIDE_PANEL, '3', false, true, A::kTab3, A::kNone},
        {"F1 in any pane", HOTKEY_PANE_READING, VK_F1, false, false, A::kNone, A::kHelp},
        {"Ctrl+1 in any pane", HOTKEY_PANE_SIDE_PANEL, '1', true, false, A::kNone, A::kMyLibrary},
        {"Ctrl+W", HOTKEY_PANE_LIBRARY, 'W', true, false, A::kNone, A::kReadBook},
        {"Ctrl+H", HOTKEY_PANE_BOOK_LIST, 'H', true, false, A::kNone, A::kAbout},
        {"Ctrl+P is help", HOTKEY_PANE_BOOK_ICONS, 'P', true, false, A::kNone, A::kHelp},
        {"Shift+P sorts, no help", HOTKEY_PANE_BOOK_ICONS, 'P', false, true, A::kSortByRegistrationDate,
         A::kNone},
        {"Ctrl+S settings", HOTKEY_PANE_READING, 'S', true, false, A::kNone, A::kSetting},
        {"Shift+I covers", HOTKEY_PANE_LIBRARY, 'I', false, true, A::kNone, A::kViewThumbnail},
        {"Ctrl+Shift+L is not the list", HOTKEY_PANE_LIBRARY, 'L', true, true, A::kNone, A::kNone},
        {"Ctrl+I book info returns at once", HOTKEY_PANE_BOOK_ICONS, 'I', true, false, A::kShowBookInfo,
         A::kNone},
        {"unlisted key", HOTKEY_PANE_BOOK_ICONS, 'Q', false, false, A::kNone, A::kNone},
    };
    for (const KeyCase& c : cases) {
        // Puts the row's name into a failure message, as the checks below look alike for every
        // row.
        SCOPED_TRACE(c.name);
        // Both answers are compared, so a row also fails if a press taken by the pane sets off a
        // common action as well.
        const HotKeyDecision decision = DecideHotKey(c.pane, c.key, c.ctrl, c.shift);
        EXPECT_EQ(decision.pane, c.paneAction);
        EXPECT_EQ(decision.common, c.common);
    }
}

}  // namespace
