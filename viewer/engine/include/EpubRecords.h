// Records the epub.db wrapper builds for its callers: titles, bookmarks, highlights and thumbnails.
#pragma once

#include <cstdint>

#include "CString.h"

struct structBookTitle {
    CString m_strTitle;
    CString m_strEpubId;
};

struct structBookmarkItem {
    CString m_strBookmarkId;
    CString m_strAccessTime;
};

// One highlight or memo. The colour is four bytes: alpha (always 0x66), red, green, blue.
struct structHighlightItem {
    CString m_strId;
    CString m_strCfiPrefix;
    CString m_strStartCfi;
    CString m_strEndCfi;
    CString m_strText;
    CString m_strIdref;
    int m_nNoMemo = 1;
    int m_nStyle = 0;
    CString m_strMemo;
    unsigned char m_color[4] = {0x66, 0, 0, 0};

    // The colour as stored: one 32-bit integer with the alpha byte lowest.
    int32_t GetColorValue() const {
        return int32_t(uint32_t(m_color[0]) | uint32_t(m_color[1]) << 8 | uint32_t(m_color[2]) << 16 |
                       uint32_t(m_color[3]) << 24);
    }
    void SetColorValue(int32_t value) {
        for (int i = 0; i < 4; ++i) m_color[i] = (uint32_t(value) >> (8 * i)) & 0xFF;
    }
};

struct structThumbnailItem {
    CString m_strPath;
    CString m_strReserved;
};

// The package values one book row of tblEpub keeps.
struct structEpubRecord {
    CString m_strTitle;
    CString m_strCreator;
    CString m_strBaseFolder;
    CString m_strLayout;
    CString m_strOrientation;
    CString m_strSpread;
    const unsigned char* m_pCoverBytes = nullptr;  // borrowed; null when the package has no cover
    int m_nCoverSize = 0;
};
