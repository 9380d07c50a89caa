/*
 * Walks through a book's pages one at a time: a bitmap is asked for, shrunk, saved as PNG, and its
 * path kept until the last page decides whether the paths are recorded. RequestNext and Store
 * drive each other through m_nDone and m_bWaiting, and m_nRun tells a current answer from one of a
 * dropped run. Begin starts by calling Cancel, so both share one way of resetting.
 */
#include "ThumbnailCapture.h"

#include "Bitmap.h"
#include "FolderUtils.h"
#include "PageThumbnails.h"
#include "Thumbnail.h"

CThumbnailCapture::CThumbnailCapture(BitmapSource bitmaps, Recorder recorder)
    : m_bitmaps(std::move(bitmaps)), m_recorder(std::move(recorder)) {}

// A negative page count becomes 0; with 0 pages nothing is asked for and finished is not called.
void CThumbnailCapture::Begin(const CString& folder, int pages, std::function<void()> finished) {
    Cancel();
    m_strFolder = folder;
    m_finished = std::move(finished);
    m_nPages = pages > 0 ? pages : 0;
    // Without a folder no picture can be written; nothing is recorded then.
    m_bAllWritten = !folder.IsEmpty() && CreateDirectoryTree(folder);
    RequestNext();
}

// m_bRequesting stays as it is: the loop of RequestNext may still be on the stack and will read
// the reset counters.
void CThumbnailCapture::Cancel() {
    ++m_nRun;
    m_nPages = m_nDone = 0;
    m_bWaiting = false;
    m_paths.clear();
}

// Answers given at once are taken in this loop, not by recursion, however many pages have none.
void CThumbnailCapture::RequestNext() {
    // An immediate answer reaches this line again through Store; returning here lets the outer
    // loop fetch the next page.
    if (m_bRequesting) return;
    m_bRequesting = true;
    while (!m_bWaiting && m_nDone < m_nPages) {
        m_bWaiting = true;
        const unsigned run = m_nRun;
        // The weak pointer lets the answer outlive this object without keeping it alive.
        std::weak_ptr<CThumbnailCapture*> self = m_self;
        m_bitmaps(m_nDone, [self, run](HBITMAP bitmap) {
            const std::shared_ptr<CThumbnailCapture*> alive = self.lock();
            // The bitmap belongs to this callback, so a late or repeated answer still has to free
            // it.
            if (!alive || (*alive)->m_nRun != run || !(*alive)->m_bWaiting) {
                DeleteObject(bitmap);
                return;
            }
            (*alive)->Store(bitmap);
        });
    }
    m_bRequesting = false;
}

void CThumbnailCapture::Store(HBITMAP bitmap) {
    m_bWaiting = false;
    const int page = m_nDone++;
    CString path;
    if (bitmap) {
        path = m_strFolder + u"/" + pagethumbs::ThumbnailFileName(page);
        const SIZE source = GetBitmapSize(bitmap);
        const SIZE size = pagethumbs::ThumbnailSize(source.cx, source.cy);
        HBITMAP small = CreateStretchedBitmap(bitmap, size.cx, size.cy);
        // After one failure the later pictures are no longer saved, but the remaining pages are
        // still asked for.
        if (!small || !m_bAllWritten || !SaveBitmapPng(small, path)) m_bAllWritten = false;
        DeleteObject(small);
        DeleteObject(bitmap);
    }
    // A page without a bitmap adds an empty path, so position i in m_paths stays page i.
    m_paths.push_back(path);
    if (m_nDone < m_nPages) {
        RequestNext();
        return;
    }
    if (m_bAllWritten)
        for (const CString& written : m_paths) m_recorder(written);
    if (m_finished) m_finished();
}
