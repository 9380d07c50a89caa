// CDragImage: the picture that follows the pointer while something is dragged inside the program (book
// covers onto a bookcase): a borderless window above the others, shaped to the picture's opaque pixels
// and taking no input, so the window under it still gets the pointer.
#pragma once

#include <functional>

#include "WinTypes.h"

class CDragImage {
public:
    CDragImage() = default;
    ~CDragImage();
    CDragImage(const CDragImage&) = delete;
    CDragImage& operator=(const CDragImage&) = delete;

    // A transparent picture of that size, drawn by paint; false for an empty size. UI thread.
    bool Create(int width, int height, const std::function<void(HDC)>& paint);
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    // Shows the picture with its top-left corner at the screen point, or moves it there.
    void MoveTo(POINT screen);
    bool IsShown() const { return m_window != nullptr; }

private:
    static int DrawCb(struct _GtkWidget* widget, HDC cr, void* self);

    HBITMAP m_picture = nullptr;
    struct _GtkWidget* m_window = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
};
