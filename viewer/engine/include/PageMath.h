// The arithmetic of pages, free of any display: column geometry, page counts and numbers, the stored reading
// percentage, page turns inside and across spine items, fixed-layout spread slots, and what the engine reads
// back from loaded pages (viewport sizes, plain text).
#pragma once

#include <optional>
#include <vector>

#include "CString.h"

namespace pagemath {

struct Geometry {
    int pageWidth = 0;
    int pageHeight = 0;
    int gap = 0;
    int columnWidth = 0;
};

// Reflowable pages are two columns with a gap of 100 between them; fixed-layout pages fill the area.
Geometry CalcGeometry(int width, int height, bool fixedLayout);
// Distance from one column to the next.
int ColumnStep(const Geometry& geometry);
// Columns of a laid-out item from its scroll width: whole steps, one more for a remainder.
int ColumnsFromScrollWidth(int scrollWidth, const Geometry& geometry);

// An item's count of pages: its columns rounded up to even, so every item starts on a left-hand page.
int RoundedCount(int columns);
// Pages of the items before item (its page base).
int PageBase(const std::vector<int>& columns, int item);
int TotalPages(const std::vector<int>& columns);
// 1-based number of the left page on screen; the item index itself when no item has it.
int CurrentPageNumber(const std::vector<int>& columns, int item, int column);
// The left-hand page number of the spread that starts at column of an item with that page base.
int PositionNumber(int base, int column);
// The stored reading position: position / total × 100, in single precision; 0 for a book without pages.
float PagePercent(int position, int total);
// The page a stored percentage restores to; -1 (ignored) for a value that is no number.
int PageFromPercent(float percent, int total);

struct Place {
    int item = 0;
    int column = 0;  // even: the left column of a spread
};
// Where a page number lies; pages past the end give the last spread. None for a negative page or no pages.
std::optional<Place> FindPage(const std::vector<int>& columns, int page);

// A reflowable turn: nothing, another spread of the same item, or another item.
struct Turn {
    enum Kind { None, Column, Item } kind = None;
    Place place;
};
Turn NextSpread(const std::vector<int>& columns, int item, int column);
Turn PrevSpread(const std::vector<int>& columns, int item, int column);

// The script that brings column into view; right-to-left books scroll to negative offsets.
CString ScrollScript(int column, const Geometry& geometry, bool leftToRight);
// The script whose result is the laid-out width of a page.
CString ScrollWidthScript();

// Fixed layout: the page positions of a two-page book, an idref or a blank ("") each, two per spread. An
// item laid out in columns (flow) takes one position per column, the first one where its spread property
// puts it and the rest after it.
struct SpineEntry {
    CString idref;
    CString properties;
    int pages = 1;
    bool flow = false;
};
std::vector<CString> BuildSlotList(const std::vector<SpineEntry>& linearItems, bool leftToRight);
// The page positions of a book shown one page at a time: each item's pages in spine order.
std::vector<CString> OnePageSlots(const std::vector<SpineEntry>& linearItems);
// Which page of its item a position shows: the positions of the same item before it (0 for a blank).
int SlotColumn(const std::vector<CString>& slots, int slot);
// Where a position lies in a document laid out in columns: its column's share of the document in percent;
// 0 for a page of its own size (out of range: the last position).
float SlotPercent(const std::vector<CString>& slots, int slot);

// A document of a fixed-layout book without a page size of its own is laid out in columns as reflowable
// pages are, one column per page of width by height: the text keeps a margin inside the page, and its
// view covers the text alone (columns is what the pagination and the turns use).
struct FlowPage {
    int width = 0, height = 0;
    int marginX = 0, marginY = 0;
    Geometry columns;
};
// The page of a reading area of width by height; in two-page mode an area wider than tall holds two.
FlowPage FlowPageOf(int width, int height, bool twoPage);
// A fixed-layout page to go to: pages past the end give the last page (the last spread in two-page mode).
int ClampFixedPage(int page, int slotCount, bool twoPage);
// The first position on screen after a fixed-layout turn: a page on, or a spread of two; none at either end.
std::optional<int> TurnFixedPage(int index, int slotCount, bool twoPage, bool forward);

// Where a fixed-layout page of width by height pixels sits in its slot: scaled to fit whole with its shape
// kept, against the slot's left or right edge or in its middle, and in the middle from top to bottom. A page
// of unknown size fills the slot at scale 1.
enum class PageAlign { Left, Centre, Right };
struct PagePlacement {
    int left = 0, top = 0, width = 0, height = 0;
    double scale = 1.0;
};
PagePlacement PlacePage(int slotLeft, int slotTop, int slotWidth, int slotHeight, int width, int height,
                        PageAlign align);

// The slot of the first (0) or second (1) page on a fixed-layout screen and the edge its page keeps to. The
// pages of a spread meet at its middle: the first is the left page of a left-to-right spread and the right
// page of a right-to-left one. A page that stands alone (one page per screen, or a centred page) takes the
// whole width from 0 to the area's right edge, and a second page then has no slot.
struct Slot {
    int left = 0, top = 0, right = 0, bottom = 0;
    PageAlign align = PageAlign::Centre;
};
std::optional<Slot> FixedSlot(int page, bool alone, bool leftToRight, const Slot& leftArea,
                              const Slot& rightArea);

// The size a fixed-layout page on show is fitted by; a blank position of a spread has no page of its own.
struct PageSize {
    int width = -1, height = -1;
    bool blank = false;
};
// Fills in the sizes a screen's pages are fitted by: a blank first position takes the size of the page
// beside it, so that a lone page is fitted by its own size; a first page of no size takes the area's, and a
// second page of no size (or a blank one) takes the first one's.
void SettleSpreadSizes(PageSize& first, PageSize* second, int areaWidth, int areaHeight);

// The viewport meta element of a page's source: "width=" up to the next ",", "height=" up to the next quote.
bool ReadViewportFromSource(const CString& html, int& width, int& height);
// A viewport content "a=W, b=H": the number after the first "=" on each side of the first ",".
bool ParseViewportContent(const CString& content, int& width, int& height);

// The text of a page without its tags and scripts, with the four common entities decoded.
void HtmlToPlainText(const CString& html, CString& text, bool fromBody);

}  // namespace pagemath
