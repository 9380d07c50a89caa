#include "XmlWrappers.h"

#include <utility>

// ---- CXmlNodeWrapper

CXmlNodeWrapper::CXmlNodeWrapper() = default;
CXmlNodeWrapper::CXmlNodeWrapper(XmlNode node) : m_node(std::move(node)) {}
CXmlNodeWrapper::~CXmlNodeWrapper() = default;

// The previous node's share of its document is given up here.
void CXmlNodeWrapper::Attach(const CXmlNodeWrapper& node) {
    m_node = node.m_node;
}

bool CXmlNodeWrapper::HasNode() const {
    return !m_node.IsNull();
}

CXmlNodeWrapper CXmlNodeWrapper::SelectSingleNode(const CString& path) const {
    return CXmlNodeWrapper(m_node.SelectFirst(path));
}

CXmlNodeListWrapper CXmlNodeWrapper::SelectNodes(const CString& path) const {
    return CXmlNodeListWrapper(m_node.Select(path));
}

// Trimmed at both ends like the text the readers were written against; white space inside is kept.
CString CXmlNodeWrapper::GetText() const {
    return m_node.GetTextContent().Trim();
}

CString CXmlNodeWrapper::GetName() const {
    return m_node.GetName();
}

bool CXmlNodeWrapper::HasAttribute(const CString& name) const {
    for (const XmlAttribute& attribute : m_node.GetAttributes()) {
        if (attribute.name == name) return true;
    }
    return false;
}

CString CXmlNodeWrapper::GetAttribute(const CString& name) const {
    return m_node.GetAttribute(name);
}

int CXmlNodeWrapper::GetAttributeCount() const {
    return m_node.GetAttributeCount();
}

CString CXmlNodeWrapper::GetAttributeName(int index) const {
    return m_node.GetAttributeName(index);
}

CString CXmlNodeWrapper::GetAttributeValue(int index) const {
    return m_node.GetAttributeValue(index);
}

std::vector<XmlAttribute> CXmlNodeWrapper::GetAttributes() const {
    return m_node.GetAttributes();
}

// ---- CXmlNodeListWrapper

CXmlNodeListWrapper::CXmlNodeListWrapper() = default;
CXmlNodeListWrapper::CXmlNodeListWrapper(XmlNodeList list) : m_list(std::move(list)) {}
CXmlNodeListWrapper::~CXmlNodeListWrapper() = default;

bool CXmlNodeListWrapper::HasList() const {
    return !m_list.IsNull();
}

int CXmlNodeListWrapper::GetLength() const {
    return m_list.GetLength();
}

CXmlNodeWrapper CXmlNodeListWrapper::GetItem(int index) const {
    return CXmlNodeWrapper(m_list.GetItem(index));
}

// ---- CXmlDocumentWrapper

CXmlDocumentWrapper::CXmlDocumentWrapper() = default;
CXmlDocumentWrapper::~CXmlDocumentWrapper() = default;

// White space between elements is kept: labels such as "<span>A</span> <span>B</span>" need it.
bool CXmlDocumentWrapper::LoadXML(const CString& text) {
    m_document = XmlDocument::Parse(text, XmlDocument::WhiteSpace::kKeep);
    return !m_document.IsEmpty();
}

CXmlNodeWrapper CXmlDocumentWrapper::GetDocumentElement() const {
    return CXmlNodeWrapper(m_document.GetDocumentElement());
}

// The document always exists here (creating it cannot fail); a failed load only leaves it empty.
bool CXmlDocumentWrapper::IsValid() const {
    return true;
}
