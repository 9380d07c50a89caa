/*
 * Prints pages onto in-memory cairo surfaces and checks the pixels, the page counts and the host's
 * callbacks. PrintingSink gives the margins and the strips for header and footer and logs each
 * callback, while a Sheet is the paper whose size decides the layout. A print run switches print
 * mode on, counts the pages, prints them by number and switches the mode off again. The page count
 * can also be asked for outside print mode.
 */
#include <cairo.h>

#include "Pixels.h"
#include "ViewFixture.h"

namespace {

using PrintTest = ViewTest;

// A host that asks for margins, a header and a footer, and paints the header green.
struct PrintingSink : RecordingSink {
    // Both callbacks append here, so one comparison checks their order, the page numbers and where
    // each strip lies.
    std::vector<std::string> printed;
    // On a sheet 300 high, margins of 10 and strips of 20 put the header at 10-30 and the footer
    // at 270-290, which leaves 30-270 for the page.
    void lweOnSetPrintMargin(RECT* margin) override { *margin = RECT{10, 10, 10, 10}; }
    int lweOnSetPrintHeaderHeight() override { return 20; }
    int lweOnSetPrintFooterHeight() override { return 20; }
    void lweOnPrintHeader(HDC dc, RECT* rect, int page, int count) override {
        printed.push_back("header " + std::to_string(page) + "/" + std::to_string(count) + " " +
                          std::to_string(rect->top) + "-" + std::to_string(rect->bottom));
        cairo_set_source_rgb(dc, 0, 1, 0);
        // Cairo takes a width and a height where RECT holds edges, hence the subtractions.
        cairo_rectangle(dc, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
        cairo_fill(dc);
    }
    void lweOnPrintFooter(HDC, RECT* rect, int page, int) override {
        printed.push_back("footer " + std::to_string(page) + " " + std::to_string(rect->top) + "-" +
                          std::to_string(rect->bottom));
    }
};

// A page of the context's size, white.
struct Sheet {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 400, 300);
    // Members are initialised in the order they are declared, so the surface has to stand before
    // the context made from it.
    cairo_t* dc = cairo_create(surface);
    Sheet() {
        // A new image surface starts out black; without this fill, bare paper would not read as
        // 0xFFFFFF.
        cairo_set_source_rgb(dc, 1, 1, 1);
        cairo_paint(dc);
    }
    ~Sheet() {
        // A Sheet owns both objects and has no copy of its own making: hand it on by pointer, as
        // the pixel table does, or they would be released twice.
        cairo_destroy(dc);
        cairo_surface_destroy(surface);
    }
    unsigned Pixel(int x, int y) { return PixelRgb(surface, x, y); }
};

TEST_F(PrintTest, PagesAreDrawnBetweenTheHostsHeaderAndFooter) {
    PrintingSink sink;
    // The forced break puts the second block on page two, so the count of 2 does not depend on how
    // much fits a page.
    _CLIENT_HANDLE* client =
        Open(Write("a.xhtml", Page("<div style='height:100px;background:#f00'/>"
                                   "<div style='break-before:page;height:100px;background:#00f'/>",
                                   "<style>body { margin: 0 }</style>")),
             sink);
    ASSERT_NE(client, nullptr);
    // Each page gets a sheet of its own, so that printing the second leaves the first one's pixels
    // to be checked.
    Sheet first, second;
    ASSERT_EQ(lwfSetPrintMode(client, first.dc, 1), 1);
    ASSERT_EQ(lwfGetPrintPageCount(client, first.dc), 2);
    ASSERT_EQ(lwfPrintPage(client, first.dc, nullptr, 1), 1);
    ASSERT_EQ(lwfPrintPage(client, second.dc, nullptr, 2), 1);
    EXPECT_EQ(sink.printed, (std::vector<std::string>{"header 1/2 10-30", "footer 1 270-290",
                                                      "header 2/2 10-30", "footer 2 270-290"}));
    const struct {
        Sheet* sheet;
        int x, y;
        unsigned color;
    } kPixels[] = {
        {&first, 200, 20, 0x00FF00},   // the header
        {&first, 5, 5, 0xFFFFFF},      // the margin
        {&first, 20, 40, 0xFF0000},    // the first page's block, under the header
        {&first, 20, 260, 0xFFFFFF},   // below it
        {&second, 20, 40, 0x0000FF},   // the second page begins with the second block
        {&second, 395, 40, 0xFFFFFF},  // the right margin
    };
    for (const auto& p : kPixels) EXPECT_EQ(p.sheet->Pixel(p.x, p.y), p.color) << p.x << "," << p.y;
    // Pages are numbered from 1, so in a document of two both 3 and 0 are refused.
    EXPECT_EQ(lwfPrintPage(client, first.dc, nullptr, 3), 0);
    EXPECT_EQ(lwfPrintPage(client, first.dc, nullptr, 0), 0);
    EXPECT_EQ(lwfSetPrintMode(client, first.dc, 0), 1);
}

TEST_F(PrintTest, ASmallerPageGivesMorePagesAndOnlyAddressOpensPrint) {
    RecordingSink sink;
    _CLIENT_HANDLE* client = Open(Write("a.xhtml", Page("<div style='height:900px'>tall</div>")), sink);
    ASSERT_NE(client, nullptr);
    Sheet sheet;
    const int pages = lwfGetPrintPageCount(client, sheet.dc);
    EXPECT_GE(pages, 2);
    // The same width with ten times the height: the 900-pixel block now fits on one page.
    cairo_surface_t* large = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 400, 3000);
    cairo_t* dc = cairo_create(large);
    EXPECT_EQ(lwfGetPrintPageCount(client, dc), 1);
    cairo_destroy(dc);
    cairo_surface_destroy(large);
    EXPECT_EQ(lwfGetPrintPageCount(client, nullptr), 0);
    EXPECT_EQ(lwfGetPrintPageCount(nullptr, sheet.dc), 0);

    RecordingSink other;
    ASSERT_EQ(lwfOpenByHtmlString(u"<p>x</p>", NewHost(200, 200, false), &other, 0), 1);
    // The client is taken from the sink, so the loop has to run until the sink has heard of the
    // opening.
    ASSERT_TRUE(RunLoopUntil([&] { return !other.opened.empty(); }));
    m_clients.push_back(other.client());
    EXPECT_EQ(lwfGetPrintPageCount(other.client(), sheet.dc), 0);
    EXPECT_EQ(lwfSetPrintMode(other.client(), sheet.dc, 1), 0);
}

}  // namespace
