/*
 * Loads short XML texts into the document wrapper and reads them back through node and list
 * wrappers. The tests pin down how names are matched, how text and attributes are returned, and
 * how long nodes stay usable. Failed lookups give empty wrappers rather than errors, so calls can
 * be chained and only the end result checked.
 */
#include "XmlWrappers.h"

#include <gtest/gtest.h>

namespace {

// The default namespace and the undeclared opf prefix are both part of the test: the text must
// load all the same, and neither is resolved when nodes are selected.
const char16_t kContainer[] =
    u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    u"<container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">\n"
    u"  <rootfiles>\n"
    u"    <opf:rootfile full-path=\"OEBPS/content.opf\" media-type=\"application/oebps-package+xml\"/>\n"
    u"  </rootfiles>\n"
    u"</container>";

}  // namespace

TEST(XmlWrappers, NotWellFormedTextLeavesTheDocumentEmpty) {
    CXmlDocumentWrapper doc;
    // True before anything is loaded, so it tells nothing about content; HasNode on the document
    // element does.
    EXPECT_TRUE(doc.IsValid());
    ASSERT_TRUE(doc.LoadXML(kContainer));
    EXPECT_TRUE(doc.GetDocumentElement().HasNode());

    // The rootfiles element is never closed, which makes the text not well-formed.
    EXPECT_FALSE(doc.LoadXML(u"<container><rootfiles></container>"));
    EXPECT_FALSE(doc.GetDocumentElement().HasNode());  // the earlier document is gone too
    EXPECT_FALSE(doc.GetDocumentElement().SelectSingleNode(u"/container").HasNode());
}

TEST(XmlWrappers, SelectsByNamesAsWritten) {
    CXmlDocumentWrapper doc;
    ASSERT_TRUE(doc.LoadXML(kContainer));
    const CXmlNodeWrapper container = doc.GetDocumentElement().SelectSingleNode(u"/container");
    ASSERT_TRUE(container.HasNode());
    const CXmlNodeWrapper rootfiles = container.SelectSingleNode(u"rootfiles");
    ASSERT_TRUE(rootfiles.HasNode());
    // The prefix belongs to the name: "rootfile" finds nothing, "opf:rootfile" does. The plain
    // name container matches in spite of its default namespace.
    EXPECT_FALSE(rootfiles.SelectSingleNode(u"rootfile").HasNode());
    EXPECT_EQ(rootfiles.SelectNodes(u"rootfile").GetLength(), 0);
    EXPECT_EQ(rootfiles.SelectSingleNode(u"opf:rootfile").GetAttribute(u"full-path"), u"OEBPS/content.opf");
    EXPECT_FALSE(doc.GetDocumentElement().SelectSingleNode(u"/package").HasNode());
}

TEST(XmlWrappers, ReadsAttributesInDocumentOrder) {
    CXmlDocumentWrapper doc;
    ASSERT_TRUE(doc.LoadXML(u"<a class=\"toc\" href=\"ch1.xhtml#s\" epub:type=\"toc\"/>"));
    const CXmlNodeWrapper a = doc.GetDocumentElement();
    ASSERT_EQ(a.GetAttributeCount(), 3);
    EXPECT_EQ(a.GetAttributeName(0), u"class");
    EXPECT_EQ(a.GetAttributeName(2), u"epub:type");
    EXPECT_EQ(a.GetAttributeValue(1), u"ch1.xhtml#s");
    // The valid indexes are 0 to 2; the first one past them gives empty strings.
    EXPECT_EQ(a.GetAttributeName(3), u"");
    EXPECT_EQ(a.GetAttributeValue(3), u"");
    EXPECT_EQ(a.GetAttribute(u"type"), u"");

    const std::vector<XmlAttribute> all = a.GetAttributes();
    ASSERT_EQ(all.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(all[size_t(i)].name, a.GetAttributeName(i));
        EXPECT_EQ(all[size_t(i)].value, a.GetAttributeValue(i));
    }
    EXPECT_TRUE(a.HasAttribute(u"epub:type"));
    EXPECT_FALSE(a.HasAttribute(u"type"));
    EXPECT_TRUE(CXmlNodeWrapper().GetAttributes().empty());
}

