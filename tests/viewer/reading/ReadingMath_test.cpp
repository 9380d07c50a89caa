/*
 * Checks the reading screen's arithmetic: page turns, the slider, percentages, search jumps, the
 * saved position, tool tips, wheel scrolling and the parents in the contents tree. Pages count
 * from one here and a spread starts on an odd page, so several functions have to bring an even
 * page to its spread's first page. A page count of 0 means that the book is not counted yet, and
 * the cases make sure that nothing divides by it.
 */
#include "ReadingMath.h"

#include <gtest/gtest.h>

namespace {

using readingmath::Turn;

// Reading on moves by two pages, so page 19 of 20 is already the last spread. Side and direction
// together decide the way: the right side reads on only in a left-to-right book.
TEST(ReadingMath, TurnsByTheSideAndTheBooksDirection) {
    struct Case {
        const char* name;
        bool rightHandSide;
        bool leftToRight;
        int cur;
        int total;
        Turn turn;
    };
    const Case cases[] = {
        {"left-to-right reads on at the right", true, true, 5, 20, Turn::kNext},
        {"left-to-right goes back at the left", false, true, 5, 20, Turn::kPrev},
        {"left-to-right last spread", true, true, 19, 20, Turn::kNoticeLast},
        {"left-to-right first spread", false, true, 1, 20, Turn::kNoticeFirst},
        {"right-to-left goes back at the right", true, false, 5, 20, Turn::kPrev},
        {"right-to-left reads on at the left", false, false, 5, 20, Turn::kNext},
        {"right-to-left first spread refuses the right", true, false, 1, 20, Turn::kNoticeFirst},
        {"right-to-left last spread refuses the left", false, false, 19, 20, Turn::kNoticeLast},
        {"an uncounted book is its own last page", true, true, 1, 0, Turn::kNoticeLast},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readingmath::TurnTowards(c.rightHandSide, c.leftToRight, c.cur, c.total), c.turn) << c.name;
}

// The page is offset * total / width. An even result moves up by one, 50 to 51, unless that would
// pass the total, as 100 does, which goes down to 99.
TEST(ReadingMath, SliderLandsOnTheFirstPageOfASpread) {
    struct Case {
        int total, width, offset, page;
    };
    const Case cases[] = {
        {100, 299, 0, 1},     // the track start
        {100, 299, 299, 99},  // the end: 100 is even and at the total
        {100, 299, 150, 51},  // p = 50.17, even, so the spread's first page
        {100, 299, -40, 1},   // left of the track
        {7, 299, 299, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readingmath::ThumbToPage(c.total, c.width, c.offset), c.page)
            << c.total << " pages, offset " << c.offset;
}

TEST(ReadingMath, SliderWithoutTrackOrCountDividesByNothing) {
    EXPECT_EQ(readingmath::ThumbToPage(0, 299, 120), 1);
    EXPECT_EQ(readingmath::ThumbToPage(100, 0, 120), 1);
    EXPECT_EQ(readingmath::PageToThumbOffset(9, 0, 299), 0);
    EXPECT_EQ(readingmath::PageToThumbOffset(9, 100, 0), 0);
    // 50 * 299 / 100 is 149.5, cut to 149.
    EXPECT_EQ(readingmath::PageToThumbOffset(50, 100, 299), 149);
    EXPECT_EQ(readingmath::PageToThumbOffset(250, 100, 299), 299) << "never past the track";
}

TEST(ReadingMath, PercentagesStayWithinZeroAndHundred) {
    EXPECT_EQ(readingmath::CountPercent(3, 10), 30);
    EXPECT_EQ(readingmath::CountPercent(15, 10), 100);
    EXPECT_EQ(readingmath::CountPercent(-1, 10), 0);
    EXPECT_EQ(readingmath::CountPercent(4, 0), 0) << "no items yet";
    EXPECT_EQ(readingmath::ClampPercent(-7), 0);
    EXPECT_EQ(readingmath::ClampPercent(130), 100);
    EXPECT_EQ(readingmath::ClampPercent(42), 42);
}

// An even page goes down to the page before it, 8 to 7, whereas the slider moves up. The hit is
// first brought into the book: 0 becomes 1, and 130 of 121 becomes 121, which is odd and stays.
TEST(ReadingMath, SearchHitGoesToItsSpread) {
    EXPECT_EQ(readingmath::SpreadPageOfHit(120, 120, 2), 119);
    EXPECT_EQ(readingmath::SpreadPageOfHit(8, 120, 2), 7);
    EXPECT_EQ(readingmath::SpreadPageOfHit(9, 120, 2), 9);
    EXPECT_EQ(readingmath::SpreadPageOfHit(0, 120, 2), 1);
    EXPECT_EQ(readingmath::SpreadPageOfHit(130, 121, 2), 121);
    EXPECT_EQ(readingmath::SpreadPageOfHit(8, 120, 1), 8) << "one page per screen keeps the page";
}

TEST(ReadingMath, SavedPositionOfTheCounter) {
    struct Case {
        int cur, total, page, percent;
    };
    // The second page of the spread counts as reached only at the end: 99 of 100 is saved as 100,
    // but 33 stays 33. One page of 400 is 0.25 %, raised to 1.
    const Case cases[] = {
        {33, 100, 33, 33},
        {99, 100, 100, 100},  // the last spread is the end of the book
        {1, 0, 1, 1},         // no count yet
        {1, 400, 1, 1},       // a started book never reads as 0 %
    };
    for (const Case& c : cases) {
        const readingmath::SavedPosition saved = readingmath::PositionToSave(c.cur, c.total);
        EXPECT_EQ(saved.page, c.page) << c.cur << "/" << c.total;
        EXPECT_EQ(saved.total, c.total);
        EXPECT_EQ(saved.percent, c.percent) << c.cur << "/" << c.total;
    }
}

// The cut is shorter than the longest text left whole: 200 characters stay as they are, while 250
// shrink to 150 plus the dots.
TEST(ReadingMath, LongTextsAreCutForTheToolTip) {
    const CString shortText(std::u16string(200, u'a'));
    EXPECT_EQ(readingmath::ToolTipOfText(shortText), shortText);
    const CString memo(std::u16string(250, u'b'));
    EXPECT_EQ(readingmath::ToolTipOfText(memo), CString(std::u16string(150, u'b')) + u"...");
}

// Returns pointers into items, so the vector must outlive the result and must not grow meanwhile.
std::vector<const CTocNavItem*> Entries(const std::vector<CTocNavItem>& items) {
    std::vector<const CTocNavItem*> order;
    for (const CTocNavItem& item : items) order.push_back(&item);
    return order;
}

CTocNavItem Entry(const char16_t* label, int depth, const char16_t* parent = u"") {
    CTocNavItem item;
    item.m_strLabel = label;
    item.m_nDepth = depth;
    item.m_strParentLabel = parent;
    return item;
}

// Only the sign of delta counts, and 0 leaves the position alone. The result is held between 0 and
// content minus visible: 560 + 80 = 640 is cut to 1000 - 400 = 600.
TEST(ReadingMath, TheWheelScrollsAListEightyPixelsAMessage) {
    struct Case {
        int position, delta, content, visible, expected;
    };
    const Case cases[] = {
        {0, -120, 1000, 400, 80},     // down
        {80, 120, 1000, 400, 0},      // up
        {0, -30, 1000, 400, 80},      // a fine-grained wheel: still one step a message
        {560, -120, 1000, 400, 600},  // no further than the end of the list
        {0, 120, 1000, 400, 0},       // nor above its top
        {160, -120, 300, 400, 0},     // a list that fits goes back to its top
        {160, 0, 1000, 400, 160},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readingmath::WheelScroll(c.position, c.delta, c.content, c.visible), c.expected)
            << c.position << " " << c.delta;
}

// The parent is the nearest earlier entry with a smaller depth, given by index, or -1 at the top.
// The second "Chapter 1" at depth 1, index 5, therefore belongs to index 4, "Part Two". A search
// by label could stop at an earlier entry of the same name.
TEST(ReadingMath, ContentsTreeFollowsDepthAndOrderNotLabels) {
    // Two parts with chapters of the same names, and a section named like its chapter.
    const std::vector<CTocNavItem> items = {
        Entry(u"Part One", 0),
        Entry(u"Chapter 1", 1, u"Part One"),
        Entry(u"Chapter 1", 2, u"Chapter 1"),
        Entry(u"Notes", 1, u"Part One"),
        Entry(u"Part Two", 0),
        Entry(u"Chapter 1", 1, u"Part Two"),
        Entry(u"Notes", 1, u"Part Two"),
        Entry(u"Notes", 2, u"Notes"),
        Entry(u"Index", 0),
    };
    const std::vector<int> expected = {-1, 0, 1, 0, -1, 4, 4, 6, -1};
    EXPECT_EQ(readingmath::TocParents(Entries(items)), expected);
}

// "C" at depth 3 hangs directly under "B" at depth 0, as no entry lies between them. "A" has depth
// 1 but nothing before it, so it becomes a root instead of being dropped.
TEST(ReadingMath, ContentsTreeKeepsEntriesWhoseDepthSkipsALevel) {
    const std::vector<CTocNavItem> items = {Entry(u"A", 1), Entry(u"B", 0), Entry(u"C", 3), Entry(u"D", 1)};
    const std::vector<int> expected = {-1, -1, 1, 1};
    EXPECT_EQ(readingmath::TocParents(Entries(items)), expected);
}

}  // namespace
