// The size text of a book file, as the library shows and sorts it. Written and read without the locale:
// a desktop in a language with a decimal comma must neither write "1,50 MB" nor read "1.50" as 1.
#pragma once

#include "CString.h"

// "%.2f MB"; empty for a path that is not a regular file.
CString FormatFileSize(const CString& path);
// The number with two decimals and a point, without the unit.
CString FormatMegabytes(double megabytes);
// The number a size text starts with ("12.50 MB" is 12.5); 0 when it starts with none.
double ParseMegabytes(const CString& text);
