#include "ThumbnailCapture.h"

#include "Bitmap.h"
#include "FolderUtils.h"
#include "PageThumbnails.h"
#include "Thumbnail.h"

CThumbnailCapture::CThumbnailCapture(BitmapSource bitmaps, Recorder recorder)
    : m_bitmaps(std::move(bitmaps)), m_recorder(std::move(recorder)) {}

void CThumbnailCapture::Begin(const CString& folder, int pages) {
    m_strFolder = folder;
    m_paths.clear();
    m_nPages = pages > 0 ? pages : 0;
    m_nNext = 0;
    // Without a folder no picture can be written; nothing is recorded then.
    m_bAllWritten = !folder.IsEmpty() && CreateDirectoryTree(folder);
}

void CThumbnailCapture::Cancel() {
    m_nPages = m_nNext = 0;
    m_paths.clear();
}

bool CThumbnailCapture::Step() {
    if (m_nNext >= m_nPages) return false;
    const int page = m_nNext++;
    CString path;
    if (HBITMAP bitmap = m_bitmaps(page)) {
        path = m_strFolder + u"/" + pagethumbs::ThumbnailFileName(page);
        const SIZE source = GetBitmapSize(bitmap);
        const SIZE size = pagethumbs::ThumbnailSize(source.cx, source.cy);
        HBITMAP small = CreateStretchedBitmap(bitmap, size.cx, size.cy);
        if (!small || !m_bAllWritten || !SaveBitmapPng(small, path)) m_bAllWritten = false;
        DeleteObject(small);
        DeleteObject(bitmap);
    }
    m_paths.push_back(path);
    if (m_nNext < m_nPages) return true;
    if (m_bAllWritten)
        for (const CString& written : m_paths) m_recorder(written);
    return false;
}
