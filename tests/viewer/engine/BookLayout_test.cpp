// Both layouts without a display: their page views are made but never created or loaded, and the tests
// report loads as the views would.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "EpubArchive.h"
#include "EpubFixture.h"
#include "EpubPackageReader.h"
#include "FixedLayout.h"
#include "PrintCString.h"
#include "ReflowableLayout.h"

namespace {

// A package whose linear items are p1..pN (with properties as given) around one item left out of the
// reading order.
std::unique_ptr<CEpubPackage> OpenPackage(const std::vector<std::string>& properties) {
    std::string manifest = "<item id=\"aside\" href=\"aside.xhtml\" media-type=\"application/xhtml+xml\"/>";
    std::string spine = "<itemref idref=\"aside\" linear=\"no\"/>";
    for (size_t i = 0; i < properties.size(); ++i) {
        const std::string id = "p" + std::to_string(i + 1);
        manifest +=
            "<item id=\"" + id + "\" href=\"" + id + ".xhtml\" media-type=\"application/xhtml+xml\"/>";
        spine += "<itemref idref=\"" + id + "\"" +
                 (properties[i].empty() ? "" : " properties=\"" + properties[i] + "\"") + "/>";
    }
    const std::string opf =
        "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" "
        "unique-identifier=\"uid\"><metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
        "<dc:identifier id=\"uid\">b</dc:identifier><dc:title>t</dc:title></metadata><manifest>" +
        manifest + "</manifest><spine>" + spine + "</spine></package>";
    auto archive =
        OpenZipArchive(CString::FromUtf8(WriteZipFixture(EpubWithPackage("OEBPS/content.opf", opf))));
    return archive ? CEpubPackageReader().OpenPackage(*archive) : nullptr;
}

class RecordingListener : public CEpubViewerControllerEvent {
public:
    void OnPagesCalculated(int count) override {
        m_lastCount = count;
        if (m_pageAtCount) m_countedAtPage = m_pageAtCount();
    }
    void OnPageShown() override { ++m_shown; }
    int m_lastCount = -1;
    int m_shown = 0;
    // The page on show whenever a count is reported.
    std::function<int()> m_pageAtCount;
    int m_countedAtPage = -1;
};

// The engine around a layout, as far as a layout sees it.
class FakeSite : public CBookLayoutSite {
public:
    explicit FakeSite(structLayoutState& state) : m_state(state) {}

    structPageItem* MakePageItem(const CString& idref, int spineIndex) override {
        m_state.m_arrShownItems.push_back(NewPageItem(idref, spineIndex));
        return m_state.m_arrShownItems.back().get();
    }
    std::unique_ptr<structPageItem> NewPageItem(const CString& idref, int spineIndex) override {
        auto item = std::make_unique<structPageItem>();
        item->m_strIdref = idref;
        item->m_nSpineIndex = spineIndex;
        item->m_pView = std::make_unique<CWebViewWnd>();
        return item;
    }
    int LoadPageItem(const CString& idref, CWebViewWnd*) override {
        m_loads.push_back(idref);
        return 1;
    }
    const CEpubPackage* Package() const override { return m_pPackage.get(); }
    CEpubViewerControllerEvent* Listener() const override {
        return const_cast<RecordingListener*>(&m_listener);
    }
    void OnLayoutReset() override { ++m_resets; }
    void UpdateGeometry() override {}
    bool IsLeftToRight() const override { return true; }
    int SpreadMode() const override { return m_spreadMode; }
    bool FlowsInColumns(const CString& idref) override {
        return std::find(m_flowIdrefs.begin(), m_flowIdrefs.end(), idref) != m_flowIdrefs.end();
    }
    void SetProgressDenominator(int units) override { m_denominator = units; }
    void SetGutter(CWebViewWnd* view) override { m_gutters.push_back(view); }
    CString SavedIdref() override { return m_savedIdref; }
    float SavedPagePercent() override { return m_savedPercent; }
    void StorePagePercent(float percent) override { m_storedPercents.push_back(percent); }
    void StoreCurrentIdref(const CString& idref) override { m_storedIdrefs.push_back(idref); }
    void StorePageCount(int total, const std::vector<int>& columns) override {
        m_storedCounts.push_back(total);
        m_storedColumns = columns;
    }
    std::vector<int> StoredColumnCounts() override { return m_storedColumns; }
    void OnCountComplete() override { ++m_countsComplete; }
    void PostLoadCurrentItem() override { ++m_postedLoads; }
    void PostMakeThumbnails() override {}

