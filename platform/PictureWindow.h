// CPictureWindow: a borderless window above all others and without a taskbar button that shows one
// picture at its top-left corner, centred on the screen's work area (a splash).
#pragma once

#include "CString.h"
#include "WinTypes.h"

class CPictureWindow {
public:
    CPictureWindow() = default;
    virtual ~CPictureWindow();
    CPictureWindow(const CPictureWindow&) = delete;
    CPictureWindow& operator=(const CPictureWindow&) = delete;

    // A window of width by height centred on the work area, shown at once; false when it cannot be made.
    bool Create(const CString& title, int width, int height);
    void DestroyWindow();
    bool IsWindow() const { return m_hWnd != nullptr; }
    HWND GetSafeHwnd() const { return m_hWnd; }
    // Repaints at the next turn of the main loop.
    void Invalidate();
    // The window's top-left corner on the screen.
    POINT GetPosition() const;

protected:
    // Paints the window; dc is its client area.
    virtual void OnPaint(HDC dc) {}

private:
    static int DrawCb(HWND widget, HDC cr, void* self);
    HWND m_hWnd = nullptr;
};
