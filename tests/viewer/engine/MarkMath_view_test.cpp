// Column arithmetic checked against real column layouts: the column computed from an element's left edge
// is one whose spread, scrolled into view, shows the element. The vertical page is vertical by its own style.
#include "InjectedScripts.h"
#include "MarkMath.h"
#include "PageMath.h"
#include "PageText.h"
#include "ViewFixture.h"

namespace {

using ColumnLayoutTest = ViewTest;

// Builds a page of 60 numbered paragraphs with the pagination CSS on its body. The ids p0 to p59
// let the test look up each paragraph, and the text is long enough to fill several columns. The
// writing mode goes on the html element, in a style of its own.
std::string PaginatedPage(const pagemath::Geometry& geometry, bool leftToRight, bool vertical) {
    pagetext::PageStyle style;
    style.pageWidth = geometry.pageWidth;
    style.pageHeight = geometry.pageHeight;
    style.gap = geometry.gap;
    style.columnWidth = geometry.columnWidth;
    style.leftToRight = leftToRight;
    std::string body;
    for (int i = 0; i < 60; ++i)
        body += "<p id='p" + std::to_string(i) + "'>Paragraph " + std::to_string(i) +
                " lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor.</p>";
    return std::string(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
               "<head><title>t</title>") +
           (vertical ? "<style type=\"text/css\">html {writing-mode:vertical-rl}</style>" : "") +
           "<style type=\"text/css\">body {" + pagetext::BuildPaginationCss(style).ToUtf8() +
           "</style></head><body>" + body + "</body></html>";
}

}  // namespace

// For each layout, every paragraph goes from its left edge to a column, from there to a spread,
// and the view is scrolled to that spread; the paragraph's left edge must then lie inside the page
// width.
TEST_F(ColumnLayoutTest, ElementsAreOnTheSpreadOfTheirColumn) {
    const pagemath::Geometry geometry = pagemath::CalcGeometry(1000, 700, false);
    struct Case {
        bool leftToRight;
        bool vertical;
    };
    // Left to right, right to left, and vertical text, which is counted from right to left as
    // well.
    for (const Case c : {Case{true, false}, Case{false, false}, Case{false, true}}) {
        RecordingSink sink;
        _CLIENT_HANDLE* client = Open(Write(c.vertical      ? "v.xhtml"
                                            : c.leftToRight ? "l.xhtml"
                                                            : "r.xhtml",
                                            PaginatedPage(geometry, c.leftToRight, c.vertical)),
                                      sink, false, 0, geometry.pageWidth, geometry.pageHeight);
        ASSERT_NE(client, nullptr);
        // Prepared as the engine prepares a loaded page: a vertical page keeps its own directions.
        Script(client, scripts::BuildNormaliseScript(true, 0).ToUtf8());
        int columnsSeen = 0;
        for (int i = 0; i < 60; ++i) {
            const CString id = CString::FromUtf8("p" + std::to_string(i));
            _DOMNODE_HANDLE* node = lwfGetElementById(client, id);
            // The view is still scrolled from the paragraph before, so this edge has to be a
            // position in the document, not in the window.
            const int left = lwfGetAbsoluteNodeRect(node).left;
            lwfReleaseNode(node);
            const int column = marks::ColumnOfEdge(left, pagemath::ColumnStep(geometry), c.leftToRight);
            columnsSeen = std::max(columnsSeen, column);
            // A spread starts at an even column. With a step of 550, column 3 gives 3 - 1 = 2, so
            // the page scrolls to 1100, or to -1100 from right to left.
            Script(client, pagemath::ScrollScript(column - column % 2, geometry, c.leftToRight).ToUtf8());
            // getBoundingClientRect is relative to the window, so it tells where the paragraph
            // stands after the scroll.
            const int shown =
                std::stoi(Text(Script(client, "Math.round(document.getElementById('" + id.ToUtf8() +
                                                  "').getBoundingClientRect().left)")));
            EXPECT_GE(shown, 0) << id.ToUtf8() << " at " << left << ", column " << column;
            EXPECT_LT(shown, geometry.pageWidth) << id.ToUtf8() << " at " << left << ", column " << column;
        }
        // Without this the loop would also pass on a page that stayed in one column, where every
        // paragraph is in view at scroll 0.
        EXPECT_GE(columnsSeen, 4) << "the page is laid out in columns";
    }
}
