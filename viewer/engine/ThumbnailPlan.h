// The walk of the thumbnail chain over a fixed-layout book's page positions: one page loads at a time, and
// blank positions get an item of their own without a load, so that items and positions share indexes.
#pragma once

#include <vector>

#include "CString.h"

namespace thumbnails {

struct Step {
    std::vector<int> blanks;  // blank positions to add before the next load, in order
    int load = -1;            // the position to load next; -1 when the walk is complete
};

// The step after position `loaded` has loaded; -1 starts the walk.
Step NextStep(const std::vector<CString>& slots, int loaded);

}  // namespace thumbnails
