/*
 * Parses small XML texts and reads the resulting trees back through node and list handles. A
 * refused text is reported by the result itself, an empty document whose handles are null. The
 * first tests settle what is accepted and how the text is decoded; the later ones cover white
 * space, names, values, path selection and the lifetime of handles. The builders at the top make
 * the inputs that are too deep or too large to write out.
 */
#include "XmlDom.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// White space is kept unless a test asks otherwise, so child counts include the line breaks and
// indents of the input.
XmlDocument Parse(const CString& text, XmlDocument::WhiteSpace ws = XmlDocument::WhiteSpace::kKeep) {
    return XmlDocument::Parse(text, ws);
}

// Wraps one x in the given number of elements: Nested(2) is <a><a>x</a></a>. Used on both sides of
// the depth limit.
CString Nested(int depth) {
    CString text;
    for (int i = 0; i < depth; ++i) text += u"<a>";
    text += u"x";
    for (int i = 0; i < depth; ++i) text += u"</a>";
    return text;
}

// Each entity from e1 to e9 refers 16 times to the one before it, and e0 holds 16 letters. Fully
// expanded, e9 would be 16 to the power of 10 characters, over a million million, from a text of
// under 1000.
CString EntityBomb() {
    std::u16string text = u"<!DOCTYPE l [<!ENTITY e0 \"aaaaaaaaaaaaaaaa\">";
    for (int i = 1; i < 10; ++i) {
        // The entity number is made as a single character, so this holds for numbers up to 9.
        text += u"<!ENTITY e" + std::u16string(1, char16_t(u'0' + i)) + u" \"";
        for (int k = 0; k < 16; ++k) text += u"&e" + std::u16string(1, char16_t(u'0' + i - 1)) + u";";
        text += u"\">";
    }
    return CString(text + u"]><l>&e9;</l>");
}

}  // namespace

TEST(XmlDom, RefusesWhatIsNotWellFormedOrUnsafe) {
    const struct {
        const char* what;
        CString text;
    } cases[] = {
        {"empty text", u""},
        {"unclosed element", u"<a><b></b>"},
        {"mismatched tags", u"<a></b>"},
        {"undefined entity without a DTD", u"<a>&nbsp;</a>"},
        {"external general entity", u"<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><a>&e;</a>"},
        {"entity expansion bomb", EntityBomb()},
        {"nesting deeper than the limit", Nested(1025)},
    };
    for (const auto& c : cases) {
        const XmlDocument doc = Parse(c.text);
        EXPECT_TRUE(doc.IsEmpty()) << c.what;
        EXPECT_TRUE(doc.GetDocumentElement().IsNull()) << c.what;
        EXPECT_TRUE(doc.GetNode().IsNull()) << c.what;
    }
    // The deepest nesting still accepted; together with the 1025 case above it pins the limit from
    // both sides.
    EXPECT_FALSE(Parse(Nested(1024)).IsEmpty());
}

TEST(XmlDom, ReadsTheTextAsUnicodeWhateverTheDeclaredEncoding) {
    // Hangul, an accented Latin letter and two characters that need surrogate pairs. Neither
    // euc-kr nor ISO-8859-1 can hold them all, so obeying the declared encoding would damage the
    // content.
    const CString content(u"\uD55C\uAE00 caf\u00E9 \U0001F4D6 \U00020000");
    for (const char16_t* encoding : {u"utf-8", u"UTF-16", u"euc-kr", u"ISO-8859-1"}) {
        const CString text =
            CString(u"<?xml version=\"1.0\" encoding=\"") + encoding + u"\"?><t>" + content + u"</t>";
        const XmlDocument doc = Parse(text);
        ASSERT_FALSE(doc.IsEmpty()) << CString(encoding).ToUtf8();
        EXPECT_EQ(doc.GetDocumentElement().GetTextContent(), content) << CString(encoding).ToUtf8();
    }
}

TEST(XmlDom, XhtmlDoctypeParsesWithoutFetchingItsDtd) {
    const XmlDocument doc = Parse(
        u"<?xml version=\"1.0\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" "
        u"\"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">\n"
        u"<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>a&nbsp;b &amp; c</p></body></html>");
    // The same reference without a doctype is refused in the first test. Here the doctype names an
    // external DTD that could define it, so an unknown entity is no longer an error of form.
    ASSERT_FALSE(doc.IsEmpty());
    const XmlNode p = doc.GetNode().SelectFirst(u"//p");
    EXPECT_EQ(p.GetTextContent(), u"ab & c");  // the entity the DTD would define is skipped
}

