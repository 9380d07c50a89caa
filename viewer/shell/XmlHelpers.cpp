#include "XmlHelpers.h"

namespace {

// Runs one library call; the library's exception becomes the failure value.
template <class Result, class Call>
Result Guarded(Result failure, Call call) {
    try {
        return call();
    } catch (CComException* error) {
        error->Delete();
        return failure;
    }
}

// Calls one node method unless there is no node.
template <class Result>
Result CallOn(const CXMLDOMNode& node, Result failure, Result (CXMLDOMNode::*method)() const) {
    if (node.IsNull()) return failure;
    return Guarded(failure, [&] { return (node.*method)(); });
}

}  // namespace

CXMLDOMDocument2 CreateXmlDocument() {
    return Guarded(CXMLDOMDocument2(), [] { return CDOMDocumentGeneralClass::CreateXMLDOMDocument2(); });
}

bool LoadXmlText(CXMLDOMDocument2 document, const char16_t* text) {
    if (document.IsNull() || !text) return false;
    return Guarded(false, [&] {
        document.LoadXML(CString(text));
        return true;
    });
}

CXMLDOMNode GetRootNode(CXMLDOMDocument2 document) {
    if (document.IsNull()) return {};
    return Guarded(CXMLDOMNode(), [&] { return document.GetFirstChild(); });
}

CXMLDOMNode GetFirstChildNode(CXMLDOMNode node) {
    return CallOn(node, CXMLDOMNode(), &CXMLDOMNode::GetFirstChild);
}

CXMLDOMNode GetNextSiblingNode(CXMLDOMNode node) {
    return CallOn(node, CXMLDOMNode(), &CXMLDOMNode::GetNextSibling);
}

CXMLDOMNode GetParentNode(CXMLDOMNode node) {
    return CallOn(node, CXMLDOMNode(), &CXMLDOMNode::GetParentNode);
}

// The next node in document order: the first child, else the next sibling, else the next sibling of the
// nearest ancestor that has one.
CXMLDOMNode GetNextNode(CXMLDOMNode node) {
    if (node.IsNull()) return {};
    if (NodeHasChildren(node)) return GetFirstChildNode(node);
    CXMLDOMNode sibling = GetNextSiblingNode(node);
    if (!sibling.IsNull()) return sibling;
    for (CXMLDOMNode parent = GetParentNode(node); !parent.IsNull(); parent = GetParentNode(parent)) {
        sibling = GetNextSiblingNode(parent);
        if (!sibling.IsNull()) return sibling;
    }
    return {};
}

CString GetNodeName(CXMLDOMNode node) {
    return CallOn(node, CString(), &CXMLDOMNode::GetNodeName);
}

CXMLDOMNodeList GetChildNodes(CXMLDOMNode node) {
    return CallOn(node, CXMLDOMNodeList(), &CXMLDOMNode::GetChildNodes);
}

int GetNodeListLength(CXMLDOMNodeList list) {
    if (list.IsNull()) return -1;
    return Guarded(-1, [&] { return int(list.GetLength()); });
}

// Only the DOM's true value (-1) counts as true.
bool NodeHasChildren(CXMLDOMNode node) {
    return CallOn(node, short(0), &CXMLDOMNode::HasChildNodes) == -1;
}

int GetNodeType(CXMLDOMNode node) {
    return CallOn(node, 0, &CXMLDOMNode::GetNodeType);
}

// Only a string value counts; the DOM's null value of elements reads as the empty text.
CString GetNodeValue(CXMLDOMNode node) {
    return CallOn(node, std::optional<CString>(), &CXMLDOMNode::GetNodeValue).value_or(CString());
}

void BuildXmlDeclaration(CString& text, const CString& version, const CString& encoding) {
    text += u"<?xml";
    if (!version.IsEmpty()) text += u" version=\"" + version + u"\"";
    if (!encoding.IsEmpty()) text += u" encoding=\"" + encoding + u"\"";
    text += u"?>";
}

// Appends one tag: a start tag (start), an empty-element tag (empty) or else an end tag, which takes no
// attributes. Returns false, appending nothing, when a start or empty tag has fewer values than names.
bool CXmlTextBuilder::BuildElementTag(bool start, const CString& name, bool empty) {
    const bool endTag = !start && !empty;
    if (!endTag && m_arrAttrValues.size() < m_arrAttrNames.size()) return false;
    CString tag(endTag ? u"</" : u"<");
    tag += name;
    for (size_t i = 0; !endTag && i < m_arrAttrNames.size(); ++i) {
        const CString& attrName = m_arrAttrNames[i];
        const CString& attrValue = m_arrAttrValues[i];
        if (!attrName.IsEmpty() || !attrValue.IsEmpty()) tag += u' ';
        if (!attrName.IsEmpty()) tag += attrName + u"=";
        if (!attrValue.IsEmpty()) tag += u"\"" + attrValue + u"\"";
    }
    if (empty) tag += u'/';
    tag += u'>';
    m_strText += tag;
    return true;
}
