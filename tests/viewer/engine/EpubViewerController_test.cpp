// The engine's decisions that need no web view: layout and direction of a book, page files, view input.
#include "EpubViewerController.h"

#include <gtest/gtest.h>

#include "EpubFixture.h"
#include "PrintCString.h"
#include "TestFiles.h"

namespace {

const char kDisplayOptions[] = "META-INF/com.apple.ibooks.display-options.xml";

// An empty layout leaves the rendition:layout element out altogether, so a test can tell an absent
// layout from a stated one. The spine attributes are pasted straight after the tag name and must
// bring their own leading space.
std::string Opf(const std::string& layout, const std::string& spineAttributes = "") {
    return "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\">"
           "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>T</dc:title>" +
           (layout.empty() ? "" : "<meta property=\"rendition:layout\">" + layout + "</meta>") +
           "</metadata><manifest><item id=\"c\" href=\"c.xhtml\" media-type=\"application/xhtml+xml\"/>"
           "</manifest><spine" +
           spineAttributes + "><itemref idref=\"c\"/></spine></package>";
}

// Records at which call a mouse move got through: the test keeps m_calls at the number of the call
// it is making, and the listener stores that number. The gaps between stored numbers then show how
// many moves were held back.
class MovesListener : public CEpubViewerControllerEvent {
public:
    void OnViewMouseMove(int x, int y) override { m_moves.push_back(m_calls); }
    int m_calls = 0;
    std::vector<int> m_moves;
};

class EpubViewerControllerTest : public ::testing::Test {
protected:
    // Each import gets a fresh id, book1, book2 and so on, so one test can keep several books in
    // the same engine. The check inside is an EXPECT because an ASSERT cannot be used in a
    // function that returns a value.
    CString Import(const std::string& opf, const EpubMembers& more = {}) {
        const CString id = CString::FromUtf8("book" + std::to_string(++m_books));
        EpubMembers members = EpubWithPackage("OEBPS/content.opf", opf, more);
        members.push_back({"OEBPS/c.xhtml", "<html xmlns=\"http://www.w3.org/1999/xhtml\"/>"});
        EXPECT_TRUE(m_engine.ImportBook(CString::FromUtf8(WriteZipFixture(members)), id));
        return id;
    }

    // The folder must be declared before the engine: members are built in order, and the engine's
    // path is made from the folder. At the end the engine is destroyed first, while its folder
    // object still exists.
    TempFolder m_folder;
    CEpubViewerController m_engine{m_folder / u"product"};
    int m_books = 0;
};

}  // namespace

TEST_F(EpubViewerControllerTest, LayoutIsFixedByTheExactRenditionOrTheExactDisplayOption) {
    struct Case {
        const char* layout;
        const char* displayOptions;  // null: no such file
        BOOL fixed;
    };
    // Among these layouts, one that is neither absent nor exactly "reflowable" counts as fixed.
    // The display option turns a reflowable book into a fixed one when its text matches to the
    // character: spaces around true or single quotes leave the result at 0.
    const Case cases[] = {
        {"pre-paginated", nullptr, 1},
        {"reflowable", nullptr, 0},
        {"", nullptr, 0},
        {"Reflowable", nullptr, 1},  // compared exactly
        {"reflowable", "<display_options><platform name=\"*\"><option name=\"fixed-layout\">true</option>",
         1},
        {"reflowable", "<option name=\"fixed-layout\"> true </option>", 0},
        {"reflowable", "<option name='fixed-layout'>true</option>", 0},
    };
    for (const Case& c : cases) {
        EpubMembers more;
        if (c.displayOptions) more.push_back({kDisplayOptions, c.displayOptions});
        const CString book = Import(Opf(c.layout), more);
        EXPECT_EQ(m_engine.IsFixedLayoutBook(book), c.fixed)
            << c.layout << " " << (c.displayOptions ? "+ options" : "");
    }
    EXPECT_EQ(m_engine.IsFixedLayoutBook(u"no-such-book"), 0);
}

TEST_F(EpubViewerControllerTest, DirectionFollowsThePageProgression) {
    EXPECT_EQ(m_engine.IsLeftToRightBook(Import(Opf(""))), 1);
    EXPECT_EQ(m_engine.IsLeftToRightBook(Import(Opf("", " page-progression-direction=\"ltr\""))), 1);
    EXPECT_EQ(m_engine.IsLeftToRightBook(Import(Opf("", " page-progression-direction=\"rtl\""))), 0);
    // An unknown id answers 0, the same as a right-to-left book, so a 0 does not prove that the
    // book exists.
    EXPECT_EQ(m_engine.IsLeftToRightBook(u"no-such-book"), 0);
}

TEST_F(EpubViewerControllerTest, PageFilesAreWrittenWholeWithTheirByteOrderMark) {
    struct Case {
        const char16_t* text;
        BOOL bom;
        std::string bytes;
    };
    // The letter é is one UTF-16 unit, 00E9, but two bytes in UTF-8, C3 A9. The byte order mark is
    // the three bytes EF BB BF.
    const Case cases[] = {
        {u"<p>\u00e9</p>", 1, "\xEF\xBB\xBF<p>\xC3\xA9</p>"},
        {u"<p>\u00e9</p>", 0, "<p>\xC3\xA9</p>"},
        {u"\ufeff<p/>", 1, "\xEF\xBB\xBF<p/>"},  // a mark already there is not doubled
        {u"", 1, ""},                            // an empty text gives an empty file
    };
    const CString path = CString::FromUtf8(PathIn(m_folder, "page.xhtml"));
    // The page starts out longer than any text written below, so a write that failed to cut the
    // old content would leave its tail behind.
    WriteTestFile(m_folder, "page.xhtml", "an older and longer text");
    for (const Case& c : cases) {
        EXPECT_TRUE(CEpubViewerController::WriteTextFileUtf8(path, c.text, c.bom));
        EXPECT_EQ(ReadTestFile(path.ToUtf8()), c.bytes);
    }
    EXPECT_FALSE(files::Exists(path + u".partial"));
    EXPECT_FALSE(CEpubViewerController::WriteTextFileUtf8(m_folder / u"missing/page.xhtml", u"x", 1));
}

TEST_F(EpubViewerControllerTest, EveryFortiethMouseMoveReachesTheListener) {
    MovesListener listener;
    CWnd parent;
    m_engine.Initialize(&parent, &listener, CRect{0, 0, 1000, 700});
    // One move in 40 gives 2080 / 40 = 52 reports. The range passes 1000 twice, and as 1000 is 25
    // times 40, a restart there can keep the spacing even.
    for (listener.m_calls = 1; listener.m_calls <= 2080; ++listener.m_calls)
        m_engine.NotifyViewMouseMove(nullptr, 5, 6);
    ASSERT_EQ(listener.m_moves.size(), 52u);
    for (size_t i = 1; i < listener.m_moves.size(); ++i)
        EXPECT_EQ(listener.m_moves[i] - listener.m_moves[i - 1], 40) << "across the restart at 1000 too";
}
