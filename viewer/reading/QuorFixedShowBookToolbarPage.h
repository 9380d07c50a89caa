// CQuorFixedShowBookToolbarPage: the toolbar of the fixed-layout reading screen, a 50-pixel band at the
// bottom: book information, contents, search and full screen buttons, the page arrows (mirrored for a
// right-to-left book), the counter and, once the page thumbnails exist, a strip of three miniatures.
// It owns the book's page thumbnails, which the side panel's grid shows too: captured one page at a time
// without waiting for the web process, so that the screen answers meanwhile, each file decoded once.
#pragma once

#include "BookItem.h"
#include "QuorBasePage.h"
#include "SearchResult.h"
#include "ThumbnailCache.h"
#include "ThumbnailCapture.h"

class CQuorFixedShowBookToolbarPage : public CQuorBasePage {
public:
    CQuorFixedShowBookToolbarPage();
    ~CQuorFixedShowBookToolbarPage() override;

    BOOL CreatePage(CWnd* parent, const RECT& rect);
    // With a page count: a repaint for the engine's current page.
    void UpdatePageCounter();
    CString GetCurrentPageText() const;
    CString GetTotalPageText() const;
    // The thumbnails are ready in the engine: the recorded files are taken, or the pages are captured.
    // Runs once per opened book.
    void SaveThumbnail();
    // A book is opened: its thumbnails are not known yet; a capture of the last book stops.
    void ClearThumbnails();
    CThumbnailCache& Thumbnails() { return m_thumbnails; }
    bool IsCapturing() const { return m_capture.IsRunning(); }

    void DrawContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawAltContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) override;

    CBookItem* m_pBookItem = nullptr;
    // The files of the current spread's left and right page, for painting while the window is resized.
    CString m_strLeftThumbnail;
    CString m_strRightThumbnail;
    int m_nTotalPage = 0;
    int m_bFullScreen = 0;
    int m_nCalcPercent = 0;
    int m_nLastPage = -1;
    int m_nPrevPage = -1;

    enum HotCode {
        kHotContents = 0,
        kHotBookInfo = 1,
        kHotSearch = 4,
        kHotFullScreen = 11,
        kHotNext = 14,
        kHotPrev = 15,
        kHotPrevMiniature = 16,
        kHotNextMiniature = 17,
        kHotCounter = 18,
        kHotNone = 19
    };
    int m_nHotButton = kHotNone;

protected:
    bool OnPaint(HDC dc) override;
    void OnMouseMove(UINT flags, POINT point) override;
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnDestroy() override;

private:
    void DrawArrows(HDC dc, int cx, int cy);
    void DrawMiniatures(HDC dc, int cx);
    int HitTestButtons(POINT point) const;
    void CaptureDone();

    // One area per hover code; empty while its control is not drawn.
    RECT m_rcButtons[kHotNone]{};
    CThumbnailCache m_thumbnails;
    CThumbnailCapture m_capture;
};
