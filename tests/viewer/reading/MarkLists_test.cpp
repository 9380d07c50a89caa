/*
 * Checks the lists behind the reading panel: bookmarks, highlights with and without a memo, and
 * search hits. Marks come from two reader functions and are cached until Invalidate, while search
 * hits are handed in and copied. Memo and highlight rows are indexes into the engine's highlight
 * list, so they are valid only for the list they were built from.
 */
#include "MarkLists.h"

#include <gtest/gtest.h>

#include "PageItem.h"

namespace {

// noMemo is 1 for a highlight without a memo and 0 for one flagged as having a memo.
structHighlightItem Highlight(const char16_t* id, int noMemo, const char16_t* memo) {
    structHighlightItem item;
    item.m_strId = id;
    item.m_nNoMemo = noMemo;
    item.m_strMemo = memo;
    return item;
}

struct Store {
    std::vector<structBookmarkItem> bookmarks;
    std::vector<structHighlightItem> highlights;
    // Counts reads of the highlights only; reading the bookmarks leaves it alone.
    int reads = 0;
};

// The readers hold a reference to store, so it must outlive the returned lists.
CMarkLists ListsOf(Store& store) {
    return CMarkLists([&store] { return store.bookmarks; },
                      [&store] {
                          ++store.reads;
                          return store.highlights;
                      });
}

TEST(MarkLists, ReadsTheStoreOnceUntilAMarkChanges) {
    Store store;
    store.highlights = {Highlight(u"a", 1, u"")};
    CMarkLists lists = ListsOf(store);
    for (int paint = 0; paint < 5; ++paint) {
        lists.Bookmarks();
        lists.MemoRows();
        lists.HighlightRows();
    }
    EXPECT_EQ(store.reads, 1);

    store.highlights.push_back(Highlight(u"b", 0, u"a memo"));
    EXPECT_EQ(lists.MemoRows().size(), 0u) << "kept until told of the change";
    lists.Invalidate();
    EXPECT_EQ(lists.MemoRows(), std::vector<int>{1});
    EXPECT_EQ(store.reads, 2);
}

// A memo row needs both the flag and some text. A flag with empty text, or old text without the
// flag, stays among the highlights, so each item lands in exactly one list.
TEST(MarkLists, MemosAndHighlightsAreListedApartInTheEnginesOrder) {
    Store store;
    store.highlights = {Highlight(u"plain", 1, u""), Highlight(u"memo", 0, u"text"),
                        Highlight(u"flagged but empty", 0, u""), Highlight(u"stale text", 1, u"old"),
                        Highlight(u"second memo", 0, u"more")};
    CMarkLists lists = ListsOf(store);
    EXPECT_EQ(lists.MemoRows(), (std::vector<int>{1, 4}));
    EXPECT_EQ(lists.HighlightRows(), (std::vector<int>{0, 2, 3}));
}

// The panel lists copies of the hits: the engine frees its own hits at the next search, and the rows, their
// tool tips and the jump to a hit go on reading the copies (no pointer into the search's page items either).
TEST(MarkLists, SearchHitsAreCopiesThatOutliveTheSearch) {
    structPageItem searchPage;
    std::vector<structSearchResult*> hits;
    for (int i = 0; i < 2; ++i) {
        auto* hit = new structSearchResult;
        hit->m_pPageItem = &searchPage;
        hit->m_strContext = i ? u"second whale" : u"first whale";
        hit->m_nPage = 10 + i;
        hits.push_back(hit);
    }
    // A null hit is skipped: three go in and two come out.
    hits.push_back(nullptr);
    Store store;
    CMarkLists lists = ListsOf(store);
    lists.SetSearchHits(hits);
    for (structSearchResult* hit : hits) {
        // Changing the text and freeing the hit before the list is read would expose a pointer
        // kept in place of a copy.
        if (hit) hit->m_strContext = u"overwritten by the next search";
        delete hit;
    }
    ASSERT_EQ(lists.SearchHits().size(), 2u);
    EXPECT_EQ(lists.SearchHits()[1].m_strContext, u"second whale");
    EXPECT_EQ(lists.SearchHits()[1].m_nPage, 11);
    EXPECT_EQ(lists.SearchHits()[0].m_pPageItem, nullptr);
    lists.ClearSearchHits();
    EXPECT_TRUE(lists.SearchHits().empty());
}

}  // namespace
