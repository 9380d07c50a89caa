// Image files (PNG, JPEG and the other formats the system's image loader reads): their size, and drawing
// them into a window's paint context.
#pragma once

#include "CString.h"
#include "WinTypes.h"

// False (width and height 0) when the file cannot be read as an image.
bool GetImageFileSize(const CString& path, int& width, int& height);
// Draws the image stretched over the rectangle; false when it cannot be read.
bool DrawImageFile(HDC dc, const CString& path, const RECT& rect);
