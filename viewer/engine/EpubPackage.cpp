/*
 * Keeps a parsed EPUB package in memory and answers questions about its reading order and
 * resources by idref. Spine items are added in document order, and each addition also extends
 * lookup tables that hold indices into m_spineItems. Callers then step through the linear items,
 * or go from an idref to its manifest entry by cutting off the position suffix. A failed lookup
 * gives an empty string, null or -1, except that stepping back from an unknown idref lands on the
 * last linear item.
 */
#include "EpubPackage.h"

namespace {

const CString kIdref(u"idref");

CString IdrefOf(const CEpubItem& itemref) {
    return itemref.GetItemAttribute(kIdref);
}

// Manifest id of a handed-out idref: the text before its last "_"; "" when it has none.
CString ManifestIdOf(const CString& idref) {
    // Manifest ids may hold underscores themselves, so only the last one separates the suffix:
    // "chapter_1_3" gives "chapter_1".
    const int cut = idref.ReverseFind(u'_');
    return cut < 0 ? CString() : idref.Left(cut);
}

}  // namespace

void CEpubItem::AddAttribute(const CString& name, const CString& value, const CString& text) {
    m_attributes.push_back({name, value, text});
}

const CEpubAttribute* CEpubItem::FindAttribute(const CString& name) const {
    // The first match wins, so a later attribute whose name differs only in case can't be reached.
    for (const auto& attribute : m_attributes) {
        if (attribute.m_strName.CompareNoCase(name) == 0) return &attribute;
    }
    return nullptr;
}

// A missing attribute and one with an empty value both give "", so callers can't tell them apart.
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
    // An itemref without the attribute counts as linear; "no" and any value other than "yes" keep
    // it out of the reading order.
    return linear.IsEmpty() || linear.CompareNoCase(u"yes") == 0;
}

void CEpubPackage::SetLanguage(const CString& text) {
    m_strLanguage = text;
    m_strLanguage.MakeLower();
}

void CEpubPackage::SetPageProgressionDirection(const CString& value) {
    m_strPageProgression = value;
    // Only "rtl", in any case, turns the direction; an empty value or "default" leaves it left to
    // right.
    m_bLeftToRight = value.CompareNoCase(u"rtl") != 0;
}

void CEpubPackage::AddManifestItem(std::unique_ptr<CEpubItem> item) {
    // The raw pointer is taken before the move below and stays valid after it, as moving a
    // unique_ptr leaves the object in place. On a duplicate id, emplace keeps the first item.
    if (item) m_manifestById.emplace(std::u16string(item->GetItemAttribute(u"id")), item.get());
    m_manifestItems.push_back(std::move(item));
}

void CEpubPackage::AddSpineItem(std::unique_ptr<CEpubItem> item) {
    const size_t index = m_spineItems.size();
    // Stores how many linear items come before this one, for non-linear and null items too, so
    // that the vector stays aligned with m_spineItems. Linear, non-linear, linear gives 0, 1, 1;
    // for a linear item the value is its own place in m_linearSpine.
    m_linearPosition.push_back(m_linearSpine.size());
    if (item) {
        const std::u16string idref(IdrefOf(*item));
        m_spineByIdref.emplace(idref, index);
        // An itemref without an idref names nothing to read: it takes no place in the reading order.
        if (IsLinearItemref(*item) && !idref.empty()) {
            m_linearByIdref[idref].push_back(index);
            m_linearSpine.push_back(index);
        }
    }
    m_spineItems.push_back(std::move(item));
}

const std::vector<size_t>* CEpubPackage::LinearIndicesOf(const CString& idref) const {
    const auto found = m_linearByIdref.find(std::u16string(idref));
    return found == m_linearByIdref.end() ? nullptr : &found->second;
}

CString CEpubPackage::GetFirstLinearIdref() const {
    return m_linearSpine.empty() ? CString() : IdrefOf(*m_spineItems[m_linearSpine.front()]);
}

std::vector<CString> CEpubPackage::GetLinearIdrefs() const {
    std::vector<CString> idrefs;
    idrefs.reserve(m_linearSpine.size());
    for (size_t index : m_linearSpine) idrefs.push_back(IdrefOf(*m_spineItems[index]));
    return idrefs;
}

CString CEpubPackage::GetNextLinearIdref(const CString& idref, int minimumPosition) const {
    const std::vector<size_t>* indices = LinearIndicesOf(idref);
    if (!indices) return {};
    for (size_t index : *indices) {
        // A negative minimum sets no bound. With occurrences at spine indices 1 and 4 and a
        // minimum of 2, index 1 is skipped and the item after index 4 is returned.
        if (minimumPosition >= 0 && index < size_t(minimumPosition)) continue;
        const size_t next = m_linearPosition[index] + 1;
        return next < m_linearSpine.size() ? IdrefOf(*m_spineItems[m_linearSpine[next]]) : CString();
    }
    return {};
}

CString CEpubPackage::GetPrevLinearIdref(const CString& idref) const {
    const std::vector<size_t>* indices = LinearIndicesOf(idref);
    if (!indices) {  // no match: the last linear itemref
        return m_linearSpine.empty() ? CString() : IdrefOf(*m_spineItems[m_linearSpine.back()]);
    }
    // Of several occurrences, the first one decides.
    const size_t position = m_linearPosition[indices->front()];
    return position == 0 ? CString() : IdrefOf(*m_spineItems[m_linearSpine[position - 1]]);
}

CString CEpubPackage::GetLinearIdrefAt(int n) const {
    if (n < 1 || size_t(n) >= m_linearSpine.size()) return {};
    return IdrefOf(*m_spineItems[m_linearSpine[size_t(n)]]);
}

int CEpubPackage::GetLinearItemCount() const {
    return int(m_linearSpine.size());
}

const CEpubItem* CEpubPackage::FindItemref(const CString& idref) const {
    const auto found = m_spineByIdref.find(std::u16string(idref));
    return found == m_spineByIdref.end() ? nullptr : m_spineItems[found->second].get();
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
    // Without this test an idref lacking a suffix would be looked up under an empty manifest id.
    if (idref.Find(u'_') < 0) return nullptr;
    const auto found = m_manifestById.find(std::u16string(ManifestIdOf(idref)));
    return found == m_manifestById.end() ? nullptr : found->second;
}

CString CEpubPackage::GetItemHref(const CString& idref) const {
    const CEpubItem* item = FindManifestItemOf(idref);
    return item ? item->GetItemAttribute(u"href") : CString();
}

CString CEpubPackage::GetItemMediaType(const CString& idref) const {
    const CEpubItem* item = FindManifestItemOf(idref);
    return item ? item->GetItemAttribute(u"media-type") : CString();
}
