// The font faces installed on the system, as pango finds them through fontconfig. UI thread only.
#pragma once

#include <vector>

#include "CString.h"

// One name per family, sorted without regard to case.
std::vector<CString> ListFontFaces();
