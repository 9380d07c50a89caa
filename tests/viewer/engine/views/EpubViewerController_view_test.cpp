// The engine laying books out in real web views: counting, showing and turning pages, the position kept,
// fixed-layout spreads, and the faults it must not have.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "MessageLoop.h"
#include "PrintCString.h"
#include "ReadingFixture.h"
#include "RunLoop.h"

namespace {

// The web processes started for this program (children of its children included).
std::vector<pid_t> WebProcessesOfThisProgram() {
    // Field 2 of /proc/<pid>/stat is the program's name in brackets, and it may itself hold spaces
    // or brackets, so the fields are counted from the last ')': the state is skipped and the
    // number after it is the parent. A process that has ended leaves the line empty and gives 0,
    // which stops the climb below.
    auto parentOf = [](pid_t pid) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        std::getline(stat, line);
        const size_t close = line.rfind(')');
        int parent = 0;
        if (close != std::string::npos) std::sscanf(line.c_str() + close + 1, " %*c %d", &parent);
        return pid_t(parent);
    };
    std::vector<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        // Entries of /proc whose names are not plain numbers are no processes, and std::stoi below
        // would throw on them.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::string comm;
        std::getline(std::ifstream(entry.path() / "comm"), comm);
        // The kernel keeps 15 characters of a process name, so WebKitWebProcess reads as
        // WebKitWebProces here.
        if (comm.rfind("WebKitWebProces", 0) != 0) continue;
        const pid_t pid = pid_t(std::stoi(name));
        // Climbs from the web process through its parents until it meets this program. Reaching
        // process 1, or 0 for a parent that can't be read, means that it belongs to someone else,
        // such as another test program running at the same time.
        for (pid_t up = parentOf(pid); up > 1; up = parentOf(up))
            if (up == getpid()) {
                found.push_back(pid);
                break;
            }
    }
    return found;
}

const std::string kOpf = "OEBPS/content.opf";
const char* kRed = "#ff0000";
const char* kGreen = "#00ff00";
const char* kBlue = "#0000ff";
const char* kCyan = "#00ffff";
const char* kMagenta = "#ff00ff";
const char* kYellow = "#ffff00";
const char* kOlive = "#808000";
const char* kGray = "#808080";
const COLORREF kWhite = RGB(255, 255, 255);

// The id doubles as the file name: "c0" gives the href "c0.xhtml", relative to the package
// document, so the page itself has to be stored as OEBPS/c0.xhtml.
std::string XhtmlItem(const std::string& id, const std::string& properties = "") {
    return "<item id=\"" + id + "\" href=\"" + id + ".xhtml\" media-type=\"application/xhtml+xml\"" +
           (properties.empty() ? "" : " properties=\"" + properties + "\"") + "/>";
}

// The id must be one the manifest declares. Properties, such as a side of the spread, are written
// when given.
std::string Itemref(const std::string& id, const std::string& properties = "") {
    return "<itemref idref=\"" + id + "\"" +
           (properties.empty() ? "" : " properties=\"" + properties + "\"") + "/>";
}

// Chapters of 3, 4 and 1 columns: 4 + 4 + 2 = 10 pages.
const std::vector<std::vector<std::string>> kChapters = {
    {kRed, kGreen, kBlue}, {kCyan, kMagenta, kYellow, kOlive}, {kGray}};

// Manifest, spine and chapters are filled in the same order, so item i of the opened book shows
// the colours of kChapters[i]. The metadata and spine attributes go into the package as they are.
// heads gives extra head markup by chapter, and a list shorter than the chapters leaves the rest
// without any.
EpubMembers BlockBook(const std::string& metadata = "", const std::string& spineAttributes = "",
                      const std::vector<std::string>& heads = {}) {
    std::vector<std::string> manifest, spine;
    EpubMembers chapters;
    for (size_t i = 0; i < kChapters.size(); ++i) {
        const std::string id = "c" + std::to_string(i);
        manifest.push_back(XhtmlItem(id));
        spine.push_back(Itemref(id));
        chapters.push_back(
            {"OEBPS/" + id + ".xhtml", BlockChapter(kChapters[i], i < heads.size() ? heads[i] : "")});
    }
    return EpubWithPackage(kOpf, Package(manifest, spine, metadata, spineAttributes), chapters);
}

