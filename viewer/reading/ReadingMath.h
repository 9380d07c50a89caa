// The arithmetic of the reflowable reading screen, without windows: which way a key or click turns, the
// slider's pages and thumb, the percentages, the saved position and the contents tree's shape.
#pragma once

#include <vector>

#include "TocItems.h"

namespace readingmath {

// What a turn towards one side of the spread does.
enum class Turn { kNext, kPrev, kNoticeFirst, kNoticeLast };

// cur is the left page of the spread (odd, from 1), total the page count. The right-hand side reads on in a
// left-to-right book and back in a right-to-left one; the end of the book answers with a notice.
Turn TurnTowards(bool rightHandSide, bool leftToRight, int cur, int total);

// The page a slider thumb stands for: offset pixels into a track width pixels wide, total pages. Always the
// first (odd) page of a spread, at least 1; 1 when there is no track or no page count.
int ThumbToPage(int total, int trackWidth, int offset);
// The thumb's offset into the track for a page; 0 when there is no page count.
int PageToThumbOffset(int page, int total, int trackWidth);

// Items counted of all the items, as 0..100; 0 while there are no items.
int CountPercent(int counted, int items);
// A progress report kept within 0..100.
int ClampPercent(int percent);

// The spread that shows a search hit's page, for two-page display.
int SpreadPageOfHit(int page, int total, int spreadMode);

// What the library entry keeps of a reading position.
struct SavedPosition {
    int page = 0;
    int total = 0;
    int percent = 0;
};
// cur and total as the counter shows them: the last spread counts as the end of the book, and a percent
// of 0 is kept as 1 so that a started book never reads as unread.
SavedPosition PositionToSave(int cur, int total);

// A memo's or highlight's text as a tool tip: whole when short, else cut to 150 characters and "...".
CString ToolTipOfText(const CString& text);

// Now as the library entry keeps a book's last reading: "%04d.%02d.%02d / %d:%02d:%02d".
CString LocalTimeText();

// The number a page text starts with, as the counter and the library entry write it; 0 for none.
int PageOfText(const CString& text);

// A side-panel list's scroll position after one wheel message: 80 pixels, down for a negative delta, kept
// between 0 and the part of the content below the visible height.
int WheelScroll(int position, int delta, int contentHeight, int visibleHeight);

// The contents tree: for each entry of the reading order, the position of its parent in that order, or -1
// for an entry under the book's root. The parent is the nearest earlier entry one level up, so repeated
// labels never duplicate a subtree.
std::vector<int> TocParents(const std::vector<const CTocNavItem*>& readingOrder);

}  // namespace readingmath
