#include "EpubPackage.h"

namespace {

const CString kIdref(u"idref");

CString IdrefOf(const CEpubItem& itemref) { return itemref.GetItemAttribute(kIdref); }

// Manifest id of a handed-out idref: the text before its last "_"; "" when it has none.
CString ManifestIdOf(const CString& idref) {
    const int cut = idref.ReverseFind(u'_');
    return cut < 0 ? CString() : idref.Left(cut);
}

}  // namespace

void CEpubItem::AddAttribute(const CString& name, const CString& value, const CString& text) {
    m_attributes.push_back({name, value, text});
}

const CEpubAttribute* CEpubItem::FindAttribute(const CString& name) const {
    for (const auto& attribute : m_attributes) {
        if (attribute.m_strName.CompareNoCase(name) == 0) return &attribute;
    }
    return nullptr;
}

CString CEpubItem::GetItemAttribute(const CString& name) const {
    const CEpubAttribute* attribute = FindAttribute(name);
    return attribute ? attribute->m_strValue : CString();
}

CString CEpubItem::GetItemAttributeText(const CString& name) const {
    const CEpubAttribute* attribute = FindAttribute(name);
    return attribute ? attribute->m_strText : CString();
}

bool IsLinearItemref(const CEpubItem& itemref) {
    const CString linear = itemref.GetItemAttribute(u"linear");
    return linear.IsEmpty() || linear.CompareNoCase(u"yes") == 0;
}

void CEpubPackage::SetLanguage(const CString& text) {
    m_strLanguage = text;
    m_strLanguage.MakeLower();
}

void CEpubPackage::SetPageProgressionDirection(const CString& value) {
    m_strPageProgression = value;
    m_bLeftToRight = value.CompareNoCase(u"rtl") != 0;
}

std::vector<const CEpubItem*> CEpubPackage::LinearItemrefs() const {
    std::vector<const CEpubItem*> linear;
    for (const auto& item : m_spineItems) {
        if (item && IsLinearItemref(*item)) linear.push_back(item.get());
    }
    return linear;
}

CString CEpubPackage::GetFirstLinearIdref() const {
    const auto linear = LinearItemrefs();
    return linear.empty() ? CString() : IdrefOf(*linear.front());
}

CString CEpubPackage::GetNextLinearIdref(const CString& idref, int minimumPosition) const {
    bool found = false;
    for (size_t index = 0; index < m_spineItems.size(); ++index) {
        const CEpubItem* item = m_spineItems[index].get();
        if (!item || !IsLinearItemref(*item)) continue;
        if (found) return IdrefOf(*item);
        found = IdrefOf(*item) == idref && (minimumPosition < 0 || int(index) >= minimumPosition);
    }
    return {};
}

CString CEpubPackage::GetPrevLinearIdref(const CString& idref) const {
    const auto linear = LinearItemrefs();
    CString previous;
    for (const CEpubItem* item : linear) {
        const CString current = IdrefOf(*item);
        if (current == idref) return previous;
        previous = current;
    }
    return previous;  // no match: the last linear itemref
}

CString CEpubPackage::GetLinearIdrefAt(int n) const {
    const auto linear = LinearItemrefs();
    if (n < 1 || size_t(n) >= linear.size()) return {};
    return IdrefOf(*linear[size_t(n)]);
}

int CEpubPackage::GetLinearItemCount() const { return int(LinearItemrefs().size()); }

const CEpubItem* CEpubPackage::FindItemref(const CString& idref) const {
    for (const auto& item : m_spineItems) {
        if (item && IdrefOf(*item) == idref) return item.get();
    }
    return nullptr;
}

int CEpubPackage::GetSpinePosition(const CString& idref) const {
    const CEpubItem* item = FindItemref(idref);
    return item ? item->GetSpinePosition() : -1;
}

CString CEpubPackage::GetItemrefProperties(const CString& idref) const {
    const CEpubItem* item = FindItemref(idref);
    return item ? item->GetItemAttribute(u"properties") : CString();
}

const CEpubItem* CEpubPackage::FindManifestItemOf(const CString& idref) const {
    if (idref.Find(u'_') < 0) return nullptr;
    const CString id = ManifestIdOf(idref);
    for (const auto& item : m_manifestItems) {
        if (item && item->GetItemAttribute(u"id") == id) return item.get();
    }
    return nullptr;
}

CString CEpubPackage::GetItemHref(const CString& idref) const {
    const CEpubItem* item = FindManifestItemOf(idref);
    return item ? item->GetItemAttribute(u"href") : CString();
}

CString CEpubPackage::GetItemMediaType(const CString& idref) const {
    const CEpubItem* item = FindManifestItemOf(idref);
    return item ? item->GetItemAttribute(u"media-type") : CString();
}