// The colour shown in column `column` of the book (white past an item's last block: its filler page).
COLORREF ColumnColor(size_t item, size_t column) {
    // The first chapter has blocks in columns 0 to 2, so its column 3 is white. The item must be a
    // valid index, as it isn't checked.
    return column < kChapters[item].size() ? Color(kChapters[item][column]) : kWhite;
}

// An item's column count is rounded up to whole spreads of two pages, so 3 columns give 4 pages
// and 1 column gives 2.
std::vector<int> PagesPerItem(const CEpubViewerController& engine) {
    std::vector<int> pages;
    for (int i = 0; i < engine.GetShownItemCount(); ++i)
        pages.push_back(pagemath::RoundedCount(engine.GetShownItem(i)->m_nColumnCount));
    return pages;
}

}  // namespace

using ReflowableBook = ReadingTest;

// GoToPage counts pages from 0, while GetCurrentPageNumber counts from 1 and names the left page
// of the spread. Page 5 is the right page of the spread that starts at page 4, so the number is 5
// - 1 + 1 = 5, and the second item shows from its column 0.
TEST_F(ReflowableBook, CountsEveryItemInEvenPagesAndShowsEachSpread) {
    CountListener listener;
    const CString book = Import(BlockBook());
    ASSERT_TRUE(Open(book));
    EXPECT_EQ(PagesPerItem(*m_engine), (std::vector<int>{4, 4, 2}));
    EXPECT_EQ(m_engine->GetTotalPageCount(), 10);
    struct Spread {
        int page;  // from 0
        size_t item, column;
    };
    for (const Spread& spread :
         {Spread{0, 0, 0}, Spread{2, 0, 2}, Spread{5, 1, 0}, Spread{6, 1, 2}, Spread{8, 2, 0}}) {
        m_engine->GoToPage(spread.page, nullptr);
        EXPECT_EQ(m_engine->GetCurrentPageNumber(), spread.page - spread.page % 2 + 1);
        const auto colors = SpreadColors();
        EXPECT_EQ(colors.first, ColumnColor(spread.item, spread.column)) << "page " << spread.page;
        // For page 2 this asks for column 3 of a chapter with three blocks, which is the white
        // filler.
        EXPECT_EQ(colors.second, ColumnColor(spread.item, spread.column + 1)) << "page " << spread.page;
    }
}

TEST_F(ReflowableBook, CountsTheSameOnEveryOpening) {
    const CString book = Import(BlockBook());
    ASSERT_TRUE(Open(book));
    // A copy of the counts, taken before the book is opened again, so that the two openings are
    // compared with each other.
    const std::vector<int> first = PagesPerItem(*m_engine);
    ASSERT_TRUE(Open(book));
    EXPECT_EQ(PagesPerItem(*m_engine), first);
}

TEST_F(ReflowableBook, TurnsSpreadsForwardAndBackAcrossItems) {
    const CString book = Import(BlockBook());
    ASSERT_TRUE(Open(book));
    m_engine->GoToPage(0, nullptr);
    std::vector<int> forward, back;
    // One turn more than the book has room for: 1 goes to 3, 5, 7 and 9, and the fifth turn stays
    // at 9. Going back, the fifth turn likewise stays at 1.
    for (int i = 0; i < 5; ++i) {
        m_engine->NextPage(0);
        forward.push_back(m_engine->GetCurrentPageNumber());
    }
    for (int i = 0; i < 5; ++i) {
        m_engine->PrevPage(0);
        back.push_back(m_engine->GetCurrentPageNumber());
    }
    EXPECT_EQ(forward, (std::vector<int>{3, 5, 7, 9, 9}));
    EXPECT_EQ(back, (std::vector<int>{7, 5, 3, 1, 1}));
    // Back from the first spread of the second item: the last spread of the first, its filler on the right.
    m_engine->GoToPage(4, nullptr);
    // Page 4 is the first page of the second item, so this turn lands on pages 2 and 3: the third
    // block of the first item and its filler.
    m_engine->PrevPage(0);
    EXPECT_EQ(SpreadColors(), std::make_pair(Color(kBlue), kWhite));
}

