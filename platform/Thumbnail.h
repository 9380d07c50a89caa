// Small pictures made from images of any size: a picture decoded from bytes in memory (a book's cover as
// its archive holds it), stretched to a fixed size, and a bitmap stretched over a rectangle when painted.
#pragma once

#include <cstddef>

#include "WinTypes.h"

// Null when the bytes are no image the system's image loader reads (or too large to hold). The caller
// releases the bitmap with DeleteObject.
HBITMAP DecodeImageData(const unsigned char* data, std::size_t size);
// A new ARGB bitmap of width x height with the source stretched over it, smoothly; null for an empty size
// or source. The caller releases it with DeleteObject.
HBITMAP CreateStretchedBitmap(HBITMAP source, int width, int height);
// Paints the bitmap stretched over the rectangle.
void StretchBitmap(HDC dc, HBITMAP bitmap, const RECT& rect);
