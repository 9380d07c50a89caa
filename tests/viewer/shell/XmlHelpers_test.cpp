/*
 * Checks the XML helper functions in both directions: loading text and walking the resulting
 * nodes, and building declarations and tags as text. The reading tests load a literal through
 * Load, then reach nodes from GetRootNode by GetNextNode, directly or through FindElement. A null
 * node ends every such walk, so the failure test also pins what each helper returns for null
 * handles. The building tests start from text already present, which shows that the builders
 * append.
 */
#include "XmlHelpers.h"

#include <gtest/gtest.h>

namespace {

// An Option.xml as the writer lays it out: CR LF, TAB indentation, every value in one CDATA section.
const char16_t kOption[] =
    u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    u"<Option>\r\n"
    u"\t<auth_key><![CDATA[]]>\t</auth_key>\r\n"
    u"\t<mybooks>\r\n"
    u"\t\t<folderitem>\r\n"
    u"\t\t</folderitem>\r\n"
    u"\t\t<bookitem>\r\n"
    u"\t\t\t<book>\r\n"
    u"\t\t\t\t<title><![CDATA[\uBD04 a]]]]><![CDATA[>b]]></title>\r\n"
    u"\t\t\t</book>\r\n"
    u"\t\t</bookitem>\r\n"
    u"\t</mybooks>\r\n"
    u"</Option>\r\n";

// A failed load is recorded with EXPECT_TRUE because the ASSERT macros return without a value and
// cannot be used in a function that returns one. The document is handed back either way.
CXMLDOMDocument2 Load(const char16_t* text) {
    CXMLDOMDocument2 document = CreateXmlDocument();
    EXPECT_TRUE(LoadXmlText(document, text));
    return document;
}

// Gives the first match in document order, or a null node when there is none. Node type 1 is an
// element, so a declaration, text or CDATA node with the same name is passed over.
CXMLDOMNode FindElement(const CXMLDOMDocument2& document, const CString& name) {
    for (CXMLDOMNode node = GetRootNode(document); !node.IsNull(); node = GetNextNode(node))
        if (GetNodeType(node) == 1 && GetNodeName(node) == name) return node;
    return {};
}

}  // namespace

TEST(XmlHelpers, WalksTheDocumentInOrderFromTheDeclaration) {
    const CXMLDOMDocument2 document = Load(kOption);
    const CXMLDOMNode declaration = GetRootNode(document);
    EXPECT_EQ(GetNodeType(declaration), 7);
    EXPECT_EQ(GetNodeName(declaration), u"xml");
    EXPECT_EQ(GetNodeName(GetNextNode(declaration)), u"Option");

    // Each node adds its name once, on entry, so the string shows the order of the walk: children
    // before siblings, then back up to the next sibling of a parent. The line breaks and tabs of
    // the source add nothing, nor does the empty CDATA section in auth_key.
    CString walk;
    CXMLDOMNode last;
    for (CXMLDOMNode node = declaration; !node.IsNull(); node = GetNextNode(node)) {
        walk += GetNodeName(node) + u" ";
        last = node;
    }
    EXPECT_EQ(walk, u"xml Option auth_key mybooks folderitem bookitem book title #cdata-section ");
    EXPECT_TRUE(GetNextNode(last).IsNull());
    // The last node is the CDATA section, so its parent is title and its grandparent is book.
    EXPECT_EQ(GetNodeName(GetParentNode(GetParentNode(last))), u"book");
}

TEST(XmlHelpers, WhiteSpaceIsNoChildAndCDataIsTheFirstChild) {
    const CXMLDOMDocument2 document = Load(kOption);
    const CXMLDOMNode folderItem = FindElement(document, u"folderitem");
    ASSERT_FALSE(folderItem.IsNull());
    // This element holds only a line break and tabs, which do not count as children. The list of
    // children is then an empty one of length 0, unlike the -1 that a null node gives.
    EXPECT_FALSE(NodeHasChildren(folderItem));
    EXPECT_EQ(GetNodeListLength(GetChildNodes(folderItem)), 0);
    EXPECT_EQ(GetNodeListLength(GetChildNodes(FindElement(document, u"mybooks"))), 2);
    EXPECT_FALSE(NodeHasChildren(FindElement(document, u"auth_key")));

    const CXMLDOMNode title = FindElement(document, u"title");
    EXPECT_TRUE(NodeHasChildren(title));
    // An element has no value of its own; its text has to be read from the child node.
    EXPECT_EQ(GetNodeValue(title), u"");
    const CXMLDOMNode first = GetFirstChildNode(title);
    // Type 4 is a CDATA section. Its text contains the end mark "]]>", so the source splits it:
    // the first section ends after "a]]" and the second begins with ">b".
    EXPECT_EQ(GetNodeType(first), 4);
    // Adjacent sections of a split value arrive as one.
    EXPECT_EQ(GetNodeValue(first), u"\uBD04 a]]>b");
    EXPECT_TRUE(GetNextSiblingNode(first).IsNull());
    // The value of a declaration is the text of its attributes, quotes included.
    EXPECT_EQ(GetNodeValue(GetRootNode(document)), u"version=\"1.0\" encoding=\"utf-8\"");
}

