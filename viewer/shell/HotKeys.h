// Which keyboard shortcut a key press is, by the kind of pane that has the focus and the modifiers held:
// a decision without windows, which CHotKeyManager carries out on the pages.
#pragma once

enum HotKeyPane {
    HOTKEY_PANE_BOOK_LIST = 1,
    HOTKEY_PANE_BOOK_ICONS = 2,
    HOTKEY_PANE_LIBRARY = 3,
    HOTKEY_PANE_READING = 4,
    HOTKEY_PANE_SIDE_PANEL = 5,
};

enum class HotKeyAction {
    kNone,
    // The book views (the focused one: the cover grid or the list).
    kMoveFocusLeft,
    kMoveFocusUp,
    kMoveFocusRight,
    kMoveFocusDown,
    kExtendLeft,
    kExtendUp,
    kExtendRight,
    kExtendDown,
    kSelectLeft,
    kSelectUp,
    kSelectRight,
    kSelectDown,
    kShowBookInfo,
    kPasteBooks,
    kCutBooks,
    kReadSelectedBook,
    kAddFocusedToSelection,
    kScrollPageUp,
    kScrollPageDown,
    kDeleteBooks,
    // The my-books page.
    kZoomIn,
    kZoomOut,
    kSortByReadCount,
    kSortByTitle,
    kSortByRegistrationDate,
    // The library pane.
    kToggleLibraryPane,
    kPrevBookcase,
    kNextBookcase,
    kDeleteBookcase,
    kLibraryLeft,
    kLibraryRight,
    // The reading pages.
    kPrevPage,
    kNextPage,
    // The reflowable side panel.
    kPrevTab,
    kNextTab,
    kToggleSidePanel,
    kTab1,
    kTab2,
    kTab3,
    // The main toolbar, for every pane.
    kMyLibrary,
    kReadBook,
    kAbout,
    kHelp,
    kSetting,
    kViewThumbnail,
    kViewList,
};

struct HotKeyDecision {
    HotKeyAction pane = HotKeyAction::kNone;    // the pane's own part
    HotKeyAction common = HotKeyAction::kNone;  // the main toolbar's part, after it
};

// Keys are virtual-key codes.
HotKeyDecision DecideHotKey(int pane, unsigned key, bool ctrl, bool shift);