    structLayoutState& m_state;
    std::unique_ptr<CEpubPackage> m_pPackage;
    RecordingListener m_listener;
    int m_spreadMode = 2;
    std::vector<CString> m_flowIdrefs;  // documents without a page size of their own
    CString m_savedIdref;
    float m_savedPercent = -1.0f;
    std::vector<CString> m_loads, m_storedIdrefs;
    std::vector<CWebViewWnd*> m_gutters;  // the views given their gutter, in turn
    std::vector<float> m_storedPercents;
    std::vector<int> m_storedCounts;
    std::vector<int> m_storedColumns;  // of the last count under the settings in force
    int m_resets = 0, m_denominator = 0, m_countsComplete = 0, m_postedLoads = 0;
};

// A package of two itemrefs that both carry the idref c_1, as the reader never hands them out.
std::unique_ptr<CEpubPackage> PackageNamingOneIdrefTwice() {
    auto package = std::make_unique<CEpubPackage>();
    auto item = std::make_unique<CEpubItem>();
    item->AddAttribute(u"id", u"c");
    item->AddAttribute(u"href", u"c.xhtml");
    package->AddManifestItem(std::move(item));
    for (int position = 0; position < 2; ++position) {
        auto itemref = std::make_unique<CEpubItem>(position);
        itemref->AddAttribute(u"idref", u"c_1");
        package->AddSpineItem(std::move(itemref));
    }
    return package;
}

std::vector<CString> ShownIdrefs(const structLayoutState& state) {
    std::vector<CString> idrefs;
    for (const auto& item : state.m_arrShownItems) idrefs.push_back(item->m_strIdref);
    return idrefs;
}

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override { m_state.m_rcView = RECT{0, 0, 1000, 700}; }
    // Linear item n (from 1) as the package hands its idref out.
    CString P(int n) const { return m_site.m_pPackage->GetLinearIdrefs().at(size_t(n - 1)); }

    structLayoutState m_state;
    FakeSite m_site{m_state};
};

}  // namespace

// Pages arrive in any order; items are counted in spine order, each once, and the count ends once.
TEST_F(LayoutTest, ReflowableItemsAreCountedInSpineOrderWhateverOrderTheirPagesArriveIn) {
    m_site.m_pPackage = OpenPackage({"", "", "", ""});
    ASSERT_TRUE(m_site.m_pPackage);
    m_site.m_savedPercent = 50.0f;
    CReflowableLayout layout(m_state, m_site);
    m_state.m_geometry = layout.CalcGeometry();
    ASSERT_EQ(layout.Show(), 1);
    EXPECT_EQ(m_site.m_resets, 1);
    ASSERT_EQ(m_site.m_loads, std::vector<CString>{P(1)});  // the first page alone, so that it shows soon

    const auto report = [&](int item) {
        layout.ItemLoaded(m_state.m_arrShownItems[size_t(item)]->m_pView.get());
    };
    report(0);
    ASSERT_EQ(m_state.m_arrShownItems.size(), 4u);  // the rest load ahead of the count
    EXPECT_EQ(m_site.m_listener.m_shown, 1);
    report(3);
    report(2);
    EXPECT_EQ(m_state.m_nCountingIndex, 1);  // p2 is awaited: nothing after it is counted yet
    EXPECT_EQ(m_site.m_countsComplete, 0);
    report(1);

    EXPECT_EQ(m_site.m_loads, (std::vector<CString>{P(1), P(2), P(3), P(4)}));
    EXPECT_EQ(m_state.ColumnCounts(), (std::vector<int>{1, 1, 1, 1}));  // pages that never answered
    EXPECT_EQ(layout.TotalPageCount(), 8);
    EXPECT_EQ(m_site.m_countsComplete, 1);
    EXPECT_EQ(m_site.m_storedCounts, std::vector<int>{8});
    // The saved half-way position is shown again: the first page of p3.
    EXPECT_EQ(m_state.m_nCurrentIndex, 2);
    EXPECT_EQ(layout.CurrentPageNumber(), 5);
    EXPECT_EQ(m_site.m_storedPercents, std::vector<float>{50.0f});
    // Marks are made on the page on screen, whatever was clicked last.
    CWebViewWnd* onScreen = m_state.m_arrShownItems[2]->m_pView.get();
    EXPECT_EQ(layout.SelectionView(m_state.m_arrShownItems[0]->m_pView.get()), onScreen);
    EXPECT_EQ(layout.ViewsOnShow(), std::vector<CWebViewWnd*>{onScreen});

    // A late report of a counted page changes nothing.
    report(1);
    EXPECT_EQ(m_site.m_countsComplete, 1);
    EXPECT_EQ(layout.TotalPageCount(), 8);

    structSearchResult hit;
    hit.m_strIdref = P(2);
    hit.m_nColumn = 1;
    layout.ResolveSearchHitPage(hit);
    EXPECT_EQ(hit.m_nPage, 3);
}