TEST(XmlDom, DeclarationIsTheFirstChild) {
    // Neither the byte order mark before the declaration nor the line break after it becomes a
    // node, so the root element directly follows the declaration.
    const XmlDocument doc = Parse(u"\uFEFF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Option/>");
    const XmlNode first = doc.GetNode().GetFirstChild();
    EXPECT_EQ(first.GetType(), XmlNode::kProcessingInstruction);
    EXPECT_EQ(first.GetName(), u"xml");
    EXPECT_EQ(first.GetValue(), u"version=\"1.0\" encoding=\"utf-8\"");
    EXPECT_EQ(first.GetParent(), doc.GetNode());
    EXPECT_EQ(first.GetNextSibling(), doc.GetDocumentElement());

    // Without a declaration the element comes first; a processing instruction is not a declaration.
    const XmlDocument plain = Parse(u"<?xml-stylesheet href=\"a.css\"?><Option/>");
    const XmlNode pi = plain.GetNode().GetFirstChild();
    EXPECT_EQ(pi.GetName(), u"xml-stylesheet");
    EXPECT_EQ(pi.GetNextSibling(), plain.GetDocumentElement());
    const XmlDocument bare = Parse(u"<Option/>");
    EXPECT_EQ(bare.GetNode().GetFirstChild(), bare.GetDocumentElement());
}

TEST(XmlDom, WhiteSpaceOnlyTextIsKeptOrDroppedAsAsked) {
    const CString text(u"<r>\r\n\t<a>\r\n\t</a>\r\n\t<b><![CDATA[ ]]></b><c>p <i>q</i> r</c>\n</r>");
    const XmlDocument kept = Parse(text, XmlDocument::WhiteSpace::kKeep);
    const XmlDocument dropped = Parse(text, XmlDocument::WhiteSpace::kDrop);
    // Three white space texts, before a, before b and after c, stand beside the three elements: 6
    // children kept, 3 when dropped.
    EXPECT_EQ(kept.GetDocumentElement().GetChildren().GetLength(), 6);
    EXPECT_EQ(dropped.GetDocumentElement().GetChildren().GetLength(), 3);
    EXPECT_FALSE(dropped.GetDocumentElement().SelectFirst(u"a").HasChildren());

    // Dropping spares white space written as CDATA, and the spaces next to letters in c, because
    // those texts are not white space throughout.
    const XmlNode cdata = dropped.GetDocumentElement().SelectFirst(u"b").GetFirstChild();
    EXPECT_EQ(cdata.GetType(), XmlNode::kCData);
    EXPECT_EQ(cdata.GetValue(), u" ");
    EXPECT_EQ(dropped.GetDocumentElement().SelectFirst(u"c").GetTextContent(), u"p q r");
}

