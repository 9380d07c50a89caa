// The marks of the open book without a display: every mark belongs to the book set last, and its lists go
// with the book.
#include "BookMarks.h"

#include <gtest/gtest.h>

#include "PrintCString.h"
#include "TestFiles.h"

namespace {

const CString kBook(u"3f2b6c1e-0d1a-4b7e-9c55-0a1b2c3d4e5f");
const CString kOther(u"9a8b7c6d-5e4f-4a3b-8c2d-1e0f9a8b7c6d");

// A reflowable book of items with 7, 10 and 8 columns, the third item on screen at its first column.
marks::Layout Reflowable() {
    marks::Layout layout;
    layout.items = {{u"a_0", 0, 7}, {u"b_1", 0, 10}, {u"c_2", 0, 8}};
    layout.currentIndex = 2;
    return layout;
}

structHighlightItem Highlight(const CString& id) {
    structHighlightItem item;
    item.m_strId = id;
    item.m_strStartCfi = u"/4/2/1:0";
    item.m_strEndCfi = u"/4/2/1:5";
    item.m_strText = u"words";
    return item;
}

class BookMarksTest : public ::testing::Test {
protected:
    TempFolder m_folder;
    CEpubStore m_store{m_folder / u"product"};
    std::mutex m_lock;
    CBookMarks m_marks{m_store, m_lock};
};

}  // namespace

TEST_F(BookMarksTest, BookmarksBelongToTheOpenBook) {
    m_marks.SetBook(kBook);
    const CString id = m_marks.AddBookmark(Reflowable());
    ASSERT_FALSE(id.IsEmpty());
    EXPECT_EQ(m_marks.FindBookmarkAtPage(Reflowable(), 0), id);
    EXPECT_EQ(m_marks.GetBookmarkPage(Reflowable(), id), 19);
    EXPECT_EQ(m_marks.BookmarkTarget(Reflowable(), id), 19);
    ASSERT_EQ(m_marks.GetBookmarkList().size(), 1u);

    m_marks.SetBook(kOther);
    EXPECT_TRUE(m_marks.GetBookmarkList().empty());
    EXPECT_EQ(m_marks.FindBookmarkAtPage(Reflowable(), 0), u"");

    m_marks.SetBook(kBook);
    m_marks.DeleteBookmark(id);
    EXPECT_TRUE(m_marks.GetBookmarkList().empty());
}

TEST_F(BookMarksTest, HighlightsKeepTheLastColourAndTheirMemo) {
    m_marks.SetBook(kBook);
    ASSERT_TRUE(m_marks.InsertHighlight(u"c_2", Highlight(u"h1")));
    EXPECT_EQ(m_marks.LoadItemHighlights(u"c_2").size(), 1u);
    EXPECT_TRUE(m_marks.LoadItemHighlights(u"b_1").empty());

    m_marks.UpdateHighlight(u"h1", u"RGB(0,0,255)", u"a memo", 1);
    EXPECT_EQ(m_marks.GetDefaultColor(), u"RGB(0,0,255)");
    m_marks.UpdateHighlight(u"h1", u"", u"", 1);  // no colour: the last one; no memo: the memo stays
    EXPECT_EQ(m_marks.GetDefaultColor(), u"RGB(0,0,255)");
    EXPECT_EQ(m_marks.GetHighlightMemo(u"h1"), u"a memo");
    ASSERT_EQ(m_marks.GetLastHighlightList().size(), 1u);

    m_marks.Release();
    EXPECT_TRUE(m_marks.GetLastHighlightList().empty());
    m_marks.SetBook(CString());
    EXPECT_TRUE(m_marks.LoadItemHighlights(u"c_2").empty());  // no book open
    m_marks.SetBook(kBook);
    m_marks.DeleteHighlight(u"h1");
    EXPECT_TRUE(m_marks.GetHighlightList().empty());
}
