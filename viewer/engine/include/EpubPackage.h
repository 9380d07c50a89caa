// One parsed EPUB package: metadata, manifest, spine, guide, cover and table of contents.
// Spine idrefs are handed out as "<idref>_<spine position>" so that one manifest item named twice in the
// spine still gives two distinct idrefs; manifest lookups cut them at their last "_".
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "CString.h"
#include "TocItems.h"

// One attribute of a package element; for meta elements the text is the element's own text.
struct CEpubAttribute {
    CString m_strName;
    CString m_strValue;
    CString m_strText;
};

// One element of the package document with its attributes in document order.
class CEpubItem {
public:
    explicit CEpubItem(int spinePosition = -1) : m_nSpinePosition(spinePosition) {}

    void AddAttribute(const CString& name, const CString& value, const CString& text = CString());
    // Value of the first attribute whose name equals the given one ignoring case; "" when absent.
    CString GetItemAttribute(const CString& name) const;
    CString GetItemAttributeText(const CString& name) const;
    int GetSpinePosition() const { return m_nSpinePosition; }

private:
    const CEpubAttribute* FindAttribute(const CString& name) const;

    std::vector<CEpubAttribute> m_attributes;
    int m_nSpinePosition;
};

using EpubItemList = std::vector<std::unique_ptr<CEpubItem>>;

class CEpubPackage {
public:
    // Spine queries; idrefs in the handed-out form.
    CString GetFirstLinearIdref() const;
    // Every linear idref in spine order. Walks over the spine go by position through this list: a step by
    // idref from the idref it came to could come back to it in a package that names one idref twice.
    std::vector<CString> GetLinearIdrefs() const;
    CString GetNextLinearIdref(const CString& idref, int minimumPosition) const;
    CString GetPrevLinearIdref(const CString& idref) const;
    CString GetLinearIdrefAt(int n) const;
    int GetLinearItemCount() const;
    int GetSpinePosition(const CString& idref) const;
    CString GetItemrefProperties(const CString& idref) const;
    CString GetItemHref(const CString& idref) const;
    CString GetItemMediaType(const CString& idref) const;

    void AddMetaItem(std::unique_ptr<CEpubItem> item) { m_metaItems.push_back(std::move(item)); }
    // Items are complete when added: their id and idref are indexed then.
    void AddManifestItem(std::unique_ptr<CEpubItem> item);
    void AddSpineItem(std::unique_ptr<CEpubItem> item);
    void AddGuideItem(std::unique_ptr<CEpubItem> item) { m_guideItems.push_back(std::move(item)); }

    const EpubItemList& GetMetaItems() const { return m_metaItems; }
    const EpubItemList& GetManifestItems() const { return m_manifestItems; }
    const EpubItemList& GetSpineItems() const { return m_spineItems; }
    const EpubItemList& GetGuideItems() const { return m_guideItems; }

    TocNavList& GetTocItems() { return m_tocItems; }
    const TocNavList& GetTocItems() const { return m_tocItems; }
    std::vector<std::unique_ptr<CTocLandmarkItem>>& GetLandmarks() { return m_landmarks; }
    std::vector<std::unique_ptr<CTocPageListItem>>& GetPageList() { return m_pageList; }
    const std::vector<std::unique_ptr<CTocLandmarkItem>>& GetLandmarks() const { return m_landmarks; }
    const std::vector<std::unique_ptr<CTocPageListItem>>& GetPageList() const { return m_pageList; }

    CString GetTitle() const { return m_strTitle; }
    CString GetCreator() const { return m_strCreator; }
    CString GetDescription() const { return m_strDescription; }
    CString GetLanguage() const { return m_strLanguage; }
    CString GetIdentifier() const { return m_strIdentifier; }
    CString GetCoverPath() const { return m_strCoverPath; }
    CString GetNavPath() const { return m_strNavPath; }
    CString GetTocId() const { return m_strTocId; }
    CString GetBaseFolder() const { return m_strBaseFolder; }
    CString GetRenditionLayout() const { return m_strRenditionLayout; }
    CString GetRenditionOrientation() const { return m_strRenditionOrientation; }
    CString GetRenditionSpread() const { return m_strRenditionSpread; }
    // The spine's page-progression-direction as written, "" when absent.
    CString GetPageProgressionDirection() const { return m_strPageProgression; }
    bool IsLeftToRight() const { return m_bLeftToRight; }
    const std::vector<unsigned char>& GetCoverBytes() const { return m_coverBytes; }
    int GetCoverSize() const { return int(m_coverBytes.size()); }

    void SetTitle(const CString& text) { m_strTitle = text; }
    void SetCreator(const CString& text) { m_strCreator = text; }
    void SetDescription(const CString& text) { m_strDescription = text; }
    void SetLanguage(const CString& text);
    void SetIdentifier(const CString& text) { m_strIdentifier = text; }
    void SetCoverPath(const CString& path) { m_strCoverPath = path; }
    void SetNavPath(const CString& path) { m_strNavPath = path; }
    void SetTocId(const CString& id) { m_strTocId = id; }
    void SetBaseFolder(const CString& folder) { m_strBaseFolder = folder; }
    void SetRenditionLayout(const CString& value) { m_strRenditionLayout = value; }
    void SetRenditionOrientation(const CString& value) { m_strRenditionOrientation = value; }
    void SetRenditionSpread(const CString& value) { m_strRenditionSpread = value; }
    void SetPageProgressionDirection(const CString& value);
    void SetCoverBytes(std::vector<unsigned char> bytes) { m_coverBytes = std::move(bytes); }

private:
    const CEpubItem* FindItemref(const CString& idref) const;
    const CEpubItem* FindManifestItemOf(const CString& idref) const;
    // Spine indices of the linear itemrefs having this idref, in spine order.
    const std::vector<size_t>* LinearIndicesOf(const CString& idref) const;

    TocNavList m_tocItems;
    std::vector<std::unique_ptr<CTocLandmarkItem>> m_landmarks;
    std::vector<std::unique_ptr<CTocPageListItem>> m_pageList;
    CString m_strTitle;
    CString m_strCreator;
    CString m_strCoverPath;
    CString m_strNavPath;
    CString m_strDescription;
    CString m_strLanguage;
    CString m_strIdentifier;
    EpubItemList m_metaItems;
    EpubItemList m_manifestItems;
    EpubItemList m_spineItems;
    EpubItemList m_guideItems;
    // Indices over the lists above, so that walking a spine of any length stays linear.
    std::unordered_map<std::u16string, const CEpubItem*> m_manifestById;  // the first item of each id
    std::unordered_map<std::u16string, size_t> m_spineByIdref;            // the first itemref of each idref
    std::unordered_map<std::u16string, std::vector<size_t>> m_linearByIdref;
    std::vector<size_t> m_linearSpine;     // spine indices of the linear itemrefs
    std::vector<size_t> m_linearPosition;  // per spine index: its place in m_linearSpine
    CString m_strTocId;
    std::vector<unsigned char> m_coverBytes;
    bool m_bLeftToRight = true;
    CString m_strPageProgression;
    CString m_strBaseFolder;
    CString m_strRenditionLayout;
    CString m_strRenditionOrientation;
    CString m_strRenditionSpread;
};

// An itemref is linear unless its "linear" attribute says otherwise.
bool IsLinearItemref(const CEpubItem& itemref);
