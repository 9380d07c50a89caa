// The program's private window messages: pages ask the view for a screen switch, a new layout or full
// screen; the import thread reports to the main window.
#pragma once

#include "Wnd.h"

constexpr UINT WM_VIEW_INITIALIZE = WM_USER + 200;
constexpr UINT WM_SHOW_READING_PAGES = WM_USER + 203;
constexpr UINT WM_FULLSCREEN_READING = WM_USER + 204;
constexpr UINT WM_LIBRARY_PANE_FOLDED = WM_USER + 205;
constexpr UINT WM_PAGE_SWITCHED = WM_USER + 206;
constexpr UINT WM_BEGIN_BOOK_DRAG = WM_USER + 207;
constexpr UINT WM_RELAYOUT_PAGES = WM_USER + 208;  // wParam: recalculate
constexpr UINT WM_SHOW_FIXED_READING_PAGES = WM_USER + 209;
constexpr UINT WM_FULLSCREEN_FIXED_READING = WM_USER + 210;
constexpr UINT WM_IMPORT_BEGIN = WM_USER + 211;  // lParam: the number of chosen files
constexpr UINT WM_IMPORT_FILE = WM_USER + 212;   // wParam: the shown file name, 0 at the end; lParam: handled
constexpr UINT WM_PROGRESS_REFRESH = WM_USER + 213;
constexpr UINT WM_RELAYOUT_FRAME = WM_USER + 214;
