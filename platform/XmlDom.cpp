/*
 * Turns XML text into a POCO document and lets callers walk, read and search it through small
 * handles. XmlDocument::Parse goes through ParseText to ParseXmlHardened, which puts the depth
 * guard, and on request the white-space filter, between the SAX parser and the DOM builder;
 * ParseText then adds the XML declaration. Handles pair the shared document pointer with plain
 * node pointers, which are valid only while that document lives. Searches and text collection walk
 * the tree with loops instead of recursion. Text is UTF-16 on the callers' side and UTF-8 inside
 * POCO, so names and values are converted on the way in and out.
 */
#include "XmlDom.h"

#include <Poco/DOM/AutoPtr.h>
#include <Poco/DOM/DOMBuilder.h>
#include <Poco/DOM/Document.h>
#include <Poco/DOM/Element.h>
#include <Poco/DOM/NamedNodeMap.h>
#include <Poco/DOM/ProcessingInstruction.h>
#include <Poco/SAX/SAXParser.h>
#include <Poco/SAX/WhitespaceFilter.h>

#include <string_view>

#include "Utf.h"
#include "XmlDepthGuard.h"

using Poco::XML::Document;
using Poco::XML::Node;

namespace {

// The four characters XML itself counts as white space; a no-break space, for one, is not among
// them.
bool IsXmlSpace(char16_t ch) {
    return ch == u' ' || ch == u'\t' || ch == u'\r' || ch == u'\n';
}

// Expat does not report the XML declaration, but callers walk the document from it: put it back as the
// first child, the way the DOM shows it.
void AddDeclaration(Document& doc, std::u16string_view text) {
    if (!text.empty() && text.front() == u'\uFEFF') text.remove_prefix(1);
    // The character after "<?xml" must be white space, or "<?xml-stylesheet ...?>" would pass for
    // a declaration.
    if (text.size() < 6 || text.substr(0, 5) != u"<?xml" || !IsXmlSpace(text[5])) return;
    const size_t end = text.find(u"?>");
    if (end == std::u16string_view::npos) return;
    // For <?xml version="1.0"?> end is 19, so the 14 characters from index 5 are taken and trimmed
    // to version="1.0".
    CString data(text.substr(5, end - 5));
    data.Trim();
    // The AutoPtr gives up the creator's reference on leaving the function; the tree keeps the
    // node by its own.
    Poco::AutoPtr<Poco::XML::ProcessingInstruction> declaration =
        doc.createProcessingInstruction("xml", data.ToUtf8());
    doc.insertBefore(declaration, doc.firstChild());
}

// Fails in two ways: a null result for nesting that is too deep, an exception for malformed text.
std::shared_ptr<Document> ParseText(const CString& text, XmlDocument::WhiteSpace whiteSpace) {
    const std::string utf8 = text.ToUtf8();
    // The text arrives as UTF-16, so the declared encoding no longer applies.
    Document* parsed = ParseXmlHardened(utf8, whiteSpace == XmlDocument::WhiteSpace::kDrop, "UTF-8");
    if (!parsed) return nullptr;
    // POCO nodes are reference counted, so the deleter calls release() instead of delete.
    // Ownership is taken before AddDeclaration, so that an exception there still frees the
    // document.
    std::shared_ptr<Document> doc(parsed, [](Document* d) { d->release(); });
    AddDeclaration(*doc, text.Str());
    return doc;
}

// The node after `node` in document order without leaving the subtree of `root`.
Node* NextInSubtree(Node* node, const Node* root) {
    // Going down first gives document order: for r holding a (with child b) and c, calls starting
    // at r yield a, b, c and then null. The root itself is not returned.
    if (Node* child = node->firstChild()) return child;
    // The root is tested before its siblings are looked at, which keeps the walk inside the
    // subtree. The node must lie in that subtree, since the climb ends only at a sibling or at the
    // root.
    while (node != root) {
        if (Node* sibling = node->nextSibling()) return sibling;
        node = node->parentNode();
    }
    return nullptr;
}

// Compares the full name in UTF-8, so "b" does not match an element written "x:b", and case
// counts.
bool IsElementNamed(const Node* node, const std::string& name) {
    return node->nodeType() == Node::ELEMENT_NODE && node->nodeName() == name;
}

void AddChildrenNamed(Node* parent, const std::string& name, std::vector<Node*>& out) {
    for (Node* child = parent->firstChild(); child; child = child->nextSibling())
        if (IsElementNamed(child, name)) out.push_back(child);
}

void AddDescendantsNamed(Node* root, const std::string& name, std::vector<Node*>& out) {
    for (Node* node = NextInSubtree(root, root); node; node = NextInSubtree(node, root))
        if (IsElementNamed(node, name)) out.push_back(node);
}

// Splits a path into its named steps; false for an empty step ("a//b", a trailing "/").
bool SplitSteps(std::u16string_view path, std::vector<std::string>& steps) {
    // "a/b" gives "a", then "b" with no slash left, and succeeds. "a/" leaves an empty rest after
    // the first step and fails, as an empty path does at once; steps may then hold a partial
    // result.
    while (true) {
        const size_t slash = path.find(u'/');
        const std::u16string_view step = path.substr(0, slash);
        if (step.empty()) return false;
        steps.push_back(utf::ToUtf8(step));
        if (slash == std::u16string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

}  // namespace

// ---- XmlNode

XmlNode::XmlNode(std::shared_ptr<Document> doc, Node* node)
    : m_doc(node ? std::move(doc) : nullptr), m_node(node) {}

// The constants of XmlNode equal POCO's node type numbers, so the value passes through unchanged.
// 0 is no DOM type, which lets HasValue, GetTextContent and GetAttribute reject a null handle by
// type alone.
int XmlNode::GetType() const {
    return m_node ? m_node->nodeType() : 0;
}

CString XmlNode::GetName() const {
    return m_node ? CString::FromUtf8(m_node->nodeName()) : CString();
}

CString XmlNode::GetValue() const {
    return HasValue() ? CString::FromUtf8(m_node->nodeValue()) : CString();
}

bool XmlNode::HasValue() const {
    switch (GetType()) {
        case kAttribute:
        case kText:
        case kCData:
        case kProcessingInstruction:
        case kComment:
            return true;
        default:
            return false;
    }
}

// Elements and the document give the text and CDATA content of their whole subtree; other nodes their value.
CString XmlNode::GetTextContent() const {
    const int type = GetType();
    if (type != kElement && type != kDocument && type != kEntityReference) return GetValue();
    std::string text;
    // For <p>a<b>c</b><!--x-->d</p> this collects "acd": the comment is passed over, and the
    // element b only leads to its text.
    for (Node* node = NextInSubtree(m_node, m_node); node; node = NextInSubtree(node, m_node)) {
        const unsigned short nodeType = node->nodeType();
        if (nodeType == Node::TEXT_NODE || nodeType == Node::CDATA_SECTION_NODE) text += node->nodeValue();
    }
    return CString::FromUtf8(text);
}

XmlNode XmlNode::GetFirstChild() const {
    return m_node ? XmlNode(m_doc, m_node->firstChild()) : XmlNode();
}

XmlNode XmlNode::GetNextSibling() const {
    return m_node ? XmlNode(m_doc, m_node->nextSibling()) : XmlNode();
}

XmlNode XmlNode::GetParent() const {
    return m_node ? XmlNode(m_doc, m_node->parentNode()) : XmlNode();
}

bool XmlNode::HasChildren() const {
    return m_node && m_node->firstChild();
}

XmlNodeList XmlNode::GetChildren() const {
    if (!m_node) return {};
    std::vector<Node*> children;
    for (Node* child = m_node->firstChild(); child; child = child->nextSibling()) children.push_back(child);
    return XmlNodeList(m_doc, std::move(children));
}

int XmlNode::GetAttributeCount() const {
    if (!m_node) return 0;
    // POCO creates the map for the call and the caller has to release it, which the AutoPtr does.
    // Nodes other than elements have no map and count 0 attributes.
    Poco::AutoPtr<Poco::XML::NamedNodeMap> attributes(m_node->attributes());
    return attributes ? int(attributes->length()) : 0;
}

CString XmlNode::GetAttributeName(int index) const {
    if (!m_node || index < 0) return {};
    Poco::AutoPtr<Poco::XML::NamedNodeMap> attributes(m_node->attributes());
    // item() returns null past the end, so an index that is too large gives an empty string like a
    // negative one.
    Node* attribute = attributes ? attributes->item(static_cast<unsigned long>(index)) : nullptr;
    return attribute ? CString::FromUtf8(attribute->nodeName()) : CString();
}

CString XmlNode::GetAttributeValue(int index) const {
    if (!m_node || index < 0) return {};
    Poco::AutoPtr<Poco::XML::NamedNodeMap> attributes(m_node->attributes());
    Node* attribute = attributes ? attributes->item(static_cast<unsigned long>(index)) : nullptr;
    return attribute ? CString::FromUtf8(attribute->nodeValue()) : CString();
}

std::vector<XmlAttribute> XmlNode::GetAttributes() const {
    std::vector<XmlAttribute> result;
    if (!m_node) return result;
    Poco::AutoPtr<Poco::XML::NamedNodeMap> attributes(m_node->attributes());
    if (!attributes) return result;
    result.reserve(attributes->length());
    // Relies on POCO chaining an element's attributes as siblings; item(0) is null when there are
    // none, and the loop does not run.
    for (Node* attribute = attributes->item(0); attribute; attribute = attribute->nextSibling())
        result.push_back(
            {CString::FromUtf8(attribute->nodeName()), CString::FromUtf8(attribute->nodeValue())});
    return result;
}

CString XmlNode::GetAttribute(const CString& name) const {
    // The type test is what makes the cast below valid. A missing attribute and an empty one both
    // read as "".
    if (GetType() != kElement) return {};
    return CString::FromUtf8(static_cast<Poco::XML::Element*>(m_node)->getAttribute(name.ToUtf8()));
}

// Paths: "/a" starts at the document, "//a" takes every element named a in the document, "a" the node's
// child elements named a; further "/b" steps take child elements. Names match as written. Any other form
// selects no list.
XmlNodeList XmlNode::Select(const CString& path) const {
    if (!m_node) return {};
    std::u16string_view rest = path;
    const bool fromDocument = rest.starts_with(u'/');
    const bool descendants = rest.starts_with(u"//");
    // "//" is tested before "/" because it begins with "/" too. "///a" keeps one slash here, and
    // SplitSteps then refuses its empty first step.
    rest.remove_prefix(descendants ? 2 : fromDocument ? 1 : 0);
    std::vector<std::string> steps;
    // A path of an unsupported form gives a null list, whereas a valid path without matches gives
    // a list of length 0.
    if (!SplitSteps(rest, steps)) return {};

    std::vector<Node*> current{fromDocument ? m_doc.get() : m_node};
    // Each step replaces the current set with its matches. For <r><b/><b/></r>, "/r/b" goes from
    // the document to r and then to both b elements. Only the first step can search descendants.
    // Later matches come grouped by parent, and none repeats, since a node has one parent.
    for (size_t i = 0; i < steps.size(); ++i) {
        std::vector<Node*> next;
        for (Node* node : current) {
            if (i == 0 && descendants)
                AddDescendantsNamed(node, steps[i], next);
            else
                AddChildrenNamed(node, steps[i], next);
        }
        current = std::move(next);
    }
    return XmlNodeList(m_doc, std::move(current));
}

XmlNode XmlNode::SelectFirst(const CString& path) const {
    // GetItem finds length 0 for a null list as well as an empty one, so a refused path and a
    // missing match both give a null node.
    return Select(path).GetItem(0);
}

// ---- XmlNodeList

XmlNodeList::XmlNodeList(std::shared_ptr<Document> doc, std::vector<Node*> nodes)
    : m_doc(std::move(doc)), m_nodes(std::make_shared<const std::vector<Node*>>(std::move(nodes))) {}

int XmlNodeList::GetLength() const {
    return m_nodes ? int(m_nodes->size()) : 0;
}

XmlNode XmlNodeList::GetItem(int index) const {
    if (index < 0 || index >= GetLength()) return {};
    return XmlNode(m_doc, (*m_nodes)[size_t(index)]);
}

// ---- XmlDocument

XmlDocument XmlDocument::Parse(const CString& text, WhiteSpace whiteSpace) {
    XmlDocument result;
    try {
        // A null result and an exception both end as an empty document, so callers have one
        // failure to test and no exception to catch.
        result.m_doc = ParseText(text, whiteSpace);
    } catch (...) {
        // Not well-formed (or out of memory): the document stays empty.
        result.m_doc = nullptr;
    }
    return result;
}

XmlNode XmlDocument::GetNode() const {
    // With no document both arguments are null, and the constructor makes a null handle.
    return XmlNode(m_doc, m_doc.get());
}

XmlNode XmlDocument::GetDocumentElement() const {
    return m_doc ? XmlNode(m_doc, m_doc->documentElement()) : XmlNode();
}

Document* ParseXmlHardened(std::string_view bytes, bool dropWhiteSpace, const char* encoding) {
    Poco::XML::SAXParser parser;
    if (encoding) parser.setEncoding(encoding);
    parser.setFeature(Poco::XML::XMLReader::FEATURE_NAMESPACES, false);
    parser.setFeature(Poco::XML::XMLReader::FEATURE_NAMESPACE_PREFIXES, false);
    parser.setFeature(Poco::XML::XMLReader::FEATURE_EXTERNAL_GENERAL_ENTITIES, false);
    parser.setFeature(Poco::XML::XMLReader::FEATURE_EXTERNAL_PARAMETER_ENTITIES, false);
    // Each stage keeps a pointer to the one before it, so the declaration order matters: parser,
    // guard, filter and builder are destroyed in reverse.
    XmlDepthGuard guard(&parser);
    Poco::XML::WhitespaceFilter filter(&guard);
    // The casts give both branches one type. Without dropWhiteSpace the filter exists but the
    // builder reads straight from the guard.
    Poco::XML::XMLReader& reader = dropWhiteSpace ? static_cast<Poco::XML::XMLReader&>(filter)
                                                  : static_cast<Poco::XML::XMLReader&>(guard);
    Poco::XML::DOMBuilder builder(reader);
    Document* doc = builder.parseMemoryNP(bytes.data(), bytes.size());
    // The guard does not stop the parse, so a tree cut off at the limit can still come back. It is
    // released here, so callers do not take it for the whole document.
    if (!guard.Exceeded()) return doc;
    if (doc) doc->release();
    return nullptr;
}
