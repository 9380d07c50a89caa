// The messages the engine posts to its own windows.
#pragma once

#include "Wnd.h"

constexpr UINT WM_MAKE_THUMBNAILS = WM_USER + 3;
constexpr UINT WM_LOAD_CURRENT_ITEM = WM_USER + 4;
constexpr UINT WM_REFRESH_HIGHLIGHTS = WM_USER + 5;