// With the item counts of an earlier layout under the same settings, the saved page's item loads alone, and
// the count starts once it shows; turns wait for the count, whose end shows the counted view of the same
// page. Counts of another book shape show nothing early.
TEST_F(LayoutTest, ReflowableSavedPageShowsWhileTheBookIsCounted) {
    m_site.m_pPackage = OpenPackage({"", "", "", ""});
    ASSERT_TRUE(m_site.m_pPackage);
    m_site.m_savedPercent = 50.0f;
    CReflowableLayout layout(m_state, m_site);
    m_state.m_geometry = layout.CalcGeometry();
    const auto countAll = [&] {
        for (size_t i = 0; i < m_state.m_arrShownItems.size(); ++i)
            layout.ItemLoaded(m_state.m_arrShownItems[i]->m_pView.get());
    };
    m_site.m_storedColumns = {1, 1};
    ASSERT_EQ(layout.Show(), 1);
    EXPECT_FALSE(m_state.m_pSavedPlace);
    countAll();
    EXPECT_EQ(m_site.m_storedColumns, (std::vector<int>{1, 1, 1, 1}));

    m_site.m_loads.clear();
    m_site.m_gutters.clear();
    m_site.m_listener.m_shown = 0;
    m_site.m_storedPercents.clear();
    ASSERT_EQ(layout.Show(), 1);
    EXPECT_EQ(m_site.m_loads, (std::vector<CString>{P(3)})) << "the page on show loads alone";
    ASSERT_TRUE(m_state.m_pSavedPlace);
    EXPECT_EQ(m_state.m_nSavedPlaceColumn, 0);
    CWebViewWnd* savedView = m_state.m_pSavedPlace->m_pView.get();
    layout.ItemLoaded(savedView);
    EXPECT_EQ(m_site.m_listener.m_shown, 1);
    EXPECT_EQ(std::count(m_site.m_gutters.begin(), m_site.m_gutters.end(), savedView), 1)
        << "its gutter comes with its first showing";
    EXPECT_EQ(m_site.m_loads, (std::vector<CString>{P(3), P(1)})) << "the count starts once it shows";
    layout.ItemLoaded(m_state.m_arrShownItems[0]->m_pView.get());
    EXPECT_EQ(m_site.m_listener.m_shown, 1) << "the first page does not replace the saved one";
    layout.NextPage(false);
    EXPECT_TRUE(m_site.m_storedPercents.empty()) << "no turn before the count";
    m_site.m_listener.m_pageAtCount = [&] { return layout.CurrentPageNumber(); };
    countAll();
    EXPECT_FALSE(m_state.m_pSavedPlace);
    EXPECT_EQ(m_state.m_nCurrentIndex, 2);
    EXPECT_EQ(layout.CurrentPageNumber(), 5);
    EXPECT_EQ(m_site.m_listener.m_countedAtPage, 5) << "the count is reported with the saved page in place";
    EXPECT_EQ(m_site.m_listener.m_shown, 1);
    // The saved page's view stays on show in its item's place: nothing loads it again.
    EXPECT_EQ(m_state.m_arrShownItems[2]->m_pView.get(), savedView);
    EXPECT_EQ(layout.ViewsOnShow(), std::vector<CWebViewWnd*>{savedView});
    // Nor is it laid out again, which would show it black until its web process had painted it anew.
    EXPECT_EQ(std::count(m_site.m_gutters.begin(), m_site.m_gutters.end(), savedView), 1);
}

