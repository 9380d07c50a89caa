/*
 * Gathers the empty positions after `loaded` up to the next filled one: for A, blank, B and loaded
 * 0, blanks is {1} and load is 2.
 */
#include "ThumbnailPlan.h"

namespace thumbnails {

Step NextStep(const std::vector<CString>& slots, int loaded) {
    Step step;
    for (int slot = loaded + 1; slot < int(slots.size()); ++slot) {
        if (!slots[size_t(slot)].IsEmpty()) {
            step.load = slot;
            break;
        }
        step.blanks.push_back(slot);
    }
    return step;
}

}  // namespace thumbnails
