// Where a book's cover thumbnail is kept: "tempCover" in the Book folder, named by the book id. The title
// cannot name the file: it comes from the book, may hold path separators or characters a file name cannot
// hold, and two books may share it.
#pragma once

#include "CString.h"

// The thumbnail's full path; empty for an id that is not a plain UUID text (letters, digits, '-').
CString CoverThumbnailPath(const CString& bookFolder, const CString& bookId);
