// The program's command ids: what menus, accelerators, toolbars and buttons report, and what the shell
// and the pages handle. One list, so that the resource tables, the skin tool and the program agree.
#pragma once

// The class library's standard commands.
inline constexpr unsigned ID_FILE_NEW = 57600;
// Every id in this list is above 32767 and fits 16 unsigned bits. Held in a signed 16-bit value,
// 57601 would turn into -7935 and no longer compare equal.
inline constexpr unsigned ID_FILE_OPEN = 57601;  // "&Open Ebook..."
inline constexpr unsigned ID_FILE_PRINT_SETUP = 57606;
inline constexpr unsigned ID_FILE_PRINT = 57607;
inline constexpr unsigned ID_FILE_PRINT_DIRECT = 57608;
inline constexpr unsigned ID_FILE_PRINT_PREVIEW = 57609;
// The edit ids have gaps (57634, 57635, 57637, 57643), so they cannot be handled as a run of
// consecutive numbers.
inline constexpr unsigned ID_EDIT_COPY = 57634;
inline constexpr unsigned ID_EDIT_CUT = 57635;
inline constexpr unsigned ID_EDIT_PASTE = 57637;
inline constexpr unsigned ID_EDIT_UNDO = 57643;
inline constexpr unsigned ID_APP_ABOUT = 57664;
inline constexpr unsigned ID_APP_EXIT = 57665;  // "End"
inline constexpr unsigned ID_NEXT_PANE = 57680;
inline constexpr unsigned ID_PREV_PANE = 57681;

// The main menu's commands.
inline constexpr unsigned ID_CREATE_NEW_BOOKCASE = 32851;
// Distinct from ID_SHELF_READ_NOW (32782): the main menu and the library pages report separate ids
// for similar commands, so a handler for one does not receive the other.
inline constexpr unsigned ID_READ_NOW = 32852;
inline constexpr unsigned ID_VIEW_BOOK_INFO = 32853;
// Entries stand by subject, not by number. Before giving a new command an id, search the whole
// list for the value, since two equal ids could not be told apart by whoever receives them.
inline constexpr unsigned ID_VIEW_REVIEW = 32925;
// One letter away from ID_SETTING (32776), which is a separate command of the view; mixing them up
// still compiles.
inline constexpr unsigned ID_SETTINGS = 32905;  // "Reference"
// ID_BOOKMARK_ADD (32803) is a separate id, listed with the reading pages' commands.
inline constexpr unsigned ID_ADD_BOOKMARK = 32857;
inline constexpr unsigned ID_MEMO = 32858;
inline constexpr unsigned ID_EDIT_DELETE = 32860;
inline constexpr unsigned ID_RENAME = 32861;
inline constexpr unsigned ID_PREV_PAGE = 32864;
inline constexpr unsigned ID_NEXT_PAGE = 32865;
inline constexpr unsigned ID_WINDOW_BOOKMARKS = 32867;
inline constexpr unsigned ID_WINDOW_CONTENTS = 32868;
inline constexpr unsigned ID_WINDOW_MEMOS = 32869;
inline constexpr unsigned ID_THEME_BOOK = 32870;
inline constexpr unsigned ID_THEME_NOTE = 32871;
// Not the same as ID_LIST_VIEW (32791) or ID_LIST_VIEW_COMMAND (32774) below, in spite of the
// similar names.
inline constexpr unsigned ID_VIEW_LIST = 32874;
inline constexpr unsigned ID_VIEW_GRID = 32875;
inline constexpr unsigned ID_HUB_FORWARD = 32876;
inline constexpr unsigned ID_HUB_BACK = 32877;
inline constexpr unsigned ID_HUB_HOME = 32878;
inline constexpr unsigned ID_HUB_REFRESH = 32879;
inline constexpr unsigned ID_HUB_ADD = 32880;
inline constexpr unsigned ID_HUB_ADD_FAVORITE = 32881;
inline constexpr unsigned ID_HUB_CREATE_FAVORITE_FOLDER = 32882;
inline constexpr unsigned ID_HUB_INFO = 32883;
inline constexpr unsigned ID_HELP_CONTENTS = 32884;  // "Quor VelmarkViewer Help"
inline constexpr unsigned ID_CHECK_UPDATE = 32885;
// The number just below, 32916, belongs to ID_HUB_BOOK_INFO in another group, so neighbouring
// values do not mean one group.
inline constexpr unsigned ID_HUB_SUGGESTED = 32917;
inline constexpr unsigned ID_HUB_MANAGE = 32918;
inline constexpr unsigned ID_VIEW_FULL_SCREEN = 32927;
inline constexpr unsigned ID_CUSTOMIZE = 35001;

