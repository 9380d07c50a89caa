// Bookmarks, highlights and memos, search, thumbnails and links on books opened for real.
#include "Bitmap.h"
#include "BitmapFile.h"
#include "ClickedLink.h"
#include "EngineMessages.h"
#include "Files.h"
#include "MessageLoop.h"
#include "PageLayoutHost.h"
#include "PageText.h"
#include "PrintCString.h"
#include "ReadingFixture.h"

namespace {

const std::string kOpf = "OEBPS/content.opf";
// Sixty seconds in milliseconds, used as the upper limit of a wait. The waits end as soon as their
// condition holds.
const unsigned kTimeout = 60 * 1000;

// The book view with the events of the marks recorded.
class MarksHost : public CPageLayoutHost {
public:
    using CPageLayoutHost::CPageLayoutHost;
    // Reports are added to a list, not kept as a last value, so that a test can also check how
    // many came.
    void OnSearchResult(int count) override { m_results.push_back(count); }
    void OnSearchProgress(int percent) override { m_progress.push_back(percent); }
    void OnThumbnailsReady(int count) override { m_thumbnails.push_back(count); }
    std::vector<int> m_results, m_progress, m_thumbnails;
};

// Shared by the tests of this program, so a test that counts pop-ups has to clear it first.
std::vector<std::string> g_popups;
void RecordPopup(CString url, CString title, CString fragment) {
    // Joins the parts with '|', so a test can match them in one string or cut the address off at
    // the first bar.
    g_popups.push_back(url.ToUtf8() + "|" + title.ToUtf8() + "|" + fragment.ToUtf8());
}

// White text on white: a highlight shows its own colour.
std::string Chapter(const std::string& body) {
    // With no margin and lines of 30 pixels, the first line of a chapter lies between 0 and 30
    // from the top. The tests read its colour at (20, 15), halfway down the line and inside the
    // first word.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><html xmlns=\"http://www.w3.org/1999/xhtml\" "
           "xmlns:epub=\"http://www.idpf.org/2007/ops\"><head><title>t</title><style>p{margin:0;"
           "font:20px/30px sans-serif;color:#fff}</style></head><body>" +
           body + "</body></html>";
}

// Takes the href apart from the id, as a page here may have a file name that isn't its id, such as
// c2 in ch2.xhtml.
std::string Item(const std::string& id, const std::string& href) {
    return "<item id=\"" + id + "\" href=\"" + href + "\" media-type=\"application/xhtml+xml\"/>";
}

// Chapters of 1, 3 and 5 columns (2 + 4 + 6 pages) and a notes document outside the spine.
EpubMembers TextBook() {
    // The page is 700 pixels high, so one block of 1400 fills two columns. The second chapter's
    // text after one block lands in its third column, and the third chapter's text after two
    // blocks in its fifth.
    const std::string blocks = "<div style=\"height:1400px\"></div>";
    // The links of the first chapter cover the cases of FollowLink: another chapter, a note in the
    // book, a path that climbs out of it, a web address and a note on the network. The notes
    // document is in the manifest but not in the spine, so it adds no pages.
    return EpubWithPackage(
        kOpf,
        Package({Item("c0", "Text/c0.xhtml"), Item("c1", "Text/c1.xhtml"), Item("c2", "Text/ch2.xhtml"),
                 Item("n", "Text/notes.xhtml")},
                {"<itemref idref=\"c0\"/>", "<itemref idref=\"c1\"/>", "<itemref idref=\"c2\"/>"}),
        {{"OEBPS/Text/c0.xhtml",
          Chapter(
              "<p id=\"first\">whale one and a whale two</p><p><a id=\"to2\" href=\"ch2.xhtml#end\">on</a> "
              "<a id=\"note\" epub:type=\"noteref\" href=\"notes.xhtml#n1\">1</a> "
              "<a id=\"out\" href=\"../../../../../../etc/passwd\">x</a> "
              "<a id=\"web\" href=\"https://example.org/\">w</a> "
              "<a id=\"remote\" epub:type=\"noteref\" href=\"http://127.0.0.1:9/n\">r</a></p>")},
         {"OEBPS/Text/c1.xhtml", Chapter(blocks + "<p>whale in the third column</p>")},
         {"OEBPS/Text/ch2.xhtml", Chapter(blocks + blocks + "<p id=\"end\">the end</p>")},
         {"OEBPS/Text/notes.xhtml",
          Chapter("<aside id=\"n1\" epub:type=\"footnote\" style=\"display:none\">A note.</aside>")}});
}

class MarksTest : public ReadingTest {
protected:
    // The fixture owns the host and the caller gets a plain pointer to it. Calling this again
    // replaces the host, so a pointer from an earlier call must not be used after that. The result
    // is null when the book doesn't open or isn't laid out in time.
    MarksHost* OpenWithHost(const CString& book) {
        auto host = std::make_unique<MarksHost>(*m_engine, 1000, 700);
        MarksHost* marks = host.get();
        m_host = std::move(host);
        return m_host->Open(book) && WaitUntilLaidOut() ? marks : nullptr;
    }
    // Selects characters from..to of the first text of element id in the item on screen.
    void Select(const std::string& id, int from, int to) {
        // The end is exclusive: 0 to 5 in "whale one and a whale two" selects "whale", and 10 to
        // 15 selects "and a". The old selection is removed first, so that the new range is the one
        // selected. The element's first child must be a text node.
        ViewOf(m_engine->GetCurrentIndex())
            ->ExecuteScript(
                CString::FromUtf8("var t=document.getElementById('" + id +
                                  "').firstChild,r=document.createRange();r.setStart(t," +
                                  std::to_string(from) + ");r.setEnd(t," + std::to_string(to) +
                                  ");getSelection().removeAllRanges();getSelection().addRange(r)"));
    }
    // A click on the text of the link with this id, as the page view hands it on.
    int ClickLink(const char16_t* id) {
        CWebViewWnd* view = ViewOf(m_engine->GetCurrentIndex());
        const CString element = u"document.getElementById('" + CString(id) + u"')";
        structClickedLink link;
        link.m_bFound = true;
        link.m_strHref = view->ExecuteScript(element + u".getAttribute('href')");
        // A missing attribute reads as null in script, so it is turned into an empty string, which
        // the engine then sees as a link without a type.
        link.m_strEpubType = view->ExecuteScript(element + u".getAttribute('epub:type') || ''");
        link.m_strText = view->ExecuteScript(element + u".textContent");
        // Returns what the engine answers, 1 for a click it has dealt with, even when that means
        // showing nothing.
        return m_engine->FollowLink(view, link, 0, 0);
    }
};

}  // namespace

