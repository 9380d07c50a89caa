// epubpages over sample books and a book of coloured pages: the count, its stability, the page on screen.
#include <Poco/File.h>
#include <Poco/JSON/Parser.h>
#include <Poco/TemporaryFile.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Bitmap.h"
#include "BitmapFile.h"
#include "EpubFixture.h"
#include "ToolRun.h"

namespace {

using Poco::JSON::Object;

// Each test runs the epubpages program as a user would, with a book path and options, and judges
// it by its exit code, its JSON output and the PNG it leaves. SetUp must come first, because it
// creates the folder that the screenshots go to and names it in the environment. Pages then does a
// run that should succeed and hands back the parsed JSON, while the picture helpers reduce the
// screenshot to colours or a count. Runs that should fail call RunTool directly, since Pages
// reports a nonzero exit as a test failure.
class EpubPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!getenv("DISPLAY")) GTEST_SKIP() << "epubpages needs a display";
        m_documents.createDirectories();
        setenv("VELMARK_DOCUMENTS_DIR", m_documents.path().c_str(), 1);
    }
    // A failed run is recorded without stopping the test and gives a null pointer, so callers must
    // assert the result before reading from it. Output that is not JSON makes the parser throw.
    Object::Ptr Pages(const std::vector<std::string>& arguments, ToolResult* run = nullptr) {
        const ToolResult result = RunTool("epubpages", arguments);
        if (run) *run = result;
        EXPECT_EQ(result.exitCode, 0) << result.err;
        if (result.exitCode != 0) return nullptr;
        return Poco::JSON::Parser().parse(result.out).extract<Object::Ptr>();
    }
    std::string Shot(const std::string& name) const { return m_documents.path() + "/" + name; }

    Poco::TemporaryFile m_documents;
};

// Colours of a picture at points, as 0xRRGGBB.
std::vector<unsigned> ColorsAt(const std::string& png, const std::vector<std::pair<int, int>>& points) {
    std::vector<unsigned> colors;
    HBITMAP picture = LoadBitmapFromPng(CString::FromUtf8(png));
    for (const auto& [x, y] : points) {
        const COLORREF c = GetBitmapPixel(picture, x, y);
        // COLORREF keeps red in its low byte, so the channels are put in the opposite order: pure
        // red is stored as 0x0000ff and comes out as 0xff0000, the way the expected values are
        // written.
        colors.push_back(unsigned(GetRValue(c)) << 16 | unsigned(GetGValue(c)) << 8 | GetBValue(c));
    }
    DeleteObject(picture);
    return colors;
}

// How many pixels of a picture are not white.
int DrawnPixels(const std::string& png) {
    HBITMAP picture = LoadBitmapFromPng(CString::FromUtf8(png));
    const SIZE size = GetBitmapSize(picture);
    int drawn = 0;
    // Steps of two in both directions look at one pixel in four, so the result counts samples and
    // thresholds must be set on that scale.
    for (int y = 0; y < size.cy; y += 2)
        for (int x = 0; x < size.cx; x += 2) drawn += GetBitmapPixel(picture, x, y) != RGB(255, 255, 255);
    DeleteObject(picture);
    return drawn;
}

// Two chapters of solid blocks one column high: 3 columns (4 pages) and 2 columns (2 pages).
std::string ColouredBook() {
    const auto chapter = [](const std::vector<std::string>& colors) {
        std::string blocks;
        for (const std::string& c : colors)
            blocks += "<div style=\"height:700px;margin:0;background:" + c + "\"></div>";
        return "<?xml version=\"1.0\"?><html "
               "xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title></head>"
               "<body>" +
               blocks + "</body></html>";
    };
    // The package names neither a layout nor a page direction, so the test expects the defaults,
    // reflowable and ltr. The spine order puts item one on pages 1 to 4 and item two on 5 and 6.
    const std::string opf =
        "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" "
        "unique-identifier=\"id\"><metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:identifier "
        "id=\"id\">x</dc:identifier><dc:title>Colours</dc:title></metadata><manifest>"
        "<item id=\"one\" href=\"one.xhtml\" media-type=\"application/xhtml+xml\"/>"
        "<item id=\"two\" href=\"two.xhtml\" media-type=\"application/xhtml+xml\"/></manifest>"
        "<spine><itemref idref=\"one\"/><itemref idref=\"two\"/></spine></package>";
    return WriteZipFixture(EpubWithPackage("OEBPS/content.opf", opf,
                                           {{"OEBPS/one.xhtml", chapter({"#ff0000", "#00ff00", "#0000ff"})},
                                            {"OEBPS/two.xhtml", chapter({"#ffff00", "#00ffff"})}}));
}

}  // namespace

