/*
 * Keeps the marks behind a stale flag: each getter of marks runs Refresh first, which calls both
 * sources and rebuilds the two index lists together, so the indexes match the highlights they were
 * made from. Search hits are set and cleared apart from that flag.
 */
#include "MarkLists.h"

CMarkLists::CMarkLists(BookmarkSource bookmarks, HighlightSource highlights)
    : m_bookmarkSource(std::move(bookmarks)), m_highlightSource(std::move(highlights)) {}

bool CMarkLists::CarriesMemo(const structHighlightItem& item) {
    return item.m_nNoMemo != 1 && !item.m_strMemo.IsEmpty();
}

void CMarkLists::Refresh() {
    if (!m_bStale) return;
    // Cleared before the sources run, so an Invalidate made while they run stays in force for the
    // next read.
    m_bStale = false;
    m_bookmarks = m_bookmarkSource();
    m_highlights = m_highlightSource();
    m_memoRows.clear();
    m_highlightRows.clear();
    for (int i = 0; i < int(m_highlights.size()); ++i)
        (CarriesMemo(m_highlights[i]) ? m_memoRows : m_highlightRows).push_back(i);
}

const std::vector<structBookmarkItem>& CMarkLists::Bookmarks() {
    Refresh();
    return m_bookmarks;
}

const std::vector<structHighlightItem>& CMarkLists::Highlights() {
    Refresh();
    return m_highlights;
}

const std::vector<int>& CMarkLists::MemoRows() {
    Refresh();
    return m_memoRows;
}

const std::vector<int>& CMarkLists::HighlightRows() {
    Refresh();
    return m_highlightRows;
}

void CMarkLists::SetSearchHits(const std::vector<structSearchResult*>& hits) {
    m_searchHits.clear();
    for (const structSearchResult* hit : hits) {
        if (!hit) continue;
        m_searchHits.push_back(*hit);
        m_searchHits.back().m_pPageItem = nullptr;  // the engine's search page, gone with its search
    }
}
