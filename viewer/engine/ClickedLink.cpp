#include "ClickedLink.h"

namespace {

bool IsNamed(_DOMNODE_HANDLE* node, std::u16string_view name) {
    return lwfGetNodeName(node).CompareNoCase(name) == 0;
}

void ReadLink(_DOMNODE_HANDLE* link, structClickedLink& found) {
    found.m_bFound = true;
    found.m_strEpubType = lwfGetAttribute(link, u"epub:type");
    found.m_strHref = lwfGetAttribute(link, u"href");
}

// Looks at one node of the walk; true when the walk ends there.
bool Visit(_DOMNODE_HANDLE* node, _DOMNODE_HANDLE* clicked, structClickedLink& found) {
    if (lwfGetNodeType(node) != ELEMENT_NODE) return false;
    if (IsNamed(node, u"a")) {
        ReadLink(node, found);
        found.m_strText = lwfGetTextNodeValue(clicked);
        return true;
    }
    if (IsNamed(node, u"body") || IsNamed(node, u"html")) return true;
    const CString id = lwfGetAttribute(node, u"id");
    if (!id.IsEmpty()) found.m_arrPassedIds.push_back(id);
    return false;
}

}  // namespace

// The walk starts at the clicked node itself: a click on a link's own box, or on an image that a trigger
// observes, counts as much as a click on the text inside.
structClickedLink FindClickedLink(_DOMNODE_HANDLE* node) {
    structClickedLink found;
    if (!node) return found;
    if (IsNamed(node, u"area")) {
        ReadLink(node, found);
        return found;
    }
    if (Visit(node, node, found)) return found;
    for (_DOMNODE_HANDLE* current = lwfGetParentNode(node); current;) {
        const bool done = Visit(current, node, found);
        _DOMNODE_HANDLE* parent = done ? nullptr : lwfGetParentNode(current);
        lwfReleaseNode(current);
        current = parent;
    }
    return found;
}
