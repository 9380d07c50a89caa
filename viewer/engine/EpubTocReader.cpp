// The table of contents of a package: the EPUB 3 navigation document, else the NCX.
#include "EpubArchive.h"
#include "EpubPackageReader.h"
#include "XmlWrappers.h"

namespace {

// Whether a white-space separated property list holds the token.
bool HasToken(const CString& properties, std::u16string_view token) {
    // Compares whole tokens, so "scripted nav" holds "nav" but "navigation" doesn't. The view
    // borrows the characters of properties, which outlives the loop.
    std::u16string_view rest = properties;
    while (!rest.empty()) {
        const size_t start = rest.find_first_not_of(u" \t\r\n");
        if (start == std::u16string_view::npos) break;
        rest.remove_prefix(start);
        // The last token has no white space after it, so find_first_of gives npos and min turns
        // that into the remaining length.
        const size_t end = std::min(rest.find_first_of(u" \t\r\n"), rest.size());
        if (CString(rest.substr(0, end)).CompareNoCase(token) == 0) return true;
        rest.remove_prefix(end);
    }
    return false;
}

CString NavDocumentHref(const CEpubPackage& package) {
    for (const auto& item : package.GetManifestItems()) {
        // The first item marked as nav decides. If it has no href, the empty result sends LoadToc
        // on to the NCX.
        if (HasToken(item->GetItemAttribute(u"properties"), u"nav")) return item->GetItemAttribute(u"href");
    }
    return {};
}

// The spine's toc attribute names the NCX by its manifest id, so ReadSpine must have run before
// this lookup.
const CEpubItem* NcxItem(const CEpubPackage& package) {
    const CString tocId = package.GetTocId();
    for (const auto& item : package.GetManifestItems()) {
        if (item->GetItemAttribute(u"id").CompareNoCase(tocId) == 0) return item.get();
    }
    return nullptr;
}

// The li children of a node's "ol" child; an empty list when it has none.
CXmlNodeListWrapper ListItemsOf(const CXmlNodeWrapper& node) {
    return node.SelectSingleNode(u"ol").SelectNodes(u"li");
}

// Entries form a flat list. The tree survives only in depth, child count and parent label, where
// the count covers the direct child elements in the source.
void AppendEntry(CEpubPackage* package, CString id, CString playOrder, CString label, CString target,
                 int depth, int childCount, const CString& parentLabel) {
    auto entry = std::make_unique<CTocNavItem>();
    entry->m_strId = std::move(id);
    entry->m_strPlayOrder = std::move(playOrder);
    entry->m_strLabel = std::move(label);
    entry->m_strTarget = std::move(target);
    entry->m_nDepth = depth;
    entry->m_nChildCount = childCount;
    entry->m_strParentLabel = parentLabel;
    package->GetTocItems().push_back(std::move(entry));
}

}  // namespace

// Returns false only when ReadDocument refuses the chosen document. No table of contents, or one
// that doesn't parse, leaves the entries empty and still gives true.
bool CEpubPackageReader::LoadToc(CEpubPackage* package, const CEpubArchive& archive,
                                 const CString& baseFolder, CString* reason) const {
    if (!package) return true;
    CString text;
    const CString navHref = NavDocumentHref(*package);
    if (!navHref.IsEmpty()) {
        package->SetNavPath(baseFolder + navHref);
        if (!ReadDocument(archive, baseFolder + navHref, u"the navigation document", text, reason))
            return false;
        // Drops only this exact spelling of the doctype, after the limits were checked on the full
        // text; other doctypes reach the parser as they are.
        text.Replace(u"<!DOCTYPE html>", u"");
        ParseNavDocument(package, text);
        // Once a navigation document is named, the NCX is not consulted, even if no entries were
        // found.
        return true;
    }
    const CEpubItem* ncx = NcxItem(*package);
    if (!ncx) return true;
    const CString path = baseFolder + ncx->GetItemAttribute(u"href");
    package->SetNavPath(path);
    if (!ReadDocument(archive, path, u"the NCX", text, reason)) return false;
    // Nothing that ParseNcx reads depends on this attribute. Other languages and spellings stay in
    // the text.
    text.Replace(u"xml:lang=\"ko\"", u"");
    ParseNcx(package, text);
    return true;
}

