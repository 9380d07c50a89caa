// CThumbnailCache: the page thumbnails of the open book, each file decoded once and kept: the toolbar
// and the side panel repaint on every pointer move and must not read files then. Shared by both pages.
#pragma once

#include <map>
#include <vector>

#include "CString.h"
#include "WinTypes.h"

class CThumbnailCache {
public:
    CThumbnailCache() = default;
    ~CThumbnailCache();
    CThumbnailCache(const CThumbnailCache&) = delete;
    CThumbnailCache& operator=(const CThumbnailCache&) = delete;

    // The paths of a book, one per page ("" for a page without a picture); the pictures of the former
    // paths are released.
    void SetPaths(std::vector<CString> paths);
    void Clear() { SetPaths({}); }
    const std::vector<CString>& Paths() const { return m_paths; }
    int Count() const { return int(m_paths.size()); }
    CString PathOf(int page) const;
    // The decoded picture of a page, read on the first call only; null for a page without a readable
    // file. The cache keeps it.
    HBITMAP Picture(int page);
    bool HasPicture(int page) const { return !PathOf(page).IsEmpty(); }
    // How many files were read so far.
    int Decodes() const { return m_nDecodes; }

private:
    std::vector<CString> m_paths;
    std::map<int, HBITMAP> m_pictures;  // null entries remember files that could not be read
    int m_nDecodes = 0;
};
