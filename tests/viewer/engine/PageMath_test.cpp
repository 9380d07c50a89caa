/*
 * Checks the page arithmetic of pagemath, plain functions that need no view. For flowing text, a
 * reading area becomes a geometry, a scroll width becomes a column count, and the counts of all
 * items become page numbers, stored percentages and places to turn to. Each item takes an even
 * number of pages, so that its spreads start at even columns. For fixed pages, the spine becomes a
 * list of positions, and a page on show gets a rectangle, a size and a scale. The rest reads
 * viewport sizes and plain text out of page source.
 */
#include "PageMath.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "PrintCString.h"

using namespace pagemath;

namespace {

const Geometry kGeometry = CalcGeometry(1000, 700, false);  // columns of 450, step 550

}  // namespace

TEST(PageMath, GeometryOfTheReadingArea) {
    EXPECT_EQ(kGeometry.columnWidth, 450);
    EXPECT_EQ(kGeometry.gap, 100);
    EXPECT_EQ(ColumnStep(kGeometry), 550);
    // An odd width loses its last pixel: (1001 - 100) / 2 is 450.5, truncated to 450.
    EXPECT_EQ(CalcGeometry(1001, 700, false).columnWidth, 450);
    // A fixed layout has no columns to part, so the gap is 0 and the page takes the whole area.
    const Geometry fixed = CalcGeometry(800, 600, true);
    EXPECT_EQ(fixed.gap, 0);
    EXPECT_EQ(fixed.pageWidth, 800);
    EXPECT_EQ(fixed.pageHeight, 600);
}

TEST(PageMath, ColumnsAndPagesOfItems) {
    struct Case {
        int scrollWidth;
        int columns;
        int pages;
    };
    const Case cases[] = {
        {3 * 550, 3, 4},                 // a filler page makes it even
        {3 * 550 + 1, 4, 4},             // a remainder is one more column
        {550, 1, 2},                     // one column still takes a spread
        {1, 1, 2},           {0, 0, 0},  // no number from the page: no pages
    };
    for (const Case& c : cases) {
        const int columns = ColumnsFromScrollWidth(c.scrollWidth, kGeometry);
        EXPECT_EQ(columns, c.columns) << c.scrollWidth;
        // Rounding up to even keeps every item starting on the left of a spread: 3 columns take 4
        // pages, 1 takes 2.
        EXPECT_EQ(RoundedCount(columns), c.pages) << c.scrollWidth;
    }
    // The items are rounded one by one before they are added: 4 + 4 + 2 = 10, not the 8 columns
    // they hold.
    EXPECT_EQ(TotalPages({3, 4, 1}), 10);
    // Only the items before the given one count: 4 + 4 = 8.
    EXPECT_EQ(PageBase({3, 4, 1}, 2), 8);
}

TEST(PageMath, PageNumbersOfTheSpreadOnScreen) {
    const std::vector<int> columns = {3, 4, 1};
    EXPECT_EQ(CurrentPageNumber(columns, 0, 0), 1);
    // Numbers start at 1: item 0 takes 4 pages, so column 2 of item 1 is 4 + 2 + 1 = 7.
    EXPECT_EQ(CurrentPageNumber(columns, 1, 2), 7);
    EXPECT_EQ(CurrentPageNumber(columns, 2, 0), 9);
    EXPECT_EQ(CurrentPageNumber(columns, 5, 0), 5);  // no such item: the index itself
    EXPECT_EQ(PositionNumber(4, 2), 7);
    EXPECT_FLOAT_EQ(PagePercent(7, 8), 87.5f);
    EXPECT_EQ(PageFromPercent(87.5f, 8), 7);
    EXPECT_EQ(PagePercent(1, 0), 0.0f);  // no pages: no division by zero
}