TEST(XmlDom, NamesValuesAndAttributesAsWritten) {
    const XmlDocument doc = Parse(
        u"<opf:package xmlns:opf=\"http://www.idpf.org/2007/opf\" version=\"3.0\" Unique=\"u\">"
        u"<!--note--><opf:item id=\"x\" href=\"a&amp;b.xhtml\"/>t<![CDATA[<c>]]></opf:package>");
    const XmlNode root = doc.GetDocumentElement();
    EXPECT_EQ(root.GetName(), u"opf:package");
    // An element has no value of its own; HasValue tells that apart from a value that is merely
    // empty.
    EXPECT_FALSE(root.HasValue());
    EXPECT_EQ(root.GetValue(), u"");
    // The namespace declaration counts as an attribute and keeps its written place, here index 0.
    ASSERT_EQ(root.GetAttributeCount(), 3);
    const char16_t* names[] = {u"xmlns:opf", u"version", u"Unique"};
    const char16_t* values[] = {u"http://www.idpf.org/2007/opf", u"3.0", u"u"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(root.GetAttributeName(i), names[i]);
        EXPECT_EQ(root.GetAttributeValue(i), values[i]);
    }
    // An index outside 0 to 2, on either side, gives an empty string.
    EXPECT_EQ(root.GetAttributeName(3), u"");
    EXPECT_EQ(root.GetAttributeValue(-1), u"");
    // Attribute names are matched by case, and a missing one reads as empty.
    EXPECT_EQ(root.GetAttribute(u"Unique"), u"u");
    EXPECT_EQ(root.GetAttribute(u"unique"), u"");
    EXPECT_EQ(root.SelectFirst(u"opf:item").GetAttribute(u"href"), u"a&b.xhtml");

    const XmlNodeList children = root.GetChildren();
    const int types[] = {XmlNode::kComment, XmlNode::kElement, XmlNode::kText, XmlNode::kCData};
    ASSERT_EQ(children.GetLength(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(children.GetItem(i).GetType(), types[i]) << i;
    EXPECT_TRUE(children.GetItem(4).IsNull());
    EXPECT_EQ(children.GetItem(0).GetValue(), u"note");
    EXPECT_EQ(root.GetTextContent(), u"t<c>");  // comments are not text
    EXPECT_EQ(doc.GetNode().GetType(), XmlNode::kDocument);
    EXPECT_EQ(XmlNode().GetType(), 0);
}

TEST(XmlDom, SelectsByPath) {
    const XmlDocument doc = Parse(
        u"<container><rootfiles><opf:rootfile n=\"1\"/><rootfile n=\"2\"/>"
        u"<rootfile n=\"3\"><nav n=\"5\"/></rootfile></rootfiles><nav n=\"6\"><nav "
        u"n=\"7\"/></nav></container>");
    const XmlNode root = doc.GetDocumentElement();
    const XmlNode rootfiles = root.SelectFirst(u"rootfiles");
    const XmlNode deep = rootfiles.SelectFirst(u"//nav");
    // A plain path starts at the children of the given node, so rootfile is not found from the
    // root, which has it one level further down. A leading slash starts at the document whatever
    // the node, so /rootfiles finds nothing: the document's child is container. With // the whole
    // document is searched, in document order. A prefix is part of the name, so rootfile passes
    // over opf:rootfile.
    const struct {
        XmlNode from;
        const char16_t* path;
        const char16_t* expected;  // the "n" attributes, or the node names for elements without one
    } cases[] = {
        {root, u"/container", u"container"},
        {deep, u"/container", u"container"},
        {root, u"/rootfiles", u""},
        {rootfiles, u"rootfile", u"2 3"},
        {rootfiles, u"opf:rootfile", u"1"},
        {rootfiles, u"Rootfile", u""},
        {root, u"rootfile", u""},
        {deep, u"//nav", u"5 6 7"},
        {root, u"rootfiles/rootfile/nav", u"5"},
        {deep, u"/container/nav", u"6"},
    };
    for (const auto& c : cases) {
        const XmlNodeList list = c.from.Select(c.path);
        // No match is an empty list, not a null one; a null list means the path is unsupported or
        // the starting node is null.
        EXPECT_FALSE(list.IsNull()) << CString(c.path).ToUtf8();
        CString got;
        for (int i = 0; i < list.GetLength(); ++i) {
            const XmlNode node = list.GetItem(i);
            const CString n = node.GetAttribute(u"n");
            got += (i ? CString(u" ") : CString()) + (n.IsEmpty() ? node.GetName() : n);
        }
        EXPECT_EQ(got, c.expected) << CString(c.path).ToUtf8();
    }
    for (const char16_t* unsupported : {u"", u"/", u"a//b", u"rootfiles/"})
        EXPECT_TRUE(root.Select(unsupported).IsNull()) << CString(unsupported).ToUtf8();
    EXPECT_TRUE(XmlNode().Select(u"//nav").IsNull());
}

TEST(XmlDom, HandlesKeepTheirDocumentAlive) {
    // Declared outside the block so that they outlive the document object they come from.
    XmlNode item;
    XmlNodeList list;
    {
        const XmlDocument doc = Parse(u"<a><b>one</b><b>two</b></a>");
        list = doc.GetNode().Select(u"//b");
        item = list.GetItem(0);
    }
    EXPECT_EQ(item.GetTextContent(), u"one");
    EXPECT_EQ(item.GetNextSibling().GetTextContent(), u"two");
    EXPECT_EQ(item.GetParent().GetName(), u"a");
    // With the list gone too, the single node handle has to keep the tree, up to the document
    // node, alive.
    list = XmlNodeList();
    EXPECT_EQ(item.GetParent().GetParent().GetType(), XmlNode::kDocument);
}