void CEpubPackageReader::ParseNavDocument(CEpubPackage* package, const CString& text) const {
    CXmlDocumentWrapper document;
    if (!document.LoadXML(text)) return;
    const CXmlNodeWrapper body =
        document.GetDocumentElement().SelectSingleNode(u"/html").SelectSingleNode(u"body");
    if (!body.HasNode()) return;
    // In XPath a leading "//" searches from the document root at any depth, so a nav nested in a
    // section is found too.
    const CXmlNodeListWrapper navs = body.SelectNodes(u"//nav");
    for (int i = 0; i < navs.GetLength(); ++i) {
        const CXmlNodeWrapper nav = navs.GetItem(i);
        const CString type = nav.GetAttribute(u"epub:type");
        // The whole attribute value is compared, ignoring case. Several navs of one type add to
        // the same list in document order.
        if (type.CompareNoCase(u"toc") == 0) ParseTocNav(package, nav);
        if (type.CompareNoCase(u"landmarks") == 0) ParseLandmarks(package, nav);
        if (type.CompareNoCase(u"page-list") == 0) ParsePageList(package, nav);
    }
}

void CEpubPackageReader::ParseTocNav(CEpubPackage* package, const CXmlNodeWrapper& nav) const {
    const CXmlNodeListWrapper items = ListItemsOf(nav);
    for (int i = 0; i < items.GetLength(); ++i) ParseTopLevelNavItem(package, items.GetItem(i));
}

// A top-level entry takes its label from the link's span when it has one; without a label it is dropped,
// while its children stay.
void CEpubPackageReader::ParseTopLevelNavItem(CEpubPackage* package, const CXmlNodeWrapper& li) const {
    // Only a direct child link counts. Without a link that has an href, the label stays empty and
    // the children get an empty parent label.
    const CXmlNodeWrapper link = li.SelectSingleNode(u"a");
    CString href, label;
    if (link.HasNode() && link.HasAttribute(u"href")) {
        href = link.GetAttribute(u"href");
        const CXmlNodeWrapper span = link.SelectSingleNode(u"span");
        label = span.HasNode() ? span.GetText() : link.GetText();
    }
    const CXmlNodeListWrapper children = ListItemsOf(li);
    // Children are appended before their parent: a chapter with sections A and B yields A, B,
    // chapter. Code that walks the list must expect a parent after its descendants.
    for (int i = 0; i < children.GetLength(); ++i) ParseNavListItem(package, 1, label, children, i);
    // Navigation entries have no play order, and the href serves as both id and target.
    if (!label.IsEmpty())
        AppendEntry(package, href, CString(), label, href, 0, children.GetLength(), CString());
}

// A nested entry is always kept; a heading item without a link lifts its children to its own level.
void CEpubPackageReader::ParseNavListItem(CEpubPackage* package, int depth, const CString& parentLabel,
                                          const CXmlNodeListWrapper& items, int index) const {
    const CXmlNodeWrapper li = items.GetItem(index);
    const CXmlNodeWrapper link = li.SelectSingleNode(u"a");
    const CXmlNodeListWrapper children = ListItemsOf(li);
    if (!link.HasNode()) {
        // Depth and parent label are passed on unchanged: a heading at depth 1 with two linked
        // items yields two entries at depth 1 and none for itself.
        for (int i = 0; i < children.GetLength(); ++i)
            ParseNavListItem(package, depth, parentLabel, children, i);
        return;
    }
    CString href, label;
    // A link without an href still yields an entry, with empty id, label and target. Unlike at the
    // top level, the label is the link's whole text, and a span gets no preference.
    if (link.HasAttribute(u"href")) {
        href = link.GetAttribute(u"href");
        label = link.GetText();
    }
    for (int i = 0; i < children.GetLength(); ++i) ParseNavListItem(package, depth + 1, label, children, i);
    AppendEntry(package, href, CString(), label, href, depth, children.GetLength(), parentLabel);
}

