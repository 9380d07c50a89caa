/*
 * Turns the place on show into stored bookmarks and stored bookmarks back into pages, and builds,
 * updates and reads highlights. No state is kept here: each call works from the Layout, database
 * or list it is given. A fixed layout is addressed by slot, an entry in the slots list, while a
 * reflowable one is addressed by item and column, with page numbers summed over the items before.
 * A bookmark is stored as a document's idref plus a percent, so finding one again depends on
 * computing the percent the same way as when it was added.
 */
#include "ReadingMarks.h"

#include <algorithm>

#include "MarkMath.h"
#include "PageMath.h"
#include "Uuid.h"

namespace marks {

namespace {

// Gives null for an index outside the items, so callers can pass currentIndex unchecked.
const ShownItem* ItemAt(const Layout& layout, int index) {
    return index >= 0 && index < int(layout.items.size()) ? &layout.items[size_t(index)] : nullptr;
}

const ShownItem* FindItem(const Layout& layout, const CString& idref) {
    for (const ShownItem& item : layout.items) {
        if (item.idref == idref) return &item;
    }
    return nullptr;
}

// Gives the first match: a document laid out in columns fills several slots with the same idref.
int FindSlot(const Layout& layout, const CString& idref) {
    for (size_t i = 0; i < layout.slots.size(); ++i) {
        if (layout.slots[i] == idref) return int(i);
    }
    return -1;
}

// Any slot out of range, negative ones included, falls back to the last slot's document; without
// slots the first linear document stands in.
CString SlotIdref(const Layout& layout, int slot) {
    if (layout.slots.empty()) return layout.firstLinearIdref;
    if (slot < 0 || slot >= int(layout.slots.size())) return layout.slots.back();
    return layout.slots[size_t(slot)];
}

// A bookmark that could not be written is not handed out: the views would list a mark that is not there.
CString InsertBookmark(CEpubDatabase& db, const CString& bookId, const CString& idref, float percent) {
    const CString id = NewUuidText();
    if (id.IsEmpty() || !db.InsertBookmark(bookId, idref, id, percent, CurrentAccessTime())) return CString();
    return id;
}

}  // namespace

// The slot counts only in a fixed layout. A reflowable one looks up the current item's column
// instead, which is why AddBookmark can pass -1.
CString FindBookmarkAtPage(CEpubDatabase& db, const CString& bookId, const Layout& layout, int slot) {
    if (layout.fixedLayout)
        return db.FindBookmarkId(bookId, SlotIdref(layout, slot), pagemath::SlotPercent(layout.slots, slot));
    const ShownItem* item = ItemAt(layout, layout.currentIndex);
    if (!item) return CString();
    return db.FindBookmarkId(bookId, item->idref, BookmarkPercent(item->column, item->columns));
}

CString AddBookmark(CEpubDatabase& db, const CString& bookId, const Layout& layout) {
    if (!layout.fixedLayout) {
        const ShownItem* item = ItemAt(layout, layout.currentIndex);
        if (!item || !FindBookmarkAtPage(db, bookId, layout, -1).IsEmpty()) return CString();
        return InsertBookmark(db, bookId, item->idref, BookmarkPercent(item->column, item->columns));
    }
    // A blank position of a spread bookmarks the page beside it.
    int slot = layout.currentIndex;
    const auto slotIdref = [&](int i) {
        return i >= 0 && i < int(layout.slots.size()) ? layout.slots[size_t(i)] : CString();
    };
    CString idref = slotIdref(slot);
    // The slot itself moves on, so that the duplicate check and the stored percent below belong to
    // the page found and not to the blank.
    if (idref.IsEmpty()) idref = slotIdref(++slot);
    if (idref.IsEmpty() || !FindItem(layout, idref)) return CString();
    if (!FindBookmarkAtPage(db, bookId, layout, slot).IsEmpty()) return CString();
    return InsertBookmark(db, bookId, idref, pagemath::SlotPercent(layout.slots, slot));
}

// Gives -1 both for an unknown bookmark and for one whose document is not among the items.
int GetBookmarkPage(CEpubDatabase& db, const Layout& layout, const CString& bookmarkId) {
    CString idref;
    float percent = 0.0f;
    if (!db.GetBookmarkPosition(bookmarkId, &idref, &percent)) return -1;
    int base = 0;
    for (const ShownItem& item : layout.items) {
        if (item.idref == idref) return BookmarkPage(base, item.columns, percent);
        base += PaddedCount(item.columns);
    }
    return -1;
}

// Answers only for two-page spreads (spreadMode 2); nullopt means there is no spread to go to.
std::optional<int> BookmarkTarget(CEpubDatabase& db, const Layout& layout, const CString& bookmarkId) {
    CString idref;
    float percent = 0.0f;
    if (!db.GetBookmarkPosition(bookmarkId, &idref, &percent) || idref.IsEmpty() || layout.spreadMode != 2)
        return std::nullopt;
    if (layout.fixedLayout) {
        // The page of its column, when the bookmark is on a document laid out in columns.
        for (int slot = 0; slot < int(layout.slots.size()); ++slot)
            if (layout.slots[size_t(slot)] == idref && pagemath::SlotPercent(layout.slots, slot) == percent)
                return slot - slot % 2;
        // No slot has exactly the stored percent, so the document's first slot decides the spread.
        return SpreadSlot(layout, idref);
    }
    const int page = GetBookmarkPage(db, layout, bookmarkId);
    if (page < 0) return std::nullopt;
    // Reflowable spreads are named by their odd page: 6 becomes 7 and 7 stays. Fixed slots round
    // down to even instead, 5 to 4.
    return page % 2 ? page : page + 1;
}

// Moves stored percents to the values that fit the present column counts, so the items must have
// been counted first. Bookmarks whose document is not in the layout keep their percent.
void NormalizeBookmarkPercents(CEpubDatabase& db, const CString& bookId, const Layout& layout) {
    std::vector<structBookmarkItem> bookmarks;
    db.LoadBookmarks(bookId, bookmarks);
    if (bookmarks.empty() || !db.BeginTransaction()) return;
    for (const structBookmarkItem& bookmark : bookmarks) {
        CString idref;
        float percent = 0.0f;
        if (!db.GetBookmarkPosition(bookmark.m_strBookmarkId, &idref, &percent)) continue;
        const ShownItem* item = FindItem(layout, idref);
        if (!item) continue;
        const float moved = NormalizedPercent(percent, item->columns);
        // Unchanged percents are not written. One failed write undoes the earlier ones, so the
        // bookmarks are never left half moved.
        if (moved != percent && !db.SetBookmarkPercent(bookmark.m_strBookmarkId, moved)) {
            db.RollbackTransaction();
            return;
        }
    }
    db.CommitTransaction();
}

// In spreadMode 1 the slot is returned as it is; in 2 it is the even slot of its pair, and only
// for a fixed layout.
std::optional<int> SpreadSlot(const Layout& layout, const CString& idref) {
    if (layout.spreadMode != 1 && !(layout.spreadMode == 2 && layout.fixedLayout)) return std::nullopt;
    const int slot = FindSlot(layout, idref);
    if (slot < 0) return std::nullopt;
    return layout.spreadMode == 2 ? slot - slot % 2 : slot;
}

int SearchHitPage(const Layout& layout, const CString& idref, int column) {
    if (layout.fixedLayout) {
        // A document laid out in columns has a position per column.
        const int slot = std::max(FindSlot(layout, idref), 0);
        const int at = slot + column;
        // The column counts only while it stays in the same document: with slots 3 to 5 holding
        // it, column 2 gives 5, but column 3 would reach slot 6 and gives 3.
        return column > 0 && at < int(layout.slots.size()) && layout.slots[size_t(at)] == idref ? at : slot;
    }
    int base = 0;
    for (const ShownItem& item : layout.items) {
        if (item.idref == idref) return base + column;
        base += PaddedCount(item.columns);
    }
    // An unknown document gives the first page, as in the fixed layout above, not -1.
    return 0;
}

// Only fills the structure; storing it is left to the caller.
structHighlightItem MakeHighlight(const CString& id, const CString& prefix, const CString& startCfi,
                                  const CString& endCfi, const CString& text, const CString& colorText,
                                  int style) {
    structHighlightItem item;
    item.m_strId = id;
    item.m_strCfiPrefix = prefix;
    item.m_strStartCfi = startCfi;
    item.m_strEndCfi = endCfi;
    item.m_strText = text;
    item.m_nStyle = style;
    ParseRgbString(colorText, item.m_color);
    return item;
}

void UpdateHighlight(CEpubDatabase& db, const CString& id, const CString& colorText, const CString& memo,
                     int style) {
    structHighlightItem item;
    item.m_strId = id;
    item.m_nNoMemo = 0;
    item.m_strMemo = memo;
    item.m_nStyle = style;
    ParseRgbString(colorText, item.m_color);
    if (!db.BeginTransaction()) return;
    // An empty memo skips the memo write and goes straight to the style. Otherwise both must
    // succeed, or neither is kept.
    if ((memo.IsEmpty() || db.UpdateHighlightMemo(item)) && db.UpdateHighlightStyle(item))
        db.CommitTransaction();
    else
        db.RollbackTransaction();
}

// An empty result can mean an unknown id, a highlight flagged as having no memo, or an empty memo.
CString MemoOf(const std::vector<structHighlightItem>& list, const CString& id) {
    for (const structHighlightItem& item : list) {
        if (item.m_strId == id) return item.m_nNoMemo != 1 ? item.m_strMemo : CString();
    }
    return CString();
}

}  // namespace marks
