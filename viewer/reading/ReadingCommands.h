// What the reading commands of both reading pages share: the context menus, the highlight commands and the
// removal of the bookmarks on show.
#pragma once

#include "CString.h"
#include "CommandTarget.h"
#include "MemoDlg.h"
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
// A new memo on the selection: a blank memo or no selection is refused with its message over page.
void AddMemoToSelection(const CWnd& page, const CString& memo);
// The memo popup of page, created on first use as its hidden child; null when it cannot be made.
CMemoDlg* EnsureMemoPopup(CMemoDlg*& popup, CWnd& page, CMemoOwner& owner);
// Opens the popup of page on the memo of the highlight id at x, y of the page.
void ShowHighlightMemo(CMemoDlg*& popup, CWnd& page, CMemoOwner& owner, const CString& id, int x, int y);
// Deletes the page's popup once it has closed; a popup of another page is left alone.
void DeleteClosedMemo(CMemoDlg*& popup, const CMemoDlg* closed);
