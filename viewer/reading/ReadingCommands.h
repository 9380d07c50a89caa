// What the reading commands of both reading pages share: the context menus, the highlight commands and the
// removal of the bookmarks on show.
#pragma once

#include "CString.h"
#include "CommandTarget.h"
#include "Wnd.h"

// The context menus and the texts of the memo commands, in the resource module.
constexpr unsigned kMenuBookmarkRemove = 252;
constexpr unsigned kMenuBookmarkAdd = 255;
constexpr unsigned kMenuHighlight = 256;
constexpr unsigned kMenuSelection = 257;
constexpr unsigned kStrBlankMemo = 406;
constexpr unsigned kStrSelectArea = 407;
constexpr unsigned kPrevPageCommand = 32793;
constexpr unsigned kNextPageCommand = 32794;

// Shows the first popup of a context menu resource at the pointer; target receives the chosen command.
unsigned TrackContextMenu(unsigned menuId, CCommandTarget* target, const CWnd& over);
// A new highlight on the selection or a change of the highlight highlightId; false for any other command.
bool RunMarkCommand(unsigned id, const CString& highlightId);
// The bookmark of the page on show, and of the second page of a spread.
void RemoveBookmarksOnShow();
