// Drawing the skin's images from the program's image cache, by id or by name.
#pragma once

#include <string_view>

#include "WinTypes.h"

// The image stretched over the rectangle, faded below opacity 1; nothing when it cannot be read or the
// skin has no image of that name.
void DrawSkin(HDC dc, int imageId, int x, int y, int width, int height, double opacity = 1.0);
void DrawSkin(HDC dc, std::string_view name, int x, int y, int width, int height, double opacity = 1.0);
void DrawSkin(HDC dc, std::string_view name, const RECT& r, double opacity = 1.0);
void DrawSkin(HDC dc, int imageId, const RECT& r, double opacity = 1.0);
