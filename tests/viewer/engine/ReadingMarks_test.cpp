#include "ReadingMarks.h"

#include <gtest/gtest.h>

#include "MarkMath.h"
#include "PrintCString.h"
#include "TestFiles.h"

using namespace marks;

namespace {

const CString kBook(u"3f2b6c1e-0d1a-4b7e-9c55-0a1b2c3d4e5f");

class ReadingMarksTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_db.Open(m_folder / u"epub.db")); }

    // A reflowable book of items with 7, 10 and 8 columns, the third item on screen at column.
    static Layout Reflowable(int column) {
        Layout layout;
        layout.items = {{u"a_0", 0, 7}, {u"b_1", 0, 10}, {u"c_2", column, 8}};
        layout.currentIndex = 2;
        return layout;
    }
    static Layout Fixed(int spreadMode, int current) {
        Layout layout;
        layout.fixedLayout = true;
        layout.spreadMode = spreadMode;
        layout.slots = {u"", u"p1_0", u"p2_1", u"p3_2"};
        layout.items = {{u"", 0, 0}, {u"p1_0", 0, 0}};
        layout.currentIndex = current;
        return layout;
    }
    size_t Count() {
        std::vector<structBookmarkItem> list;
        m_db.LoadBookmarks(kBook, list);
        return list.size();
    }

    TempFolder m_folder;
    CEpubDatabase m_db;
};

}  // namespace

TEST_F(ReadingMarksTest, ReflowableBookmarksMarkTheSpreadOnScreen) {
    const CString first = AddBookmark(m_db, kBook, Reflowable(0));
    ASSERT_EQ(first.GetLength(), 36);
    EXPECT_EQ(AddBookmark(m_db, kBook, Reflowable(0)), u"");  // the spread has one already
    EXPECT_EQ(Count(), 1u);
    EXPECT_EQ(FindBookmarkAtPage(m_db, kBook, Reflowable(0), 5), first);  // the argument does not matter
    EXPECT_EQ(FindBookmarkAtPage(m_db, kBook, Reflowable(2), -1), u"");
    EXPECT_EQ(GetBookmarkPage(m_db, Reflowable(0), first), 19);  // 8 + 10 pages before, first page
    EXPECT_EQ(BookmarkTarget(m_db, Reflowable(0), first), 19);

    const CString second = AddBookmark(m_db, kBook, Reflowable(4));
    EXPECT_EQ(GetBookmarkPage(m_db, Reflowable(0), second), 23);
    EXPECT_EQ(Count(), 2u);
    ASSERT_TRUE(m_db.DeleteBookmark(first));
    EXPECT_EQ(FindBookmarkAtPage(m_db, kBook, Reflowable(0), -1), u"");

    Layout nothingShown = Reflowable(0);
    nothingShown.currentIndex = -1;
    EXPECT_EQ(AddBookmark(m_db, kBook, nothingShown), u"");
    Layout itemGone = Reflowable(0);
    itemGone.items.pop_back();
    EXPECT_EQ(GetBookmarkPage(m_db, itemGone, second), -1);
    EXPECT_EQ(BookmarkTarget(m_db, itemGone, second), std::nullopt);
    EXPECT_EQ(BookmarkTarget(m_db, Reflowable(0), u"no-such-id"), std::nullopt);
}

// A document laid out in columns takes a position per column: a bookmark marks the column on screen and
// leads back to its spread, not to the document's first page.
TEST_F(ReadingMarksTest, FixedLayoutBookmarksMarkTheColumnOfAFlowingDocument) {
    Layout layout;
    layout.fixedLayout = true;
    layout.slots = {u"p1_0", u"f_1", u"f_1", u"f_1", u"p3_2", u""};
    layout.items = {{u"f_1", 0, 0}, {u"f_1", 0, 0}};
    layout.currentIndex = 2;
    const CString id = AddBookmark(m_db, kBook, layout);
    ASSERT_EQ(id.GetLength(), 36);
    EXPECT_EQ(FindBookmarkAtPage(m_db, kBook, layout, 2), id);
    EXPECT_EQ(FindBookmarkAtPage(m_db, kBook, layout, 1), u"") << "the document's first page";
    EXPECT_EQ(FindBookmarkAtPage(m_db, kBook, layout, 3), u"");
    EXPECT_EQ(BookmarkTarget(m_db, layout, id), 2);
    EXPECT_EQ(AddBookmark(m_db, kBook, layout), u"") << "the page has one already";
}

