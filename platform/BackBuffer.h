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

// Fills a rectangle of the context with a colour.
void FillSolidRect(HDC dc, const RECT& rect, COLORREF color);
// Fills it with the colour at that opacity (0 to 255) over what is there.
void FillAlphaRect(HDC dc, const RECT& rect, COLORREF color, int alpha);
