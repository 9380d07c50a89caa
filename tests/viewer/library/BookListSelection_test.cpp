#include "BookListSelection.h"

#include <gtest/gtest.h>

#include "BookItemManager.h"

using namespace booklist;

namespace {

// Six books, b0..b5 in library order, alternating between bookcases 1 and 2; the rows show them in the
// reverse order, as a sort might, so a row is never its book's library index.
struct Rows {
    CBookItemManager model;
    std::vector<CBookItem*> rows;
    Rows() {
        for (const char16_t* name : {u"Default", u"Novels", u"Essays"}) model.AddFolder(name);
        for (int i = 0; i < 6; ++i) model.AddBook(u"/b.epub", i, 1 + i % 2);
        for (int i = 5; i >= 0; --i) rows.push_back(model.GetBookAt(i));
    }
    int Book(int row) const { return rows[row]->m_nIndex; }
};

}  // namespace

TEST(BookListSelection, ClicksSelectBooksByLibraryIndexNotByRow) {
    Rows r;
    Selection s;
    EXPECT_FALSE(ClickRow(s, r.rows, 1, false, false, -1));
    EXPECT_EQ(s.selected, (std::vector<int>{4}));
    EXPECT_EQ(s.anchorRow, 1);
    // Ctrl adds and removes.
    ClickRow(s, r.rows, 3, true, false, -1);
    EXPECT_EQ(s.selected, (std::vector<int>{4, 2}));
    ClickRow(s, r.rows, 1, true, false, -1);
    EXPECT_EQ(s.selected, (std::vector<int>{2}));
    // A plain press on a selected row keeps the selection for a drag.
    ClickRow(s, r.rows, 4, true, false, -1);
    EXPECT_TRUE(ClickRow(s, r.rows, 3, false, false, -1));
    EXPECT_EQ(s.selected, (std::vector<int>{2, 1}));
    // A row that does not exist changes nothing.
    EXPECT_FALSE(ClickRow(s, r.rows, 6, false, false, -1));
    EXPECT_EQ(s.selected, (std::vector<int>{2, 1}));
}

TEST(BookListSelection, ShiftTakesTheRowsFromTheAnchorWhichStays) {
    Rows r;
    Selection s;
    ClickRow(s, r.rows, 4, false, false, -1);
    ClickRow(s, r.rows, 1, false, true, -1);
    EXPECT_EQ(s.selected, (std::vector<int>{r.Book(4), r.Book(3), r.Book(2), r.Book(1)}));
    EXPECT_EQ(s.anchorRow, 4);
    EXPECT_EQ(s.rangeEndRow, 1);
    ClickRow(s, r.rows, 4, false, true, -1);  // on the anchor: that row alone
    EXPECT_EQ(s.selected, (std::vector<int>{r.Book(4)}));
}

TEST(BookListSelection, WithABookcaseChosenRangesAndCtrlKeepToTheFirstBooksBookcase) {
    Rows r;
    Selection s;
    ClickRow(s, r.rows, 0, false, false, 1);  // b5, bookcase 2
    ClickRow(s, r.rows, 2, false, true, 1);   // rows b5, b4, b3 keep bookcase 2: b5, b3
    EXPECT_EQ(s.selected, (std::vector<int>{5, 3}));
    ClickRow(s, r.rows, 1, true, false, 1);  // b4 is in bookcase 1: it alone
    EXPECT_EQ(s.selected, (std::vector<int>{4}));
    ClickRow(s, r.rows, 3, true, false, 1);  // b2, bookcase 1: added
    EXPECT_EQ(s.selected, (std::vector<int>{4, 2}));
}

TEST(BookListSelection, ArrowKeysStopAtTheEndsAndDoNothingOnAnEmptyList) {
    Rows r;
    Selection s;
    EXPECT_TRUE(StepSelection(s, r.rows, +1));  // the first Down goes to row 1
    EXPECT_EQ(s.selected, (std::vector<int>{r.Book(1)}));
    StepSelection(s, r.rows, -1);
    StepSelection(s, r.rows, -1);
    EXPECT_EQ(s.focusRow, 0);
    // Shift+Down twice from row 0, then Shift+Up once.
    EXPECT_TRUE(StepRange(s, r.rows, +1));
    EXPECT_TRUE(StepRange(s, r.rows, +1));
    EXPECT_TRUE(StepRange(s, r.rows, -1));
    EXPECT_EQ(s.selected, (std::vector<int>{r.Book(0), r.Book(1)}));
    // Ctrl moves only the focus, and not past the last row.
    for (int i = 0; i < 10; ++i) StepFocus(s, r.rows, +1);
    EXPECT_EQ(s.focusRow, 5);
    EXPECT_EQ(s.selected.size(), 2u);
    s.rangeEndRow = 5;
    EXPECT_FALSE(StepRange(s, r.rows, +1));
    s.rangeEndRow = 0;
    EXPECT_FALSE(StepRange(s, r.rows, -1));

    Selection none;
    const std::vector<CBookItem*> empty;
    EXPECT_FALSE(StepSelection(none, empty, +1));
    EXPECT_EQ(StepFocus(none, empty, -1), -1);
    EXPECT_FALSE(StepRange(none, empty, +1));
    EXPECT_TRUE(none.selected.empty());
}
