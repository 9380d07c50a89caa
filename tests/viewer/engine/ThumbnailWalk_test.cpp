// The thumbnail walk without a display: page views are made but never shown or loaded, and the test
// reports their loads as the views would.
#include "ThumbnailWalk.h"

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace {

const CString kBook(u"3f2b6c1e-0d1a-4b7e-9c55-0a1b2c3d4e5f");

// Stands in for the loader that owns the page views. It notes each request and finishes none by
// itself, so a test decides when a page counts as loaded.
class FakeLoader : public CHiddenPageLoader {
public:
    std::unique_ptr<structPageItem> MakeHiddenItem(const CString& idref) override {
        auto item = std::make_unique<structPageItem>();
        item->m_strIdref = idref;
        item->m_pView = std::make_unique<CWebViewWnd>();
        return item;
    }
    bool LoadHiddenItem(structPageItem& item) override {
        m_loading = &item;
        m_loads.push_back(item.m_strIdref);
        return true;
    }
    // The two widths differ so that the 600 checked in FinishLoad shows that the item was fitted,
    // and not before its viewport was read.
    void ReadItemViewport(structPageItem* item) override { item->m_nViewportWidth = 0; }
    void FitHiddenItem(structPageItem* item) override { item->m_nViewportWidth = 600; }
    // With no page loaded elsewhere, the walk has to ask for each page itself.
    structPageItem* FindLoadedItem(const CString&) override { return nullptr; }

    structPageItem* m_loading = nullptr;
    std::vector<CString> m_loads;
};

class ThumbnailWalkTest : public ::testing::Test {
protected:
    // Reports the load of the page the walk waits for, as its view would.
    void FinishLoad() {
        ASSERT_NE(m_loader.m_loading, nullptr);
        structPageItem* item = m_loader.m_loading;
        // Cleared before the report, because ViewLoaded may start the next load at once and
        // LoadHiddenItem then sets the pointer again.
        m_loader.m_loading = nullptr;
        m_walk.ViewLoaded(item->m_pView.get());
        EXPECT_EQ(item->m_nViewportWidth, 600);
    }

    TempFolder m_folder;
    CEpubStore m_store{m_folder / u"product"};
    std::mutex m_lock;
    FakeLoader m_loader;
    std::vector<CString> m_slots;
    std::vector<int> m_ready;
    // Declared last, so that the store, lock, loader and lists it is given exist before it and
    // outlive it. The tests fill m_slots after this construction and the walk still sees them.
    CThumbnailWalk m_walk{m_store, m_lock, m_loader, m_slots,
                          [this](int count) { m_ready.push_back(count); }};
};

}  // namespace

TEST_F(ThumbnailWalkTest, PagesLoadOneAtATimeAndBlanksKeepTheirPositions) {
    m_slots = {u"", u"p1", u"p2", u""};
    m_walk.Start(kBook, true);
    EXPECT_EQ(m_loader.m_loads, std::vector<CString>{u"p1"});  // one load at a time
    FinishLoad();
    EXPECT_EQ(m_loader.m_loads, (std::vector<CString>{u"p1", u"p2"}));
    EXPECT_TRUE(m_ready.empty());
    FinishLoad();
    // The count comes once, after the last page, and includes the two blanks: 2 pages and 2 blanks
    // make 4.
    EXPECT_EQ(m_ready, std::vector<int>{4});
    ASSERT_EQ(m_walk.GetItemCount(), 4);
    EXPECT_EQ(m_walk.GetBitmap(0), nullptr);  // a blank position, never loaded
    // One past the last position gives null as well.
    EXPECT_EQ(m_walk.GetBitmap(4), nullptr);

    m_walk.Start(kBook, true);  // once per opening
    EXPECT_EQ(m_loader.m_loads.size(), 2u);
    m_walk.Release();
    EXPECT_EQ(m_walk.GetItemCount(), 0);
}

TEST_F(ThumbnailWalkTest, StoredThumbnailsAreReportedWithoutALoad) {
    m_slots = {u"p1", u"p2"};
    // Both positions have a path before the start, so the count of 2 is reported from within
    // Start.
    m_walk.AddPath(kBook, u"/thumbs/1.png");
    m_walk.AddPath(kBook, u"/thumbs/2.png");
    m_walk.Start(kBook, true);
    EXPECT_EQ(m_ready, std::vector<int>{2});
    EXPECT_TRUE(m_loader.m_loads.empty());
    ASSERT_EQ(m_walk.GetList(kBook).size(), 2u);
    EXPECT_EQ(m_walk.GetList(kBook)[1].m_strPath, u"/thumbs/2.png");
}

TEST_F(ThumbnailWalkTest, AReflowableBookMakesNone) {
    m_slots = {u"c1"};
    m_walk.Start(kBook, false);
    EXPECT_TRUE(m_ready.empty());
    EXPECT_TRUE(m_loader.m_loads.empty());
}

TEST_F(ThumbnailWalkTest, AReportOfAViewTheWalkDoesNotWaitForIsIgnored) {
    m_slots = {u"p1", u"p2"};
    m_walk.Start(kBook, true);
    CWebViewWnd stranger;
    m_walk.ViewLoaded(&stranger);
    EXPECT_EQ(m_loader.m_loads.size(), 1u);
    m_walk.Release();  // the book closed while a page loaded
    EXPECT_EQ(m_walk.GetItemCount(), 0);
    EXPECT_TRUE(m_ready.empty());
    m_walk.Start(kBook, true);  // the next opening walks again
    // Release forgets the unfinished walk, so the second p1 is a fresh start from the first page
    // and not a step on to p2.
    EXPECT_EQ(m_loader.m_loads, (std::vector<CString>{u"p1", u"p1"}));
}
