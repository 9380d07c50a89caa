/*
 * Maps a key press to at most one action of the focused pane and one of the main toolbar, through
 * plain functions that keep no state. DecideHotKey picks the pane's table by the pane number, then
 * asks the toolbar's table as well. Letters and digits are compared as character literals, because
 * their virtual-key codes equal the capital letters and the digits; Shift therefore does not
 * change the code and has to be passed separately.
 */
#include "HotKeys.h"

#include "Keyboard.h"

namespace {

using A = HotKeyAction;

bool IsPlus(unsigned key) {
    return key == VK_ADD || key == VK_OEM_PLUS;
}

bool IsMinus(unsigned key) {
    return key == VK_SUBTRACT || key == VK_OEM_MINUS;
}

// The four arrows in the order Left, Up, Right, Down, or none.
A Arrow(unsigned key, A left, A up, A right, A down) {
    switch (key) {
        case VK_LEFT:
            return left;
        case VK_UP:
            return up;
        case VK_RIGHT:
            return right;
        case VK_DOWN:
            return down;
        default:
            return A::kNone;
    }
}

// The cover grid (every arrow) and the list (Up and Down only).
A BookView(bool grid, unsigned key, bool ctrl, bool shift) {
    // In the list, Left and Right give kNone, and the callers below then go on to their other
    // keys.
    const auto arrows = [&](A left, A up, A right, A down) {
        return grid ? Arrow(key, left, up, right, down) : Arrow(key, A::kNone, up, A::kNone, down);
    };
    // Ctrl is tested before Shift and its branch returns in every case, so Ctrl+Shift+Left moves
    // the focus and does not extend the selection.
    if (ctrl) {
        if (A a = arrows(A::kMoveFocusLeft, A::kMoveFocusUp, A::kMoveFocusRight, A::kMoveFocusDown);
            a != A::kNone)
            return a;
        if (key == 'E') return A::kToggleLibraryPane;
        if (key == 'I') return A::kShowBookInfo;
        if (key == 'V') return A::kPasteBooks;
        if (key == 'X') return A::kCutBooks;
        if (IsPlus(key)) return A::kZoomIn;
        if (IsMinus(key)) return A::kZoomOut;
        return A::kNone;
    }
    // This branch returns too, so the plain keys below do nothing with Shift held: Shift+Delete
    // deletes no books.
    if (shift) {
        if (A a = arrows(A::kExtendLeft, A::kExtendUp, A::kExtendRight, A::kExtendDown); a != A::kNone)
            return a;
        if (key == 'E') return A::kSortByReadCount;
        if (key == 'N') return A::kSortByTitle;
        if (key == 'P') return A::kSortByRegistrationDate;
        return A::kNone;
    }
    switch (key) {
        case VK_RETURN:
            return A::kReadSelectedBook;
        case VK_SPACE:
            return A::kAddFocusedToSelection;
        case VK_PRIOR:
            return A::kScrollPageUp;
        case VK_NEXT:
            return A::kScrollPageDown;
        case VK_DELETE:
            return A::kDeleteBooks;
        default:
            return arrows(A::kSelectLeft, A::kSelectUp, A::kSelectRight, A::kSelectDown);
    }
}

// Shift is not passed in, so a key held with it acts as the plain key does.
A LibraryPane(unsigned key, bool ctrl) {
    if (ctrl) return key == 'E' ? A::kToggleLibraryPane : A::kNone;
    switch (key) {
        case VK_UP:
            return A::kPrevBookcase;
        case VK_DOWN:
            return A::kNextBookcase;
        case VK_DELETE:
            return A::kDeleteBookcase;
        case VK_LEFT:
            return A::kLibraryLeft;
        case VK_RIGHT:
            return A::kLibraryRight;
        default:
            return A::kNone;
    }
}

A Reading(unsigned key, bool ctrl) {
    // With Ctrl held no page is turned. Shift is not looked at: Shift+Right still gives kNextPage.
    if (ctrl) return A::kNone;
    if (key == VK_PRIOR || key == VK_LEFT) return A::kPrevPage;
    if (key == VK_NEXT || key == VK_RIGHT) return A::kNextPage;
    return A::kNone;
}

A SidePanel(unsigned key, bool ctrl, bool shift) {
    // The pair is tested first, or Ctrl+Shift+Tab would be taken for Ctrl+Tab and go to the next
    // tab instead of the previous one.
    if (ctrl && shift) return key == VK_TAB ? A::kPrevTab : A::kNone;
    if (ctrl) {
        switch (key) {
            case VK_TAB:
                return A::kNextTab;
            case 'E':
                return A::kToggleSidePanel;
            case 'T':
                return A::kTab1;
            case 'K':
                return A::kTab2;
            case 'R':
                return A::kTab3;
            default:
                return A::kNone;
        }
    }
    // A second way to the three tabs: Shift+2 gives kTab2, as Ctrl+K does. Unmodified keys fall
    // through to kNone.
    if (shift) {
        if (key == '1') return A::kTab1;
        if (key == '2') return A::kTab2;
        if (key == '3') return A::kTab3;
    }
    return A::kNone;
}

// Ctrl wins over Shift here as well, so Ctrl+Shift+1 still gives kMyLibrary.
A Common(unsigned key, bool ctrl, bool shift) {
    if (ctrl) {
        switch (key) {
            case '1':
            case 'M':
                return A::kMyLibrary;
            case '2':
            case 'W':
                return A::kReadBook;
            case '3':
            case 'H':
                return A::kAbout;
            case 'P':
                return A::kHelp;
            case 'S':
                return A::kSetting;
            default:
                return A::kNone;
        }
    }
    if (shift) return key == 'I' ? A::kViewThumbnail : key == 'L' ? A::kViewList : A::kNone;
    return key == VK_F1 ? A::kHelp : A::kNone;
}

}  // namespace

// An unknown pane number leaves the pane's part at kNone but still gets the toolbar's part, so F1
// gives kHelp whatever has the focus. As the tables stand, no key press fills both parts; a key
// added to Common should be checked against each pane's table, since both actions would then be
// set.
HotKeyDecision DecideHotKey(int pane, unsigned key, bool ctrl, bool shift) {
    HotKeyDecision decision;
    switch (pane) {
        case HOTKEY_PANE_BOOK_LIST:
            decision.pane = BookView(false, key, ctrl, shift);
            break;
        case HOTKEY_PANE_BOOK_ICONS:
            decision.pane = BookView(true, key, ctrl, shift);
            break;
        case HOTKEY_PANE_LIBRARY:
            decision.pane = LibraryPane(key, ctrl);
            break;
        case HOTKEY_PANE_READING:
            decision.pane = Reading(key, ctrl);
            break;
        case HOTKEY_PANE_SIDE_PANEL:
            decision.pane = SidePanel(key, ctrl, shift);
            break;
        default:
            break;
    }
    // The book information returns at once, without the toolbar's part.
    if (decision.pane != A::kShowBookInfo) decision.common = Common(key, ctrl, shift);
    return decision;
}
