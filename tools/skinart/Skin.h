// The skin: every image of the program's Images folder, by its id, with its file name, its size and the
// painter that draws it.
#pragma once

#include <map>
#include <string>

#include "Art.h"
#include "SkinImageNames.h"

namespace skin {

constexpr int kImageCount = kSkinImageCount;
inline constexpr const auto& kNames = kSkinImageNames;

struct Entry {
    int width = 0;
    int height = 0;
    art::Painter paint;
};

// Each family of images adds its painters; main checks that every id has exactly one.
class Registry {
public:
    void Add(int id, int width, int height, art::Painter paint);
    const std::map<int, Entry>& Entries() const { return m_entries; }
    bool Complete(std::string* missing) const;

private:
    std::map<int, Entry> m_entries;
};

void AddLibraryArt(Registry& registry);
void AddReadingArt(Registry& registry);
void AddFrameArt(Registry& registry);
void AddHubArt(Registry& registry);

// The splash picture, also written as a 24-bit BMP for the start-up window.
void PaintSplash(cairo_t* cr, int width, int height);

}  // namespace skin
