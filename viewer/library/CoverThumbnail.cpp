/*
 * Builds thumbnail paths from book ids and attaches the loaded bitmap to a book through its
 * generic data slot. The wrapper class stays private here, so the bitmap is reached through the
 * two accessors.
 */
#include "CoverThumbnail.h"

#include <algorithm>
#include <memory>

#include "Bitmap.h"
#include "SkinImageCache.h"

bool IsPlainBookId(const CString& bookId) {
    const std::u16string& id = bookId.Str();
    return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char16_t c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'-';
    });
}

CString CoverThumbnailPath(const CString& bookFolder, const CString& bookId) {
    // The allowed characters include no dot or separator, so the id stays a single name inside
    // tempCover.
    if (!IsPlainBookId(bookId) || bookFolder.IsEmpty()) return CString();
    CString path = bookFolder;
    if (path.Str().back() != u'/') path += u'/';
    return path + u"tempCover/" + bookId + u"cover.png";
}

namespace {

class CCoverThumbnail : public CBookItemData {
public:
    explicit CCoverThumbnail(HBITMAP bitmap) : m_bitmap(bitmap) {}
    ~CCoverThumbnail() override { DeleteObject(m_bitmap); }
    HBITMAP m_bitmap;
};

}  // namespace

HBITMAP CoverThumbnailOf(const CBookItem& book) {
    // The cast gives null for an empty slot or data of another type.
    const auto* thumbnail = dynamic_cast<const CCoverThumbnail*>(book.m_pData.get());
    return thumbnail ? thumbnail->m_bitmap : nullptr;
}

void SetCoverThumbnail(CBookItem& book, HBITMAP thumbnail) {
    // Replacing the wrapper deletes its bitmap, so handles fetched earlier must not be used
    // afterwards.
    book.m_pData = std::make_unique<CCoverThumbnail>(thumbnail);
}

CString DefaultCoverPath() {
    return GetSkinFolder() + u"cover_epub.png";
}
