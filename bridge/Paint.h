// Painting over the page: the sink's lweOnCustomPaint fills rectangles and quadrilaterals in document
// coordinates, and the library draws them in an overlay inside the page (a closed shadow tree that scrolls
// with the document, stays out of layout and hit tests, and shows in page bitmaps).
#pragma once

#include "ClientInfo.h"

namespace paint {

// Asks the sink to paint now and shows what it painted.
void Run(_client_info* client);
// Paints once after the current work (repeated requests paint once).
void Schedule(_client_info* client);

}  // namespace paint