TEST(XmlWrappers, TextIsTrimmedWithInnerWhiteSpaceKept) {
    CXmlDocumentWrapper doc;
    ASSERT_TRUE(
        doc.LoadXML(u"<nav><ol><li><a>\n   <span>Part</span> <span>One</span>\n </a></li>"
                    u"<li><a>Two<![CDATA[ & ]]>Three</a></li><li><a/></li></ol></nav>"));
    // The leading slashes search the whole document, so all three links are found although they
    // lie in different list items.
    const CXmlNodeListWrapper links = doc.GetDocumentElement().SelectNodes(u"//a");
    ASSERT_EQ(links.GetLength(), 3);
    EXPECT_EQ(links.GetItem(0).GetText(), u"Part One");
    EXPECT_EQ(links.GetItem(1).GetText(), u"Two & Three");
    EXPECT_EQ(links.GetItem(2).GetText(), u"");
    // The line break and space that end the first link are trimmed when that link is read alone,
    // but lie inside the text of the whole list and are kept there.
    EXPECT_EQ(doc.GetDocumentElement().SelectSingleNode(u"ol").GetText(), u"Part One\n Two & Three");
}

TEST(XmlWrappers, EmptyWrappersGiveEmptyResults) {
    const CXmlNodeWrapper node;
    EXPECT_FALSE(node.HasNode());
    EXPECT_FALSE(node.SelectSingleNode(u"/container").HasNode());
    EXPECT_FALSE(node.SelectNodes(u"//nav").HasList());
    EXPECT_EQ(node.GetText(), u"");
    EXPECT_EQ(node.GetAttribute(u"id"), u"");
    EXPECT_EQ(node.GetAttributeCount(), 0);
    EXPECT_EQ(node.GetAttributeName(0), u"");

    const CXmlNodeListWrapper list;
    EXPECT_FALSE(list.HasList());
    EXPECT_EQ(list.GetLength(), 0);
    EXPECT_FALSE(list.GetItem(0).HasNode());

    CXmlDocumentWrapper doc;
    EXPECT_FALSE(doc.GetDocumentElement().HasNode());
    // An empty text has no root element and counts as a failed load.
    EXPECT_FALSE(doc.LoadXML(u""));
}

TEST(XmlWrappers, AttachKeepsOnlyTheLastNodeAndItsDocument) {
    CXmlNodeWrapper held;
    CXmlNodeListWrapper copy;
    {
        CXmlDocumentWrapper first;
        CXmlDocumentWrapper second;
        ASSERT_TRUE(first.LoadXML(u"<ncx><navMap/></ncx>"));
        ASSERT_TRUE(second.LoadXML(u"<html><body><nav id=\"n1\"/><nav id=\"n2\"/></body></html>"));
        // The second Attach replaces the first node. If the first were kept, the navMap lookup
        // below would succeed.
        held.Attach(first.GetDocumentElement());
        held.Attach(second.GetDocumentElement());
        const CXmlNodeListWrapper navs = held.SelectNodes(u"//nav");
        // The copy outlives both the list it was taken from and the document wrappers, so the
        // nodes it holds must keep their document alive by themselves.
        copy = navs;
    }
    EXPECT_TRUE(held.HasNode());
    EXPECT_FALSE(held.SelectSingleNode(u"navMap").HasNode());
    EXPECT_TRUE(held.SelectSingleNode(u"body").HasNode());
    ASSERT_EQ(copy.GetLength(), 2);
    EXPECT_EQ(copy.GetItem(1).GetAttribute(u"id"), u"n2");
    EXPECT_FALSE(copy.GetItem(2).HasNode());
    // An index below zero is answered like one past the end, with an empty node.
    EXPECT_FALSE(copy.GetItem(-1).HasNode());
}