TEST_F(MarksTest, BookmarksAndHighlightsSurviveAReopen) {
    const CString book = Import(TextBook());
    ASSERT_TRUE(OpenWithHost(book));
    EXPECT_EQ(m_engine->GetTotalPageCount(), 2 + 4 + 6);
    m_engine->GoToPage(4, nullptr);  // the second spread of the second chapter
    // The first chapter takes pages 0 and 1, the second pages 2 to 5, so page 4 is number 5. A
    // second bookmark on the same spread is refused with an empty id.
    const CString bookmark = m_engine->AddBookmark();
    ASSERT_FALSE(bookmark.IsEmpty());
    EXPECT_EQ(m_engine->AddBookmark(), u"");
    EXPECT_EQ(m_engine->GetBookmarkPage(bookmark), 5);
    m_engine->GoToPage(0, nullptr);
    Select("first", 0, 5);
    // The selection made just before is the input, so the first chapter has to be on screen when
    // Select runs.
    m_engine->AddHighlightFromSelection(u"RGB(255,0,0)", 0);
    Select("first", 10, 15);
    EXPECT_TRUE(m_engine->AddMemoFromSelection(u"a memo"));
    ASSERT_EQ(m_engine->GetHighlightList().size(), 2u);
    // 0x66 is 102, or 0.4 of 255. Over white, red stays at 255, and green and blue become 0.6
    // times 255, which is 153.
    EXPECT_EQ(ColorAt(20, 15), RGB(255, 153, 153));  // red at 0x66 over white, painted on the page

    m_engine->CloseBook();
    // The book gets a new host, so what follows comes from what the engine stored and not from the
    // old views.
    ASSERT_TRUE(OpenWithHost(book));
    ASSERT_EQ(m_engine->GetBookmarkList().size(), 1u);
    m_engine->GoToBookmark(bookmark);
    EXPECT_EQ(m_engine->GetCurrentPageNumber(), 5);
    EXPECT_EQ(m_engine->FindBookmarkAtPage(-1), bookmark);
    const auto& highlights = m_engine->GetHighlightList();
    ASSERT_EQ(highlights.size(), 2u);
    EXPECT_EQ(highlights[0].m_strText, u"whale");
    EXPECT_EQ(highlights[1].m_color[1], 255);  // the memo took the colour of the last highlight
    // Copies of the ids, as the list is changed by the update and the deletion below.
    const CString memoId = highlights[1].m_strId, firstId = highlights[0].m_strId;
    EXPECT_EQ(m_engine->GetHighlightMemo(memoId), u"a memo");
    m_engine->UpdateHighlight(memoId, u"", u"changed", 0);
    EXPECT_EQ(m_engine->GetHighlightMemo(memoId), u"changed");
    // The book still shows number 5 here, so reaching number 1 proves that the jump was made.
    m_engine->GoToHighlight(memoId);
    EXPECT_EQ(m_engine->GetCurrentPageNumber(), 1);
    EXPECT_EQ(ColorAt(20, 15), RGB(255, 153, 153));  // painted again after the reopen
    m_engine->DeleteBookmark(bookmark);
    m_engine->DeleteHighlight(firstId);
    EXPECT_TRUE(m_engine->GetBookmarkList().empty());
    EXPECT_EQ(m_engine->GetHighlightList().size(), 1u);
    // The deleted highlight covered this point. The one left, on "and a", lies further along the
    // line, so the plain page shows again.
    EXPECT_EQ(ColorAt(20, 15), RGB(255, 255, 255));
}

