// The size text of a book file, as the library shows and sorts it.
#pragma once

#include "CString.h"

// "%.2f MB"; empty for a path that is not a regular file.
CString FormatFileSize(const CString& path);
