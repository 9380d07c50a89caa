// CThumbnailCapture: turns the engine's page bitmaps of a fixed-layout book into PNG files a tenth of
// their size. It asks for one page's bitmap at a time and goes on when the answer comes on the main loop,
// so the screen answers throughout. The paths are recorded in the book store only when every picture was
// written: a record makes the files count as made for good, so a capture cut short or a failed write
// leaves nothing recorded and the next opening captures again.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "CString.h"
#include "WinTypes.h"

class CThumbnailCapture {
public:
    // Asks for the bitmap of a page; done gets it (null when the page has none), at once or later, and
    // owns it.
    using BitmapSource = std::function<void(int page, std::function<void(HBITMAP)> done)>;
    // Records one path in the book store.
    using Recorder = std::function<void(const CString& path)>;

    CThumbnailCapture(BitmapSource bitmaps, Recorder recorder);
    CThumbnailCapture(const CThumbnailCapture&) = delete;
    CThumbnailCapture& operator=(const CThumbnailCapture&) = delete;

    // A new capture of `pages` pages into the folder (made when missing); a capture in progress is
    // dropped. finished runs after the last page, once the paths are recorded (or not).
    void Begin(const CString& folder, int pages, std::function<void()> finished);
    // Answers still on their way are dropped.
    void Cancel();
    bool IsRunning() const { return m_nDone < m_nPages; }
    // One path per captured page; empty for a page that had no bitmap.
    const std::vector<CString>& Paths() const { return m_paths; }
    // After the last page: every page that had a bitmap was written.
    bool AllWritten() const { return m_bAllWritten; }

private:
    void RequestNext();
    void Store(HBITMAP bitmap);

    BitmapSource m_bitmaps;
    Recorder m_recorder;
    std::function<void()> m_finished;
    CString m_strFolder;
    std::vector<CString> m_paths;
    int m_nPages = 0;
    int m_nDone = 0;
    unsigned m_nRun = 0;  // answers of an earlier run are dropped
    bool m_bWaiting = false;
    bool m_bRequesting = false;
    bool m_bAllWritten = true;
    // Answers that arrive after the capture is gone find it expired.
    std::shared_ptr<CThumbnailCapture*> m_self = std::make_shared<CThumbnailCapture*>(this);
};