// The first page stands on the right: the first spread is a blank and p1; the saved page's spread opens.
TEST_F(LayoutTest, FixedLayoutSpreadsOpenAtTheSavedSpreadAndTurnBySpreads) {
    m_site.m_pPackage = OpenPackage({"", "", "", "", ""});
    ASSERT_TRUE(m_site.m_pPackage);
    m_site.m_savedIdref = P(3);
    CFixedLayout layout(m_state, m_site);
    ASSERT_EQ(layout.Show(), 1);
    EXPECT_EQ(m_state.m_arrSlots, (std::vector<CString>{u"", P(1), P(2), P(3), P(4), P(5)}));
    EXPECT_EQ(m_site.m_denominator, 6);
    EXPECT_EQ(layout.TotalPageCount(), 6);
    EXPECT_EQ(layout.CurrentPageNumber(), 2);
    EXPECT_EQ(ShownIdrefs(m_state), (std::vector<CString>{P(2), P(3)}));
    EXPECT_EQ(m_site.m_loads, std::vector<CString>{P(2)});  // the right page follows the left one
    // Both pages of the spread are on screen; a selection is on the page last clicked.
    const std::vector<CWebViewWnd*> spread{m_state.m_arrShownItems[0]->m_pView.get(),
                                           m_state.m_arrShownItems[1]->m_pView.get()};
    EXPECT_EQ(layout.ViewsOnShow(), spread);
    EXPECT_EQ(layout.SelectionView(spread[1]), spread[1]);

    // From a view's callback a turn only moves and posts; the posted step loads the spread.
    layout.NextPage(true);
    EXPECT_EQ(m_site.m_postedLoads, 1);
    EXPECT_EQ(m_state.m_nCurrentIndex, 4);
    EXPECT_EQ(m_site.m_loads.size(), 1u);
    layout.LoadCurrentItem();
    EXPECT_EQ(ShownIdrefs(m_state), (std::vector<CString>{P(4), P(5)}));
    EXPECT_EQ(m_site.m_loads.back(), P(4));

    layout.NextPage(false);  // the last spread: nothing happens
    EXPECT_EQ(m_state.m_nCurrentIndex, 4);
    EXPECT_EQ(m_site.m_loads.size(), 2u);

    layout.GoToPage(0, nullptr);  // a blank left page: the right one loads
    EXPECT_EQ(ShownIdrefs(m_state), (std::vector<CString>{u"", P(1)}));
    EXPECT_EQ(m_site.m_loads.back(), P(1));
    layout.PrevPage(false);
    EXPECT_EQ(m_state.m_nCurrentIndex, 0);

    layout.GoToPage(99, nullptr);  // past the end: the last spread
    EXPECT_EQ(m_state.m_nCurrentIndex, 4);

    structSearchResult hit;
    hit.m_strIdref = P(3);
    layout.ResolveSearchHitPage(hit);
    EXPECT_EQ(hit.m_nPage, 3);
}

TEST_F(LayoutTest, FixedLayoutPagesOneAtATimeStopAtTheEnds) {
    m_site.m_pPackage = OpenPackage({"", "", ""});
    ASSERT_TRUE(m_site.m_pPackage);
    m_site.m_spreadMode = 1;
    CFixedLayout layout(m_state, m_site);
    ASSERT_EQ(layout.Show(), 1);
    EXPECT_EQ(m_state.m_arrSlots, (std::vector<CString>{P(1), P(2), P(3)}));
    EXPECT_EQ(m_site.m_loads, std::vector<CString>{P(1)});

    layout.PrevPage(false);
    EXPECT_EQ(m_state.m_nCurrentIndex, 0);
    layout.NextPage(false);
    layout.NextPage(false);
    layout.NextPage(false);
    EXPECT_EQ(m_state.m_nCurrentIndex, 2);
    EXPECT_EQ(m_site.m_loads, (std::vector<CString>{P(1), P(2), P(3)}));
    EXPECT_EQ(ShownIdrefs(m_state), std::vector<CString>{P(3)});  // one page's views at a time
    EXPECT_EQ(m_site.m_storedIdrefs.back(), P(3));
}

// A document without a page size of its own is counted before any page shows, since its columns decide the
// positions; meanwhile nothing turns. Its pages then pair up with the book's pages, at the size it was
// counted at, and the saved page's spread opens from a posted step (the count ends inside a view's callback).
TEST_F(LayoutTest, FixedLayoutCountsItsFlowingDocumentsBeforeAnyPageShows) {
    m_site.m_pPackage = OpenPackage({"page-spread-left", "", "page-spread-right"});
    ASSERT_TRUE(m_site.m_pPackage);
    m_site.m_flowIdrefs = {P(2)};
    m_site.m_savedIdref = P(3);
    CFixedLayout layout(m_state, m_site);
    ASSERT_EQ(layout.Show(), 1);
    EXPECT_EQ(m_site.m_loads, std::vector<CString>{P(2)});
    EXPECT_EQ(layout.TotalPageCount(), 0);
    layout.NextPage(false);
    layout.GoToPage(0, nullptr);
    EXPECT_EQ(m_site.m_loads.size(), 1u);
    EXPECT_EQ(m_site.m_listener.m_lastCount, -1) << "no page is reported before the count";

    layout.ItemLoaded(m_state.m_arrShownItems[0]->m_pView.get());  // an unmeasured page: one column
    EXPECT_EQ(m_state.m_arrSlots, (std::vector<CString>{P(1), P(2), u"", P(3)}));
    EXPECT_EQ(m_site.m_denominator, 4);
    EXPECT_EQ(m_site.m_postedLoads, 1);
    EXPECT_EQ(m_state.m_nCurrentIndex, 2);
    layout.LoadCurrentItem();
    EXPECT_EQ(ShownIdrefs(m_state), (std::vector<CString>{u"", P(3)}));
    EXPECT_EQ(m_site.m_loads.back(), P(3));

    EXPECT_TRUE(layout.IsItemReflowable(P(2)));
    EXPECT_FALSE(layout.IsItemCentered(P(2)));
    EXPECT_FALSE(layout.IsItemReflowable(P(1)));
    layout.PrevPage(false);
    ASSERT_EQ(ShownIdrefs(m_state), (std::vector<CString>{P(1), P(2)}));
    const structPageItem& flowing = *m_state.m_arrShownItems[1];
    EXPECT_EQ(flowing.m_nViewportWidth, 500);  // half the area the book opened in
    EXPECT_EQ(flowing.m_nViewportHeight, 700);
    EXPECT_EQ(flowing.m_nCurrentColumn, 0);
}

