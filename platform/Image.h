// CImage: a picture read from a file once and drawn many times. An image whose file is missing or
// cannot be decoded still exists: it reports its failure and draws nothing.
#pragma once

#include "CString.h"
#include "WinTypes.h"

class CImage {
public:
    explicit CImage(const CString& path);
    ~CImage();
    CImage(const CImage&) = delete;
    CImage& operator=(const CImage&) = delete;

    // False when the file could not be read as an image.
    bool IsLoaded() const { return m_bitmap != nullptr; }
    int GetWidth() const;
    int GetHeight() const;
    // At its own size with its top-left corner at x, y.
    void Draw(HDC dc, int x, int y) const;
    // Stretched over the rectangle; with an opacity below 1 the picture lets what is under it show (a
    // disabled button is drawn faded).
    void Draw(HDC dc, int x, int y, int width, int height, double opacity = 1.0) const;
    HBITMAP GetBitmap() const { return m_bitmap; }

private:
    HBITMAP m_bitmap;
};
