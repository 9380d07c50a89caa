// The hits of a keyword in the plain text of one page, each with a little of the text around it.
#pragma once

#include <vector>

#include "CString.h"

namespace searchtext {

// Characters of context kept on each side of a hit.
constexpr int kContextLength = 20;

struct Hit {
    CString context;  // up to kContextLength characters before and after, line breaks as blanks, trimmed
    int occurrence = 0;
};

// Every non-overlapping occurrence of the keyword in the text, ignoring case, in text order. The context
// before a hit never reaches back past the previous hit. An empty keyword finds nothing.
std::vector<Hit> FindHits(const CString& text, const CString& keyword);

}  // namespace searchtext
