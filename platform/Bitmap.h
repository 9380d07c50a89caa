// Bitmaps: cairo image surfaces (ARGB32) behind the HBITMAP handle.
#pragma once

#include "CString.h"
#include "WinTypes.h"

// Releases a bitmap that the caller owns; null is allowed.
void DeleteObject(HBITMAP bitmap);
SIZE GetBitmapSize(HBITMAP bitmap);
// Writes the bitmap as a PNG file, replacing one that exists; false when nothing was written.
bool SaveBitmapPng(HBITMAP bitmap, const CString& path);