TEST_F(MarksTest, SearchFindsEveryHitWithItsPage) {
    MarksHost* host = OpenWithHost(Import(TextBook()));
    ASSERT_TRUE(host);
    m_engine->Search(u"WHALE");
    m_engine->Search(u"whale");  // a second search replaces the first one's results
    // Each search reports its count once, so the wait is for two reports. They are equal because
    // letter case makes no difference.
    ASSERT_TRUE(RunMessageLoopUntil([&] { return host->m_results.size() == 2; }, kTimeout));
    EXPECT_EQ(host->m_results, (std::vector<int>{3, 3}));
    std::vector<structSearchResult*> results;
    m_engine->GetSearchResults(results);
    // Two hits in the first chapter and one in the second. Six would mean that the results of the
    // first search had been kept.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0]->m_strContext, u"whale one and a whale two");
    // Occurrences are counted from 0 within an item, so the second hit of the first chapter is 1.
    EXPECT_EQ(results[1]->m_nOccurrence, 1);
    EXPECT_EQ(results[2]->m_strIdref, u"c1_1");
    // Counted from 0: two pages of the first chapter plus column index 2 of the second give page
    // 4, which GetCurrentPageNumber gives as 5.
    EXPECT_EQ(results[2]->m_nPage, 2 + 2);  // the third column of the second chapter
    m_engine->GoToPage(results[2]->m_nPage, results[2]);
    EXPECT_EQ(m_engine->GetCurrentPageNumber(), 5);
    // An empty search reports 0 at once, with no need to run the message loop, and drops the
    // earlier results.
    m_engine->Search(u"");
    EXPECT_EQ(host->m_results.back(), 0);
    m_engine->GetSearchResults(results);
    EXPECT_TRUE(results.empty());
}

