/*
 * Does the page arithmetic of both kinds of book on plain values, without touching a view. For
 * reflowable books it turns a list of column counts, one per spine item, into page numbers,
 * percentages and spread turns; each item counts as an even number of pages, so every item starts
 * a new spread. For fixed-layout books it lays the spine out as a list of slots, where an empty
 * text is a blank page, and scales pages into their areas. The last functions read page sizes and
 * plain text out of markup.
 */
#include "PageMath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pagemath {

namespace {

const int kColumnGap = 100;

bool Has(const CString& text, const char16_t* part) {
    return text.Find(part) >= 0;
}

// Reads like atoi: leading white space is skipped, reading stops at the first other character, and
// text without a number gives 0. "1200px" gives 1200.
int LeadingInt(const CString& text) {
    return std::atoi(text.ToUtf8().c_str());
}

}  // namespace

Geometry CalcGeometry(int width, int height, bool fixedLayout) {
    Geometry geometry;
    geometry.pageWidth = width;
    geometry.pageHeight = height;
    if (!fixedLayout) {
        geometry.gap = kColumnGap;
        // Two columns and the gap between them fill the width: 1100 gives columns of 500 and a
        // step of 600.
        geometry.columnWidth = (width - kColumnGap) / 2;
    }
    return geometry;
}

int ColumnStep(const Geometry& geometry) {
    return geometry.columnWidth + geometry.gap;
}

int ColumnsFromScrollWidth(int scrollWidth, const Geometry& geometry) {
    const int step = ColumnStep(geometry);
    if (step <= 0 || scrollWidth <= 0) return scrollWidth > 0 ? 1 : 0;
    // Rounded up because the last column has no gap after it. With a step of 600, a width of 1100
    // is 1 step and a rest, so 2 columns; 1700 gives 3.
    return scrollWidth / step + (scrollWidth % step ? 1 : 0);
}

int RoundedCount(int columns) {
    return columns % 2 ? columns + 1 : columns;
}

// Counts the padded pages before an item: for columns {3, 4} item 1 starts at 4. An item past the
// end gives the sum of all items, 8 here, which TotalPages relies on.
int PageBase(const std::vector<int>& columns, int item) {
    int base = 0;
    for (int i = 0; i < item && i < int(columns.size()); ++i) base += RoundedCount(columns[size_t(i)]);
    return base;
}

int TotalPages(const std::vector<int>& columns) {
    return PageBase(columns, int(columns.size()));
}

int CurrentPageNumber(const std::vector<int>& columns, int item, int column) {
    if (item < 0 || item >= int(columns.size())) return item;
    const int page = PageBase(columns, item) + column + 1;
    return page < 0 ? 1 : page;
}

// Gives the 1-based number of a spread's first page, which is odd as long as base is even. With
// base 4, columns 2 and 3 both give 7.
int PositionNumber(int base, int column) {
    const int position = base + column;
    return position % 2 == 0 ? position + 1 : position;
}

float PagePercent(int position, int total) {
    if (total <= 0) return 0.0f;
    return float(position) / float(total) * 100.0f;
}

int PageFromPercent(float percent, int total) {
    const double page = percent / 100.0 * total;
    // Converting a NaN, an infinity or a huge value to int would be undefined, so these give -1,
    // which FindPage turns down.
    if (!std::isfinite(page) || std::fabs(page) > 1e9) return -1;
    // A percentage stored from a page is single precision: it may come back a hair below that page.
    const double nearest = std::round(page);
    // 6.9999998 becomes 7, while 6.5 is cut to 6.
    return int(std::fabs(page - nearest) < 0.01 ? nearest : page);
}

std::optional<Place> FindPage(const std::vector<int>& columns, int page) {
    const int total = TotalPages(columns);
    if (page < 0 || total <= 0) return std::nullopt;
    // A page past the end shows the last spread; only a negative page or a book without pages
    // finds nothing.
    if (page >= total) page = total - 1;
    int base = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        const int next = base + RoundedCount(columns[i]);
        // For columns {3, 4}, page 5 passes item 0, which ends at 4, and falls on column 1 of item
        // 1, so the spread at column 0 is returned. An item with no columns never satisfies this
        // and is passed over.
        if (next > page) {
            const int column = page - base;
            return Place{int(i), column % 2 ? column - 1 : column};
        }
        base = next;
    }
    return std::nullopt;
}

Turn NextSpread(const std::vector<int>& columns, int item, int column) {
    if (item < 0 || item >= int(columns.size())) return {};
    // Turning works from the first column of the spread, so an odd column is stepped back first.
    if (column % 2) --column;
    const int next = column + 2;
    // With 3 columns, column 0 turns to 2; from 2 the next would be 4, so the turn goes on to the
    // next item.
    if (next < columns[size_t(item)]) return {Turn::Column, {item, next}};
    // A later item is always entered at its first spread, whatever column it was left at.
    if (item + 1 < int(columns.size())) return {Turn::Item, {item + 1, 0}};
    return {};
}

