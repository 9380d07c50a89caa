// Menus of the main program, in display order. Depth 0 items of a context menu are its one top-level
// popup; the program shows that popup's items.
#include "CommandIds.h"
#include "ResourceData.h"

namespace {

using resfmt::MenuItem;
// A row with this flag opens a popup, and the rows after it that are one level deeper belong to it
// until the depth falls back. In kMenu101 the Highlight row at depth 1 owns the depth 2 rows from
// Red to Remove, and the Sep(1) after them is back in Edit. Order and depth alone carry the
// nesting, so moving a popup means moving its rows with it.
constexpr uint16_t P = resfmt::kMenuPopup;
// The depth decides which popup the line is drawn in: before Remove, Sep(2) stays inside
// Highlight, while Sep(1) divides the items of Edit. The text is null, so code that walks the rows
// has to test the flag before it uses the text.
constexpr MenuItem Sep(uint16_t depth) {
    return {depth, resfmt::kMenuSeparator, 0, nullptr};
}

// Five rows have depth 0 here, one for each title of the menu bar. The text after \t in a label
// only shows a shortcut; the key itself is bound in kAccel101 of Toolbars.cpp, so Ctrl+O has to be
// changed in both places.
constexpr MenuItem kMenu101[] = {
    {0, P, 0, u"&File"},
    {1, 0, ID_FILE_OPEN, u"&Open Ebook...\tCtrl+O"},
    {1, 0, ID_CREATE_NEW_BOOKCASE, u"Create New Bookcase"},
    Sep(1),
    {1, 0, ID_READ_NOW, u"Read now"},
    Sep(1),
    {1, 0, ID_VIEW_BOOK_INFO, u"View Ebook Informatino"},
    {1, 0, ID_VIEW_REVIEW, u"View Review"},
    Sep(1),
    {1, 0, ID_SETTINGS, u"Reference"},
    Sep(1),
    {1, 0, ID_APP_EXIT, u"End"},
    {0, P, 0, u"&Edit"},
    {1, 0, ID_ADD_BOOKMARK, u"Add Bookmark"},
    {1, 0, ID_MEMO, u"Memo"},
    {1, P, 0, u"Highlight"},
    {2, 0, ID_HIGHLIGHT_RED, u"Red"},
    {2, 0, ID_HIGHLIGHT_GREEN, u"Green"},
    {2, 0, ID_HIGHLIGHT_BLUE, u"Blue"},
    {2, 0, ID_HIGHLIGHT_YELLOW, u"Yellow"},
    {2, 0, ID_HIGHLIGHT_PURPLE, u"Purple"},
    Sep(2),
    {2, 0, ID_HIGHLIGHT_REMOVE, u"Remove"},
    Sep(1),
    {1, 0, ID_RENAME, u"Rename"},
    {1, 0, ID_EDIT_DELETE, u"Delete"},
    {0, P, 0, u"&View"},
    {1, 0, ID_PREV_PAGE, u"Previous Page"},
    {1, 0, ID_NEXT_PAGE, u"Next Page"},
    Sep(1),
    {1, P, 0, u"Open New Window"},
    {2, 0, ID_WINDOW_CONTENTS, u"Table of Content"},
    {2, 0, ID_WINDOW_BOOKMARKS, u"Bookmark"},
    {2, 0, ID_WINDOW_MEMOS, u"Memo"},
    Sep(1),
    {1, P, 0, u"Read Theme"},
    {2, 0, ID_THEME_BOOK, u"Ebook appearance"},
    {2, 0, ID_THEME_NOTE, u"Note shape"},
    {1, 0, ID_VIEW_FULL_SCREEN, u"View Full Screen"},
    Sep(1),
    {1, P, 0, u"View Library"},
    {2, 0, ID_VIEW_LIST, u"Go to List"},
    {2, 0, ID_VIEW_GRID, u"Grid"},
    {0, P, 0, u"Ebook Hub"},
    {1, P, 0, u"Move Page"},
    {2, 0, ID_HUB_BACK, u"Back"},
    {2, 0, ID_HUB_FORWARD, u"Forward"},
    Sep(2),
    {2, 0, ID_HUB_HOME, u"Homepage"},
    {1, 0, ID_HUB_REFRESH, u"Refresh"},
    Sep(1),
    {1, 0, ID_BOOKMARK_REMOVE, u"Set default ebook hub"},
    Sep(1),
    {1, 0, ID_HUB_ADD, u"Manually add ebook hub"},
    {1, 0, ID_HUB_SUGGESTED, u"Suggested ebook hub"},
    {1, 0, ID_HUB_MANAGE, u"Manage Ebook Hub"},
    Sep(1),
    {1, 0, ID_HUB_ADD_FAVORITE, u"Add Favorites"},
    {1, 0, ID_HUB_CREATE_FAVORITE_FOLDER, u"Create Favorite Folder"},
    Sep(1),
    {1, 0, ID_HUB_INFO, u"Ebook hub information"},
    {0, P, 0, u"&Help"},
    {1, 0, ID_HELP_CONTENTS, u"Quor VelmarkViewer Help"},
    {1, 0, ID_CHECK_UPDATE, u"Check for new update"},
    Sep(1),
    {1, 0, ID_APP_ABOUT, u"Quor VelmarkViewer Information"},
};

// A book on the shelf.
constexpr MenuItem kMenu227[] = {
    {0, P, 0, u"Menu"},
    {1, 0, ID_SHELF_READ_NOW, u"Read now"},
    Sep(1),
    {1, 0, ID_SHELF_BOOK_INFO, u"Ebook information"},
    Sep(1),
    {1, 0, ID_SHELF_DELETE, u"Delete"},
};

// The library pane, by what is under the pointer.
constexpr MenuItem kMenu230[] = {
    {0, P, 0, u"Menu"},
    {1, 0, ID_IMPORT_EBOOK, u"Import ebook"},
    {1, 0, ID_CREATE_BOOKCASE, u"Create New Bookcase"},
    Sep(1),
    {1, 0, ID_RENAME_BOOKCASE, u"Rename"},
    {1, 0, ID_DELETE_BOOKCASE, u"Delete"},
};
// kMenu230 without its Delete row. The rows are repeated, not shared, so a new label or command
// has to be put into each table.
constexpr MenuItem kMenu253[] = {
    {0, P, 0, u"Menu"},
    {1, 0, ID_IMPORT_EBOOK, u"Import ebook"},
    {1, 0, ID_CREATE_BOOKCASE, u"Create New Bookcase"},
    Sep(1),
    {1, 0, ID_RENAME_BOOKCASE, u"Rename"},
};
// Shorter again: without Rename, the separator that set it apart goes too.
constexpr MenuItem kMenu254[] = {
    {0, P, 0, u"Menu"},
    {1, 0, ID_IMPORT_EBOOK, u"Import ebook"},
    {1, 0, ID_CREATE_BOOKCASE, u"Create New Bookcase"},
};

// The colours and the memo send the same commands as kMenu257, but removal sends
// ID_HIGHLIGHT_DELETE, where kMenu101 and kMenu256 send ID_HIGHLIGHT_REMOVE.
constexpr MenuItem kMenu248[] = {
    {0, P, 0, u"menu"},
    {1, P, 0, u"Highlight"},
    {2, 0, ID_HIGHLIGHT_RED, u"Red"},
    {2, 0, ID_HIGHLIGHT_GREEN, u"Green"},
    {2, 0, ID_HIGHLIGHT_BLUE, u"Blue"},
    {2, 0, ID_HIGHLIGHT_YELLOW, u"Yellow"},
    {2, 0, ID_HIGHLIGHT_PURPLE, u"Purple"},
    {2, 0, ID_HIGHLIGHT_DELETE, u"Remove Highlight"},
    {1, 0, ID_SELECTION_MEMO, u"Memo"},
};
// kMenu227 with saving in place of reading; the other two commands are the same, so their handling
// has to suit both menus.
constexpr MenuItem kMenu251[] = {
    {0, P, 0, u"Menu"},
    {1, 0, ID_SAVE_IN_LIBRARY, u"Save in my library"},
    Sep(1),
    {1, 0, ID_SHELF_BOOK_INFO, u"Ebook information"},
    Sep(1),
    {1, 0, ID_SHELF_DELETE, u"Delete"},
};

// Bookmark menus of the reading pages.
constexpr MenuItem kMenu252[] = {{0, P, 0, u"menu"}, {1, 0, ID_BOOKMARK_REMOVE, u"Remove bookmark"}};
// The counterpart of kMenu252: each offers one direction only, so whether a bookmark exists must
// be known before one of the two is picked.
constexpr MenuItem kMenu255[] = {{0, P, 0, u"menu"}, {1, 0, ID_BOOKMARK_ADD, u"Add Bookmark"}};

// A highlight clicked in a fixed-layout page.
constexpr MenuItem kMenu256[] = {
    {0, P, 0, u"menu"},
    {1, P, 0, u"Highlight"},
    {2, 0, ID_MARK_RED, u"Red"},
    {2, 0, ID_MARK_GREEN, u"Green"},
    {2, 0, ID_MARK_BLUE, u"Blue"},
    {2, 0, ID_MARK_YELLOW, u"Yellow"},
    {2, 0, ID_MARK_PURPLE, u"Purple"},
    Sep(2),
    {2, 0, ID_MARK_UNDERLINE, u"Underline"},
    {2, 0, ID_MARK_STRIKETHROUGH, u"Strikethrough"},
    {1, 0, ID_MARK_MEMO, u"Memo"},
    Sep(1),
    {1, 0, ID_HIGHLIGHT_REMOVE, u"Delete"},
};

// The text selection of a reading page.
constexpr MenuItem kMenu257[] = {
    {0, P, 0, u"menu"},
    {1, P, 0, u"Highlight"},
    {2, 0, ID_HIGHLIGHT_RED, u"Red"},
    {2, 0, ID_HIGHLIGHT_GREEN, u"Green"},
    {2, 0, ID_HIGHLIGHT_BLUE, u"Blue"},
    {2, 0, ID_HIGHLIGHT_YELLOW, u"Yellow"},
    {2, 0, ID_HIGHLIGHT_PURPLE, u"Purple"},
    Sep(2),
    {2, 0, ID_HIGHLIGHT_UNDERLINE, u"Underline"},
    {2, 0, ID_HIGHLIGHT_STRIKETHROUGH, u"Strikethrough"},
    {1, 0, ID_SELECTION_MEMO, u"Memo"},
};

// Taking the array by reference lets the compiler deduce N, so the count follows the rows when
// some are added or removed. Popup rows and separators count as well: kMenu252 gives 2.
template <size_t N>
constexpr resfmt::Menu MakeMenu(uint32_t id, const MenuItem (&items)[N]) {
    return {id, items, uint32_t(N)};
}

}  // namespace

// Only tables listed here leave this file. The extern declaration in ResourceData.h is what gives
// this const array external linkage; without that include it would be private to this file and
// Module.cpp would not link.
const resfmt::Menu kMenus[] = {
    MakeMenu(101, kMenu101), MakeMenu(227, kMenu227), MakeMenu(230, kMenu230), MakeMenu(248, kMenu248),
    MakeMenu(251, kMenu251), MakeMenu(252, kMenu252), MakeMenu(253, kMenu253), MakeMenu(254, kMenu254),
    MakeMenu(255, kMenu255), MakeMenu(256, kMenu256), MakeMenu(257, kMenu257),
};
// Counted here because the header declares the array without a bound, so std::size works only
// where the rows are visible. The value is a compile-time constant and is therefore set before
// Module.cpp reads it to initialise kTables.
const uint32_t kMenuCount = uint32_t(std::size(kMenus));