TEST_F(MarksTest, LinksTurnToTheirPageAndNotesOpenInThePopup) {
    const CString book = Import(TextBook());
    ASSERT_TRUE(OpenWithHost(book));
    g_popups.clear();
    m_engine->m_pfnShowPopupBrowser = RecordPopup;
    std::vector<CString> opened;
    m_engine->m_pfnOpenUri = [&](const CString& uri) {
        opened.push_back(uri);
        return true;
    };
    // The third chapter starts at page 6 after 2 + 4 pages, and its target is in column index 4,
    // so on page 10. Its spread has the number 11.
    EXPECT_EQ(ClickLink(u"to2"), 1);
    EXPECT_EQ(m_engine->GetCurrentPageNumber(), 11);  // the last spread of ch2.xhtml holds #end
    // ClickLink looks for the link in the item on screen, so the first chapter must be back before
    // the next click.
    m_engine->GoToPage(0, nullptr);
    EXPECT_EQ(ClickLink(u"note"), 1);  // handled: WebKit starts no navigation of its own
    ASSERT_EQ(g_popups.size(), 1u);
    // The pop-up is given a document made for this one note, named after the notes file and the
    // fragment. Its title is the text of the link.
    EXPECT_NE(g_popups[0].find("/OEBPS/Text/notes_n1.xhtml|1|n1"), std::string::npos) << g_popups[0];
    // The pop-up's address is one of the book's own: a view opened on it shows the note.
    ASSERT_EQ(g_popups[0].rfind("lwbook://", 0), 0u) << g_popups[0];
    CWebViewWnd popup;
    popup.SetListener(m_engine.get());
    popup.m_bSearchView = 1;  // its load reports to no walk
    popup.m_nSearchIndex = -1;
    ASSERT_TRUE(popup.Create(static_cast<CWnd*>(nullptr), RECT{0, 0, 300, 200}, 1, false));
    // Opens the part of the record before the first bar, which is the address alone.
    popup.OpenDocument(CString::FromUtf8(g_popups[0].substr(0, g_popups[0].find('|'))), CString(), 0);
    ASSERT_TRUE(RunMessageLoopUntil([&] { return popup.IsLoaded(); }, kTimeout));
    // textContent reads hidden elements too, so this checks that the note is there, not how it is
    // shown.
    EXPECT_EQ(popup.ExecuteScript(u"document.body.textContent.trim()"), u"A note.");
    EXPECT_EQ(ClickLink(u"out"), 1);  // refused: nothing outside the book is shown
    // The count of pop-ups is still that of the first note, so the link out of the book opened
    // none.
    EXPECT_EQ(g_popups.size(), 1u);
    EXPECT_EQ(ClickLink(u"web"), 1);
    EXPECT_EQ(opened, std::vector<CString>{u"https://example.org/"});
    EXPECT_TRUE(m_engine->OpenLink(u"Text/ch2.xhtml"));  // no navigation document: from the package folder
    // The third chapter's first page is page 6, so its number is 7.
    EXPECT_EQ(m_engine->GetCurrentPageNumber(), 7);
    // A note on the network is handled, and goes nowhere.
    m_engine->GoToPage(0, nullptr);
    EXPECT_EQ(ClickLink(u"remote"), 1);
    EXPECT_EQ(g_popups.size(), 1u);
    // Without the pop-up, nothing of the book goes to another program.
    m_engine->m_pfnShowPopupBrowser = nullptr;
    EXPECT_EQ(ClickLink(u"note"), 1);
    // The list still holds the web link alone: with no pop-up to show it, the note wasn't passed
    // to the opener instead.
    EXPECT_EQ(opened, std::vector<CString>{u"https://example.org/"});
}

