// The engine's DOM wrappers over any text: load, then walk every element with each kind of path.
#include <string>

#include "XmlWrappers.h"

namespace {

// Reads everything a node offers before going down to its child elements, so a failing read shows
// up at the node that causes it.
void Walk(const CXmlNodeWrapper& node, int depth) {
    node.GetName();
    node.GetText();
    for (int i = 0; i < node.GetAttributeCount(); ++i) {
        node.GetAttribute(node.GetAttributeName(i));
        node.GetAttributeValue(i);
    }
    node.SelectSingleNode(u"a");
    // Nodes at depth 65 are still read, but their children are not; the limit keeps deeply nested
    // input from using up the stack.
    if (depth > 64) return;
    const CXmlNodeListWrapper children = node.SelectNodes(u"*");
    for (int i = 0; i < children.GetLength(); ++i) Walk(children.GetItem(i), depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CXmlDocumentWrapper document;
    if (!document.LoadXML(CString::FromUtf8(std::string(reinterpret_cast<const char*>(data), size))))
        return 0;
    const CXmlNodeWrapper root = document.GetDocumentElement();
    Walk(root, 0);
    root.SelectNodes(u"//nav").GetLength();
    root.SelectSingleNode(u"/package");
    return 0;
}