// What is stored is the 1-based number, while FindPage counts pages from 0. The two still agree,
// because the number of a spread's left page is the 0-based index of its right page. For item 1,
// column 2, the number is 4 + 2 + 1 = 7; page 7 is 3 pages into item 1, and that falls in the
// spread of column 2.
TEST(PageMath, EverySpreadSurvivesItsStoredPercentage) {
    const std::vector<int> columns = {3, 4, 1, 7, 12, 5, 2};
    const int total = TotalPages(columns);
    for (int item = 0; item < int(columns.size()); ++item) {
        for (int column = 0; column < columns[size_t(item)]; column += 2) {
            const int position = PositionNumber(PageBase(columns, item), column);
            const auto place = FindPage(columns, PageFromPercent(PagePercent(position, total), total));
            // Stops the test before place is read without a value.
            ASSERT_TRUE(place.has_value());
            EXPECT_EQ(place->item, item);
            EXPECT_EQ(place->column, column) << "item " << item;
        }
    }
}

// The percentage is a float, so the way back could land just under a whole page and lose one when
// truncated. All pages of all totals up to 3000 are tried, about 4.5 million pairs, and ASSERT
// ends the test at the first miss instead of printing them all.
TEST(PageMath, EveryPageSurvivesItsStoredPercentage) {
    for (int total = 1; total <= 3000; ++total) {
        for (int page = 0; page < total; ++page)
            ASSERT_EQ(PageFromPercent(PagePercent(page, total), total), page) << page << " of " << total;
    }
}

