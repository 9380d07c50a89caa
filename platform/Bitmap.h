// Bitmaps: cairo image surfaces (ARGB32) behind the HBITMAP handle.
#pragma once

#include "CString.h"
#include "WinTypes.h"

// Releases a bitmap that the caller owns; null is allowed.
void DeleteObject(HBITMAP bitmap);
SIZE GetBitmapSize(HBITMAP bitmap);
// Paints the bitmap at its own size with its top-left corner at x, y.
void PaintBitmap(HDC dc, HBITMAP bitmap, int x, int y);
// Writes the bitmap as a PNG file, replacing one that exists; false when nothing was written.
bool SaveBitmapPng(HBITMAP bitmap, const CString& path);
