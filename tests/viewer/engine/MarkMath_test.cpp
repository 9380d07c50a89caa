#include "MarkMath.h"

#include <gtest/gtest.h>

#include "PrintCString.h"

using namespace marks;

TEST(MarkMath, BookmarkPercentOfASpread) {
    struct Case {
        int column;
        int columns;
        float percent;
    };
    const Case cases[] = {
        {0, 7, 12.5f},                 // 7 columns take 8 pages
        {2, 7, 37.5f}, {6, 7, 87.5f},  // the last spread, with its blank page
        {0, 1, 50.0f}, {0, 0, 0.0f},   // an item without columns divides by nothing
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(BookmarkPercent(c.column, c.columns), c.percent) << c.column;
}

TEST(MarkMath, BookmarkPageIsTheFirstPageOfItsSpread) {
    // Items of 7 and 10 columns come before: 8 + 10 pages.
    EXPECT_EQ(BookmarkPage(18, 8, 12.5f), 19);
    EXPECT_EQ(BookmarkPage(18, 8, BookmarkPercent(4, 8)), 23);
    EXPECT_EQ(BookmarkPage(0, 7, 0.0f), 1);  // even pages move to the next odd one
    for (int column = 0; column < 12; column += 2)
        EXPECT_EQ(BookmarkPage(4, 12, BookmarkPercent(column, 12)), 4 + column + 1) << column;
}

TEST(MarkMath, NormalisedPercentsAreFoundAgainAfterARecount) {
    // 12.5 of an item that now has 12 columns: 1.5 pages, truncated to 1, odd.
    EXPECT_FLOAT_EQ(NormalizedPercent(12.5f, 12), 100.0f / 12.0f);
    EXPECT_EQ(NormalizedPercent(12.5f, 12), BookmarkPercent(0, 12));
    EXPECT_EQ(NormalizedPercent(12.5f, 8), 12.5f);
    EXPECT_EQ(NormalizedPercent(40.0f, 0), 40.0f);  // no columns: left as it was
    // Every spread of any old count lands on a spread of any new count, bit for bit.
    for (int oldColumns = 1; oldColumns <= 15; ++oldColumns) {
        for (int newColumns = 1; newColumns <= 15; ++newColumns) {
            for (int column = 0; column < oldColumns; column += 2) {
                const float moved = NormalizedPercent(BookmarkPercent(column, oldColumns), newColumns);
                bool found = false;
                for (int c = 0; c < newColumns && !found; c += 2)
                    found = moved == BookmarkPercent(c, newColumns);
                EXPECT_TRUE(found) << column << " of " << oldColumns << " into " << newColumns;
            }
        }
    }
}

TEST(MarkMath, AccessTimeText) {
    std::tm local{};
    local.tm_year = 2024 - 1900;
    local.tm_mon = 0;
    local.tm_mday = 5;
    local.tm_hour = 7;
    local.tm_min = 8;
    local.tm_sec = 9;
    EXPECT_EQ(FormatAccessTime(local), u"2024-01-05 / 07:08:09");
    EXPECT_EQ(CurrentAccessTime().GetLength(), 21);
}

TEST(MarkMath, PositionPrefix) {
    EXPECT_EQ(CfiPrefix(CfiSpineStep(false, 3), u"c3_3"), u"6/4/8[c3_3]!");
    EXPECT_EQ(CfiPrefix(CfiSpineStep(true, 3), u"p3_3"), u"6/4/2[p3_3]!");
    EXPECT_EQ(CfiPrefix(2, u"\u00e9t\u00e9_0"), u"6/4/2[\u00e9t\u00e9_0]!");
}

TEST(MarkMath, ColourTexts) {
    struct Case {
        const char16_t* text;
        unsigned char red, green, blue;
    };
    const Case cases[] = {
        {u"RGB(255,255,15)", 255, 255, 15},
        {u"RGB(255,0,0)", 255, 0, 0},
        {u"RGB( 0 , 0 , 255 )", 0, 0, 255},
        {u"RGB(300,0,0)", 44, 0, 0},   // low 8 bits
        {u"RGB(-1,x,7z)", 255, 0, 7},  // atoi's reading
        {u"RGB(1,2)", 1, 2, 0},        // a missing field
        {u"", 0, 0, 0},
        {u"RGB(99999999999,1,1)", 0xFF & 99999999999ULL, 1, 1},  // no overflow
    };
    for (const Case& c : cases) {
        unsigned char color[4] = {1, 1, 1, 1};
        ParseRgbString(c.text, color);
        EXPECT_EQ(color[0], 0x66) << CString(c.text).ToUtf8();
        EXPECT_EQ(color[1], c.red) << CString(c.text).ToUtf8();
        EXPECT_EQ(color[2], c.green) << CString(c.text).ToUtf8();
        EXPECT_EQ(color[3], c.blue) << CString(c.text).ToUtf8();
    }
    unsigned char color[4];
    ParseRgbString(u"RGB(0,128,255)", color);
    EXPECT_EQ(FormatRgbString(color), u"RGB(0,128,255)");
}

TEST(MarkMath, ColumnsAndPagesOfPositions) {
    struct Case {
        int x;
        bool leftToRight;
        int column;
    };
    const int pitch = 500;  // columns of 400, gap 100
    const Case cases[] = {
        {1700, true, 3},
        {1200, true, 2},
        {0, true, 0},
        {499, true, 0},
        {-5, true, 0},
        // Right to left: columns start at 500, 0, -500, -1000, ...
        {500, false, 0},
        {750, false, 0},
        {0, false, 1},
        {250, false, 1},
        {-1, false, 2},
        {-500, false, 2},
        {-501, false, 3},
        {-1000, false, 3},
        {-1001, false, 4},
        {5000, false, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ColumnOfEdge(c.x, pitch, c.leftToRight), c.column) << c.x;
    EXPECT_EQ(ColumnOfEdge(1700, 0, true), 0);  // no geometry yet
    // After items of 7 and 4 columns (12 pages), column 3 is on the spread that starts at page 14.
    EXPECT_EQ(SpreadPage(12, 3), 14);
    EXPECT_EQ(SpreadPage(12, 2), 14);
    EXPECT_EQ(SpreadPage(18, 3), 20);
}
