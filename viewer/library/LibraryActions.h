// What several library pages do alike through the application's objects: every reference the pages hold
// to library books, and what goes with a book when it is deleted.
#pragma once

#include "BookItem.h"
#include "ShelfOperations.h"

// The references of the shelves, the pane, the reading pages and the model, for DeleteBooks.
CBookReferences LibraryReferences();

// The engine's part of deleting a library book: the book is closed when it is the one open (the window
// title loses its name), and its folder and records go. An entry whose id is no book id (an Option.xml
// edited by hand) never reaches the engine, which would take the id for a folder name.
void RemoveBookFromEngine(const CBookItem& book);
