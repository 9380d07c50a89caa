// The skin: the pictures every page draws its buttons, backgrounds and icons from, PNG files of the
// program's Images folder by id. Each is read on first use and kept for the whole run.
#pragma once

#include <array>
#include <memory>

#include "CString.h"
#include "Image.h"
#include "SkinImageNames.h"

using ImageId = int;

class CSkinImageCache {
public:
    CSkinImageCache() = default;
    CSkinImageCache(const CSkinImageCache&) = delete;
    CSkinImageCache& operator=(const CSkinImageCache&) = delete;

    // The image of the id, read on first use; an id whose file cannot be read keeps its failed image and
    // is not read again. Null for an id outside the table.
    CImage* Get(ImageId id);

private:
    std::array<std::unique_ptr<CImage>, kSkinImageCount> m_slots;
};

// The skin folder, ending with '/'.
CString GetSkinFolder();
// The skin folder, the id's name and ".png"; without the name for an id outside the table.
CString GetImageFileName(ImageId id);
// The cached image of the id; it belongs to the cache. Null for an id outside the table or no cache.
CImage* GetSkinImage(ImageId id, CSkinImageCache* cache);
