// A book whose counted pages are released: it counts, shows, turns and searches as one whose pages all stay
// loaded, and the items beside the one on show are loaded again ahead of a turn.
#include "MessageLoop.h"
#include "PrintCString.h"
#include "ReadingFixture.h"

namespace {

const std::string kOpf = "OEBPS/content.opf";
const unsigned kTimeout = 60 * 1000;
const COLORREF kWhite = RGB(255, 255, 255);

// Six chapters of 3, 4, 1, 2, 3 and 1 columns: 4 + 4 + 2 + 2 + 4 + 2 = 18 pages.
const std::vector<std::vector<std::string>> kChapters = {{"#ff0000", "#00ff00", "#0000ff"},
                                                         {"#00ffff", "#ff00ff", "#ffff00", "#808000"},
                                                         {"#808080"},
                                                         {"#800000", "#008000"},
                                                         {"#000080", "#800080", "#008080"},
                                                         {"#c0c0c0"}};

std::string Item(size_t i) {
    const std::string id = "c" + std::to_string(i);
    return "<item id=\"" + id + "\" href=\"" + id + ".xhtml\" media-type=\"application/xhtml+xml\"/>";
}

std::string Itemref(size_t i) {
    return "<itemref idref=\"c" + std::to_string(i) + "\"/>";
}

EpubMembers ChapterBook(const std::vector<std::string>& chapters) {
    std::vector<std::string> manifest, spine;
    EpubMembers members;
    for (size_t i = 0; i < chapters.size(); ++i) {
        manifest.push_back(Item(i));
        spine.push_back(Itemref(i));
        members.push_back({"OEBPS/c" + std::to_string(i) + ".xhtml", chapters[i]});
    }
    return EpubWithPackage(kOpf, Package(manifest, spine), members);
}

EpubMembers BlockBook() {
    std::vector<std::string> chapters;
    for (const auto& colors : kChapters) chapters.push_back(BlockChapter(colors));
    return ChapterBook(chapters);
}

// Text chapters whose hits stand in different columns.
EpubMembers WhaleBook() {
    const std::string column = "<div style=\"height:1400px\"></div>";
    std::vector<std::string> chapters;
    for (int i = 0; i < 6; ++i) {
        std::string body;
        for (int k = 0; k < i % 3; ++k) body += column;
        body += "<p>a whale in chapter " + std::to_string(i) + "</p>" + column + "<p>whale again</p>";
        chapters.push_back(
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
            "<title>t</title><style>p{margin:0;font:20px/30px sans-serif}</style></head><body>" +
            body + "</body></html>");
    }
    return ChapterBook(chapters);
}

// The item and column shown on the left of each spread, in page order.
std::vector<std::pair<size_t, size_t>> Spreads() {
    std::vector<std::pair<size_t, size_t>> spreads;
    for (size_t item = 0; item < kChapters.size(); ++item)
        for (size_t column = 0; column < kChapters[item].size(); column += 2)
            spreads.push_back({item, column});
    return spreads;
}

COLORREF ColumnColor(size_t item, size_t column) {
    return column < kChapters[item].size() ? Color(kChapters[item][column]) : kWhite;
}

struct Hit {
    std::string idref, context;
    int page;
    bool operator==(const Hit& other) const {
        return idref == other.idref && context == other.context && page == other.page;
    }
};

class SearchHost : public CPageLayoutHost {
public:
    using CPageLayoutHost::CPageLayoutHost;
    void OnSearchResult(int count) override { m_results.push_back(count); }
    std::vector<int> m_results;
};

class ReleasedPages : public ReadingTest {
protected:
    void SetUp() override {
        ReadingTest::SetUp();
        m_nLiveViewLimit = CWebViewWnd::GetLiveViewLimit();
        CWebViewWnd::SetLiveViewLimit(2);
        CWebViewWnd::SetWholeBookLimit(0);
    }
    void TearDown() override {
        ReadingTest::TearDown();
        CWebViewWnd::SetLiveViewLimit(m_nLiveViewLimit);
        CWebViewWnd::SetWholeBookLimit(200);
    }
    int ReleasedCount() const {
        int released = 0;
        for (int i = 0; i < m_engine->GetShownItemCount(); ++i) released += ViewOf(i)->IsReleased() ? 1 : 0;
        return released;
    }
    bool LiveAt(int item) const { return ViewOf(item)->IsLoaded() && !ViewOf(item)->IsReleased(); }
    // Searches the book once it is counted and, when asked, once this many of its pages were released.
    std::vector<Hit> SearchWhale(int released) {
        auto host = std::make_unique<SearchHost>(*m_engine, 1000, 700);
        SearchHost* search = host.get();
        m_host = std::move(host);
        if (!m_host->Open(m_book) || !WaitUntilLaidOut()) return {};
        if (!RunMessageLoopUntil([&] { return ReleasedCount() >= released; }, kTimeout)) return {};
        m_engine->Search(u"whale");
        if (!RunMessageLoopUntil([&] { return !search->m_results.empty(); }, kTimeout)) return {};
        std::vector<structSearchResult*> results;
        m_engine->GetSearchResults(results);
        std::vector<Hit> hits;
        for (const structSearchResult* result : results)
            hits.push_back({result->m_strIdref.ToUtf8(), result->m_strContext.ToUtf8(), result->m_nPage});
        return hits;
    }
    CString m_book;
    unsigned m_nLiveViewLimit = 0;
};

}  // namespace