void CEpubPackageReader::ParseLandmarks(CEpubPackage* package, const CXmlNodeWrapper& nav) const {
    const CXmlNodeListWrapper items = ListItemsOf(nav);
    for (int i = 0; i < items.GetLength(); ++i) {
        auto landmark = std::make_unique<CTocLandmarkItem>();
        const CXmlNodeWrapper link = items.GetItem(i).SelectSingleNode(u"a");
        // An item without a link still adds an empty landmark, so the list has as many entries as
        // the nav has items.
        if (link.HasNode()) {
            landmark->m_strType = link.GetAttribute(u"epub:type");
            landmark->m_strHref = link.GetAttribute(u"href");
            landmark->m_strText = link.GetText();
        }
        package->GetLandmarks().push_back(std::move(landmark));
    }
}

void CEpubPackageReader::ParsePageList(CEpubPackage* package, const CXmlNodeWrapper& nav) const {
    const CXmlNodeListWrapper items = ListItemsOf(nav);
    for (int i = 0; i < items.GetLength(); ++i) {
        const CXmlNodeWrapper li = items.GetItem(i);
        auto page = std::make_unique<CTocPageListItem>();
        // Takes the first attribute by position, whatever its name, so the order in which the
        // item's attributes are written matters.
        page->m_strFirstAttribute = li.GetAttributeValue(0);
        const CXmlNodeWrapper link = li.SelectSingleNode(u"a");
        if (link.HasNode()) {
            page->m_strHref = link.GetAttribute(u"href");
            page->m_strText = link.GetText();
        }
        package->GetPageList().push_back(std::move(page));
    }
}

// Expects navPoint elements directly below navMap, and starts them at depth 0 with no parent
// label.
void CEpubPackageReader::ParseNcx(CEpubPackage* package, const CString& text) const {
    CXmlDocumentWrapper document;
    if (!document.LoadXML(text)) return;
    const CXmlNodeListWrapper navPoints =
        document.GetDocumentElement().SelectSingleNode(u"/ncx").SelectSingleNode(u"navMap").SelectNodes(
            u"navPoint");
    for (int i = 0; i < navPoints.GetLength(); ++i) ParseNcxNavPoint(package, 0, CString(), navPoints, i);
}

void CEpubPackageReader::ParseNcxNavPoint(CEpubPackage* package, int depth, const CString& parentLabel,
                                          const CXmlNodeListWrapper& navPoints, int index) const {
    const CXmlNodeWrapper navPoint = navPoints.GetItem(index);
    CString id, playOrder;
    // Attribute names are matched ignoring case, so "playorder" is read as well.
    for (const XmlAttribute& attribute : navPoint.GetAttributes()) {
        if (attribute.name.CompareNoCase(u"id") == 0) id = attribute.value;
        if (attribute.name.CompareNoCase(u"playOrder") == 0) playOrder = attribute.value;
    }
    const CString label = navPoint.SelectSingleNode(u"navLabel").SelectSingleNode(u"text").GetText();
    const CString target = navPoint.SelectSingleNode(u"content").GetAttribute(u"src");
    const CXmlNodeListWrapper children = navPoint.SelectNodes(u"navPoint");
    // The same order as for the navigation document: descendants come first, then the navPoint
    // itself. Here entries without a label are kept at each level.
    for (int i = 0; i < children.GetLength(); ++i) ParseNcxNavPoint(package, depth + 1, label, children, i);
    AppendEntry(package, id, playOrder, label, target, depth, children.GetLength(), parentLabel);
}