TEST(XmlHelpers, ReadsUtf16TextWhateverItsDeclarationNames) {
    const CXMLDOMDocument2 document =
        Load(u"<?xml version=\"1.0\" encoding=\"euc-kr\"?><products><ver>\uD55C \U0001F600</ver></products>");
    // The text is already UTF-16, so the encoding it names must not lead to a conversion. The
    // second character lies beyond the 16-bit range and must survive as a surrogate pair.
    EXPECT_EQ(GetNodeValue(GetFirstChildNode(FindElement(document, u"ver"))), u"\uD55C \U0001F600");
    const CXMLDOMDocument2 bare = Load(u"<products/>");
    // Without a declaration the first node is the element itself, so code that walks from the root
    // must not assume a type 7 node comes first.
    EXPECT_EQ(GetNodeName(GetRootNode(bare)), u"products");
}

TEST(XmlHelpers, FailuresGiveTheEmptyValues) {
    CXMLDOMDocument2 document = CreateXmlDocument();
    ASSERT_FALSE(document.IsNull());
    EXPECT_FALSE(LoadXmlText(document, nullptr));
    EXPECT_FALSE(LoadXmlText(document, u"<Option><screen></Option>"));
    // A failed parse leaves no partial tree behind: the opening Option element was well formed,
    // yet there is no root.
    EXPECT_TRUE(GetRootNode(document).IsNull());
    EXPECT_FALSE(LoadXmlText(CXMLDOMDocument2(), u"<Option/>"));
    EXPECT_TRUE(GetRootNode(CXMLDOMDocument2()).IsNull());

    const CXMLDOMNode none;
    // A null list has length -1, which sets it apart from a real list without entries.
    EXPECT_EQ(GetNodeListLength(CXMLDOMNodeList()), -1);
    EXPECT_EQ(GetNodeListLength(GetChildNodes(none)), -1);
    EXPECT_FALSE(NodeHasChildren(none));
    EXPECT_EQ(GetNodeType(none), 0);
    EXPECT_EQ(GetNodeName(none), u"");
    EXPECT_EQ(GetNodeValue(none), u"");
    // A null node steps to a null node in every direction, so calls can be chained without a check
    // between them.
    for (CXMLDOMNode (*step)(CXMLDOMNode) :
         {GetFirstChildNode, GetNextSiblingNode, GetParentNode, GetNextNode})
        EXPECT_TRUE(step(none).IsNull());
}

TEST(XmlHelpers, BuildsTheDeclaration) {
    const struct {
        const char16_t* version;
        const char16_t* encoding;
        const char16_t* expected;
    } cases[] = {
        {u"1.0", u"utf-8", u"<?xml version=\"1.0\" encoding=\"utf-8\"?>"},
        {u"", u"utf-8", u"<?xml encoding=\"utf-8\"?>"},
        {u"1.0", u"", u"<?xml version=\"1.0\"?>"},
        {u"", u"", u"<?xml?>"},
    };
    for (const auto& c : cases) {
        // The x already in the text must stay in front. An empty version or encoding drops that
        // whole attribute, not just its value.
        CString text(u"x");
        BuildXmlDeclaration(text, c.version, c.encoding);
        EXPECT_EQ(text, CString(u"x") + c.expected) << CString(c.expected).ToUtf8();
    }
}

TEST(XmlHelpers, BuildsElementTags) {
    const struct {
        bool start;
        bool empty;
        std::vector<CString> names;
        std::vector<CString> values;
        const char16_t* expected;
    } cases[] = {
        {true, false, {}, {}, u"<screen>"},
        {false, false, {u"id"}, {u"1"}, u"</screen>"},
        {false, true, {}, {}, u"<screen/>"},
        {true, false, {u"id", u"n", u"", u""}, {u"1", u"", u"v", u""}, u"<screen id=\"1\" n= \"v\">"},
        {false, true, {u"a"}, {u"x<&\"y", u"extra"}, u"<screen a=\"x<&\"y\"/>"},
    };
    for (const auto& c : cases) {
        CXmlTextBuilder builder;
        // The tab must stay in front of the tag. Names and values are written independently: n
        // with an empty value gives n= alone, an empty name with v gives the quoted v alone, and
        // an empty pair adds nothing. End tags take no attributes, and a value beyond the last
        // name is ignored.
        builder.m_strText = u"\t";
        builder.m_arrAttrNames = c.names;
        builder.m_arrAttrValues = c.values;
        EXPECT_TRUE(builder.BuildElementTag(c.start, u"screen", c.empty)) << CString(c.expected).ToUtf8();
        EXPECT_EQ(builder.m_strText, CString(u"\t") + c.expected);
    }

    CXmlTextBuilder mismatched;
    mismatched.m_arrAttrNames = {u"a", u"b"};
    mismatched.m_arrAttrValues = {u"1"};
    // Two names with one value are refused before anything is written. The end tag then succeeds
    // on the same builder, since it does not use the arrays.
    EXPECT_FALSE(mismatched.BuildElementTag(true, u"screen", false));
    EXPECT_EQ(mismatched.m_strText, u"");
    EXPECT_TRUE(mismatched.BuildElementTag(false, u"screen", false));
    EXPECT_EQ(mismatched.m_strText, u"</screen>");
}
