/*
 * Turns an EPUB archive into a filled package, or refuses it with a reason. Control runs from the
 * mimetype entry to the container, which names the package document, and from there to metadata,
 * manifest, spine and guide. The cover, table of contents and rendition settings come last because
 * they are worked out from the items already stored in the package. The container, package
 * document and table of contents pass a size and markup check before they reach the XML parser.
 */
#include "EpubPackageReader.h"

#include <algorithm>
#include <string_view>

#include "EpubArchive.h"
#include "XmlWrappers.h"

namespace {

// Value of the first attribute whose name equals the given one ignoring case; "" when none.
CString AttributeNoCase(const CXmlNodeWrapper& node, const CString& name) {
    for (const XmlAttribute& attribute : node.GetAttributes()) {
        if (attribute.name.CompareNoCase(name) == 0) return attribute.value;
    }
    return {};
}

// The element prefix of a package document, taken from its root element's name ("opf:" or "").
CString PackagePrefix(const CString& rootName) {
    // The colon stays in the prefix, so callers can put it straight before an element name:
    // "opf:package" gives "opf:", and "package" gives "".
    const int colon = rootName.ReverseFind(u':');
    return colon < 0 ? CString() : rootName.Left(colon + 1);
}

// An item of every attribute of the element; null when it has none. Spine itemrefs get the "_<position>"
// suffix on their idref, the attribute that the package's lookups read (names in any case): an idref that
// kept its plain value could stand for two itemrefs. Meta items keep the element's text with each attribute.
std::unique_ptr<CEpubItem> ItemOf(const CXmlNodeWrapper& element, int spinePosition, bool keepText) {
    std::vector<XmlAttribute> attributes = element.GetAttributes();
    if (attributes.empty()) return nullptr;
    auto item = std::make_unique<CEpubItem>(spinePosition);
    const CString text = keepText ? element.GetText() : CString();
    // Items outside the spine come with -1 and start out as already suffixed, which leaves an
    // idref of theirs untouched.
    bool suffixed = spinePosition < 0;
    for (XmlAttribute& attribute : attributes) {
        if (!suffixed && attribute.name.CompareNoCase(u"idref") == 0) {
            // Only the first idref is changed, the same one that FindAttribute returns. "chap1" at
            // position 2 becomes "chap1_2", from which the package recovers the manifest id
            // "chap1".
            attribute.value += CString().Format("_%d", spinePosition);
            suffixed = true;
        }
        item->AddAttribute(attribute.name, attribute.value, text);
    }
    return item;
}

// Hands the callback an item for each matching child in document order and leaves out children
// without attributes, so the callback gets no null.
template <typename Add>
void ForEachItem(const CXmlNodeWrapper& section, const CString& childName, bool spine, bool keepText,
                 Add add) {
    const CXmlNodeListWrapper children = section.SelectNodes(childName);
    for (int i = 0; i < children.GetLength(); ++i) {
        // The position counts the matching children, including those left out, so a skipped
        // itemref still uses up its number.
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
    // The package attribute holds the id of one dc:identifier element, not the identifier itself.
    const CString uniqueId = AttributeNoCase(package, u"unique-identifier");
    const CXmlNodeListWrapper identifiers = metadata.SelectNodes(u"dc:identifier");
    for (int i = 0; i < identifiers.GetLength(); ++i) {
        const CXmlNodeWrapper identifier = identifiers.GetItem(i);
        // The empty check keeps a package without a unique-identifier from matching an identifier
        // that has no id, since both would read as "". Ids are compared with their case.
        if (!uniqueId.IsEmpty() && AttributeNoCase(identifier, u"id") == uniqueId)
            return identifier.GetText();
    }
    return identifiers.GetLength() > 0 ? identifiers.GetItem(0).GetText() : CString();
}

// Dublin Core elements are looked up with the fixed "dc:" prefix, while meta elements take the
// prefix of the package's root element.
void ReadMetadata(CEpubPackage& package, const CXmlNodeWrapper& packageElement, const CString& prefix) {
    const CXmlNodeWrapper metadata = packageElement.SelectSingleNode(prefix + u"metadata");
    if (!metadata.HasNode()) return;
    package.SetTitle(FirstChildText(metadata, u"dc:title"));
    package.SetCreator(FirstChildText(metadata, u"dc:creator"));
    package.SetDescription(FirstChildText(metadata, u"dc:description"));
    package.SetLanguage(FirstChildText(metadata, u"dc:language"));
    package.SetIdentifier(UniqueIdentifier(packageElement, metadata));
    // The text is kept because an EPUB 3 meta carries its value there, as in a property of
    // "rendition:layout" with the text "pre-paginated"; ReadRenditionProperties reads it back.
    ForEachItem(metadata, prefix + u"meta", false, true,
                [&](std::unique_ptr<CEpubItem> item) { package.AddMetaItem(std::move(item)); });
}

void ReadSpine(CEpubPackage& package, const CXmlNodeWrapper& spine, const CString& prefix) {
    for (const XmlAttribute& attribute : spine.GetAttributes()) {
        if (attribute.name.CompareNoCase(u"toc") == 0) package.SetTocId(attribute.value);
        if (attribute.name.CompareNoCase(u"page-progression-direction") == 0) {
            package.SetPageProgressionDirection(attribute.value);
        }
    }
    ForEachItem(spine, prefix + u"itemref", true, false,
                [&](std::unique_ptr<CEpubItem> item) { package.AddSpineItem(std::move(item)); });
}

bool HasImageExtension(const CString& href) {
    // Without a dot ReverseFind gives -1, so Mid starts at 0 and the whole href is compared. The
    // comparison is exact, in lower case.
    const CString extension = href.Mid(href.ReverseFind(u'.') + 1);
    return extension == u"jpg" || extension == u"png" || extension == u"bmp";
}

// Reads the EPUB 2 way of naming a cover, a meta with the name "cover" whose content is the id of
// a manifest item. CoverCandidate compares that id with the manifest.
CString CoverIdOf(const CEpubPackage& package) {
    for (const auto& meta : package.GetMetaItems()) {
        if (meta->GetItemAttribute(u"name").CompareNoCase(u"cover") == 0)
            return meta->GetItemAttribute(u"content");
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
        // The coverId check matters because items without an id read as "" and would otherwise
        // match a package that names no cover.
        if (item->GetItemAttribute(u"properties").CompareNoCase(u"cover-image") == 0 ||
            id.CompareNoCase(u"cover-image") == 0 || (!coverId.IsEmpty() && id == coverId)) {
            return href;
        }
        if (id.CompareNoCase(u"cover") == 0 || id.Find(u"cover") >= 0) {
            // Without an image extension the scan goes on, and a later loosely named item replaces
            // this one. A "cover-page" with the href "cover.xhtml" thus gives way to a later
            // "my-cover" with "c.png".
            candidate = href;
            if (HasImageExtension(href)) return candidate;
        }
    }
    if (!candidate.IsEmpty()) return candidate;
    // The guide is asked only when nothing in the manifest gave an href; its entry may point to a
    // page instead of an image.
    for (const auto& guide : package.GetGuideItems()) {
        if (guide->GetItemAttribute(u"type").CompareNoCase(u"cover") == 0)
            return guide->GetItemAttribute(u"href");
    }
    return {};
}

}  // namespace

namespace {

const CString kContainerName(u"META-INF/container.xml");

// Gives back false so that a caller can set the reason and fail in one return statement; the
// reason may be null.
bool Refuse(CString* reason, const CString& text) {
    if (reason) *reason = text;
    return false;
}

// The package element of a package document and the prefix its root element is written with.
CXmlNodeWrapper PackageElementOf(const CXmlDocumentWrapper& document, CString& prefix) {
    const CXmlNodeWrapper root = document.GetDocumentElement();
    prefix = PackagePrefix(root.GetName());
    // The path starts at the document root, so it matches only if the root element itself is the
    // package. A root of "opf:package" is searched as "/opf:package", while a root of "html" leads
    // to "/package" and finds nothing.
    return root.SelectSingleNode(u"/" + prefix + u"package");
}

// The length of the longest tag, comment or processing instruction. CDATA sections count as text, which
// the parser reads piece by piece.
size_t LongestMarkup(std::u16string_view text) {
    size_t longest = 0;
    for (size_t at = text.find(u'<'); at != std::u16string_view::npos; at = text.find(u'<', at)) {
        size_t end;
        // Skips to the end of the section without measuring it; a "<" inside it would otherwise be
        // taken for the start of a tag. An unclosed section ends the scan.
        if (text.substr(at, 9) == u"<![CDATA[") {
            end = text.find(u"]]>", at);
            at = end == std::u16string_view::npos ? text.size() : end + 3;
            continue;
        }
        if (text.substr(at, 4) == u"<!--") {
            // The search starts after the opening four characters, so the dashes of "<!--" can't
            // serve as part of the closing "-->".
            end = text.find(u"-->", at + 4);
            end = end == std::u16string_view::npos ? text.size() : end + 3;
        } else {
            // Holds the quote character that is open, or 0. A ">" inside quotes doesn't end the
            // tag: <a b=">"> is measured as 9 characters, not 7. The other kind of quote inside an
            // open one is plain content.
            char16_t quote = 0;
            for (end = at + 1; end < text.size() && (quote || text[end] != u'>'); ++end) {
                if (quote ? text[end] == quote : text[end] == u'"' || text[end] == u'\'')
                    quote = quote ? 0 : text[end];
            }
            // Includes the closing ">"; for a tag that never closes, the length is held to the end
            // of the text.
            end = std::min(end + 1, text.size());
        }
        longest = std::max(longest, end - at);
        at = end;
    }
    return longest;
}

}  // namespace

// Reads one entry into text, and fails only when a limit is exceeded. The reason is then already
// set, so callers return at once without setting their own.
bool CEpubPackageReader::ReadDocument(const CEpubArchive& archive, const CString& name, const char16_t* what,
                                      CString& text, CString* reason) const {
    // The size comes from the archive's entry data and is checked first, so an oversized entry is
    // refused before its text is read.
    const int64_t size = archive.GetEntrySize(name);
    if (size > kMaxPackageDocumentSize) {
        return Refuse(reason, CString(what) + u" " + name + u" is larger than " +
                                  CString().Format("%d MB", int(kMaxPackageDocumentSize >> 20)));
    }
    text = archive.ReadZipEntryText(name);
    // The markup limit needs the text, but it still comes before any call to LoadXML.
    if (LongestMarkup(text) > kMaxMarkupLength) {
        return Refuse(reason, CString(what) + u" " + name + u" holds markup longer than " +
                                  CString().Format("%d KB", int(kMaxMarkupLength >> 10)));
    }
    return true;
}

std::unique_ptr<CEpubPackage> CEpubPackageReader::OpenPackage(const CEpubArchive& archive,
                                                              CString* reason) const {
    // Returns nullptr, which converts to the empty unique_ptr of the enclosing function.
    auto refuse = [reason](const CString& why) {
        if (reason) *reason = why;
        return nullptr;
    };
    const CString noPackage(u"no EPUB package (mimetype, container or package document)");
    CString mimetype = archive.ReadZipEntryText(u"mimetype");
    // White space around the value, such as a trailing line break, is accepted.
    if (mimetype.Trim().CompareNoCase(u"application/epub+zip") != 0) return refuse(noPackage);

    CString text;
    CXmlDocumentWrapper container;
    if (!ReadDocument(archive, kContainerName, u"the container", text, reason)) return nullptr;
    if (!container.LoadXML(text)) return refuse(noPackage);
    // Takes the first rootfile. Only the end of the chain is tested, so a gap at any level has to
    // show up here as a missing node.
    const CXmlNodeWrapper rootfile = container.GetDocumentElement()
                                         .SelectSingleNode(u"/container")
                                         .SelectSingleNode(u"rootfiles")
                                         .SelectSingleNode(u"rootfile");
    if (!rootfile.HasNode()) return refuse(noPackage);
    const CString fullPath = AttributeNoCase(rootfile, u"full-path");
    if (fullPath.IsEmpty()) return refuse(noPackage);

    if (!ReadDocument(archive, fullPath, u"the package document", text, reason)) return nullptr;
    CXmlDocumentWrapper document;
    CString prefix;
    // ParseOpf returns an empty package for a document with another root element, so that case has
    // to be told apart here. The prefix is needed only for the call; ParseOpf works it out again.
    if (!document.LoadXML(text) || !PackageElementOf(document, prefix).HasNode()) {
        return refuse(u"no EPUB package: " + fullPath + u" is no package document");
    }
    auto package = ParseOpf(text);
    if (!package) return refuse(noPackage);
    // Keeps the trailing slash, so hrefs can be appended directly: "OEBPS/content.opf" gives
    // "OEBPS/". For "content.opf", -1 + 1 gives a length of 0 and an empty folder.
    const CString baseFolder = fullPath.Left(fullPath.ReverseFind(u'/') + 1);
    if (!baseFolder.IsEmpty()) package->SetBaseFolder(baseFolder);

    FindCoverImage(package.get(), archive, baseFolder);
    // A package without a table of contents still opens; false means that ReadDocument refused the
    // document.
    if (!LoadToc(package.get(), archive, baseFolder, reason)) return nullptr;
    ReadRenditionProperties(package.get(), archive, baseFolder);
    return package;
}

// Null means that the text is not well-formed XML; a document without a package element gives an
// empty package instead.
std::unique_ptr<CEpubPackage> CEpubPackageReader::ParseOpf(const CString& text) const {
    CXmlDocumentWrapper document;
    if (!document.LoadXML(text)) return nullptr;
    auto package = std::make_unique<CEpubPackage>();

    // The prefix comes from how the root element is written, whatever namespaces it declares.
    CString prefix;
    const CXmlNodeWrapper packageElement = PackageElementOf(document, prefix);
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
    // The path is stored even when the bytes can't be read, so a cover path doesn't prove that
    // there are cover bytes.
    if (archive.ReadZipEntryBytes(path, bytes)) package->SetCoverBytes(std::move(bytes));
    package->SetCoverPath(path);
}

void CEpubPackageReader::ReadRenditionProperties(CEpubPackage* package, const CEpubArchive&,
                                                 const CString&) const {
    if (!package) return;
    CString layout, orientation, spread;
    // A property given more than once takes its last value, even an empty one. Properties that end
    // up empty leave the package's own setting as it was.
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