TEST_F(ReadingMarksTest, BookmarksFollowANewPageCount) {
    const CString id = AddBookmark(m_db, kBook, Reflowable(0));  // 12.5 of 8 columns
    const CString elsewhere = AddBookmark(m_db, kBook, Reflowable(6));
    Layout recounted = Reflowable(0);
    recounted.items[2].columns = 12;
    recounted.items.erase(recounted.items.begin());  // an item no longer shown keeps its bookmarks
    recounted.currentIndex = 1;
    ASSERT_TRUE(m_db.InsertBookmark(kBook, u"a_0", u"kept", 37.5f, u"t"));
    NormalizeBookmarkPercents(m_db, kBook, recounted);
    float percent = 0.0f;
    ASSERT_TRUE(m_db.GetBookmarkPosition(id, nullptr, &percent));
    EXPECT_FLOAT_EQ(percent, 100.0f / 12.0f);
    EXPECT_EQ(FindBookmarkAtPage(m_db, kBook, recounted, -1), id);
    ASSERT_TRUE(m_db.GetBookmarkPosition(elsewhere, nullptr, &percent));
    EXPECT_EQ(percent, BookmarkPercent(10, 12));  // 87.5 of 12 columns: page 10.5, the spread of column 10
    ASSERT_TRUE(m_db.GetBookmarkPosition(u"kept", nullptr, &percent));
    EXPECT_EQ(percent, 37.5f);
}

TEST_F(ReadingMarksTest, FixedLayoutBookmarksNameThePage) {
    // A blank left page bookmarks the page beside it.
    const CString id = AddBookmark(m_db, kBook, Fixed(2, 0));
    ASSERT_FALSE(id.IsEmpty());
    CString idref;
    float percent = -1.0f;
    ASSERT_TRUE(m_db.GetBookmarkPosition(id, &idref, &percent));
    EXPECT_EQ(idref, u"p1_0");
    EXPECT_EQ(percent, 0.0f);
    EXPECT_EQ(AddBookmark(m_db, kBook, Fixed(2, 0)), u"");
    EXPECT_EQ(FindBookmarkAtPage(m_db, kBook, Fixed(2, 0), 1), id);
    EXPECT_EQ(FindBookmarkAtPage(m_db, kBook, Fixed(2, 0), 99), u"");  // out of range: the last page

    ASSERT_TRUE(m_db.InsertBookmark(kBook, u"p3_2", u"late", 0.0f, u"t"));
    EXPECT_EQ(BookmarkTarget(m_db, Fixed(2, 0), u"late"), 2);  // the spread of slots 2 and 3
    EXPECT_EQ(BookmarkTarget(m_db, Fixed(2, 0), id), 0);
    EXPECT_EQ(BookmarkTarget(m_db, Fixed(1, 0), u"late"), std::nullopt);  // one-page mode does not go
    Layout notShown = Fixed(2, 2);                                        // p2 is not among the shown items
    EXPECT_EQ(AddBookmark(m_db, kBook, notShown), u"");
}

TEST_F(ReadingMarksTest, AFailedWriteHandsOutNoBookmark) {
    m_db.Close();
    EXPECT_EQ(AddBookmark(m_db, kBook, Reflowable(0)), u"");
    EXPECT_EQ(AddBookmark(m_db, kBook, Fixed(2, 0)), u"");
}