Turn PrevSpread(const std::vector<int>& columns, int item, int column) {
    if (item < 0 || item >= int(columns.size())) return {};
    if (column % 2) --column;
    const int previous = column - 2;
    if (previous >= 0) return {Turn::Column, {item, previous}};
    if (item == 0) return {};
    const int count = columns[size_t(item - 1)];
    // Going back enters the item before at its last spread: 5 columns give 4, 4 give 2, and an
    // item without columns falls back to 0.
    const int last = count % 2 ? count - 1 : count - 2;
    return {Turn::Item, {item - 1, last < 0 ? 0 : last}};
}

CString ScrollScript(int column, const Geometry& geometry, bool leftToRight) {
    // The document scrolls through its scrolling element; the body does not scroll an XHTML page.
    CString script;
    // A right-to-left document starts at scrollLeft 0 and scrolls towards negative values, hence
    // the minus sign.
    script.Format(leftToRight ? "document.scrollingElement.scrollLeft = %d"
                              : "document.scrollingElement.scrollLeft = -%d",
                  ColumnStep(geometry) * column);
    return script;
}

CString ScrollWidthScript() {
    return u"document.body.scrollWidth";
}

namespace {

struct SlotRule {
    const char16_t* property;  // null: none of the properties
    int parity;                // 0 even, 1 odd
    const char* pattern;       // "i" the idref, "b" a blank
};

// Per reading direction, the first matching rule decides what one itemref adds at position parity.
const SlotRule kLeftToRight[] = {
    {u"page-spread-left", 0, "i"},  {u"page-spread-right", 0, "bi"}, {u"page-spread-center", 0, "ib"},
    {u"page-spread-left", 1, "bi"}, {u"page-spread-right", 1, "i"},  {u"page-spread-center", 1, "bib"},
};
// Slots are filled in reading order, so here an even position is the right-hand page: the left and
// right patterns swap places, while the centre ones stay the same.
const SlotRule kRightToLeft[] = {
    {u"page-spread-left", 0, "bi"}, {u"page-spread-right", 0, "i"},  {u"page-spread-center", 0, "ib"},
    {u"page-spread-left", 1, "i"},  {u"page-spread-right", 1, "bi"}, {u"page-spread-center", 1, "bib"},
};

// A page laid out in columns is never centred: its pages pair up as the book's pages do.
bool RuleApplies(const SlotRule& rule, const SpineEntry& entry) {
    if (entry.flow && Has(rule.property, u"center")) return false;
    return Has(entry.properties, rule.property);
}

// These are upper limits: FlowPageOf uses at most a tenth of the page, so they are reached from a
// width of 480 and a height of 400.
const int kFlowMarginX = 48;
const int kFlowMarginY = 40;

}  // namespace

std::vector<CString> BuildSlotList(const std::vector<SpineEntry>& linearItems, bool leftToRight) {
    std::vector<CString> slots;
    for (const SpineEntry& entry : linearItems) {
        // The number of slots filled so far gives the side the next page falls on. Left to right,
        // A without a property and then B and C, both page-spread-left, give blank, A, B, blank,
        // C: C would fall on an odd position, so a blank moves it on.
        const int parity = int(slots.size() % 2);
        const char* pattern = nullptr;
        for (const SlotRule& rule : leftToRight ? kLeftToRight : kRightToLeft) {
            if (rule.parity == parity && RuleApplies(rule, entry)) {
                pattern = rule.pattern;
                break;
            }
        }
        // No spread property: the first page stands on the right, every later one fills the next position.
        if (!pattern) pattern = slots.empty() ? "bi" : "i";
        for (const char* p = pattern; *p; ++p) slots.push_back(*p == 'i' ? entry.idref : CString());
        // The pattern has already placed the first page; the remaining pages of an entry follow
        // without blanks.
        for (int page = 1; page < entry.pages; ++page) slots.push_back(entry.idref);
    }
    // A single slot, as from one lone page-spread-left item, is completed to a full spread.
    if (slots.size() == 1) slots.push_back(CString());
    return slots;
}

// For showing one page at a time: spread properties are ignored and no blanks are added, yet each
// entry gets at least one slot.
std::vector<CString> OnePageSlots(const std::vector<SpineEntry>& linearItems) {
    std::vector<CString> slots;
    for (const SpineEntry& entry : linearItems)
        for (int page = 0; page < std::max(entry.pages, 1); ++page) slots.push_back(entry.idref);
    return slots;
}