TEST_F(ReflowableBook, EntersAnItemAtItsFirstSpreadWhereverItWasLeft) {
    const CString book = Import(BlockBook());
    ASSERT_TRUE(Open(book));
    // Leaves the second item scrolled to its columns 2 and 3. The two turns from page 0 then pass
    // numbers 3 and 5, and had the item kept its old place, yellow and olive would show instead of
    // cyan and magenta.
    m_engine->GoToPage(6, nullptr);  // the second item's second spread
    m_engine->GoToPage(0, nullptr);
    m_engine->NextPage(0);
    m_engine->NextPage(0);
    EXPECT_EQ(m_engine->GetCurrentPageNumber(), 5);
    EXPECT_EQ(SpreadColors(), std::make_pair(Color(kCyan), Color(kMagenta)));
}

// The next item's view waits drawn, left of the reading area, at its first spread: a turn into it moves it
// in.
TEST_F(ReflowableBook, TheNextItemWaitsAsideAtItsFirstSpread) {
    const CString book = Import(BlockBook());
    ASSERT_TRUE(Open(book));
    // Waits until the item's view is visible while its right edge lies at or left of its parent's
    // left edge. A view whose right edge is at 1000 passes with an offset of -1000 or less. A
    // hidden view doesn't pass, because waiting aside means being shown out of sight.
    const auto waitsAside = [&](int item) {
        CWebViewWnd* view = ViewOf(item);
        return RunMessageLoopUntilHandled(
            [&] {
                return view->IsWindowVisible() &&
                       view->GetOffsetIn(*view->GetParent()).x + view->GetPlacedClientRect().right <= 0;
            },
            10000);
    };
    m_engine->GoToPage(2, nullptr);
    ASSERT_TRUE(waitsAside(1));
    EXPECT_EQ(SpreadColors(), std::make_pair(Color(kBlue), kWhite)) << "it never shows over the page";
    m_engine->NextPage(0);
    // After the turn the roles change: the view of the item just left is hidden, the one that
    // waited stands inside the reading area, and the item after it becomes the one to wait.
    EXPECT_FALSE(ViewOf(0)->IsWindowVisible());
    EXPECT_GE(ViewOf(1)->GetOffsetIn(*ViewOf(1)->GetParent()).x, 0);
    EXPECT_EQ(SpreadColors(), std::make_pair(Color(kCyan), Color(kMagenta)));
    ASSERT_TRUE(waitsAside(2));
    // Left at its second spread for the item before, it waits aside at its first again.
    m_engine->NextPage(0);
    // The turns around here go from number 5 to 7, back to 5, and then to 3, which belongs to the
    // first item again.
    m_engine->PrevPage(0);
    m_engine->PrevPage(0);
    EXPECT_EQ(SpreadColors(), std::make_pair(Color(kBlue), kWhite));
    ASSERT_TRUE(waitsAside(1));
    // The third item is no longer next after the one on show, so its view must not stay visible.
    EXPECT_FALSE(ViewOf(2)->IsWindowVisible());
    m_engine->NextPage(0);
    EXPECT_EQ(SpreadColors(), std::make_pair(Color(kCyan), Color(kMagenta)));
}

TEST_F(ReflowableBook, GoingPastTheEndShowsTheLastPage) {
    const CString book = Import(BlockBook());
    ASSERT_TRUE(Open(book));
    // The pages run from 0 to 9, so 10 is the first number past the end. It shows the last spread,
    // whose left page has the number 9.
    m_engine->GoToPage(10, nullptr);
    EXPECT_EQ(m_engine->GetCurrentPageNumber(), 9);
    EXPECT_EQ(SpreadColors().first, Color(kGray));
    // Going back to the start first makes the jump to 4000 a real move, not one that finds the
    // last spread already on show.
    m_engine->GoToPage(0, nullptr);
    m_engine->GoToPage(4000, nullptr);
    EXPECT_EQ(m_engine->GetCurrentPageNumber(), 9);
}

