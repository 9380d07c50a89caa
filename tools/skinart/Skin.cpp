/*
 * Keeps one painter per image id, refusing an id out of range or already taken, and names the
 * lowest id that still has none.
 */
#include "Skin.h"

#include <stdexcept>

namespace skin {

void Registry::Add(int id, int width, int height, art::Painter paint) {
    if (id < 0 || id >= kImageCount || m_entries.count(id)) throw std::logic_error("skin image added twice");
    m_entries[id] = Entry{width, height, std::move(paint)};
}

// The string is written only when an image is missing.
bool Registry::Complete(std::string* missing) const {
    for (int id = 0; id < kImageCount; ++id)
        if (!m_entries.count(id)) {
            *missing = std::to_string(id) + " " + kNames[id];
            return false;
        }
    return true;
}

}  // namespace skin
