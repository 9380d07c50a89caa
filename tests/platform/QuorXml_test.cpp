/*
 * Checks the XML wrapper's error reporting and its sharing of documents. ErrorOf turns a thrown
 * exception into its code, so failures can be compared as plain numbers.
 */
#include "QuorXml.h"

#include <gtest/gtest.h>

namespace {

// The error code a call reports through the library's thrown exception; 0 when it returns.
template <class Call>
long ErrorOf(Call call) {
    try {
        call();
        return 0;
    } catch (CComException* error) {
        // The exception is thrown by pointer and the catcher disposes of it, so the code is read
        // before Delete.
        const long code = error->GetErrorCode();
        error->Delete();
        return code;
    }
}

}  // namespace

TEST(QuorXml, ReportsErrorsByThrowingItsException) {
    const CXMLDOMNode none;
    const CXMLDOMNodeList noList;
    CXMLDOMDocument2 noDocument;
    EXPECT_EQ(ErrorOf([&] { none.GetNodeType(); }), CComException::kNoObject);
    EXPECT_EQ(ErrorOf([&] { none.GetFirstChild(); }), CComException::kNoObject);
    EXPECT_EQ(ErrorOf([&] { noList.GetLength(); }), CComException::kNoObject);
    EXPECT_EQ(ErrorOf([&] { noDocument.LoadXML(u"<a/>"); }), CComException::kNoObject);

    CXMLDOMDocument2 document = CDOMDocumentGeneralClass::CreateXMLDOMDocument2();
    EXPECT_EQ(ErrorOf([&] { document.LoadXML(u"<a/>"); }), 0);
    EXPECT_EQ(ErrorOf([&] { document.LoadXML(u"<a>"); }), CComException::kParseError);
    // The failed load also discards the <a/> loaded before it.
    EXPECT_TRUE(document.GetFirstChild().IsNull());
}

TEST(QuorXml, CopiesOfADocumentShareIt) {
    const CXMLDOMDocument2 document = CDOMDocumentGeneralClass::CreateXMLDOMDocument2();
    CXMLDOMDocument2 copy = document;
    copy.LoadXML(u"<a>\n\t<b/>\n</a>");
    const CXMLDOMNode a = document.GetFirstChild();
    EXPECT_EQ(a.GetNodeName(), u"a");
    // The whitespace around <b/> makes no text nodes; with them the count would be 3.
    EXPECT_EQ(a.GetChildNodes().GetLength(), 1);
    // True is -1 here, so a comparison with 1 would fail.
    EXPECT_EQ(a.HasChildNodes(), -1);
    EXPECT_EQ(a.GetFirstChild().HasChildNodes(), 0);
    EXPECT_FALSE(a.GetNodeValue().has_value());
    // An index past the end gives a null node and does not throw.
    EXPECT_TRUE(a.GetChildNodes().GetItem(1).IsNull());
}
