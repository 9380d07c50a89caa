// The shell's XML helpers: reading through QuorXML (Option.xml and the update list), and a small text
// builder for writing. These are the only callers of QuorXML; its errors never leave them.
#pragma once

#include <vector>

#include "CString.h"
#include "QuorXml.h"

// Reading. A wrapper that holds nothing stands for no document, node or list.
CXMLDOMDocument2 CreateXmlDocument();
bool LoadXmlText(CXMLDOMDocument2 document, const char16_t* text);
CXMLDOMNode GetRootNode(CXMLDOMDocument2 document);  // the first child: the declaration when there is one
CXMLDOMNode GetFirstChildNode(CXMLDOMNode node);
CXMLDOMNode GetNextSiblingNode(CXMLDOMNode node);
CXMLDOMNode GetParentNode(CXMLDOMNode node);
CXMLDOMNode GetNextNode(CXMLDOMNode node);
CString GetNodeName(CXMLDOMNode node);
CXMLDOMNodeList GetChildNodes(CXMLDOMNode node);
int GetNodeListLength(CXMLDOMNodeList list);  // -1 for no list
bool NodeHasChildren(CXMLDOMNode node);
int GetNodeType(CXMLDOMNode node);  // 0 for no node
CString GetNodeValue(CXMLDOMNode node);

// Writing. Appends <?xml version="..." encoding="..."?>, leaving out an empty version or encoding.
void BuildXmlDeclaration(CString& text, const CString& version, const CString& encoding);

// Builds XML text tag by tag. Names and values are written unchanged; callers empty both arrays after
// each tag.
class CXmlTextBuilder {
public:
    bool BuildElementTag(bool start, const CString& name, bool empty);

    CString m_strText;
    std::vector<CString> m_arrAttrNames;
    std::vector<CString> m_arrAttrValues;  // matched to the names by position
};
