/*
 * Loads page pictures on demand and owns the bitmaps: callers must not delete one, nor use it
 * after SetPaths or Clear.
 */
#include "ThumbnailCache.h"

#include "Bitmap.h"
#include "BitmapFile.h"

CThumbnailCache::~CThumbnailCache() {
    Clear();
}

void CThumbnailCache::SetPaths(std::vector<CString> paths) {
    for (auto& [page, picture] : m_pictures) DeleteObject(picture);
    m_pictures.clear();
    m_paths = std::move(paths);
}

CString CThumbnailCache::PathOf(int page) const {
    // Pages count from 0 here; an index out of range gives an empty path, which Picture answers
    // with null.
    return page >= 0 && page < int(m_paths.size()) ? m_paths[size_t(page)] : CString();
}

HBITMAP CThumbnailCache::Picture(int page) {
    const CString path = PathOf(page);
    if (path.IsEmpty()) return nullptr;
    auto found = m_pictures.find(page);
    if (found != m_pictures.end()) return found->second;
    ++m_nDecodes;
    HBITMAP picture = LoadBitmapFromPng(path);
    m_pictures.emplace(page, picture);
    return picture;
}