TEST_F(ReleasedPages, AreCountedShownAndTurnedAsLoadedOnes) {
    ASSERT_TRUE(Open(Import(BlockBook())));
    std::vector<int> pages;
    for (int i = 0; i < m_engine->GetShownItemCount(); ++i)
        pages.push_back(pagemath::RoundedCount(m_engine->GetShownItem(i)->m_nColumnCount));
    EXPECT_EQ(pages, (std::vector<int>{4, 4, 2, 2, 4, 2}));
    // Item 0 is on show and item 1 beside it: the others go, down to the limit.
    ASSERT_TRUE(RunMessageLoopUntil([&] { return ReleasedCount() >= 3; }, kTimeout));
    const auto spreads = Spreads();
    for (size_t s = 0; s < spreads.size(); ++s) {
        m_engine->GoToPage(int(2 * s), nullptr);
        EXPECT_EQ(m_engine->GetCurrentPageNumber(), int(2 * s + 1));
        const auto [item, column] = spreads[s];
        EXPECT_EQ(SpreadColors(), std::make_pair(ColumnColor(item, column), ColumnColor(item, column + 1)))
            << "spread " << s;
    }
    // Back to the start, then every spread forward and back again, across released items.
    m_engine->GoToPage(0, nullptr);
    for (size_t s = 1; s < spreads.size(); ++s) {
        m_engine->NextPage(0);
        EXPECT_EQ(m_engine->GetCurrentPageNumber(), int(2 * s + 1));
        EXPECT_EQ(SpreadColors().first, ColumnColor(spreads[s].first, spreads[s].second)) << "spread " << s;
    }
    for (size_t s = spreads.size() - 1; s-- > 0;) {
        m_engine->PrevPage(0);
        EXPECT_EQ(m_engine->GetCurrentPageNumber(), int(2 * s + 1));
        EXPECT_EQ(SpreadColors().first, ColumnColor(spreads[s].first, spreads[s].second)) << "spread " << s;
    }
}

TEST_F(ReleasedPages, TheItemsBesideTheOneOnShowLoadAheadOfATurn) {
    ASSERT_TRUE(Open(Import(BlockBook())));
    ASSERT_TRUE(RunMessageLoopUntil([&] { return ReleasedCount() >= 3; }, kTimeout));
    m_engine->GoToPage(10, nullptr);  // item 3
    EXPECT_TRUE(RunMessageLoopUntil([&] { return LiveAt(2) && LiveAt(4); }, kTimeout));
    m_engine->NextPage(0);
    EXPECT_EQ(m_engine->GetCurrentIndex(), 4);
    EXPECT_TRUE(RunMessageLoopUntil([&] { return LiveAt(3) && LiveAt(5); }, kTimeout));
}

TEST_F(ReleasedPages, SearchFindsTheSameHitsOnTheSamePages) {
    m_book = Import(WhaleBook());
    CWebViewWnd::SetLiveViewLimit(100);
    const std::vector<Hit> loaded = SearchWhale(0);
    ASSERT_EQ(loaded.size(), 12u);
    CWebViewWnd::SetLiveViewLimit(2);
    m_engine->CloseBook();
    EXPECT_EQ(SearchWhale(3), loaded);
    // A hit in a released item is shown on its page.
    std::vector<structSearchResult*> results;
    m_engine->GetSearchResults(results);
    m_engine->GoToPage(results.back()->m_nPage, results.back());
    EXPECT_EQ(m_engine->GetCurrentIndex(), 5);
    EXPECT_EQ(m_engine->GetCurrentPageNumber(), results.back()->m_nPage - results.back()->m_nPage % 2 + 1);
}