TEST_F(ReflowableBook, ReopensAtTheSpreadItWasLeftAt) {
    const CString book = Import(BlockBook());
    ASSERT_TRUE(Open(book));
    // Page 6 counted from 0 is number 7. After one turn forward and one back, the book closes at
    // 7, the second spread of the second item, which holds its last two blocks.
    m_engine->GoToPage(6, nullptr);
    m_engine->NextPage(0);  // page 9
    m_engine->PrevPage(0);  // page 7
    m_engine->CloseBook();
    ASSERT_TRUE(Open(book));
    EXPECT_EQ(m_engine->GetCurrentPageNumber(), 7);
    EXPECT_EQ(SpreadColors(), std::make_pair(Color(kYellow), Color(kOlive)));
}

// Turns keep the position to themselves and write it to epub.db once they pause, without the book closing:
// a reader who stops there finds it after a crash too.
TEST_F(ReflowableBook, ThePositionReachesTheLibraryOnceTheTurnsPause) {
    const CString book = Import(BlockBook());
    ASSERT_TRUE(Open(book));
    m_engine->GoToPage(6, nullptr);
    // The turn after the jump makes the expected position that of page 9, so a value stored for
    // the jump alone wouldn't satisfy the wait.
    m_engine->NextPage(0);                                // page 9
    const float expected = pagemath::PagePercent(9, 10);  // the odd position of the spread
    auto stored = [&] {
        // The lock is taken for one reading and released before the loop goes on. Held over the
        // whole wait, it would block a writer that needs it.
        std::lock_guard<std::mutex> lock(m_engine->GetStoreLock());
        return m_engine->GetStore().GetDatabase().GetCurrentPagePercent(book);
    };
    // Comparing floats with == works here because the expected value comes from the same page and
    // total through pagemath::PagePercent, stored and read back as a float.
    EXPECT_TRUE(RunLoopUntil([&] { return stored() == expected; })) << stored();
}

TEST_F(ReflowableBook, FontValuesAreQuotedAndEscaped) {
    const CString book = Import(BlockBook());
    ASSERT_TRUE(Open(book));
    // The name holds what could end its place in a style sheet too early: both kinds of quotes,
    // braces and a closing style tag, as well as an ampersand that XHTML would read as the start
    // of an entity.
    const CString family = u"A&B</style><p>\"x' {}";
    m_engine->SetFontFamily(family);
    m_engine->SetFontSize(21);
    m_engine->SetViewRects(CRect{0, 0, 1000, 700}, CRect());
    // The font settings show in the pages once they are laid out again, so the checks wait for
    // that.
    ASSERT_TRUE(WaitUntilLaidOut());
    // The blocks don't depend on the font, so the total stays at 10. A broken style sheet could
    // upset the columns and change it.
    EXPECT_EQ(m_engine->GetTotalPageCount(), 10);
    const CString computed = ViewOf(0)->ExecuteScript(u"getComputedStyle(document.body).fontFamily");
    // Find gives a position from 0, or a negative number when the text is missing. Finding this
    // much of the name in the computed style shows that it came through as one font name and not
    // as markup.
    EXPECT_GE(computed.Find(u"A&B</style><p>"), 0) << computed.ToUtf8();
    EXPECT_EQ(ViewOf(0)->ExecuteScript(u"getComputedStyle(document.querySelector('div')).fontSize"), u"21px");
}

