// XmlDom: the program's read-only XML DOM, over POCO XML.
//
// Names are kept exactly as written (prefix included, namespaces not resolved). No DTD or external entity is
// ever fetched. Handles are small values that share ownership of their document, so a node or list stays
// usable after the document handle is gone. A document is used by one thread at a time.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "CString.h"

namespace Poco::XML {
class Document;
class Node;
}  // namespace Poco::XML

class XmlNodeList;

struct XmlAttribute {
    CString name;
    CString value;
};

class XmlNode {
public:
    // DOM node types.
    static constexpr int kElement = 1;
    static constexpr int kAttribute = 2;
    static constexpr int kText = 3;
    static constexpr int kCData = 4;
    static constexpr int kEntityReference = 5;
    static constexpr int kProcessingInstruction = 7;
    static constexpr int kComment = 8;
    static constexpr int kDocument = 9;

    XmlNode() = default;  // no node

    bool IsNull() const { return m_node == nullptr; }
    int GetType() const;  // 0 for no node
    CString GetName() const;
    CString GetValue() const;  // "" for elements and the document
    bool HasValue() const;     // false where the DOM value is null (elements, the document)
    CString GetTextContent() const;

    XmlNode GetFirstChild() const;
    XmlNode GetNextSibling() const;
    XmlNode GetParent() const;
    bool HasChildren() const;
    XmlNodeList GetChildren() const;

    int GetAttributeCount() const;
    CString GetAttributeName(int index) const;
    CString GetAttributeValue(int index) const;
    CString GetAttribute(const CString& name) const;
    // Every attribute in document order, in one walk: reading them by index costs a walk each.
    std::vector<XmlAttribute> GetAttributes() const;

    XmlNodeList Select(const CString& path) const;
    XmlNode SelectFirst(const CString& path) const;

    friend bool operator==(const XmlNode& a, const XmlNode& b) { return a.m_node == b.m_node; }

private:
    friend class XmlDocument;
    friend class XmlNodeList;
    XmlNode(std::shared_ptr<Poco::XML::Document> doc, Poco::XML::Node* node);

    std::shared_ptr<Poco::XML::Document> m_doc;
    Poco::XML::Node* m_node = nullptr;
};

// A fixed list of nodes of one document; copies share the list.
class XmlNodeList {
public:
    XmlNodeList() = default;  // no list

    bool IsNull() const { return m_nodes == nullptr; }
    int GetLength() const;
    XmlNode GetItem(int index) const;  // no node out of range

private:
    friend class XmlNode;
    XmlNodeList(std::shared_ptr<Poco::XML::Document> doc, std::vector<Poco::XML::Node*> nodes);

    std::shared_ptr<Poco::XML::Document> m_doc;
    std::shared_ptr<const std::vector<Poco::XML::Node*>> m_nodes;
};

class XmlDocument {
public:
    enum class WhiteSpace { kKeep, kDrop };

    XmlDocument() = default;  // empty

    // Parses the text as UTF-8 whatever encoding its declaration names. An XML declaration becomes the
    // document's first child (a processing instruction named "xml"). With kDrop, text nodes of white space
    // only are left out. Returns an empty document when the text is not well-formed.
    static XmlDocument Parse(const CString& text, WhiteSpace whiteSpace);

    bool IsEmpty() const { return m_doc == nullptr; }
    XmlNode GetNode() const;  // the document node itself; no node when empty
    XmlNode GetDocumentElement() const;

private:
    std::shared_ptr<Poco::XML::Document> m_doc;
};

// The one set-up of every XML parse of the program: names kept as written, no DTD or external entity
// fetched, nesting bounded. The bytes are read in the encoding they declare unless encoding is given;
// dropWhiteSpace drops text nodes of white space only. Null when the nesting is too deep; malformed XML
// throws a Poco exception. The caller owns the document (release it, or hand it to a Poco AutoPtr).
Poco::XML::Document* ParseXmlHardened(std::string_view bytes, bool dropWhiteSpace,
                                      const char* encoding = nullptr);
