// What several library pages do alike through the application's objects: every reference the pages hold
// to library books.
#pragma once

#include "BookItem.h"
#include "ShelfOperations.h"

// The references of the shelves, the pane, the reading page and the model, for DeleteBooks.
CBookReferences LibraryReferences();
