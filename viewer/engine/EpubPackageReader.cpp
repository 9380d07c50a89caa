#include "EpubPackageReader.h"

#include "EpubArchive.h"
#include "XmlWrappers.h"

namespace {

// Value of the first attribute whose name equals the given one ignoring case; "" when none.
CString AttributeNoCase(const CXmlNodeWrapper& node, const CString& name) {
    for (int i = 0; i < node.GetAttributeCount(); ++i) {
        if (node.GetAttributeName(i).CompareNoCase(name) == 0) return node.GetAttributeValue(i);
    }
    return {};
}

// The element prefix of a package document, taken from its root element's name ("opf:" or "").
CString PackagePrefix(const CString& rootName) {
    const int colon = rootName.ReverseFind(u':');
    return colon < 0 ? CString() : rootName.Left(colon + 1);
}

// An item of every attribute of the element; null when it has none. Spine itemrefs get the "_<position>"
// suffix on their idref; meta items keep the element's text with each attribute.
std::unique_ptr<CEpubItem> ItemOf(const CXmlNodeWrapper& element, int spinePosition, bool keepText) {
    const int count = element.GetAttributeCount();
    if (count == 0) return nullptr;
    auto item = std::make_unique<CEpubItem>(spinePosition);
    const CString text = keepText ? element.GetText() : CString();
    for (int i = 0; i < count; ++i) {
        const CString name = element.GetAttributeName(i);
        CString value = element.GetAttributeValue(i);
        if (spinePosition >= 0 && name == u"idref") value += CString().Format("_%d", spinePosition);
        item->AddAttribute(name, value, text);
    }
    return item;
}

template <typename Add>
void ForEachItem(const CXmlNodeWrapper& section, const CString& childName, bool spine, bool keepText,
                 Add add) {
    const CXmlNodeListWrapper children = section.SelectNodes(childName);
    for (int i = 0; i < children.GetLength(); ++i) {
        auto item = ItemOf(children.GetItem(i), spine ? i : -1, keepText);
        if (item) add(std::move(item));
    }
}

CString FirstChildText(const CXmlNodeWrapper& parent, const CString& name) {
    const CXmlNodeWrapper child = parent.SelectSingleNode(name);
    return child.HasNode() ? child.GetText() : CString();
}

// The dc:identifier that the package names as its unique identifier, else the first one.
CString UniqueIdentifier(const CXmlNodeWrapper& package, const CXmlNodeWrapper& metadata) {
    const CString uniqueId = package.GetAttribute(u"unique-identifier");
    const CXmlNodeListWrapper identifiers = metadata.SelectNodes(u"dc:identifier");
    for (int i = 0; i < identifiers.GetLength(); ++i) {
        const CXmlNodeWrapper identifier = identifiers.GetItem(i);
        if (!uniqueId.IsEmpty() && identifier.GetAttribute(u"id") == uniqueId) return identifier.GetText();
    }
    return identifiers.GetLength() > 0 ? identifiers.GetItem(0).GetText() : CString();
}

void ReadMetadata(CEpubPackage& package, const CXmlNodeWrapper& packageElement, const CString& prefix) {
    const CXmlNodeWrapper metadata = packageElement.SelectSingleNode(prefix + u"metadata");
    if (!metadata.HasNode()) return;
    package.SetTitle(FirstChildText(metadata, u"dc:title"));
    package.SetCreator(FirstChildText(metadata, u"dc:creator"));
    package.SetDescription(FirstChildText(metadata, u"dc:description"));
    package.SetLanguage(FirstChildText(metadata, u"dc:language"));
    package.SetIdentifier(UniqueIdentifier(packageElement, metadata));
    ForEachItem(metadata, prefix + u"meta", false, true,
                [&](std::unique_ptr<CEpubItem> item) { package.AddMetaItem(std::move(item)); });
}

void ReadSpine(CEpubPackage& package, const CXmlNodeWrapper& spine, const CString& prefix) {
    for (int i = 0; i < spine.GetAttributeCount(); ++i) {
        const CString name = spine.GetAttributeName(i);
        if (name.CompareNoCase(u"toc") == 0) package.SetTocId(spine.GetAttributeValue(i));
        if (name.CompareNoCase(u"page-progression-direction") == 0) {
            package.SetPageProgressionDirection(spine.GetAttributeValue(i));
        }
    }
    ForEachItem(spine, prefix + u"itemref", true, false,
                [&](std::unique_ptr<CEpubItem> item) { package.AddSpineItem(std::move(item)); });
}

bool HasImageExtension(const CString& href) {
    const CString extension = href.Mid(href.ReverseFind(u'.') + 1);
    return extension == u"jpg" || extension == u"png" || extension == u"bmp";
}

CString CoverIdOf(const CEpubPackage& package) {
    for (const auto& meta : package.GetMetaItems()) {
        if (meta->GetItemAttribute(u"name").CompareNoCase(u"cover") == 0) return meta->GetItemAttribute(u"content");
    }
    return {};
}

// The manifest's cover candidate: an explicit cover wins at once; a loosely named one ("cover" in its id)
// is kept until an image is found.
CString CoverCandidate(const CEpubPackage& package) {
    const CString coverId = CoverIdOf(package);
    CString candidate;
    for (const auto& item : package.GetManifestItems()) {
        const CString id = item->GetItemAttribute(u"id");
        const CString href = item->GetItemAttribute(u"href");
        if (item->GetItemAttribute(u"properties").CompareNoCase(u"cover-image") == 0 ||
            id.CompareNoCase(u"cover-image") == 0 || (!coverId.IsEmpty() && id == coverId)) {
            return href;
        }
        if (id.CompareNoCase(u"cover") == 0 || id.Find(u"cover") >= 0) {
            candidate = href;
            if (HasImageExtension(href)) return candidate;
        }
    }
    if (!candidate.IsEmpty()) return candidate;
    for (const auto& guide : package.GetGuideItems()) {
        if (guide->GetItemAttribute(u"type").CompareNoCase(u"cover") == 0) return guide->GetItemAttribute(u"href");
    }
    return {};
}

}  // namespace