int SlotColumn(const std::vector<CString>& slots, int slot) {
    if (slot < 0 || slot >= int(slots.size()) || slots[size_t(slot)].IsEmpty()) return 0;
    // Counts back through the neighbours with the same idref. In blank, A, A, A, slot 3 is column
    // 2.
    int column = 0;
    while (slot - column > 0 && slots[size_t(slot - column - 1)] == slots[size_t(slot)]) ++column;
    return column;
}

float SlotPercent(const std::vector<CString>& slots, int slot) {
    const int count = int(slots.size());
    if (count == 0) return 0.0f;
    if (slot < 0 || slot >= count) slot = count - 1;
    const int first = slot - SlotColumn(slots, slot);
    // Starts with the columns up to this slot and then adds those after it. In blank, A, A, A,
    // slot 3 lies 2 columns into a run of 3, which gives about 66.7; an item with one slot gives
    // 0.
    int columns = slot - first + 1;
    while (first + columns < count && slots[size_t(first + columns)] == slots[size_t(slot)]) ++columns;
    return columns > 1 ? float(slot - first) * 100.0f / float(columns) : 0.0f;
}

FlowPage FlowPageOf(int width, int height, bool twoPage) {
    FlowPage page;
    // Halved only for a two-page view wider than it is high. 1200 by 800 gives pages 600 wide with
    // side margins of 48, a text width of 504 and a gap of 96, so one column step is again 600.
    page.width = std::max(twoPage && width > height ? width / 2 : width, 1);
    page.height = std::max(height, 1);
    // Margins shrink with a small page, so that some text always shows.
    page.marginX = std::min(kFlowMarginX, page.width / 10);
    page.marginY = std::min(kFlowMarginY, page.height / 10);
    const int textWidth = std::max(page.width - 2 * page.marginX, 1);
    page.columns.pageHeight = std::max(page.height - 2 * page.marginY, 1);
    page.columns.columnWidth = textWidth;
    // The gap lies outside the view: only the column on show is seen.
    page.columns.gap = 2 * page.marginX;
    page.columns.pageWidth = textWidth + page.columns.gap;
    return page;
}

int ClampFixedPage(int page, int slotCount, bool twoPage) {
    // A negative page is returned unchanged. With 10 slots, page 12 becomes 9, or 8 in a two-page
    // view, where a spread must start at an even slot.
    if (page < 0 || slotCount <= 0 || page < slotCount) return page;
    const int last = slotCount - 1;
    return twoPage ? last - last % 2 : last;
}

std::optional<int> TurnFixedPage(int index, int slotCount, bool twoPage, bool forward) {
    const int next = index + (forward ? 1 : -1) * (twoPage ? 2 : 1);
    // No value means there is nothing to turn to: from 8 of 10 slots a two-page turn forward would
    // reach 10.
    if (next < 0 || next >= slotCount) return std::nullopt;
    return next;
}

PagePlacement PlacePage(int slotLeft, int slotTop, int slotWidth, int slotHeight, int width, int height,
                        PageAlign align) {
    PagePlacement place{slotLeft, slotTop, std::max(slotWidth, 0), std::max(slotHeight, 0), 1.0};
    // A page of unknown size fills its slot at scale 1. Returning here also keeps the division and
    // the clamps below valid, as they need sizes of at least 1.
    if (width <= 0 || height <= 0 || place.width == 0 || place.height == 0) return place;
    place.scale = std::min(double(place.width) / width, double(place.height) / height);
    // Whole pixels inside the scaled page: a view a fraction wider or higher would show a line of what lies
    // beyond the page's declared size. The tolerance keeps a page fitted to its slot's width or height
    // filling it exactly.
    const auto inside = [](double length) { return int(std::floor(length + 1e-6)); };
    place.width = std::clamp(inside(width * place.scale), 1, place.width);
    place.height = std::clamp(inside(height * place.scale), 1, place.height);
    const int spareWidth = std::max(slotWidth, 0) - place.width;
    // A page of 300 by 400 in a slot of 600 by 400 keeps scale 1 and leaves 300 to spare: Left
    // adds 0, Right 300 and Centre 150.
    place.left += align == PageAlign::Left ? 0 : align == PageAlign::Right ? spareWidth : spareWidth / 2;
    place.top += (std::max(slotHeight, 0) - place.height) / 2;
    return place;
}

std::optional<Slot> FixedSlot(int page, bool alone, bool leftToRight, const Slot& leftArea,
                              const Slot& rightArea) {
    if (alone) {
        // A lone page takes the whole area, so there is no second slot to give.
        if (page > 0) return std::nullopt;
        // Sized as the lone page's view is: from the area's top, as tall as the area's bottom.
        return Slot{0, leftArea.top, leftArea.right, leftArea.top + leftArea.bottom, PageAlign::Centre};
    }
    Slot slot = page == 0 ? leftArea : rightArea;
    // Page 0 is the left page only when reading runs left to right. The left page is aligned right
    // and the right one left, which draws both towards the spine.
    const bool leftPage = (page == 0) == leftToRight;
    slot.align = leftPage ? PageAlign::Right : PageAlign::Left;
    return slot;
}

