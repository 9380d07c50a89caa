// CThumbnailCapture: turns the engine's page bitmaps of a fixed-layout book into PNG files a tenth of
// their size, one page per step, so that the caller can run the steps from the main loop and the screen
// keeps answering between them. The paths are recorded in the book store only when every picture was
// written: a record makes the files count as made for good, so a capture cut short or a failed write
// leaves nothing recorded and the next opening captures again.
#pragma once

#include <functional>
#include <vector>

#include "CString.h"
#include "WinTypes.h"

class CThumbnailCapture {
public:
    // The bitmap of a page (the caller of the capture releases it), or null when the page has none.
    using BitmapSource = std::function<HBITMAP(int page)>;
    // Records one path in the book store.
    using Recorder = std::function<void(const CString& path)>;

    CThumbnailCapture(BitmapSource bitmaps, Recorder recorder);

    // A new capture of `pages` pages into the folder (made when missing); a capture in progress is dropped.
    void Begin(const CString& folder, int pages);
    // Captures the next page; after the last one records the paths when all were written. False when no
    // page is left.
    bool Step();
    void Cancel();
    bool IsRunning() const { return m_nNext < m_nPages; }
    // One path per captured page; empty for a page that had no bitmap.
    const std::vector<CString>& Paths() const { return m_paths; }
    // After the last step: every page that had a bitmap was written.
    bool AllWritten() const { return m_bAllWritten; }

private:
    BitmapSource m_bitmaps;
    Recorder m_recorder;
    CString m_strFolder;
    std::vector<CString> m_paths;
    int m_nPages = 0;
    int m_nNext = 0;
    bool m_bAllWritten = true;
};
