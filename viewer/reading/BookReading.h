// The one road from the library to a book's pages: the read commands of the shelves and the command line
// take it.
#pragma once

#include "BookItem.h"

// Saves the position of the book on show, makes book the current book, folds the side panels, switches to
// the reading screen of its layout and opens it there unless it is the book already open.
void OpenBookForReading(CBookItem* book);