// The view's commands.
inline constexpr unsigned ID_SETTING = 32776;
inline constexpr unsigned ID_FIND = 32777;
inline constexpr unsigned ID_LIST_VIEW_COMMAND = 32774;
inline constexpr unsigned ID_OPEN = 32780;
inline constexpr unsigned ID_HIDE_INFO_WINDOW = 32781;
inline constexpr unsigned ID_ICON_VIEW = 32790;
inline constexpr unsigned ID_LIST_VIEW = 32791;

// The library pages' context menus and toolbars.
inline constexpr unsigned ID_SHELF_READ_NOW = 32782;
inline constexpr unsigned ID_SHELF_BOOK_INFO = 32783;
// ID_CREATE_NEW_BOOKCASE (32851) is the main menu's counterpart with its own value.
inline constexpr unsigned ID_CREATE_BOOKCASE = 32784;
inline constexpr unsigned ID_DELETE_BOOKCASE = 32785;
inline constexpr unsigned ID_SHELF_DELETE = 32787;
inline constexpr unsigned ID_RENAME_BOOKCASE = 32789;
inline constexpr unsigned ID_IMPORT_EBOOK = 32886;
inline constexpr unsigned ID_SAVE_IN_LIBRARY = 32932;

// The reading pages' highlights, memos and bookmarks.
inline constexpr unsigned ID_SELECTION_MEMO = 32795;
// The colours are not consecutive: 32797 is missing between red and green, so a colour cannot be
// worked out by subtracting from this id.
inline constexpr unsigned ID_HIGHLIGHT_RED = 32796;
inline constexpr unsigned ID_HIGHLIGHT_GREEN = 32798;
inline constexpr unsigned ID_HIGHLIGHT_BLUE = 32799;
inline constexpr unsigned ID_HIGHLIGHT_YELLOW = 32800;
inline constexpr unsigned ID_HIGHLIGHT_PURPLE = 32801;
inline constexpr unsigned ID_HIGHLIGHT_UNDERLINE = 32802;
inline constexpr unsigned ID_BOOKMARK_ADD = 32803;
inline constexpr unsigned ID_HUB_BOOK_INFO = 32916;
inline constexpr unsigned ID_HUB_BOOK_DOWNLOAD = 32919;
// Separate from ID_HIGHLIGHT_DELETE (32944); the two values are not interchangeable.
inline constexpr unsigned ID_HIGHLIGHT_REMOVE = 32928;
// Because two menu entries share this id, the number alone does not say which was chosen; the
// receiver has to know where it came from.
inline constexpr unsigned ID_BOOKMARK_REMOVE = 32933;  // also the main menu's "Set default ebook hub"
inline constexpr unsigned ID_HIGHLIGHT_DELETE = 32944;
// The ID_MARK_ ids are not a fixed distance from the ID_HIGHLIGHT_ ids: red differs by 152, green
// by 151, underline by 153. Map them one by one.
inline constexpr unsigned ID_MARK_RED = 32948;
inline constexpr unsigned ID_MARK_GREEN = 32949;
inline constexpr unsigned ID_MARK_BLUE = 32950;
inline constexpr unsigned ID_MARK_YELLOW = 32951;
inline constexpr unsigned ID_MARK_PURPLE = 32952;
inline constexpr unsigned ID_MARK_MEMO = 32953;
inline constexpr unsigned ID_MARK_UNDERLINE = 32955;
inline constexpr unsigned ID_HIGHLIGHT_STRIKETHROUGH = 32959;
inline constexpr unsigned ID_MARK_STRIKETHROUGH = 32960;

// Posted by the update check when a newer version is offered.
inline constexpr unsigned ID_NEW_VERSION_AVAILABLE = 40001;