TEST_F(ReflowableBook, APageThatNeverLoadsCountsAsOneColumnAndTheCountGoesOn) {
    // The book's pages can wait on nothing but a web process that hangs: it is stopped while the book
    // counts. A fourth item has no page at all.
    EpubMembers members = BlockBook();
    // This relies on the package document being the third member of the book. Replacing its text
    // leaves the three chapters as they were and adds an item of plain text to manifest and spine.
    members[2].second = Package({XhtmlItem("c0"), XhtmlItem("c1"), XhtmlItem("c2"),
                                 "<item id=\"t\" href=\"notes.txt\" media-type=\"text/plain\"/>"},
                                {Itemref("c0"), Itemref("c1"), Itemref("c2"), Itemref("t")});
    members.push_back({"OEBPS/notes.txt", "plain text"});
    const CString book = Import(members);
    // Views that stay open keep the book's views in their web processes: views take turns among them.
    std::vector<_CLIENT_HANDLE*> keepers;
    // One keeper for each web process, so that the processes already exist and can be stopped
    // before the book opens.
    for (int k = 0; k < LW_WEB_PROCESSES; ++k) {
        keepers.push_back(lwfOpenForDom(u"<p>keeper</p>", CString()));
        ASSERT_NE(keepers.back(), nullptr);
    }
    const std::vector<pid_t> stopped = WebProcessesOfThisProgram();
    // With no process found, nothing would hang and the test wouldn't reach the case it is for.
    ASSERT_FALSE(stopped.empty());
    // A stopped process still exists but answers nothing, so to the engine its pages simply don't
    // finish loading.
    for (pid_t pid : stopped) kill(pid, SIGSTOP);
    CWebViewWnd::SetLoadTimeout(1000);
    // The result is kept and asserted further down. A failed ASSERT leaves the test at once, and
    // would skip resetting the timeout, waking the processes and closing the keepers.
    const bool counted = Open(book);
    CWebViewWnd::SetLoadTimeout(15000);
    for (pid_t pid : stopped) kill(pid, SIGCONT);
    for (_CLIENT_HANDLE* keeper : keepers) lwfClose(keeper);
    ASSERT_TRUE(counted);
    // Each of the four items counts as one column, rounded up to a spread of 2 pages. The three
    // chapters would have given 4, 4 and 2 had they loaded.
    EXPECT_EQ(PagesPerItem(*m_engine), (std::vector<int>{2, 2, 2, 2}));
}

// A book whose FIFO member would block its reader: the page loads at once without it.
TEST_F(ReflowableBook, AStyleSheetThatIsNoFileIsLeftOut) {
    // The second entry of heads belongs to the second chapter, so the first and third don't link
    // the sheet.
    EpubMembers members = BlockBook("", "", {"", "<link rel=\"stylesheet\" href=\"never.css\"/>"});
    members.push_back({"OEBPS/never.css", "body {}"});
    const CString book = Import(members);
    const std::string css = m_engine->GetBookFolderPath(book).ToUtf8() + "/OEBPS/never.css";
    // The sheet is imported as a plain file and then replaced on disk, so the book's files name a
    // path that now holds a FIFO. Opening a FIFO for reading normally blocks until somebody opens
    // it for writing, and nobody does while the book loads.
    ASSERT_EQ(unlink(css.c_str()), 0);
    ASSERT_EQ(mkfifo(css.c_str(), 0600), 0);
    // A long limit keeps a slow load from being taken for one that gave up. A chapter that did run
    // into the limit would count as one column, and the middle number below would be 2, not 4.
    CWebViewWnd::SetLoadTimeout(60000);
    const bool counted = Open(book);
    CWebViewWnd::SetLoadTimeout(15000);
    // Opening a FIFO for writing without blocking fails when no reader has it open. A valid
    // descriptor here would therefore mean that something still holds the sheet open for reading.
    const int writer = open(css.c_str(), O_WRONLY | O_NONBLOCK);  // nobody reads it
    EXPECT_LT(writer, 0);
    if (writer >= 0) close(writer);
    ASSERT_TRUE(counted);
    EXPECT_EQ(PagesPerItem(*m_engine), (std::vector<int>{4, 4, 2}));
}

