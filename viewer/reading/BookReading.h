// The one road from the library to a book's pages: the read commands of the shelves and the command line
// take it.
#pragma once

#include "BookItem.h"

// Saves the position of the book on show, makes book the current book, folds the side panels, switches to
// the reading screen of its layout (asked of the engine for this book, every time) and opens it there
// unless it is the book already open on that screen.
void OpenBookForReading(CBookItem* book);
// The reading position of the book open on either reading page, in its library entry.
void SaveOpenReadingPosition();
// True while the engine holds book: a reading page's book stays its own only until the other page opens one.
bool IsBookInEngine(const CBookItem* book);
