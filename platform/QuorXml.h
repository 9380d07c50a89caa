// QuorXML: the maker's XML DOM library as the shell calls it, over the XML layer. Document, node and node
// list are value objects holding one document, node or list, or none; copies of a document share it.
// Documents drop white space between elements and read any text as Unicode, whatever its declaration says.
// Errors are thrown as a pointer to a new CComException, which the catcher deletes with Delete().
#pragma once

#include <memory>
#include <optional>

#include "CString.h"
#include "XmlDom.h"

class CComException {
public:
    static constexpr long kNoObject = long(0x80004003);    // the call was made on an empty wrapper
    static constexpr long kParseError = long(0xC00CE500);  // the text is not well-formed XML

    explicit CComException(long errorCode) : m_errorCode(errorCode) {}
    virtual ~CComException() = default;
    long GetErrorCode() const { return m_errorCode; }
    void Delete() { delete this; }

private:
    long m_errorCode;
};

class CXMLDOMNodeList;

class CXMLDOMNode {
public:
    CXMLDOMNode() = default;
    explicit CXMLDOMNode(XmlNode node) : m_node(std::move(node)) {}

    bool IsNull() const { return m_node.IsNull(); }
    CXMLDOMNode GetFirstChild() const;
    CXMLDOMNode GetNextSibling() const;
    CXMLDOMNode GetParentNode() const;
    CString GetNodeName() const;
    CXMLDOMNodeList GetChildNodes() const;
    short HasChildNodes() const;  // the DOM's boolean: -1 true, 0 false
    int GetNodeType() const;
    std::optional<CString> GetNodeValue() const;  // none where the DOM value is null (elements, the document)

private:
    const XmlNode& Checked() const;

    XmlNode m_node;
};

class CXMLDOMNodeList {
public:
    CXMLDOMNodeList() = default;
    explicit CXMLDOMNodeList(XmlNodeList list) : m_list(std::move(list)) {}

    bool IsNull() const { return m_list.IsNull(); }
    long GetLength() const;
    CXMLDOMNode GetItem(long index) const;  // no node out of range

private:
    XmlNodeList m_list;
};

class CXMLDOMDocument2 {
public:
    CXMLDOMDocument2() = default;  // no document

    bool IsNull() const { return m_document == nullptr; }
    // Throws when the text is not well-formed; the document is then empty.
    void LoadXML(const CString& text);
    CXMLDOMNode GetFirstChild() const;

private:
    friend class CDOMDocumentGeneralClass;

    std::shared_ptr<XmlDocument> m_document;
};

class CDOMDocumentGeneralClass {
public:
    static CXMLDOMDocument2 CreateXMLDOMDocument2();  // a new, empty document
};
