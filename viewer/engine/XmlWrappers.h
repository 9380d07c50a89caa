// The engine's three DOM wrappers, used by the package and table-of-contents readers. Every operation on an
// empty wrapper gives an empty result; nothing here fails loudly. Names match as written in the document
// (prefix included), without namespace resolution.
#pragma once

#include "CString.h"
#include "XmlDom.h"

class CXmlNodeListWrapper;

class CXmlNodeWrapper {
public:
    CXmlNodeWrapper();
    virtual ~CXmlNodeWrapper();

    void Attach(const CXmlNodeWrapper& node);
    bool HasNode() const;

    // Paths: "/name" (the document's root element when named so), "name" (child elements), "//name"
    // (every element of that name in the document, in document order).
    CXmlNodeWrapper SelectSingleNode(const CString& path) const;
    CXmlNodeListWrapper SelectNodes(const CString& path) const;

    CString GetText() const;
    CString GetName() const;  // as written, prefix included
    bool HasAttribute(const CString& name) const;
    CString GetAttribute(const CString& name) const;
    int GetAttributeCount() const;
    CString GetAttributeName(int index) const;
    CString GetAttributeValue(int index) const;
    // All attributes at once; walking them by index costs a walk per index.
    std::vector<XmlAttribute> GetAttributes() const;

private:
    friend class CXmlNodeListWrapper;
    friend class CXmlDocumentWrapper;
    explicit CXmlNodeWrapper(XmlNode node);

    XmlNode m_node;
};

// Copies share the same list.
class CXmlNodeListWrapper {
public:
    CXmlNodeListWrapper();
    virtual ~CXmlNodeListWrapper();

    bool HasList() const;
    int GetLength() const;
    CXmlNodeWrapper GetItem(int index) const;

private:
    friend class CXmlNodeWrapper;
    explicit CXmlNodeListWrapper(XmlNodeList list);

    XmlNodeList m_list;
};

class CXmlDocumentWrapper {
public:
    CXmlDocumentWrapper();
    virtual ~CXmlDocumentWrapper();

    bool LoadXML(const CString& text);
    CXmlNodeWrapper GetDocumentElement() const;
    bool IsValid() const;

private:
    XmlDocument m_document;
};
