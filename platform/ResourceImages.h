// Bitmaps and icons of the resource module as GDK pixbufs. A bitmap's mask colour becomes transparent.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <vector>

#include "GObjectPtr.h"
#include "WinTypes.h"

// Empty when the process's module has no such bitmap or its image cannot be decoded.
GRef<GdkPixbuf> LoadResBitmap(unsigned id);
// Draws the module's bitmap of that id with its top-left corner at x, y, its mask colour left out; false
// when there is no such bitmap. Each bitmap is decoded once, at its first drawing. UI thread only.
bool DrawResBitmap(HDC dc, unsigned id, int x, int y);
// The button images of a toolbar, one per command (separators have none), cut from its bitmap; empty when
// the toolbar or its bitmap is missing or the bitmap is narrower than its buttons.
std::vector<GRef<GdkPixbuf>> LoadToolbarImages(unsigned id);
// Every image of an icon group, largest first.
std::vector<GRef<GdkPixbuf>> LoadResIcon(unsigned id);
