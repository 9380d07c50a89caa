// The stored side of bookmarks, highlights and memos: what the engine records in epub.db for the page on
// show and where a stored mark leads, worked out from a snapshot of the layout so that it needs no display.
// Every call runs with the store lock held by the caller.
#pragma once

#include <optional>
#include <vector>

#include "CString.h"
#include "EpubDatabase.h"

namespace marks {

// What the engine shows: the page items in order and, in fixed-layout books, the page positions.
struct ShownItem {
    CString idref;
    int column = 0;   // reflowable: the left column on screen
    int columns = 0;  // reflowable: the item's column count
};
struct Layout {
    bool fixedLayout = false;
    int spreadMode = 2;     // 1 one page, 2 two pages
    int currentIndex = -1;  // reflowable: the shown item on screen; fixed layout: the left (or only) slot
    std::vector<ShownItem> items;
    std::vector<CString> slots;  // fixed layout: an idref or "" (a blank page) per position
    CString firstLinearIdref;
};

// The bookmark of the page on show: slot selects the position of a fixed-layout book (out of range: the
// last one); reflowable books use the current item and column. "" when none.
CString FindBookmarkAtPage(CEpubDatabase& db, const CString& bookId, const Layout& layout, int slot);
// Bookmarks the page on show; "" when it already has one or no page is on show.
CString AddBookmark(CEpubDatabase& db, const CString& bookId, const Layout& layout);
// The 1-based page number of a bookmark in reflowable page numbering.
int GetBookmarkPage(CEpubDatabase& db, const Layout& layout, const CString& bookmarkId);
// The page GoToPage shows a bookmark with; none when there is nowhere to go. Fixed-layout bookmarks go to
// the spread of their page.
std::optional<int> BookmarkTarget(CEpubDatabase& db, const Layout& layout, const CString& bookmarkId);
// After a recount: moves every bookmark of the book onto the first page of a spread of its item.
void NormalizeBookmarkPercents(CEpubDatabase& db, const CString& bookId, const Layout& layout);

// The page position that shows idref in fixed-layout books and in one-page mode: its slot, in two-page mode
// the left slot of its spread. Highlights, links and contents entries go there. None when no slot holds it.
std::optional<int> SpreadSlot(const Layout& layout, const CString& idref);

// The 0-based page of a search hit in column (from 0) of the item idref: in reflowable books the pages of
// the items before it plus the column, in fixed-layout books the position of its page. 0 when neither is
// laid out.
int SearchHitPage(const Layout& layout, const CString& idref, int column);

// A new highlight or memo as recorded; its colour from a colour text.
structHighlightItem MakeHighlight(const CString& id, const CString& prefix, const CString& startCfi,
                                  const CString& endCfi, const CString& text, const CString& colorText,
                                  int style);
// Writes a new colour and style and, when memo is not empty, the memo; an empty memo never clears one.
void UpdateHighlight(CEpubDatabase& db, const CString& id, const CString& colorText, const CString& memo,
                     int style);
// The memo of a highlight in the list; "" when it has none or is not there.
CString MemoOf(const std::vector<structHighlightItem>& list, const CString& id);

}  // namespace marks
