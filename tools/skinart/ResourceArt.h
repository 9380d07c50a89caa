// The resource module's bitmaps and icons: toolbar strips, tree images, the delete-question picture, the
// about picture and the program's icons, handed to the module's build as PNG bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace skin {

struct ArtImage {
    std::string symbol;  // the blob's name in the module's sources, e.g. kBitmap101
    std::string label;   // what the review sheet shows
    int width = 0, height = 0;
    uint32_t maskColour = 0xFFFFFFFF;  // 0xRRGGBB shown transparent, or none
    std::vector<unsigned char> png;
};

std::vector<ArtImage> DrawResourceArt();
// Writes a C++ source that defines one resfmt::Blob per image.
bool WriteArtSource(const std::vector<ArtImage>& images, const std::string& path);

}  // namespace skin