TEST_F(ReflowableBook, PagesArePreparedInTheirViews) {
    // One chapter with a case for each step of the preparation: a note link and its footnote, a
    // switch between a formula and plain text, an object that starts by itself, and a linked sheet
    // with a prefixed property.
    const std::string chapter =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><html xmlns=\"http://www.w3.org/1999/xhtml\" "
        "xmlns:epub=\"http://www.idpf.org/2007/ops\" xmlns:m=\"http://www.w3.org/1998/Math/MathML\"><head>"
        "<title>t</title><link rel=\"stylesheet\" href=\"s.css\"/></head><body><p><a epub:type=\"noteref\" "
        "href=\"#n1\">1</a></p>"
        "<epub:switch id=\"sw\"><epub:case required-namespace=\"http://www.w3.org/1998/Math/MathML\">"
        "<m:math "
        "id=\"formula\"><m:mi>x</m:mi></m:math></epub:case><epub:default>x</epub:default></epub:switch>"
        "<object><param name=\"flashvars\" value=\"autostart=true\"/></object>"
        "<aside id=\"n1\" epub:type=\"footnote\">Note</aside></body></html>";
    const CString book = Import(EpubWithPackage(
        kOpf, Package({XhtmlItem("c0")}, {Itemref("c0")}),
        {{"OEBPS/c0.xhtml", chapter}, {"OEBPS/s.css", "p { -epub-text-align-last: right; }"}}));
    ASSERT_TRUE(Open(book));
    CWebViewWnd* view = ViewOf(0);
    // An -epub- property of a linked sheet that the web engine no longer knows, in its plain form.
    EXPECT_EQ(view->ExecuteScript(u"getComputedStyle(document.querySelector('p')).textAlignLast"), u"right");
    // The footnote is hidden in the running page through its inline style.
    EXPECT_EQ(view->ExecuteScript(u"document.getElementById('n1').style.display"), u"none");
    // The two answers are joined as text: "false" says that the switch element is gone, "true"
    // that the formula inside its first case is still in the page.
    EXPECT_EQ(view->ExecuteScript(
                  u"String(!!document.getElementById('sw')) + !!document.getElementById('formula')"),
              u"falsetrue");
    EXPECT_EQ(view->ExecuteScript(u"document.querySelector('param').getAttribute('value')"),
              u"autostart=false");
    // The object had no id in the chapter, so this one was given to it during the preparation.
    EXPECT_EQ(view->ExecuteScript(u"document.querySelector('object').id"), u"quorMultiID0");
    EXPECT_EQ(
        view->ExecuteScript(u"document.body.style.margin + '|' + document.documentElement.style.padding"),
        u"0px|0px");
}

// The images differ in nothing but their colour. If two loads were mixed up, the wrong colour
// would show in the middle of the page.
TEST_F(ReflowableBook, ImageItemsLoadingTogetherEachShowTheirOwnImage) {
    const std::string opf = Package({"<item id=\"a\" href=\"img/a.png\" media-type=\"image/png\"/>",
                                     "<item id=\"b\" href=\"img/b.png\" media-type=\"image/png\"/>"},
                                    {Itemref("a"), Itemref("b")});
    const CString book = Import(EpubWithPackage(kOpf, opf,
                                                {{"OEBPS/img/a.png", SolidPng(60, 80, 255, 0, 0)},
                                                 {"OEBPS/img/b.png", SolidPng(60, 80, 0, 0, 255)}}));
    ASSERT_TRUE(Open(book));
    m_engine->GoToPage(0, nullptr);
    EXPECT_EQ(ColorAt(500, 350), RGB(255, 0, 0));
    // An image counts as one column and takes a spread of 2 pages, so the second item starts at
    // page 2.
    m_engine->GoToPage(2, nullptr);
    EXPECT_EQ(ColorAt(500, 350), RGB(0, 0, 255));
}

using RightToLeftBook = ReadingTest;

