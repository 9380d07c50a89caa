// What several library pages do alike through the application's objects: every reference the pages hold
// to library books, the delete of the selected books and the shelves' status bar.
#pragma once

#include <vector>

#include "BookItem.h"
#include "ShelfOperations.h"
#include "WinTypes.h"

class CWnd;

// The references of the shelves, the pane, the reading page and the model, for DeleteBooks.
CBookReferences LibraryReferences();

// Asks whether to delete the books at those library indices and deletes them with their files and
// records, closing the one open in the reading page; false when nothing was asked or the user said no.
bool DeleteSelectedBooks(const std::vector<int>& selection);

// The number and size of the books of the pane's bookcase, in the band from top to bottom.
void DrawShelfStatusBar(HDC dc, int top, int bottom, int cx);

// A point of a book view in the library pane's coordinates, for a drag of books onto a bookcase.
POINT PointInPane(const CWnd& page, POINT point);

// Read now from a shelf: the reading screen's search starts empty and the book opens in the reading
// screen of its layout (or is shown again when it is the book open already).
void ReadBookFromShelf(CBookItem* book);
