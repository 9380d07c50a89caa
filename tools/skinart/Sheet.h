// The review sheet: every skin image at its own size with its id, name and size, then the resource
// module's bitmaps and icons, on one PNG for a person to look over.
#pragma once

#include <string>
#include <vector>

#include "Art.h"

namespace skin {

struct SheetItem {
    cairo_surface_t* surface;  // borrowed
    int width, height;
    std::string title, detail;
    bool onHover = false;  // white images made for the blue hover row are shown on that blue
};

bool WriteSheet(const std::vector<SheetItem>& skinImages, const std::vector<SheetItem>& resourceImages,
                const std::string& path);

}  // namespace skin
