/*
 * Tests how tables of contents are read from EPUB navigation documents and from NCX files, and
 * which of the two a book uses. Most tests pass text straight to ParseNavDocument or ParseNcx on
 * an empty package; the last one goes through an archive and OpenPackage. Entries flattens the
 * resulting list to strings, so depth, label, target, parent and order are compared in one step.
 */
#include <gtest/gtest.h>

#include "EpubArchive.h"
#include "EpubFixture.h"
#include "EpubPackageReader.h"

namespace {

// tocList goes inside the toc's ol, so it must consist of li elements. more follows that nav
// within the body, which is where further nav elements such as landmarks belong.
std::string Nav(const std::string& tocList, const std::string& more = "") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE html>"
           "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\"><body>"
           "<nav epub:type=\"toc\"><ol>" +
           tocList + "</ol></nav>" + more + "</body></html>";
}

// Each entry as "depth:label>target<parent".
std::vector<std::string> Entries(const CEpubPackage& package) {
    std::vector<std::string> out;
    for (const auto& item : package.GetTocItems()) {
        out.push_back(std::to_string(item->m_nDepth) + ":" + item->m_strLabel.ToUtf8() + ">" +
                      item->m_strTarget.ToUtf8() + "<" + item->m_strParentLabel.ToUtf8());
    }
    return out;
}

// The package starts out empty and has no base folder, so the targets in these tests are the hrefs
// as written.
std::unique_ptr<CEpubPackage> ParseNav(const std::string& nav) {
    auto package = std::make_unique<CEpubPackage>();
    CEpubPackageReader().ParseNavDocument(package.get(), CString::FromUtf8(nav));
    return package;
}

// An entry is stored once its children are done, so the list runs Q, S, R, P, T for a page that
// shows P, Q, R, S, T. Code that displays the contents needs TocInReadingOrder to get the page's
// order back. Markup inside a link is dropped from the label and its text kept: "Q <b>bold</b>"
// becomes "Q bold".
TEST(EpubTocReader, NavDocumentKeepsEntriesAfterTheirChildren) {
    const auto package = ParseNav(
        Nav("<li><a href=\"p.xhtml\"><span>P</span> extra</a><ol>"
            "<li><a href=\"q.xhtml\">Q <b>bold</b></a></li>"
            "<li><a href=\"r.xhtml\">R</a><ol><li><a href=\"s.xhtml#f\">S</a></li></ol></li></ol></li>"
            "<li><a href=\"t.xhtml\">T</a></li>"));
    EXPECT_EQ(Entries(*package), (std::vector<std::string>{"1:Q bold>q.xhtml<P", "2:S>s.xhtml#f<R",
                                                           "1:R>r.xhtml<P", "0:P>p.xhtml<", "0:T>t.xhtml<"}));
    // Index 3 is P, stored after its descendants. Its count is 2, for Q and R; S belongs to R and
    // is not included.
    EXPECT_EQ(package->GetTocItems()[3]->m_nChildCount, 2);
    EXPECT_EQ(package->GetTocItems()[3]->m_strId, u"p.xhtml");

    std::vector<std::string> reading;
    for (const CTocNavItem* item : TocInReadingOrder(package->GetTocItems()))
        reading.push_back(item->m_strLabel.ToUtf8());
    EXPECT_EQ(reading, (std::vector<std::string>{"P", "Q bold", "R", "S", "T"}));
}

// The href comes second in both links, so taking the first attribute would give "x" and "n" as
// targets.
TEST(EpubTocReader, ReadsHrefWhereverItStands) {
    const auto package =
        ParseNav(Nav("<li><a class=\"x\" href=\"a.xhtml\">A</a><ol><li><a id=\"n\" "
                     "href=\"b.xhtml\">B</a></li></ol></li>"));
    EXPECT_EQ(Entries(*package), (std::vector<std::string>{"1:B>b.xhtml<A", "0:A>a.xhtml<"}));
}

TEST(EpubTocReader, HeadingItemsLiftTheirChildren) {
    // Neither heading has a link, so neither becomes an entry. Under A, the heading would have had
    // depth 1 and B depth 2; B takes depth 1 and A as its parent. C keeps depth 1 with an empty
    // parent label, so a depth above 0 does not guarantee that a parent entry exists.
    const auto package = ParseNav(
        Nav("<li><a href=\"a.xhtml\">A</a><ol><li><span>Part</span><ol><li><a "
            "href=\"b.xhtml\">B</a></li></ol></li>"
            "</ol></li><li><span>Untitled top</span><ol><li><a href=\"c.xhtml\">C</a></li></ol></li>"));
    // B sits at the heading's depth under A; the unlinked top-level heading is dropped, its child stays.
    EXPECT_EQ(Entries(*package), (std::vector<std::string>{"1:B>b.xhtml<A", "0:A>a.xhtml<", "1:C>c.xhtml<"}));
}

