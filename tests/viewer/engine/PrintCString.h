// Lets GoogleTest print CString values as UTF-8 in failure messages.
#pragma once

#include <ostream>

#include "CString.h"

inline void PrintTo(const CString& text, std::ostream* out) {
    *out << '"' << text.ToUtf8() << '"';
}