TEST_F(EpubPagesTest, CountsTheBookAndShowsThePageAskedFor) {
    const std::string book = ColouredBook();
    struct Case {
        int page;
        std::vector<unsigned> colors;  // middle of the left and the right page
    };
    // The picture shows the whole spread that holds the page asked for. Page 4 is therefore the
    // right half of the spread 3-4, with blue, the third block, on its left, and pages 5 and 6
    // give the same two colours.
    const Case cases[] = {
        {1, {0xff0000, 0x00ff00}},
        {4, {0x0000ff, 0xffffff}},  // the first item's last spread ends with its filler page
        {5, {0xffff00, 0x00ffff}},
        {6, {0xffff00, 0x00ffff}},
    };
    for (const Case& c : cases) {
        const std::string shot = Shot("page" + std::to_string(c.page) + ".png");
        const Object::Ptr pages = Pages({book, "--page", std::to_string(c.page), "--screenshot", shot});
        ASSERT_TRUE(pages);
        EXPECT_EQ(pages->getValue<std::string>("layout"), "reflowable");
        EXPECT_EQ(pages->getValue<std::string>("direction"), "ltr");
        EXPECT_EQ(pages->getValue<int>("total"), 6);
        const auto items = pages->getArray("items");
        // The size is asserted before the items are read, because getObject gives a null pointer
        // for an index past the end.
        ASSERT_EQ(items->size(), 2u);
        EXPECT_EQ(items->getObject(0)->getValue<std::string>("idref"), "one");
        EXPECT_EQ(items->getObject(0)->getValue<int>("pages"), 4);
        EXPECT_EQ(items->getObject(1)->getValue<int>("pages"), 2);
        // The time differs from run to run, so only its sign is checked.
        EXPECT_GE(pages->getValue<int>("ms"), 0);
        // The points lie 275 pixels either side of x 500, one in each page, and y 350 is half of a
        // block's 700 pixels.
        EXPECT_EQ(ColorsAt(shot, {{225, 350}, {775, 350}}), c.colors) << "page " << c.page;
    }
}

TEST_F(EpubPagesTest, SampleBooksCountTheSameOnEveryRun) {
    const std::string corpus = CorpusDir();
    if (corpus.empty()) GTEST_SKIP() << "sample books folder " << VELMARK_CORPUS_DIR << " is absent";
    struct Book {
        const char* file;
        const char* layout;
        const char* direction;
    };
    const Book books[] = {
        {"trees.epub", "reflowable", "ltr"},
        {"israelsailing.epub", "reflowable", "rtl"},
        {"mymedia_lite.epub", "reflowable", "rtl"},
        {"page-blanche.epub", "pre-paginated", "ltr"},
        {"haruko-jpeg.epub", "pre-paginated", "rtl"},
        {"svg-in-spine.epub", "pre-paginated", "ltr"},
        // Its own fonts: a page measured before they have loaded counts more pages.
        {"accessible_epub_3.epub", "reflowable", "ltr"},
    };
    for (const Book& book : books) {
        SCOPED_TRACE(book.file);
        const std::string path = corpus + "/" + book.file;
        const std::string shot = Shot(std::string(book.file) + ".png");
        // Only the first run asks for a page and a picture, so comparing it with the second also
        // shows that these options leave the count alone.
        const Object::Ptr first = Pages({path, "--page", "3", "--screenshot", shot});
        const Object::Ptr second = Pages({path});
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->getValue<std::string>("layout"), book.layout);
        EXPECT_EQ(first->getValue<std::string>("direction"), book.direction);
        // Page 3 was asked for above, so the book needs at least three pages.
        EXPECT_GT(first->getValue<int>("total"), 2);
        EXPECT_EQ(second->getValue<int>("total"), first->getValue<int>("total"));
        // The item lists are compared as text, which catches a page that moves from one item to
        // another while the total stays the same.
        std::ostringstream items1, items2;
        first->getArray("items")->stringify(items1);
        second->getArray("items")->stringify(items2);
        EXPECT_EQ(items1.str(), items2.str());
        // A blank page has none; a short contents page in a thin serif face has several hundred.
        EXPECT_GT(DrawnPixels(shot), 300) << "nothing drawn on the page shown";
    }
}

TEST_F(EpubPagesTest, ABookThatCannotBeOpenedIsOneErrorLine) {
    const std::string notABook = Shot("plain.epub");
    {
        // The stream's own block closes it, so the text is on disk before the tool opens the file.
        std::ofstream out(notABook);
        out << "not a zip";
    }
    // In turn: a file that is no zip, a path with nothing there, and a page number that is not a
    // number.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{notABook},
                                                      {m_documents.path() + "/missing.epub"},
                                                      {notABook, "--page", "x"}}) {
        const ToolResult result = RunTool("epubpages", arguments);
        EXPECT_EQ(result.exitCode, 1);
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // text begins with the prefix.
        EXPECT_EQ(result.err.rfind("error: ", 0), 0u) << result.err;
        // A single newline means one line of error text, with no second message after it.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_TRUE(result.out.empty());
    }
}