TEST_F(RightToLeftBook, StartsOnTheRightAndScrollsTheOtherWay) {
    const CString book =
        Import(BlockBook("<dc:language>he</dc:language>", " page-progression-direction=\"rtl\""));
    ASSERT_TRUE(Open(book));
    EXPECT_FALSE(m_engine->IsLeftToRight());
    EXPECT_EQ(m_engine->GetTotalPageCount(), 10);
    m_engine->GoToPage(0, nullptr);
    // SpreadColors gives the left page first. In this book reading starts on the right, so the
    // first block, red, is the second of the pair.
    EXPECT_EQ(SpreadColors(), std::make_pair(Color(kGreen), Color(kRed)));
    m_engine->NextPage(0);
    // In a right-to-left document scrollLeft is 0 at the start and falls below zero as one reads
    // on. One turn moves it by a whole spread, 1100 pixels here.
    EXPECT_EQ(ViewOf(0)->ExecuteScript(u"document.scrollingElement.scrollLeft"), u"-1100");
    // The third block stands on the right, where reading goes on, and the filler page is on the
    // left.
    EXPECT_EQ(SpreadColors(), std::make_pair(kWhite, Color(kBlue)));
}

using FixedLayoutBook = ReadingTest;

TEST_F(FixedLayoutBook, ImagesOfASpreadShowSideBySide) {
    const std::string opf = Package({"<item id=\"a\" href=\"img/a.png\" media-type=\"image/png\"/>",
                                     "<item id=\"b\" href=\"img/b.png\" media-type=\"image/png\"/>"},
                                    {Itemref("a", "page-spread-left"), Itemref("b", "page-spread-right")},
                                    "<meta property=\"rendition:layout\">pre-paginated</meta>");
    const CString book = Import(EpubWithPackage(kOpf, opf,
                                                {{"OEBPS/img/a.png", SolidPng(60, 80, 255, 0, 0)},
                                                 {"OEBPS/img/b.png", SolidPng(60, 80, 0, 0, 255)}}));
    ASSERT_TRUE(Open(book));
    // A slot's name is the item's id, an underscore and its position in the spine, counted from 0.
    EXPECT_EQ(m_engine->GetSlotList(), (std::vector<CString>{u"a_0", u"b_1"}));
    // Fitted side by side: the left page from 0 to 500, the right one from 500 to 1000.
    EXPECT_EQ(ColorAt(370, 350), RGB(255, 0, 0));
    EXPECT_EQ(ColorAt(630, 350), RGB(0, 0, 255));
}

// Fixed-layout pages of 500 by 700 pixels, each of one colour; spreads alternate left and right.
EpubMembers ColouredPages(const std::vector<const char*>& colors, const std::string& spread) {
    std::vector<std::string> manifest, spine;
    EpubMembers pages;
    for (size_t i = 0; i < colors.size(); ++i) {
        const std::string id = "p" + std::to_string(i);
        manifest.push_back(XhtmlItem(id));
        // Even positions go left and odd ones right, so colours 0 and 1 make the first spread, 2
        // and 3 the second.
        spine.push_back(Itemref(id, i % 2 ? "page-spread-right" : "page-spread-left"));
        pages.push_back(
            {"OEBPS/" + id + ".xhtml",
             "<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p</title>"
             "<meta name=\"viewport\" content=\"width=500, height=700\"/></head><body style=\"margin:0;"
             "background:" +
                 std::string(colors[i]) + "\"><div style=\"height:700px\"></div></body></html>"});
    }
    return EpubWithPackage(kOpf,
                           Package(manifest, spine,
                                   "<meta property=\"rendition:layout\">pre-paginated</meta><meta "
                                   "property=\"rendition:spread\">" +
                                       spread + "</meta>"),
                           pages);
}

