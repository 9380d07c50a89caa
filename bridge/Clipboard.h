// HTML on the clipboard in the "HTML Format" of the original platform (a header of byte offsets in front of
// the markup), beside the plain text/html of this one.
#pragma once

#include <string>

#include "CString.h"

namespace clipboard {

// The "HTML Format" block for a fragment: offsets count UTF-8 bytes.
std::string HtmlFormatBlock(const CString& fragment);

}  // namespace clipboard
