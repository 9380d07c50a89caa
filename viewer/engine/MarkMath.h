// The arithmetic of bookmarks, highlights and search hits, free of any display: where a mark sits inside its
// spine item, which page a position in a laid-out item falls on, and the texts marks are stored with.
#pragma once

#include <ctime>

#include "CString.h"

namespace marks {

// An item's columns as pages: two-page spreads, so an odd count takes a blank last page.
int PaddedCount(int columns);

// The stored position of the spread that starts at column of an item: the 1-based number of its first
// page within the item as a percentage of the item's padded pages. 0 for an item without columns.
float BookmarkPercent(int column, int columns);
// The 1-based page number of a bookmark in an item whose pages start after base; always odd, the first
// page of a spread.
int BookmarkPage(int base, int columns, float percent);
// A stored percentage moved onto the first page of a spread of an item that now has this many columns, so
// that BookmarkPercent of that spread finds it again. Unchanged for an item without columns.
float NormalizedPercent(float percent, int columns);

// Bookmark times: "YYYY-MM-DD / hh:mm:ss" in local time.
CString FormatAccessTime(const std::tm& local);
CString CurrentAccessTime();

// The spine step of a highlight's position prefix: 2 × spine index + 2, always 2 in fixed-layout books.
int CfiSpineStep(bool fixedLayout, int spineIndex);
// "6/4/<step>[<idref>]!".
CString CfiPrefix(int spineStep, const CString& idref);

// Colour texts "RGB(r,g,b)" into the stored bytes alpha 0x66, red, green, blue. Fields are read like atoi
// (leading digits; none gives 0) and keep their low 8 bits.
void ParseRgbString(const CString& text, unsigned char color[4]);
CString FormatRgbString(const unsigned char color[4]);

// The column of a laid-out item that holds a document x coordinate (the left edge of an element or a
// line); pitch is column width plus gap. Right-to-left books run their columns from the right-hand half of
// the first screen towards negative x.
int ColumnOfEdge(int x, int pitch, bool leftToRight);
// The 0-based page that shows column of an item whose pages start after base: the left page of its
// spread.
int SpreadPage(int base, int column);

}  // namespace marks
