// New identifiers for books, bookmarks and highlights.
#pragma once

#include "CString.h"

// A random (version 4) UUID in lower case, 8-4-4-4-12; empty only when the system has no randomness.
CString NewUuidText();
// Whether the text is a UUID written 8-4-4-4-12 in hexadecimal digits of either case.
bool IsUuidText(const CString& text);
