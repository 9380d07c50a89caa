// Bitmaps: cairo image surfaces (ARGB32) behind the HBITMAP handle.
#pragma once

#include "WinTypes.h"

// Releases a bitmap that the caller owns; null is allowed.
void DeleteObject(HBITMAP bitmap);
SIZE GetBitmapSize(HBITMAP bitmap);
