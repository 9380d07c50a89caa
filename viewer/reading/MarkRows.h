// The rows of the side panels' lists of search hits, memos and highlights, painted alike in the reflowable
// and the fixed-layout panel: the fill of a hot or selected row, its icon or colour square, its texts and
// the line that ends it.
#pragma once

#include "CString.h"
#include "EpubRecords.h"
#include "SearchResult.h"
#include "WinTypes.h"

// The text on one line: carriage returns and line feeds become spaces.
CString OneLine(CString text);

// The row's background (selected rows yellow, hot ones blue) and its bottom line; true when its texts are
// drawn white (a hot row).
bool DrawMarkRowFrame(HDC dc, int top, int height, int w, bool selected, bool hot);
// A search hit: its context and "%d page" with the page number given.
void DrawSearchRow(HDC dc, const structSearchResult& hit, int pageNumber, int top, int w, bool white);
// A highlight: its colour square and text, and with withMemo its memo below.
void DrawHighlightRow(HDC dc, const structHighlightItem& mark, bool withMemo, int top, int w, bool white);