TEST_F(FixedLayoutBook, SpreadsTurnAndReopenAtTheSpreadOfTheSavedPage) {
    const CString book = Import(ColouredPages({kRed, kGreen, kBlue, kCyan, kMagenta, kYellow}, "auto"));
    ASSERT_TRUE(Open(book));
    EXPECT_EQ(m_engine->m_nSpreadMode, 2);
    // Here each item is one page and nothing is rounded up: six items give six pages.
    EXPECT_EQ(m_engine->GetTotalPageCount(), 6);
    EXPECT_EQ(SpreadColors(), std::make_pair(Color(kRed), Color(kGreen)));
    // In fixed-layout books the page number counts from 0. The turns go from 0 to 2 and 4, and the
    // third one stays at 4 and still reports success. Pages 4 and 5 are the magenta and yellow
    // ones.
    ASSERT_TRUE(m_host->Turn(true));
    ASSERT_TRUE(m_host->Turn(true));
    ASSERT_TRUE(m_host->Turn(true));  // the last spread: nothing more
    EXPECT_EQ(m_engine->GetCurrentPageNumber(), 4);
    EXPECT_EQ(SpreadColors(), std::make_pair(Color(kMagenta), Color(kYellow)));
    m_engine->CloseBook();
    ASSERT_TRUE(Open(book));  // the right page was kept; its spread shows again
    EXPECT_EQ(m_engine->GetCurrentPageNumber(), 4);
    // One turn back from page 4 is page 2, the spread of the third and fourth colours.
    ASSERT_TRUE(m_host->Turn(false));
    EXPECT_EQ(SpreadColors(), std::make_pair(Color(kBlue), Color(kCyan)));
}

TEST_F(FixedLayoutBook, OnePageBooksTurnAndReopenAtTheirPage) {
    const CString book = Import(ColouredPages({kRed, kGreen, kBlue, kCyan}, "none"));
    ASSERT_TRUE(Open(book));
    // With the spread set to "none" one page shows at a time, although the spine names a side for
    // each item. A turn therefore moves by 1 and the page is centred.
    EXPECT_EQ(m_engine->m_nSpreadMode, 1);
    EXPECT_EQ(m_engine->GetTotalPageCount(), 4);
    EXPECT_EQ(ColorAt(500, 350), Color(kRed));
    ASSERT_TRUE(m_host->Turn(true));
    EXPECT_EQ(m_engine->GetCurrentPageNumber(), 1);
    EXPECT_EQ(ColorAt(500, 350), Color(kGreen));
    // Four pages run from 0 to 3, so 9 ends at 3.
    ASSERT_TRUE(m_host->GoToPage(9));  // past the end: the last page
    EXPECT_EQ(m_engine->GetCurrentPageNumber(), 3);
    EXPECT_EQ(ColorAt(500, 350), Color(kCyan));
    // Going back to page 2 before closing puts the saved position at neither end of the book, so
    // the reopening can't pass by landing on the first or last page.
    ASSERT_TRUE(m_host->Turn(false));
    m_engine->CloseBook();
    ASSERT_TRUE(Open(book));
    EXPECT_EQ(m_engine->GetCurrentPageNumber(), 2);
    EXPECT_EQ(ColorAt(500, 350), Color(kBlue));
}

TEST_F(FixedLayoutBook, TheDisplayOptionOfOneBookNeverSpreadsTheNext) {
    // Both books have the same pages and the same "none" setting. They differ in the display
    // options file alone, so a difference in spread mode comes from that file.
    EpubMembers asked = ColouredPages({kRed, kGreen}, "none");
    asked.push_back({"META-INF/com.apple.ibooks.display-options.xml",
                     "<display_options><platform name=\"*\"><option name=\"fixed-layout\">true</option>"
                     "</platform></display_options>"});
    const CString spread = Import(asked);
    const CString single = Import(ColouredPages({kRed, kGreen}, "none"));
    EXPECT_EQ(m_engine->IsFixedLayoutBook(spread), 1);  // a query: nothing of it stays
    ASSERT_TRUE(Open(spread));
    // The option outweighs the package's own "none", and two pages show side by side.
    EXPECT_EQ(m_engine->m_nSpreadMode, 2);
    // The next book opens without a new Initialize, as a reading page reopens books.
    m_engine->CloseBook();
    // Calls the engine directly, so that a spread mode left over from the book before would still
    // be in place and show up as 2 below.
    ASSERT_NE(m_engine->OpenBook(single), 0);
    ASSERT_TRUE(WaitUntilLaidOut());
    EXPECT_EQ(m_engine->m_nSpreadMode, 1);
}
