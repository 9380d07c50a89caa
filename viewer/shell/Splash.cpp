/*
 * Shows a picture window for a set time, driven by one timer. ShowSplash sizes the window from the
 * held bitmap and arms the timer; Step then re-arms it until it sets the finished flag. The object
 * owns its bitmap, so each replacement and the destructor delete it.
 */
#include "Splash.h"

#include "Bitmap.h"
#include "BitmapFile.h"
#include "Dispatcher.h"

namespace {
constexpr unsigned kStepTimer = 1;
}

CSplash::~CSplash() {
    // The timer's callback holds this object's address, so it must not outlive the object.
    ui::KillTimer(this, kStepTimer);
    DeleteObject(m_hBitmap);
}

BOOL CSplash::SetBitmap(HBITMAP bitmap) {
    DeleteObject(m_hBitmap);
    m_hBitmap = nullptr;
    m_nWidth = m_nHeight = 0;
    if (!bitmap) return 1;
    const SIZE size = GetBitmapSize(bitmap);
    if (size.cx <= 0 || size.cy <= 0) {
        DeleteObject(bitmap);
        return 0;
    }
    m_hBitmap = bitmap;
    m_nWidth = size.cx;
    m_nHeight = size.cy;
    return 1;
}

BOOL CSplash::LoadBitmapFile(const CString& path) {
    m_strPath = path;
    return SetBitmap(LoadBitmapFromFile(path));
}

BOOL CSplash::ShowSplash() {
    if (!m_hBitmap || !Create(u"VelmarkViewer", m_nWidth, m_nHeight)) return 0;
    m_nReloadsDone = 0;
    m_bFinished = false;
    ui::SetTimer(this, kStepTimer, kFirstWait, [this] { Step(); });
    return 1;
}

// One step of the display; each waits on a timer, so the main loop paints in between.
void CSplash::Step() {
    // The counter also marks the phase: calls 1 to 38 reload, call 39 moves it to 39 for the last
    // wait, call 40 finishes.
    if (m_nReloadsDone < kReloads) {
        ++m_nReloadsDone;
        if (!m_strPath.IsEmpty()) SetBitmap(LoadBitmapFromFile(m_strPath));
        Invalidate();
        ui::SetTimer(this, kStepTimer, kReloadWait, [this] { Step(); });
    } else if (m_nReloadsDone == kReloads) {
        ++m_nReloadsDone;
        ui::SetTimer(this, kStepTimer, kLastWait, [this] { Step(); });
    } else {
        ui::KillTimer(this, kStepTimer);
        m_bFinished = true;
    }
}

void CSplash::OnPaint(HDC dc) {
    PaintBitmap(dc, m_hBitmap, 0, 0);
}