std::unique_ptr<CEpubPackage> CEpubPackageReader::OpenPackage(const CEpubArchive& archive) const {
    CString mimetype = archive.ReadZipEntryText(u"mimetype");
    if (mimetype.Trim().CompareNoCase(u"application/epub+zip") != 0) return nullptr;

    CXmlDocumentWrapper container;
    if (!container.LoadXML(archive.ReadZipEntryText(u"META-INF/container.xml"))) return nullptr;
    const CXmlNodeWrapper rootfile = container.GetDocumentElement()
                                         .SelectSingleNode(u"/container")
                                         .SelectSingleNode(u"rootfiles")
                                         .SelectSingleNode(u"rootfile");
    if (!rootfile.HasNode()) return nullptr;
    const CString fullPath = AttributeNoCase(rootfile, u"full-path");
    if (fullPath.IsEmpty()) return nullptr;

    auto package = ParseOpf(archive.ReadZipEntryText(fullPath));
    if (!package) return nullptr;
    const CString baseFolder = fullPath.Left(fullPath.ReverseFind(u'/') + 1);
    if (!baseFolder.IsEmpty()) package->SetBaseFolder(baseFolder);

    FindCoverImage(package.get(), archive, baseFolder);
    LoadToc(package.get(), archive, baseFolder);
    ReadRenditionProperties(package.get(), archive, baseFolder);
    return package;
}

std::unique_ptr<CEpubPackage> CEpubPackageReader::ParseOpf(const CString& text) const {
    CXmlDocumentWrapper document;
    if (!document.LoadXML(text)) return nullptr;
    auto package = std::make_unique<CEpubPackage>();

    // The prefix comes from how the root element is written, whatever namespaces it declares.
    const CXmlNodeWrapper root = document.GetDocumentElement();
    const CString prefix = PackagePrefix(root.GetName());
    const CXmlNodeWrapper packageElement = root.SelectSingleNode(u"/" + prefix + u"package");
    if (!packageElement.HasNode()) return package;

    ReadMetadata(*package, packageElement, prefix);
    const CXmlNodeWrapper manifest = packageElement.SelectSingleNode(prefix + u"manifest");
    ForEachItem(manifest, prefix + u"item", false, false,
                [&](std::unique_ptr<CEpubItem> item) { package->AddManifestItem(std::move(item)); });
    const CXmlNodeWrapper spine = packageElement.SelectSingleNode(prefix + u"spine");
    if (spine.HasNode()) ReadSpine(*package, spine, prefix);
    const CXmlNodeWrapper guide = packageElement.SelectSingleNode(prefix + u"guide");
    ForEachItem(guide, prefix + u"reference", false, false,
                [&](std::unique_ptr<CEpubItem> item) { package->AddGuideItem(std::move(item)); });
    return package;
}

void CEpubPackageReader::FindCoverImage(CEpubPackage* package, const CEpubArchive& archive,
                                        const CString& baseFolder) const {
    if (!package) return;
    const CString candidate = CoverCandidate(*package);
    if (candidate.IsEmpty()) return;
    const CString path = baseFolder + candidate;
    std::vector<unsigned char> bytes;
    if (archive.ReadZipEntryBytes(path, bytes)) package->SetCoverBytes(std::move(bytes));
    package->SetCoverPath(path);
}

void CEpubPackageReader::ReadRenditionProperties(CEpubPackage* package, const CEpubArchive&,
                                                 const CString&) const {
    if (!package) return;
    CString layout, orientation, spread;
    for (const auto& meta : package->GetMetaItems()) {
        const CString property = meta->GetItemAttribute(u"property");
        const CString text = meta->GetItemAttributeText(u"property");
        if (property.CompareNoCase(u"rendition:layout") == 0) layout = text;
        if (property.CompareNoCase(u"rendition:orientation") == 0) orientation = text;
        if (property.CompareNoCase(u"rendition:spread") == 0) spread = text;
    }
    if (!layout.IsEmpty()) package->SetRenditionLayout(layout);
    if (!orientation.IsEmpty()) package->SetRenditionOrientation(orientation);
    if (!spread.IsEmpty()) package->SetRenditionSpread(spread);
}
