// What several library pages do alike through the application's objects: every reference the pages hold
// to library books, and opening a library book in the reading screen that fits its layout.
#pragma once

#include "BookItem.h"
#include "ShelfOperations.h"

// The references of the shelves, the pane, the reading page and the model, for DeleteBooks.
CBookReferences LibraryReferences();
// Saves the position of the book the reading page has open, then opens the book in the reading screen of
// its layout and makes it the library's current book.
void OpenLibraryBook(CBookItem& book);