TEST(EpubTocReader, ReadsLandmarksAndPageList) {
    const auto package =
        ParseNav(Nav("<li><a href=\"a.xhtml\">A</a></li>",
                     "<nav epub:type=\"landmarks\"><ol><li><a epub:type=\"bodymatter\" "
                     "href=\"a.xhtml\">Start</a></li><li>none</li></ol></nav>"
                     "<nav epub:type=\"page-list\"><ol><li id=\"p1\"><a href=\"a.xhtml#p1\">1</a>"
                     "</li></ol></nav>"));
    // The list item "none" has no link but still counts as a landmark, with an empty href, so
    // users of the list must expect that.
    ASSERT_EQ(package->GetLandmarks().size(), 2u);
    EXPECT_EQ(package->GetLandmarks()[0]->m_strType, u"bodymatter");
    EXPECT_EQ(package->GetLandmarks()[1]->m_strHref, u"");
    ASSERT_EQ(package->GetPageList().size(), 1u);
    // The value comes from the li element, not from the link inside it.
    EXPECT_EQ(package->GetPageList()[0]->m_strFirstAttribute, u"p1");
    EXPECT_EQ(package->GetPageList()[0]->m_strText, u"1");
}

// The NCX reader stores children before their parent just as the navigation reader does, so both
// sources can be used alike. The content element of the first child has an id before its src, so
// the target has to be looked up by attribute name.
TEST(EpubTocReader, NcxKeepsEntriesAfterTheirChildren) {
    auto package = std::make_unique<CEpubPackage>();
    CEpubPackageReader().ParseNcx(
        package.get(),
        u"<ncx xml:lang=\"en\"><navMap>"
        u"<navPoint id=\"n1\" playOrder=\"1\"><navLabel><text>First</text></navLabel><content "
        u"src=\"a.xhtml\"/>"
        u"<navPoint id=\"n2\"><navLabel><text>Child 1</text></navLabel><content id=\"k\" "
        u"src=\"b.xhtml\"/></navPoint>"
        u"<navPoint id=\"n3\"><navLabel><text>Child 2</text></navLabel><content src=\"c.xhtml\"/></navPoint>"
        u"</navPoint><navPoint id=\"n4\"><navLabel><text>Second</text></navLabel><content src=\"d.xhtml\"/>"
        u"</navPoint></navMap></ncx>");
    EXPECT_EQ(Entries(*package),
              (std::vector<std::string>{"1:Child 1>b.xhtml<First", "1:Child 2>c.xhtml<First",
                                        "0:First>a.xhtml<", "0:Second>d.xhtml<"}));
    // Index 2 is "First", stored behind its two children.
    EXPECT_EQ(package->GetTocItems()[2]->m_strPlayOrder, u"1");
    EXPECT_EQ(package->GetTocItems()[2]->m_nChildCount, 2);
}

TEST(EpubTocReader, LoadTocPrefersTheNavigationDocument) {
    const std::string ncx =
        "<ncx xml:lang=\"ko\"><navMap><navPoint id=\"n\"><navLabel><text>From NCX</text></navLabel>"
        "<content src=\"a.xhtml\"/></navPoint></navMap></ncx>";
    const std::string nav = Nav("<li><a href=\"a.xhtml\">From nav</a></li>");
    const auto opf = [](const std::string& navProperties) {
        // The spine says "NCX" while the item's id is "ncx", so the fallback works only if the two
        // are matched without regard to case.
        return "<package><manifest><item id=\"nav\" href=\"nav.xhtml\" properties=\"" + navProperties +
               "\"/><item id=\"ncx\" href=\"toc.ncx\"/></manifest><spine toc=\"NCX\"/></package>";
    };
    struct Case {
        const char* properties;
        const char* label;
        const char16_t* path;
    };
    // "scripted nav" requires the property list to be searched word by word. With no properties
    // the navigation file is still in the archive and the manifest, but nothing marks it, so the
    // NCX is read instead.
    const Case cases[] = {
        {"nav", "From nav", u"OEBPS/nav.xhtml"},
        {"scripted nav", "From nav", u"OEBPS/nav.xhtml"},
        {"", "From NCX", u"OEBPS/toc.ncx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.properties);
        const auto archive = OpenZipArchive(CString::FromUtf8(WriteZipFixture(EpubWithPackage(
            "OEBPS/content.opf", opf(c.properties), {{"OEBPS/nav.xhtml", nav}, {"OEBPS/toc.ncx", ncx}}))));
        ASSERT_TRUE(archive);
        const auto package = CEpubPackageReader().OpenPackage(*archive);
        ASSERT_TRUE(package);
        // One entry, not two: the sources are not merged.
        ASSERT_EQ(package->GetTocItems().size(), 1u);
        EXPECT_EQ(package->GetTocItems()[0]->m_strLabel.ToUtf8(), c.label);
        EXPECT_EQ(package->GetNavPath(), c.path);
    }
}

}  // namespace
