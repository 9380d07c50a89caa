// What several library pages do alike through the application's objects: every reference the pages hold
// to library books, the delete of the selected books, what goes with a book when it is deleted and the
// shelves' status bar.
#pragma once

#include <vector>

#include "BookItem.h"
#include "ShelfOperations.h"
#include "WinTypes.h"

class CWnd;

// The references of the shelves, the pane, the reading pages and the model, for DeleteBooks.
CBookReferences LibraryReferences();

// Asks whether to delete the books at those library indices and deletes them with their files and
// records, closing the one open in the reading page; false when nothing was asked or the user said no.
bool DeleteSelectedBooks(const std::vector<int>& selection);

// The number and size of the books of the pane's bookcase, in the band from top to bottom.
void DrawShelfStatusBar(HDC dc, int top, int bottom, int cx);

// Read now from a shelf: the reading screen's search starts empty and the book opens in the reading
// screen of its layout (or is shown again when it is the book open already).
void ReadBookFromShelf(CBookItem* book);

// The engine's part of deleting a library book: the book is closed when it is the one open (the window
// title loses its name), and its folder and records go. An entry whose id is no book id (an Option.xml
// edited by hand) never reaches the engine, which would take the id for a folder name.
void RemoveBookFromEngine(const CBookItem& book);
