/*
 * Loads skin pictures by id on first request and hands out pointers that the cache owns.
 */
#include "SkinImageCache.h"

#include "AppPaths.h"

CImage* CSkinImageCache::Get(ImageId id) {
    if (id < 0 || id >= kSkinImageCount) return nullptr;
    // The slot is filled even when loading fails, so the file is not tried again.
    if (!m_slots[id]) m_slots[id] = std::make_unique<CImage>(GetImageFileName(id));
    return m_slots[id].get();
}

CString GetSkinFolder() {
    return g_strImagesPath;
}

CString GetImageFileName(ImageId id) {
    const CString name = id >= 0 && id < kSkinImageCount ? CString::FromUtf8(kSkinImageNames[id]) : CString();
    return GetSkinFolder() + name + u".png";
}

CImage* GetSkinImage(ImageId id, CSkinImageCache* cache) {
    return cache ? cache->Get(id) : nullptr;
}
