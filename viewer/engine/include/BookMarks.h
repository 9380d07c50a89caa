// CBookMarks: the bookmarks, highlights and memos of the open book as stored in epub.db, and the lists the
// reading pages read. It takes the layout on show as a snapshot, so it needs no display; the controller
// turns what it decides into page turns and repaints.
// Threads: the UI thread; every use of the store holds the store lock, which it shares with its owner.
#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "CString.h"
#include "EpubRecords.h"
#include "EpubStore.h"
#include "ReadingMarks.h"

class CBookMarks {
public:
    CBookMarks(CEpubStore& store, std::mutex& storeLock) : m_store(store), m_storeLock(storeLock) {}

    // The book whose marks these are; "" when none is open.
    void SetBook(const CString& bookId) { m_strBookId = bookId; }

    CString AddBookmark(const marks::Layout& layout);
    void DeleteBookmark(const CString& bookmarkId);
    CString FindBookmarkAtPage(const marks::Layout& layout, int slot);
    int GetBookmarkPage(const marks::Layout& layout, const CString& bookmarkId);
    std::optional<int> BookmarkTarget(const marks::Layout& layout, const CString& bookmarkId);
    // Read again from epub.db at every call.
    std::vector<structBookmarkItem>& GetBookmarkList();
    void NormalizeBookmarkPercents(const marks::Layout& layout);

    bool InsertHighlight(const CString& idref, const structHighlightItem& record);
    // An empty colour keeps the last one used; an empty memo never clears one.
    void UpdateHighlight(const CString& id, const CString& color, const CString& memo, int style);
    void DeleteHighlight(const CString& id);
    // Read again from epub.db at every call.
    std::vector<structHighlightItem>& GetHighlightList();
    // The list as last read.
    const std::vector<structHighlightItem>& GetLastHighlightList() const { return m_highlightList; }
    // One item's highlights, oldest first.
    std::vector<structHighlightItem> LoadItemHighlights(const CString& idref);
    CString GetHighlightMemo(const CString& id);
    // The colour of new highlights and memos: the last one asked for.
    const CString& GetDefaultColor() const { return m_strDefaultColor; }
    void SetDefaultColor(const CString& color) { m_strDefaultColor = color; }

    // The book closed: its lists go.
    void Release();

private:
    CEpubStore& m_store;
    std::mutex& m_storeLock;
    CString m_strBookId;
    std::vector<structBookmarkItem> m_bookmarkList;
    std::vector<structHighlightItem> m_highlightList;
    CString m_strDefaultColor = u"RGB(255,255,15)";
};
