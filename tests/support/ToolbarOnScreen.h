// Where the main toolbar lies on a screenshot of the program: it ends with three grey lines across its
// width, so its top is the row 57 pixels above the first of them.
#pragma once

#include "BitmapFile.h"

inline constexpr int kMainToolbarHeight = 60;

// The toolbar's top in the column x between the rows top and bottom; -1 when it is not there.
inline int FindMainToolbar(HBITMAP screen, int x, int top, int bottom) {
    const auto at = [&](int y) { return GetBitmapPixel(screen, x, y); };
    for (int y = top + kMainToolbarHeight - 3; y + 2 < bottom; ++y)
        if (at(y) == RGB(108, 108, 108) && at(y + 1) == RGB(132, 134, 138) && at(y + 2) == RGB(155, 158, 162))
            return y - (kMainToolbarHeight - 3);
    return -1;
}
