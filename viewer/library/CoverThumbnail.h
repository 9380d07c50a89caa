// Where a book's cover thumbnail is kept: "tempCover" in the Book folder, named by the book id. The title
// cannot name the file: it comes from the book, may hold path separators or characters a file name cannot
// hold, and two books may share it.
#pragma once

#include "BookItem.h"
#include "CString.h"
#include "WinTypes.h"

// A book id that may name a file or folder: a plain UUID text (letters, digits, '-'), at most 64 long.
bool IsPlainBookId(const CString& bookId);
// The thumbnail's full path; empty for an id that is not a plain UUID text.
CString CoverThumbnailPath(const CString& bookFolder, const CString& bookId);

// The cover thumbnail an entry keeps for the run (the grid makes it, the pane shows the current book's);
// null when it has none.
HBITMAP CoverThumbnailOf(const CBookItem& book);
// The entry owns the thumbnail from then on.
void SetCoverThumbnail(CBookItem& book, HBITMAP thumbnail);
// The skin's cover for a book whose own cover cannot be read.
CString DefaultCoverPath();
