// The side panel's lists of marks, read from the engine once and kept until a mark changes: painting and
// hovering never reach the store. Highlights that carry a memo are listed apart from the others. The lists
// own copies of what they show, the hits of the last search too: they never point into the engine.
#pragma once

#include <functional>
#include <vector>

#include "EpubRecords.h"
#include "SearchResult.h"

class CMarkLists {
public:
    using BookmarkSource = std::function<std::vector<structBookmarkItem>()>;
    using HighlightSource = std::function<std::vector<structHighlightItem>()>;

    CMarkLists(BookmarkSource bookmarks, HighlightSource highlights);

    // The next read fetches the lists again.
    void Invalidate() { m_bStale = true; }

    const std::vector<structBookmarkItem>& Bookmarks();
    // Indexes into Highlights() of the highlights with a memo and of those without, in the engine's order.
    const std::vector<int>& MemoRows();
    const std::vector<int>& HighlightRows();
    const std::vector<structHighlightItem>& Highlights();

    // Copies the hits of a search: the engine frees its own at its next search.
    void SetSearchHits(const std::vector<structSearchResult*>& hits);
    void ClearSearchHits() { m_searchHits.clear(); }
    const std::vector<structSearchResult>& SearchHits() const { return m_searchHits; }

    // A highlight carries a memo when its flag says so and its text is not empty.
    static bool CarriesMemo(const structHighlightItem& item);

private:
    void Refresh();

    BookmarkSource m_bookmarkSource;
    HighlightSource m_highlightSource;
    bool m_bStale = true;
    std::vector<structBookmarkItem> m_bookmarks;
    std::vector<structHighlightItem> m_highlights;
    std::vector<int> m_memoRows;
    std::vector<int> m_highlightRows;
    std::vector<structSearchResult> m_searchHits;
};
