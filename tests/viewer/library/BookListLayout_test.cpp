#include "BookListLayout.h"

#include <gtest/gtest.h>

#include <vector>

#include "BookItemManager.h"
#include "BookSort.h"
#include "CoverGridLayout.h"

using namespace booklist;

TEST(BookListLayout, HeaderRegionsTestGripsBeforeCellsAndFollowTheScroll) {
    // Columns 30, 30, 280, 120, 70, 150: borders at 30, 60, 340, 460, 530, 680.
    struct Case {
        int x, y, scroll, state;
    } cases[] = {
        {5, 10, 0, 4},         {27, 10, 0, 4},         {28, 10, 0, 11}, {31, 10, 0, 11}, {32, 10, 0, 5},
        {100, 10, 0, 6},       {338, 10, 0, 13},       {400, 10, 0, 7}, {500, 10, 0, 9}, {529, 29, 0, 16},
        {600, 10, 0, 10},      {679, 10, 0, 17},       {682, 10, 0, 0}, {100, 30, 0, 0}, {100, -1, 0, 0},
        {100 - 50, 10, 50, 6}, {338 - 50, 10, 50, 13}, {0, 10, 50, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HeaderHit(kInitialWidths, c.scroll, POINT{c.x, c.y}), c.state)
            << "x " << c.x << " y " << c.y << " scroll " << c.scroll;
    EXPECT_EQ(CellColumn(9), 4);
    EXPECT_EQ(CellColumn(8), -1);
    EXPECT_EQ(GripColumn(16), 4);
    EXPECT_EQ(GripColumn(15), -1);
}

TEST(BookListLayout, DraggedBordersStopAtEachColumnsNarrowestWidth) {
    const int narrowest[kColumnCount] = {30, 30, 120, 80, 55, 150};
    for (int column = 0; column < kColumnCount; ++column) {
        Widths widths = kInitialWidths;
        ResizeColumn(widths, column, -1000);
        EXPECT_EQ(widths[column], narrowest[column]) << column;
        ResizeColumn(widths, column, 25);
        EXPECT_EQ(widths[column], narrowest[column] + 25) << column;
    }
    Widths widths = kInitialWidths;
    ResizeColumn(widths, 2, 40);
    EXPECT_EQ(ColumnLeft(widths, 3), 380);
    EXPECT_EQ(ColumnsWidth(widths), 722);
    EXPECT_EQ(HeaderHit(widths, 0, POINT{379, 5}), 13);  // the moved border is where the grip is
    ResizeColumn(widths, 6, 40);                         // no such column
    EXPECT_EQ(ColumnsWidth(widths), 722);
}

TEST(BookListLayout, AHeaderClickTurnsItsColumnsDirectionAndAnotherStartsAscending) {
    SortOrder order;  // Title, ascending
    order = ClickSort(order, 2);
    EXPECT_EQ(order.column, 2);
    EXPECT_FALSE(order.ascending);
    order = ClickSort(order, 2);
    EXPECT_TRUE(order.ascending);
    order = ClickSort(ClickSort(order, 3), 3);
    EXPECT_EQ(order.column, 3);
    EXPECT_FALSE(order.ascending);
    order = ClickSort(order, 4);
    EXPECT_TRUE(order.ascending);
}

TEST(BookListLayout, ColumnsSortTheRowsBothWaysAndTheDescriptionKeepsTheirOrder) {
    CBookItemManager model;
    model.AddFolder(u"Default");
    struct Entry {
        const char16_t *title, *author, *size;
        int percent;
    } entries[] = {{u"Beta", u"Zed", u"9.50 MB", 40},
                   {u"alpha", u"Ann", u"10.25 MB", 0},
                   {u"Gamma", u"Moe", u"0.75 MB", 100}};
    std::vector<CBookItem*> rows;
    for (const Entry& e : entries) {
        CBookItem* book = model.AddBook(u"/b.epub", 0, 0);
        book->m_strTitle = e.title;
        book->m_strCreator = e.author;
        book->m_strVolume = e.size;
        book->m_nPagePercent = e.percent;
        rows.push_back(book);
    }
    const auto titles = [&] {
        std::vector<CString> out;
        for (const CBookItem* b : rows) out.push_back(b->m_strTitle);
        return out;
    };
    SortBookItems(kColumnSortKeys[4], true, rows);  // capacity, as numbers: 0.75 < 9.5 < 10.25
    EXPECT_EQ(titles(), (std::vector<CString>{u"Gamma", u"Beta", u"alpha"}));
    SortBookItems(kColumnSortKeys[4], false, rows);
    EXPECT_EQ(titles(), (std::vector<CString>{u"alpha", u"Beta", u"Gamma"}));
    SortBookItems(kColumnSortKeys[3], true, rows);
    EXPECT_EQ(titles(), (std::vector<CString>{u"alpha", u"Gamma", u"Beta"}));
    SortBookItems(kColumnSortKeys[0], false, rows);
    EXPECT_EQ(titles(), (std::vector<CString>{u"Gamma", u"Beta", u"alpha"}));
    for (int column : {1, 5}) {
        SortBookItems(kColumnSortKeys[column], true, rows);
        EXPECT_EQ(titles(), (std::vector<CString>{u"Gamma", u"Beta", u"alpha"})) << column;
    }
}

TEST(BookListLayout, BarsShowWhenTheRowsOrColumnsPassTheClient) {
    // 21 rows in a 600-pixel client: 610 pixels of rows over 538 between header and status bar.
    Frame frame = FrameFor(800, 600, 21, kInitialWidths);
    EXPECT_TRUE(frame.vBar);
    EXPECT_FALSE(frame.hBar);
    EXPECT_EQ(frame.rowsBottom, 568);
    EXPECT_EQ(frame.maxV, 72);
    EXPECT_EQ(frame.maxH, 0);
    // 18 rows fit.
    EXPECT_FALSE(FrameFor(800, 600, 18, kInitialWidths).vBar);
    // 682 pixels of columns: a 690-wide client holds them until the vertical bar takes 16.
    EXPECT_FALSE(FrameFor(690, 600, 5, kInitialWidths).hBar);
    frame = FrameFor(690, 600, 40, kInitialWidths);
    EXPECT_TRUE(frame.vBar);
    EXPECT_TRUE(frame.hBar);
    EXPECT_EQ(frame.rowsBottom, 600 - 32 - 17);
    EXPECT_EQ(frame.maxH, 682 - 674);
    EXPECT_EQ(frame.maxV, 29 * 40 + 1 - (frame.rowsBottom - 30));
    EXPECT_FALSE(FrameFor(800, 600, 0, kInitialWidths).vBar);
}

TEST(BookListLayout, RowsShareABorderPixelThatTheUpperRowWinsAndTheHeaderHidesRows) {
    std::vector<RECT> rows;
    for (int i = 0; i < 4; ++i) rows.push_back(RowRect(i, 10, 500));
    EXPECT_EQ(rows[0].top, 20);
    EXPECT_EQ(rows[1].top, 49);
    EXPECT_EQ(RowAt(rows, POINT{5, 29}), -1);  // row 0 lies partly under the header
    EXPECT_EQ(RowAt(rows, POINT{5, 30}), 0);
    EXPECT_EQ(RowAt(rows, POINT{5, 49}), 0);  // the shared pixel
    EXPECT_EQ(RowAt(rows, POINT{5, 50}), 1);
    EXPECT_EQ(RowAt(rows, POINT{500, 50}), -1);
    EXPECT_EQ(RowAt(rows, POINT{5, 400}), -1);
    // A band inside one row without touching its outline takes nothing; one across two takes both.
    EXPECT_TRUE(covergrid::CellsInBand(RECT{10, 52, 200, 70}, rows).empty());
    EXPECT_EQ(covergrid::CellsInBand(RECT{10, 60, 200, 90}, rows), (std::vector<int>{1, 2}));
}

TEST(BookListLayout, ScrollingShowsARowWholeBetweenHeaderAndStatusBar) {
    EXPECT_EQ(ScrollToShow(0, 40, 500), 0);    // under the header: its top lands on 30
    EXPECT_EQ(ScrollToShow(3, 0, 500), 0);     // in sight: unchanged
    EXPECT_EQ(ScrollToShow(20, 0, 500), 139);  // bottom 639 lands on 500
}
