// A skin image's id by its name, worked out while compiling: a name missing from the table does not build.
#pragma once

#include <string_view>

#include "SkinImageNames.h"

consteval int SkinImageId(std::string_view name) {
    for (int id = 0; id < kSkinImageCount; ++id)
        if (name == kSkinImageNames[id]) return id;
    throw "no skin image of that name";
}