TEST(PageMath, FindsThePlaceOfAPage) {
    const std::vector<int> columns = {3, 4, 1};
    struct Case {
        int page;
        bool found;
        int item;
        int column;
    };
    // With 4, 4 and 2 pages, item 0 holds pages 0 to 3, item 1 pages 4 to 7 and item 2 pages 8 and
    // 9. The column is that of the spread's left page: page 7 is 7 - 4 = 3 pages in, which gives
    // column 2.
    const Case cases[] = {
        {0, true, 0, 0},   {3, true, 0, 2}, {4, true, 1, 0},
        {7, true, 1, 2},   {9, true, 2, 0}, {10, true, 2, 0},  // at the end: the last spread
        {500, true, 2, 0},                                     // past the end: the last spread
        {-1, false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto place = FindPage(columns, c.page);
        ASSERT_EQ(place.has_value(), c.found) << c.page;
        if (c.found) {
            EXPECT_EQ(place->item, c.item) << c.page;
            EXPECT_EQ(place->column, c.column) << c.page;
        }
    }
    EXPECT_FALSE(FindPage({}, 0).has_value());
    // A position never saved (-1 %) restores to page 0 below 100 pages and is ignored from 100 on.
    EXPECT_EQ(PageFromPercent(-1.0f, 99), 0);
    // Sixty items of 2 columns make 120 pages, of which -1 % is -1.2: a page below 0, which
    // FindPage refuses. With 99 pages it is -0.99, which truncates to 0.
    EXPECT_FALSE(FindPage(std::vector<int>(60, 2), PageFromPercent(-1.0f, 120)).has_value());
}

// A turn stays in its item while there is another spread, then goes to the neighbouring item:
// forward to its column 0, back to its last spread. With 7 columns the spreads of item 0 start at
// 0, 2, 4 and 6, so only from 6 does a forward turn leave it. An index past the last item gives no
// turn.
TEST(PageMath, TurnsSpreadsInsideAndAcrossItems) {
    const std::vector<int> columns = {7, 5, 6, 0, 2};
    struct Case {
        bool forward;
        int item;
        int column;
        Turn::Kind kind;
        int toItem;
        int toColumn;
    };
    const Case cases[] = {
        {true, 0, 4, Turn::Column, 0, 6},  // the last spread, whose right page is the filler
        {true, 0, 6, Turn::Item, 1, 0},
        {true, 0, 5, Turn::Column, 0, 6},  // an odd column counts as its spread's left column
        {true, 1, 4, Turn::Item, 2, 0},
        {true, 4, 0, Turn::None, 0, 0},  // the last spread of the book
        {false, 0, 2, Turn::Column, 0, 0},
        {false, 2, 0, Turn::Item, 1, 4},  // 5 columns: the last spread starts at 4
        {false, 3, 0, Turn::Item, 2, 4},  // 6 columns: at 4 too
        {false, 4, 0, Turn::Item, 3, 0},  // an item without columns is entered at 0
        {false, 0, 0, Turn::None, 0, 0},  // the first spread of the book
        {true, 9, 0, Turn::None, 0, 0},
    };
    for (const Case& c : cases) {
        const Turn turn =
            c.forward ? NextSpread(columns, c.item, c.column) : PrevSpread(columns, c.item, c.column);
        // The checks below carry no message of their own; the trace adds the move to every failure
        // in this pass.
        SCOPED_TRACE(testing::Message()
                     << (c.forward ? "next" : "prev") << " from " << c.item << ":" << c.column);
        EXPECT_EQ(turn.kind, c.kind);
        // For Turn::None the place has no meaning, so the zeros in the table are not compared.
        if (c.kind != Turn::None) {
            EXPECT_EQ(turn.place.item, c.toItem);
            EXPECT_EQ(turn.place.column, c.toColumn);
        }
    }
}

// The offset is the column times the step, 2 * 550 = 1100. From right to left it is negative,
// since scrollLeft is 0 at the right edge there and falls towards the left.
TEST(PageMath, ScrollsTheDocumentToAColumn) {
    EXPECT_EQ(ScrollScript(2, kGeometry, true), u"document.scrollingElement.scrollLeft = 1100");
    EXPECT_EQ(ScrollScript(2, kGeometry, false), u"document.scrollingElement.scrollLeft = -1100");
    EXPECT_EQ(ScrollScript(0, kGeometry, true), u"document.scrollingElement.scrollLeft = 0");
}

// Positions pair up as 0 and 1, 2 and 3 and so on; the first of a pair is the left page from left
// to right, and the right page from right to left. A blank goes in whenever the next page's side
// does not match the position it would get. So two left pages in a row give "0-1": the second
// skips position 1 and stands at 2. A centred page has a spread to itself, with a blank after it.
TEST(PageMath, SpreadSlotsFollowTheSpreadProperties) {
    struct Case {
        bool leftToRight;
        std::vector<const char16_t*> properties;  // one itemref each, idrefs p0, p1, ...
        const char* slots;                        // digits: the itemref's index, "-": a blank position
    };
    const Case cases[] = {
        {true, {u"", u"", u""}, "-012"},      // the first page stands alone on the right
        {true, {u"page-spread-left"}, "0-"},  // one position gets a blank one beside it
        {true, {u""}, "-0"},
        {true, {u"page-spread-right", u"page-spread-left", u"page-spread-right"}, "-012"},
        {true, {u"page-spread-left", u"page-spread-left"}, "0-1"},
        {true, {u"page-spread-left", u"page-spread-right", u"page-spread-center"}, "012-"},
        {true, {u"page-spread-left", u"rendition:layout-reflowable"}, "01"},  // a page like any other
        {true, {u"page-spread-left", u"page-spread-center"}, "0-1-"},
        {false, {u"", u""}, "-01"},
        {false, {u"page-spread-right", u"page-spread-left"}, "01"},
        {false, {u"page-spread-left", u"page-spread-right"}, "-01"},
        {false, {u"page-spread-right", u"page-spread-right"}, "0-1"},
        {false, {u"rendition:layout-reflowable"}, "-0"},
        {false, {u"page-spread-right", u"page-spread-center"}, "0-1-"},
        {false, {u"page-spread-center"}, "0-"},
        {false, {u"page-spread-right", u"page-spread-right rendition:layout-reflowable"}, "0-1"},
    };
    for (const Case& c : cases) {
        std::vector<SpineEntry> items;
        for (size_t i = 0; i < c.properties.size(); ++i) {
            CString idref;
            // The digit after the p is all that the check reads back, so a case can have ten
            // itemrefs at most.
            idref.Format("p%zu", i);
            items.push_back({idref, c.properties[i]});
        }
        std::string slots;
        for (const CString& slot : BuildSlotList(items, c.leftToRight))
            slots += slot.IsEmpty() ? '-' : char(slot[1]);
        // Comparing one text checks order, blanks and length together; a surplus blank at the end
        // would show as one more "-".
        EXPECT_EQ(slots, c.slots) << (c.leftToRight ? "ltr " : "rtl ") << c.slots;
    }
}

// A document laid out in columns takes a position per column: the first where its spread property puts it
// (never centred), the rest after it, paired into spreads like any pages.
TEST(PageMath, ColumnsOfAFlowingDocumentTakeOnePositionEach) {
    struct Case {
        bool leftToRight;
        std::vector<const char16_t*> properties;  // one itemref each, idrefs p0, p1, ...
        std::vector<int> pages;                   // 0: a page of its own size; n: a flowing document of n
        const char* slots;
        const char* onePage;
    };
    const Case cases[] = {
        {true, {u"page-spread-left", u""}, {0, 3}, "0111", "0111"},
        {true, {u"page-spread-left", u"page-spread-right"}, {3, 0}, "0001", "0001"},
        {true, {u"page-spread-left", u"page-spread-center"}, {0, 2}, "011", "011"},
        {true, {u"page-spread-left", u"page-spread-left"}, {0, 2}, "0-11", "011"},
        {true, {u""}, {1}, "-0", "0"},
        {false, {u"page-spread-right", u"page-spread-left"}, {0, 3}, "0111", "0111"},
        {false, {u"page-spread-left rendition:layout-reflowable"}, {2}, "-00", "00"},
    };
    for (const Case& c : cases) {
        std::vector<SpineEntry> items;
        for (size_t i = 0; i < c.properties.size(); ++i) {
            CString idref;
            idref.Format("p%zu", i);
            // A page of its own size is 0 in the table but still takes one position, so the count
            // is raised to 1; the last value marks the flowing documents.
            items.push_back({idref, c.properties[i], std::max(c.pages[i], 1), c.pages[i] > 0});
        }
        // Writes a slot list as in the test above, a digit for an itemref and "-" for a blank; a
        // document of several columns repeats its digit.
        const auto text = [](const std::vector<CString>& slots) {
            std::string written;
            for (const CString& slot : slots) written += slot.IsEmpty() ? '-' : char(slot[1]);
            return written;
        };
        EXPECT_EQ(text(BuildSlotList(items, c.leftToRight)), c.slots) << c.slots;
        // With one page on show there are no sides to match, so the same items come without
        // blanks: "0-11" becomes "011".
        EXPECT_EQ(text(OnePageSlots(items)), c.onePage) << c.slots;
    }
}

TEST(PageMath, APositionShowsTheColumnOfItsItemThatFallsThere) {
    // The three b entries are one document of three columns; its column at a position is the
    // number of b entries before it, so position 4 gives 2.
    const std::vector<CString> slots{u"", u"a", u"b", u"b", u"b", u"", u"c"};
    const int expected[] = {0, 0, 0, 1, 2, 0, 0};
    for (int slot = 0; slot < int(slots.size()); ++slot) EXPECT_EQ(SlotColumn(slots, slot), expected[slot]);
    // Positions before the start and past the end give column 0 instead of reading outside the
    // list.
    EXPECT_EQ(SlotColumn(slots, -1), 0);
    EXPECT_EQ(SlotColumn(slots, 7), 0);
    // The reading position and bookmarks keep a column as its share of the document.
    EXPECT_EQ(SlotPercent(slots, 2), 0.0f);
    EXPECT_FLOAT_EQ(SlotPercent(slots, 3), 100.0f / 3.0f);
    // Column 2 of 3 is 2 / 3 of the document. Dividing by the column count, not by the last
    // column, means the share never reaches 100.
    EXPECT_FLOAT_EQ(SlotPercent(slots, 4), 200.0f / 3.0f);
    EXPECT_EQ(SlotPercent(slots, 1), 0.0f);
    EXPECT_EQ(SlotPercent(slots, 9), 0.0f);
    EXPECT_EQ(SlotPercent({}, 0), 0.0f);
}

// One column per page: a turn of the columns moves by the page's width, and the text keeps its margins.
TEST(PageMath, AFlowingPageIsOneColumnInsideItsMargins) {
    struct Case {
        int width, height;
        bool twoPage;
        int pageWidth, marginX, marginY;
    };
    const Case cases[] = {
        {1000, 700, true, 500, 48, 40},  // an area wider than tall holds a spread
        {500, 700, true, 500, 48, 40},   // the left half a reading page gives
        {1000, 700, false, 1000, 48, 40},
        {100, 80, false, 100, 10, 8},  // small pages keep small margins
    };
    for (const Case& c : cases) {
        const FlowPage page = FlowPageOf(c.width, c.height, c.twoPage);
        EXPECT_EQ(page.width, c.pageWidth);
        EXPECT_EQ(page.height, c.height);
        EXPECT_EQ(page.marginX, c.marginX);
        EXPECT_EQ(page.marginY, c.marginY);
        EXPECT_EQ(page.columns.columnWidth, c.pageWidth - 2 * c.marginX);
        EXPECT_EQ(page.columns.pageHeight, c.height - 2 * c.marginY);
        // The gap has to be both side margins together, so that one step is one page: with a page
        // of 500 the column is 500 - 96 = 404, and 404 + 96 = 500.
        EXPECT_EQ(ColumnStep(page.columns), c.pageWidth);
        // Three columns' scroll width (the last one without its gap) counts three pages.
        EXPECT_EQ(ColumnsFromScrollWidth(3 * page.columns.columnWidth + 2 * page.columns.gap, page.columns),
                  3);
    }
}

// With two pages on show, the limit is the start of the last spread: 4 of 6 positions, 6 of 7. An
// index inside the list is not moved, not even an odd one, and a negative index is passed through.
TEST(PageMath, FixedPagesPastTheEndShowTheLastPage) {
    EXPECT_EQ(ClampFixedPage(3, 6, true), 3);
    EXPECT_EQ(ClampFixedPage(6, 6, true), 4);
    EXPECT_EQ(ClampFixedPage(9, 7, true), 6);
    EXPECT_EQ(ClampFixedPage(6, 6, false), 5);
    EXPECT_EQ(ClampFixedPage(-1, 6, false), -1);
}

TEST(PageMath, FixedTurnsStepByPageOrSpreadAndStopAtTheEnds) {
    struct Case {
        int index, slotCount;
        bool twoPage, forward;
        std::optional<int> expected;
    };
    // A turn moves by 1, or by 2 with two pages on show, and gives no value if it would leave the
    // list. From 4 of 5 the next spread would start at 6, so there is none, although 4 stands
    // there without a partner.
    const Case cases[] = {
        {0, 5, false, true, 1},
        {3, 5, false, true, 4},
        {4, 5, false, true, std::nullopt},  // the last page
        {1, 5, false, false, 0},
        {0, 5, false, false, std::nullopt},
        {0, 6, true, true, 2},
        {2, 6, true, true, 4},
        {4, 6, true, true, std::nullopt},  // the last spread
        {4, 5, true, true, std::nullopt},  // a last spread of one page
        {2, 6, true, false, 0},
        {0, 6, true, false, std::nullopt},
        {0, 0, false, true, std::nullopt},  // no pages at all
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TurnFixedPage(c.index, c.slotCount, c.twoPage, c.forward), c.expected)
            << c.index << " of " << c.slotCount << (c.twoPage ? " two-page" : " one-page")
            << (c.forward ? " forward" : " back");
    }
}