// A link followed from inside a page view loads its page later; a contents entry at once.
TEST_F(LayoutTest, FixedLayoutLinksGoToTheSpreadOfTheirItem) {
    m_site.m_pPackage = OpenPackage({"", "", "", "", ""});
    ASSERT_TRUE(m_site.m_pPackage);
    CFixedLayout layout(m_state, m_site);
    ASSERT_EQ(layout.Show(), 1);
    const size_t loads = m_site.m_loads.size();

    EXPECT_TRUE(layout.NavigateToItem(P(4), CString(), true));
    EXPECT_EQ(m_state.m_nCurrentIndex, 4);
    EXPECT_EQ(m_site.m_postedLoads, 1);
    EXPECT_EQ(m_site.m_loads.size(), loads);

    EXPECT_TRUE(layout.NavigateToItem(P(2), CString(), false));
    EXPECT_EQ(m_state.m_nCurrentIndex, 2);
    EXPECT_EQ(m_site.m_loads.back(), P(2));

    EXPECT_FALSE(layout.NavigateToItem(u"aside", CString(), false));  // not in the reading order
    EXPECT_EQ(m_state.m_nCurrentIndex, 2);

    layout.GoToHighlight(P(5), u"h1");  // a highlight shows the spread of its page
    EXPECT_EQ(m_state.m_nCurrentIndex, 4);
    EXPECT_EQ(m_site.m_loads.back(), P(4));
}

// Walks over the spine go by position: an idref named twice (the reader's own two-item book of idRef
// attributes, and a package that names one idref twice outright) gives two items, counted and turned once
// each, and the walks end.
TEST_F(LayoutTest, WalksOverTheSpineEndWhenAnIdrefIsNamedTwice) {
    const std::string opf =
        "<package><manifest><item id=\"c_1\" href=\"c.xhtml\"/></manifest>"
        "<spine><itemref idRef=\"c_1\"/><itemref idRef=\"c_1\"/></spine></package>";
    std::unique_ptr<CEpubPackage> packages[] = {CEpubPackageReader().ParseOpf(CString::FromUtf8(opf)),
                                                PackageNamingOneIdrefTwice()};
    for (auto& package : packages) {
        ASSERT_TRUE(package);
        m_site.m_pPackage = std::move(package);
        m_site.m_loads.clear();
        m_site.m_countsComplete = 0;
        {
            CReflowableLayout layout(m_state, m_site);
            m_state.m_geometry = layout.CalcGeometry();
            ASSERT_EQ(layout.Show(), 1);
            EXPECT_EQ(m_state.m_arrLinearIdrefs.size(), 2u);
            for (size_t i = 0; i < 2 && i < m_state.m_arrShownItems.size(); ++i)
                layout.ItemLoaded(m_state.m_arrShownItems[i]->m_pView.get());
            EXPECT_EQ(m_state.m_arrShownItems.size(), 2u);
            EXPECT_EQ(m_site.m_loads.size(), 2u);
            EXPECT_EQ(m_site.m_countsComplete, 1);
            EXPECT_EQ(layout.TotalPageCount(), 4);
        }
        m_site.m_spreadMode = 1;
        CFixedLayout layout(m_state, m_site);
        ASSERT_EQ(layout.Show(), 1);
        for (int turn = 0; turn < 3; ++turn) layout.NextPage(false);
        EXPECT_EQ(m_state.m_nCurrentIndex, 1);
        layout.PrevPage(false);
        EXPECT_EQ(m_state.m_nCurrentIndex, 0);
        m_site.m_spreadMode = 2;
    }
}
