/*
 * Puts a COM-like face on the XML layer: each wrapper forwards to the object it holds and wraps
 * the result again. Calls that need an object throw kNoObject when the wrapper is empty, so a
 * caller walking a tree tests IsNull before going on from a result. Work starts with
 * CreateXMLDOMDocument2, then LoadXML, then GetFirstChild.
 */
#include "QuorXml.h"

// ---- CXMLDOMNode

const XmlNode& CXMLDOMNode::Checked() const {
    // The exception is thrown as a pointer, so a handler must catch CComException* and not a
    // reference.
    if (m_node.IsNull()) throw new CComException(CComException::kNoObject);
    return m_node;
}

CXMLDOMNode CXMLDOMNode::GetFirstChild() const {
    return CXMLDOMNode(Checked().GetFirstChild());
}

CXMLDOMNode CXMLDOMNode::GetNextSibling() const {
    return CXMLDOMNode(Checked().GetNextSibling());
}

CXMLDOMNode CXMLDOMNode::GetParentNode() const {
    return CXMLDOMNode(Checked().GetParent());
}

CString CXMLDOMNode::GetNodeName() const {
    return Checked().GetName();
}

CXMLDOMNodeList CXMLDOMNode::GetChildNodes() const {
    return CXMLDOMNodeList(Checked().GetChildren());
}

short CXMLDOMNode::HasChildNodes() const {
    return Checked().HasChildren() ? -1 : 0;
}

int CXMLDOMNode::GetNodeType() const {
    return Checked().GetType();
}

std::optional<CString> CXMLDOMNode::GetNodeValue() const {
    const XmlNode& node = Checked();
    // No value and an empty value stay distinct: the first gives nullopt, the second an empty
    // string.
    if (!node.HasValue()) return std::nullopt;
    return node.GetValue();
}

// ---- CXMLDOMNodeList

long CXMLDOMNodeList::GetLength() const {
    if (m_list.IsNull()) throw new CComException(CComException::kNoObject);
    return m_list.GetLength();
}

CXMLDOMNode CXMLDOMNodeList::GetItem(long index) const {
    if (m_list.IsNull()) throw new CComException(CComException::kNoObject);
    // In a list of three, 0 to 2 give nodes, while -1 and 3 give an empty wrapper instead of an
    // exception.
    if (index < 0 || index >= long(m_list.GetLength())) return {};
    return CXMLDOMNode(m_list.GetItem(int(index)));
}

// ---- CXMLDOMDocument2

void CXMLDOMDocument2::LoadXML(const CString& text) {
    if (!m_document) throw new CComException(CComException::kNoObject);
    *m_document = XmlDocument::Parse(text, XmlDocument::WhiteSpace::kDrop);
    // The parser reports failure as an empty document. The assignment above went into the shared
    // object, so by now each copy of this wrapper has lost its former content too.
    if (m_document->IsEmpty()) throw new CComException(CComException::kParseError);
}

CXMLDOMNode CXMLDOMDocument2::GetFirstChild() const {
    if (!m_document) throw new CComException(CComException::kNoObject);
    return CXMLDOMNode(m_document->GetNode().GetFirstChild());
}

CXMLDOMDocument2 CDOMDocumentGeneralClass::CreateXMLDOMDocument2() {
    CXMLDOMDocument2 document;
    // A default-constructed wrapper has no document and LoadXML would throw on it; this gives it
    // one to fill.
    document.m_document = std::make_shared<XmlDocument>();
    return document;
}