TEST_F(ReadingMarksTest, HighlightsChangeColourStyleAndMemo) {
    const structHighlightItem plain =
        MakeHighlight(u"h1", CfiPrefix(8, u"c_3"), u"/4/2:0", u"/4/2:5", u"hello", u"RGB(0,0,255)", 1);
    ASSERT_TRUE(m_db.InsertHighlight(kBook, u"c_3", plain));
    std::vector<structHighlightItem> list;
    m_db.LoadHighlights(kBook, list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_LT(list[0].GetColorValue(), 0);  // blue in the highest byte
    EXPECT_EQ(list[0].m_strCfiPrefix, u"6/4/8[c_3]!");
    EXPECT_EQ(MemoOf(list, u"h1"), u"");

    UpdateHighlight(m_db, u"h1", u"RGB(255,0,0)", u"", 2);  // a colour change keeps "no memo"
    list.clear();
    m_db.LoadHighlights(kBook, list);
    EXPECT_EQ(list[0].m_nNoMemo, 1);
    EXPECT_EQ(list[0].m_nStyle, 2);
    EXPECT_EQ(list[0].m_color[1], 255);

    UpdateHighlight(m_db, u"h1", u"RGB(255,0,0)", u"a note", 0);
    UpdateHighlight(m_db, u"h1", u"RGB(1,2,3)", u"", 0);  // an empty memo never clears one
    list.clear();
    m_db.LoadHighlights(kBook, list);
    EXPECT_EQ(MemoOf(list, u"h1"), u"a note");
    EXPECT_EQ(list[0].m_color[3], 3);
    EXPECT_EQ(MemoOf(list, u"missing"), u"");
    UpdateHighlight(m_db, u"missing", u"RGB(1,2,3)", u"memo", 0);  // changes no row
    list.clear();
    m_db.LoadHighlights(kBook, list);
    EXPECT_EQ(list.size(), 1u);
}

TEST_F(ReadingMarksTest, SpreadSlotsInFixedLayoutAndOnePageBooks) {
    EXPECT_EQ(SpreadSlot(Fixed(2, 0), u"p3_2"), 2);
    EXPECT_EQ(SpreadSlot(Fixed(2, 0), u"p2_1"), 2);
    EXPECT_EQ(SpreadSlot(Fixed(1, 0), u"p3_2"), 3);
    EXPECT_EQ(SpreadSlot(Fixed(1, 0), u"gone"), std::nullopt);
    EXPECT_EQ(SpreadSlot(Reflowable(0), u"c_2"), std::nullopt);  // reflowable spreads need the page
}

TEST_F(ReadingMarksTest, SearchHitsArePlacedOnTheirPage) {
    // Column width 400 and gap 100: a hit at x = 1200 lies in column 2 of the third item, after 8 + 10 pages.
    const int column = ColumnOfEdge(1200, 500, true);
    EXPECT_EQ(SearchHitPage(Reflowable(0), u"c_2", column), 20);
    EXPECT_EQ(SearchHitPage(Reflowable(0), u"a_0", ColumnOfEdge(600, 500, true)), 1);  // a right-hand page
    EXPECT_EQ(SearchHitPage(Reflowable(0), u"gone", 3), 0);
    EXPECT_EQ(SearchHitPage(Fixed(2, 0), u"p3_2", 0), 3);
    EXPECT_EQ(SearchHitPage(Fixed(2, 0), u"gone", 0), 0);
    // A document laid out in columns: the position of the hit's column, never past the document.
    Layout flowing = Fixed(2, 0);
    flowing.slots = {u"p1_0", u"f_1", u"f_1", u"f_1", u"p3_2", u""};
    EXPECT_EQ(SearchHitPage(flowing, u"f_1", 2), 3);
    EXPECT_EQ(SearchHitPage(flowing, u"f_1", 5), 1);
    EXPECT_EQ(SearchHitPage(flowing, u"p3_2", 1), 4);
}
