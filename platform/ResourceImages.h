// Bitmaps and icons of the resource module as GDK pixbufs. A bitmap's mask colour becomes transparent.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <vector>

#include "GObjectPtr.h"

// Empty when the process's module has no such bitmap or its image cannot be decoded.
GRef<GdkPixbuf> LoadResBitmap(unsigned id);
// The button images of a toolbar, one per command (separators have none), cut from its bitmap; empty when
// the toolbar or its bitmap is missing or the bitmap is narrower than its buttons.
std::vector<GRef<GdkPixbuf>> LoadToolbarImages(unsigned id);
// Every image of an icon group, largest first.
std::vector<GRef<GdkPixbuf>> LoadResIcon(unsigned id);