// Page 0 gets the first rectangle passed and page 1 the second, in both directions; only the side
// they are aligned to changes with the direction.
TEST(PageMath, FixedPagesOfASpreadMeetAtItsMiddle) {
    const Slot left{0, 0, 500, 700}, right{500, 0, 1000, 700};
    struct Case {
        const char* what;
        int page;
        bool alone, leftToRight;
        std::optional<Slot> expected;
    };
    const Case cases[] = {
        {"first page, left to right", 0, false, true, Slot{0, 0, 500, 700, PageAlign::Right}},
        {"second page, left to right", 1, false, true, Slot{500, 0, 1000, 700, PageAlign::Left}},
        // Right to left, the first page is the right-hand one: it stands against the spine on its left.
        {"first page, right to left", 0, false, false, Slot{0, 0, 500, 700, PageAlign::Left}},
        {"second page, right to left", 1, false, false, Slot{500, 0, 1000, 700, PageAlign::Right}},
        {"a page alone", 0, true, true, Slot{0, 0, 500, 700, PageAlign::Centre}},
        {"nothing beside a page alone", 1, true, false, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Slot> slot = FixedSlot(c.page, c.alone, c.leftToRight, left, right);
        // Has to stop the test on a mismatch, because the lines below read both optionals.
        ASSERT_EQ(slot.has_value(), c.expected.has_value()) << c.what;
        // No slot was expected and none was given, so there is nothing to compare.
        if (!slot) continue;
        EXPECT_EQ(slot->left, c.expected->left) << c.what;
        EXPECT_EQ(slot->top, c.expected->top) << c.what;
        EXPECT_EQ(slot->right, c.expected->right) << c.what;
        EXPECT_EQ(slot->bottom, c.expected->bottom) << c.what;
        EXPECT_EQ(slot->align, c.expected->align) << c.what;
    }
    // A page alone spans from the left edge of the window, whatever the area's own left edge.
    const std::optional<Slot> shifted = FixedSlot(0, true, true, Slot{40, 10, 900, 600}, right);
    ASSERT_TRUE(shifted);
    EXPECT_EQ(shifted->left, 0);
    EXPECT_EQ(shifted->right, 900);
}

// A blank position takes the size of the page beside it, and so does a second page of no size. A
// first page of no size takes the area's even when the second is known, as the fifth case shows.
// Sizes of 0 and below count as no size.
TEST(PageMath, PagesOnShowAreFittedByTheirOwnSizeOrTheOneBesideThem) {
    struct Case {
        const char* what;
        PageSize first, second;
        bool hasSecond;
        PageSize expectedFirst, expectedSecond;
    };
    const PageSize none{};
    const Case cases[] = {
        {"two known pages keep their sizes", {600, 800}, {700, 900}, true, {600, 800}, {700, 900}},
        {"a blank first position takes the page beside it",
         {-1, -1, true},
         {600, 800},
         true,
         {600, 800, true},
         {600, 800}},
        {"a blank second position takes the first page's",
         {600, 800},
         {-1, -1, true},
         true,
         {600, 800},
         {600, 800, true}},
        {"a second page of no size takes the first page's",
         {600, 800},
         {-1, -1},
         true,
         {600, 800},
         {600, 800}},
        {"a first page of no size takes the area's", {-1, 0}, {600, 800}, true, {1000, 700}, {600, 800}},
        {"both blank take the area's",
         {-1, -1, true},
         {-1, -1, true},
         true,
         {1000, 700, true},
         {1000, 700, true}},
        {"a lone page of no size takes the area's", {0, 0}, none, false, {1000, 700}, none},
    };
    for (const Case& c : cases) {
        PageSize first = c.first, second = c.second;
        // A null second means that one page is on show. The call changes the sizes in place, so
        // each pass works on copies of the table's values.
        SettleSpreadSizes(first, c.hasSecond ? &second : nullptr, 1000, 700);
        EXPECT_EQ(first.width, c.expectedFirst.width) << c.what;
        EXPECT_EQ(first.height, c.expectedFirst.height) << c.what;
        EXPECT_EQ(second.width, c.expectedSecond.width) << c.what;
        // With no second page this checks that second was left at its default.
        EXPECT_EQ(second.height, c.expectedSecond.height) << c.what;
    }
}

// The scale is the smaller of the two ratios, so the whole page fits. A page of 400 by 800 in a
// slot of 500 by 700 gives 1.25 and 0.875; 0.875 wins and makes it 350 by 700. Aligned right it
// starts at 500 - 350 = 150, aligned left at the slot's own edge. Height left over is shared above
// and below: for the small page, 20 + (700 - 500) / 2 = 120. A size or slot without extent gives
// the slot itself at scale 1.
TEST(PageMath, FixedPagesFitTheirSlotWholeAndKeepTheirShape) {
    struct Case {
        const char* what;
        int slotLeft, slotTop, slotWidth, slotHeight, width, height;
        PageAlign align;
        PagePlacement expected;
    };
    const Case cases[] = {
        {"same shape, larger", 0, 0, 500, 700, 1000, 1400, PageAlign::Centre, {0, 0, 500, 700, 0.5}},
        {"wide page, left half of a spread",
         0,
         0,
         500,
         700,
         1674,
         1378,
         PageAlign::Right,
         {0, 144, 500, 411, 500.0 / 1674}},  // 411.6 high: never a fraction past the page
        {"tall page against the spine on the left",
         0,
         0,
         500,
         700,
         400,
         800,
         PageAlign::Right,
         {150, 0, 350, 700, 700.0 / 800}},
        {"tall page against the spine on the right",
         500,
         0,
         500,
         700,
         400,
         800,
         PageAlign::Left,
         {500, 0, 350, 700, 700.0 / 800}},
        {"small page, centred and enlarged",
         10,
         20,
         1000,
         700,
         200,
         100,
         PageAlign::Centre,
         {10, 120, 1000, 500, 5.0}},
        {"unknown size fills the slot", 0, 0, 500, 700, -1, 700, PageAlign::Right, {0, 0, 500, 700, 1.0}},
        {"empty slot", 0, 0, 0, 700, 500, 700, PageAlign::Left, {0, 0, 0, 700, 1.0}},
    };
    for (const Case& c : cases) {
        const PagePlacement place =
            PlacePage(c.slotLeft, c.slotTop, c.slotWidth, c.slotHeight, c.width, c.height, c.align);
        EXPECT_EQ(place.left, c.expected.left) << c.what;
        EXPECT_EQ(place.top, c.expected.top) << c.what;
        EXPECT_EQ(place.width, c.expected.width) << c.what;
        EXPECT_EQ(place.height, c.expected.height) << c.what;
        // The scale is the exact ratio, not one worked back from the truncated size: 500 / 1674,
        // though the height was cut from 411.6 to 411.
        EXPECT_DOUBLE_EQ(place.scale, c.expected.scale) << c.what;
    }
}

// Reading from source allows capitals, line breaks and spaces around "=", and takes width and
// height by their names in either order. The name attribute has to come before content, so the
// third case is not found.
TEST(PageMath, ViewportSizesFromPages) {
    struct Case {
        const char16_t* html;
        bool found;
        int width;
        int height;
    };
    const Case cases[] = {
        {u"<head><meta name = \"viewport\" content=\"width=1200, height=1600\" /></head>", true, 1200, 1600},
        {u"<META\n name=\"viewport\" content=\"height=800,width=600\"/>", true, 600, 800},
        {u"<meta content=\"width=1200, height=1600\" name=\"viewport\"/>", false, -1, -1},
        {u"<meta name=\"author\" content=\"width=1\"/>", false, -1, -1},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that a failed read leaves no number behind.
        int width = -1, height = -1;
        EXPECT_EQ(ReadViewportFromSource(c.html, width, height), c.found) << CString(c.html).ToUtf8();
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
    int width = 0, height = 0;
    // Unlike the read from source above, this takes the numbers in the order they stand.
    ASSERT_TRUE(ParseViewportContent(u"height=600, width=800", width, height));
    EXPECT_EQ(width, 600);  // the keys are not read: the first number is the width
    EXPECT_EQ(height, 800);
    // "device-width" holds no number, so there is no size to give.
    EXPECT_FALSE(ParseViewportContent(u"width=device-width", width, height));
}

// Text that follows a tag gets a space in front, so "Hi" and "there" do not run together, and tags
// in a row add only one. Entities are decoded once: "&amp;lt;" becomes "&lt;" and no further.
// Script content is dropped in any letter case. With fromBody the head is left out; without it the
// title is part of the text. In the last case everything up to the first ">" is dropped, and the
// space after it is kept beside the added one.
TEST(PageMath, PlainTextOfAPage) {
    struct Case {
        const char16_t* html;
        bool fromBody;
        const char16_t* text;
    };
    const Case cases[] = {
        {u"<p>Tom &amp;lt;3 Jerry &lt;b&gt;&nbsp;x</p>", false, u" Tom &lt;3 Jerry <b> x"},
        {u"<p>A &amp;amp; B</p>", false, u" A &amp; B"},
        {u"<head><title>T</title><script>var a = 1;</script></head><body><p>Hi<b>there</b></p></body>", true,
         u" Hi there"},
        {u"<head><title>T</title></head><body>x</body>", false, u" T x"},
        {u"junk before > kept<SCRIPT type='x'>dropped</SCRIPT>after", false, u"  kept after"},
    };
    for (const Case& c : cases) {
        CString text;
        HtmlToPlainText(c.html, text, c.fromBody);
        EXPECT_EQ(text, CString(c.text));
    }
}
