// CSplash: the start-up picture, centred on the screen above every window. Its display runs as timed
// steps on the main loop, so it paints while the start-up waits for it.
#pragma once

#include "CString.h"
#include "PictureWindow.h"
#include "WinTypes.h"

class CSplash : public CPictureWindow {
public:
    CSplash() = default;
    ~CSplash() override;

    // Takes the bitmap (null for none); false, holding none, when its size cannot be read.
    BOOL SetBitmap(HBITMAP bitmap);
    // Reads the bitmap file, now and at each reload of the display.
    BOOL LoadBitmapFile(const CString& path);
    // Shows the splash and starts its display; false when there is no bitmap or no window.
    BOOL ShowSplash();
    // The display has run its whole time.
    bool IsFinished() const { return m_bFinished; }

    // The display's steps: a first wait, two rounds of reloads, a last wait (100 + 38 x 100 + 700 ms).
    static constexpr unsigned kFirstWait = 100;
    static constexpr int kReloads = 38;
    static constexpr unsigned kReloadWait = 100;
    static constexpr unsigned kLastWait = 700;

protected:
    void OnPaint(HDC dc) override;

private:
    void Step();

    int m_nWidth = 0;
    int m_nHeight = 0;
    HBITMAP m_hBitmap = nullptr;
    CString m_strPath;
    int m_nReloadsDone = 0;
    bool m_bFinished = false;
};
