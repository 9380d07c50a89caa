// A skin image's id by its name: at run time, or worked out while compiling, where a name missing from the
// table does not build.
#pragma once

#include <string_view>

#include "SkinImageNames.h"

// -1 (no image) for a name the skin does not have.
constexpr int FindSkinImageId(std::string_view name) {
    for (int id = 0; id < kSkinImageCount; ++id)
        if (name == kSkinImageNames[id]) return id;
    return -1;
}

consteval int SkinImageId(std::string_view name) {
    const int id = FindSkinImageId(name);
    if (id < 0) throw "no skin image of that name";
    return id;
}
