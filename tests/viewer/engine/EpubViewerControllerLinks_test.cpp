/*
 * Imports a small EPUB 3 book into a temporary folder and reads its table of contents back through
 * the engine. The nested list of the navigation document has to come out as items that carry a
 * label, a target and a depth. The caller owns the list, and the engine adds to it: a second call
 * for an unknown book must leave the two items already there untouched.
 */
#include <gtest/gtest.h>

#include "EpubFixture.h"
#include "EpubViewerController.h"
#include "PrintCString.h"
#include "TestFiles.h"

namespace {

const CString kBook(u"0b1c2d3e-4f50-4a61-8b72-93a4b5c6d7e8");

const char kPackage[] =
    "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\">"
    "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>T</dc:title></metadata><manifest>"
    "<item id=\"nav\" href=\"nav.xhtml\" properties=\"nav\" media-type=\"application/xhtml+xml\"/>"
    "<item id=\"c1\" href=\"c1.xhtml\" media-type=\"application/xhtml+xml\"/></manifest>"
    "<spine><itemref idref=\"c1\"/></spine></package>";
const char kNav[] =
    "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\"><body>"
    "<nav epub:type=\"toc\"><ol><li><a href=\"c1.xhtml\">One</a><ol><li><a href=\"c1.xhtml#s2\">Two</a></li>"
    "</ol></li></ol></nav></body></html>";

}  // namespace

TEST(EpubViewerControllerLinks, TableOfContentsCopiesBelongToTheCaller) {
    TempFolder folder;
    CEpubViewerController engine(folder / u"product");
    const std::string epub = WriteZipFixture(EpubWithPackage(
        "OEBPS/content.opf", kPackage, {{"OEBPS/nav.xhtml", kNav}, {"OEBPS/c1.xhtml", "<html/>"}}));
    ASSERT_TRUE(engine.ImportBook(CString::FromUtf8(epub), kBook));
    TocNavList items;
    engine.GetTocItems(kBook, items);
    engine.GetTocItems(u"11111111-2222-4333-8444-555555555555", items);  // no such book: nothing
    ASSERT_EQ(items.size(), 2u);
    // The items are put in reading order before they are indexed, so the checks do not depend on
    // the order in which GetTocItems stored them.
    const auto order = TocInReadingOrder(items);
    EXPECT_EQ(order[0]->m_strLabel, u"One");
    EXPECT_EQ(order[1]->m_strTarget, u"c1.xhtml#s2");
    // This entry sits in a list inside the first entry's li, which gives it depth 1.
    EXPECT_EQ(order[1]->m_nDepth, 1);
}