void SettleSpreadSizes(PageSize& first, PageSize* second, int areaWidth, int areaHeight) {
    const auto known = [](const PageSize* size) {
        return size && !size->blank && size->width > 0 && size->height > 0;
    };
    // The order matters: a blank first page must take the second's size before the area's size is
    // filled in, since the second page then copies whatever the first ended up with. A blank
    // beside a page of 800 by 1200 thus becomes 800 by 1200 as well.
    if (first.blank && known(second)) {
        first.width = second->width;
        first.height = second->height;
    }
    if (first.width <= 0) first.width = areaWidth;
    if (first.height <= 0) first.height = areaHeight;
    if (second && !known(second)) {
        second->width = first.width;
        second->height = first.height;
    }
}

bool ReadViewportFromSource(const CString& html, int& width, int& height) {
    CString text;
    // With white space removed and letters lowered, one search matches however the tag is spaced
    // or capitalised; that is why the name looked for below reads "metaname".
    for (char16_t ch : html.Str()) {
        if (ch != u' ' && ch != u'\t' && ch != u'\r' && ch != u'\n') text += ToLowerUnit(ch);
    }
    const int start = text.Find(u"<metaname=\"viewport\"");
    if (start < 0) return false;
    const int end = text.Find(u'>', start);
    const CString meta = text.Mid(start, (end < 0 ? text.GetLength() : end) - start);
    const int widthAt = meta.Find(u"width=");
    const int heightAt = meta.Find(u"height=");
    // One of the two is enough for success; the output of the missing one is left as the caller
    // set it.
    if (widthAt < 0 && heightAt < 0) return false;
    if (widthAt >= 0) {
        const int comma = meta.Find(u',', widthAt);
        // Skips the 6 characters of "width=" and reads up to the comma; the height below skips 7
        // and reads up to the closing quote. "width=1200,height=1600" gives 1200 and 1600.
        width = LeadingInt(meta.Mid(widthAt + 6, (comma < 0 ? meta.GetLength() : comma) - widthAt - 6));
    }
    if (heightAt >= 0) {
        const int quote = meta.Find(u'"', heightAt);
        height = LeadingInt(meta.Mid(heightAt + 7, (quote < 0 ? meta.GetLength() : quote) - heightAt - 7));
    }
    return true;
}

// Takes the values by position, the first as width and the second as height. "width=1200,
// height=1600" gives 1200 and 1600; when a comma or an equals sign is missing, both outputs stay
// untouched.
bool ParseViewportContent(const CString& content, int& width, int& height) {
    const int comma = content.Find(u',');
    if (comma < 0) return false;
    const CString first = content.Left(comma);
    const CString second = content.Mid(comma + 1);
    const int firstEquals = first.Find(u'=');
    const int secondEquals = second.Find(u'=');
    if (firstEquals < 0 || secondEquals < 0) return false;
    width = LeadingInt(first.Mid(firstEquals + 1));
    height = LeadingInt(second.Mid(secondEquals + 1));
    return true;
}

void HtmlToPlainText(const CString& html, CString& text, bool fromBody) {
    CString source = html;
    if (fromBody) {
        const int body = source.Find(u"<body");
        if (body >= 0) source = source.Mid(body);
    }
    text.Empty();
    bool inTag = true;  // nothing is kept before the first ">"
    bool inScript = false;
    bool afterTag = false;
    int tagStart = -1;
    for (int i = 0; i < source.GetLength(); ++i) {
        const char16_t ch = source[i];
        if (ch == u'<') {
            inTag = true;
            inScript = false;
            tagStart = i;
        } else if (ch == u'>') {
            // Looks at the six characters after "<", so a closing tag, which begins with "/", does
            // not switch script mode on.
            if (inTag && tagStart >= 0) inScript = source.Mid(tagStart + 1, 6).MakeLower() == u"script";
            inTag = false;
            afterTag = true;
        } else if (!inTag && !inScript) {
            // The space is added only when text follows, so a run of tags gives one space and tags
            // at the end give none: "<p>one</p><p>two</p>" becomes " one two".
            if (afterTag) text += u' ';
            afterTag = false;
            text += ch;
        }
    }
    text.Replace(u"&nbsp;", u" ");
    text.Replace(u"&lt;", u"<");
    text.Replace(u"&gt;", u">");
    // Last, so that an escaped entity such as "&amp;lt;" stays the text "&lt;".
    text.Replace(u"&amp;", u"&");
}

}  // namespace pagemath
