// CBackBuffer: a window's off-screen picture. A paint draws into it and copies it to the window in one
// step, so nothing flickers; it is also what a window's picture is read back from.
#pragma once

#include "WinTypes.h"

class CBackBuffer {
public:
    CBackBuffer() = default;
    ~CBackBuffer();
    CBackBuffer(const CBackBuffer&) = delete;
    CBackBuffer& operator=(const CBackBuffer&) = delete;

    // A drawing context on the buffer, made at that size when there is none or its size differs. The
    // context stays the buffer's; null for an empty size.
    HDC Prepare(int width, int height);
    // Forgets the buffer; the next Prepare makes a new one.
    void Drop();
    bool IsEmpty() const { return m_surface == nullptr; }
    // Copies the buffer to the target's top-left corner.
    void CopyTo(HDC target) const;
    // The buffer's picture, borrowed; null when there is none.
    HBITMAP GetBitmap() const { return m_surface; }

private:
    HBITMAP m_surface = nullptr;
    HDC m_context = nullptr;
};

// Fills a rectangle of the context with a colour; below opacity 1 what lies under it shows through.
void FillSolidRect(HDC dc, const RECT& rect, COLORREF color, double opacity = 1.0);
// Fills a rectangle with a vertical linear gradient from the top colour to the bottom one.
void FillVerticalGradient(HDC dc, const RECT& rect, COLORREF top, COLORREF bottom);
// The rectangle with corners rounded to radius pixels, drawn antialiased (a window of that shape).
void FillRoundRect(HDC dc, const RECT& rect, double radius, COLORREF color);