TEST_F(MarksTest, ThumbnailsOfAFixedLayoutBookAreMadeOnceAndRecorded) {
    std::vector<std::string> manifest, spine;
    EpubMembers pages;
    for (int i = 0; i < 3; ++i) {
        const std::string id = "p" + std::to_string(i);
        manifest.push_back(Item(id, id + ".xhtml"));
        spine.push_back("<itemref idref=\"" + id + "\"/>");
        pages.push_back(
            {"OEBPS/" + id + ".xhtml",
             "<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p</title>"
             "<meta name=\"viewport\" content=\"width=500, height=700\"/></head><body style=\"margin:0;"
             "background:#0000ff\"><div style=\"height:700px\"></div></body></html>"});
    }
    const CString book = Import(EpubWithPackage(
        kOpf, Package(manifest, spine, "<meta property=\"rendition:layout\">pre-paginated</meta>"), pages));
    MarksHost* host = OpenWithHost(book);
    ASSERT_TRUE(host);
    // Opening the book is enough to start the thumbnails. The report comes through the message
    // loop, so the loop must run here.
    ASSERT_TRUE(RunMessageLoopUntil([&] { return !host->m_thumbnails.empty(); }, kTimeout));
    m_engine->SendMessage(WM_MAKE_THUMBNAILS);  // a second message makes no second walk
    // The condition is false throughout, so this runs the loop for its full 300 milliseconds and
    // gives a second report time to arrive before the count is checked.
    RunMessageLoopUntil([] { return false; }, 300);
    EXPECT_EQ(host->m_thumbnails, std::vector<int>{4});  // a blank first position and three pages
    EXPECT_EQ(m_engine->GetThumbnailItemCount(), 4);
    EXPECT_EQ(m_engine->GetThumbnailBitmap(0), nullptr);  // the blank position
    // Valid positions are 0 to 3, so one below and one above the range give null.
    EXPECT_EQ(m_engine->GetThumbnailBitmap(-1), nullptr);
    EXPECT_EQ(m_engine->GetThumbnailBitmap(4), nullptr);
    HBITMAP page = m_engine->GetThumbnailBitmap(1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(GetBitmapPixel(page, 100, 100), RGB(0, 0, 255));
    // The bitmap belongs to the caller, who has to delete it.
    DeleteObject(page);
    ASSERT_TRUE(m_engine->GetThumbnailList().empty());
    // The engine's list starts empty and the caller records a path for each position, the blank
    // one included, so four paths stand for three pages.
    for (int i = 0; i < 4; ++i)
        m_engine->AddThumbnailPath(CString::FromUtf8("thumb" + std::to_string(i) + ".png"));

    m_engine->CloseBook();
    host = OpenWithHost(book);
    ASSERT_TRUE(host);
    ASSERT_TRUE(RunMessageLoopUntil([&] { return !host->m_thumbnails.empty(); }, kTimeout));
    EXPECT_EQ(host->m_thumbnails, std::vector<int>{4});  // the recorded files, no page loaded
    // With recorded paths the engine holds no bitmaps of its own, so this count is 0 while the
    // list has four entries.
    EXPECT_EQ(m_engine->GetThumbnailItemCount(), 0);
    EXPECT_EQ(m_engine->GetThumbnailList().size(), 4u);
    // Asked a second time because reading the list must not add its entries again.
    EXPECT_EQ(m_engine->GetThumbnailList().size(), 4u);
    EXPECT_EQ(m_engine->GetThumbnailList()[2].m_strPath, u"thumb2.png");
}

TEST_F(MarksTest, AClickedViewThatPageTurnsDeletedIsNeverUsed) {
    std::vector<std::string> manifest, spine;
    EpubMembers pages;
    for (int i = 0; i < 4; ++i) {
        const std::string id = "p" + std::to_string(i);
        manifest.push_back(Item(id, id + ".xhtml"));
        // Sides alternate, so the first two pages make one spread and page 2 starts the next one.
        spine.push_back("<itemref idref=\"" + id + "\" properties=\"page-spread-" +
                        (i % 2 ? "right" : "left") + "\"/>");
        pages.push_back(
            {"OEBPS/" + id + ".xhtml",
             "<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p</title>"
             "<meta name=\"viewport\" content=\"width=500, height=700\"/></head><body><p id=\"t\">"
             "page text</p></body></html>"});
    }
    const CString book = Import(EpubWithPackage(
        kOpf, Package(manifest, spine, "<meta property=\"rendition:layout\">pre-paginated</meta>"), pages));
    ASSERT_TRUE(OpenWithHost(book));
    CWebViewWnd* clicked = ViewOf(0);
    clicked->ExecuteScript(u"getSelection().selectAllChildren(document.getElementById('t'))");
    // Tells the engine which view was clicked, with a selection in it. That view goes away with
    // the turn below, so from there on neither the engine nor this test may use the pointer.
    m_engine->NotifyHighlightClick(clicked, CString(), 0, 0);
    m_engine->GoToPage(2, nullptr);  // the spread's views are deleted
    ASSERT_TRUE(WaitUntilLaidOut());
    m_engine->AddHighlightFromSelection(u"RGB(1,2,3)", 0);
    // The memo is refused because the clicked view is gone. The highlight before it gives no
    // answer here, so the empty list at the end of the test stands for it.
    EXPECT_FALSE(m_engine->AddMemoFromSelection(u"memo"));
    // A live view that is not on show, with a selection, is not taken either.
    CWebViewWnd other;
    other.SetListener(m_engine.get());
    other.m_bSearchView = 1;  // its load reports to no walk
    other.m_nSearchIndex = -1;
    ASSERT_TRUE(other.Create(static_cast<CWnd*>(nullptr), RECT{0, 0, 500, 700}, 1, false));
    // The page is a copy of the book's first one, written outside the book and loaded by its file
    // address.
    const std::string page = m_folder + "/other.xhtml";
    ASSERT_TRUE(files::WriteWholeFile(CString::FromUtf8(page), std::string(pages[0].second)));
    other.OpenDocument(pagetext::FileUrl(CString::FromUtf8(page)), CString(), 0);
    ASSERT_TRUE(RunMessageLoopUntil([&] { return other.IsLoaded(); }, kTimeout));
    other.ExecuteScript(u"getSelection().selectAllChildren(document.getElementById('t'))");
    // Makes sure that the view does have a selection, so that the refusal below can't come from an
    // empty one.
    ASSERT_FALSE(other.GetSelectedText().IsEmpty());
    // The view is alive and has the engine as its listener, but isn't among the pages on show, and
    // that alone must keep its selection out of the book.
    m_engine->NotifyHighlightClick(&other, CString(), 0, 0);
    EXPECT_FALSE(m_engine->AddMemoFromSelection(u"memo"));
    EXPECT_TRUE(m_engine->GetHighlightList().empty());
}
