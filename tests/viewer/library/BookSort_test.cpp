/*
 * Sorts small in-memory book lists by one key at a time and compares the titles that come back.
 * Books.Add makes a book, the test sets the field its key reads, SortBookItems reorders the
 * pointers in view, and Titles reads the new order. A list sorted several times starts each sort
 * from the order the last one left.
 */
#include "BookSort.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Books {
    // Each book has its own allocation, so the pointers in view and the references Add returns
    // stay valid when this vector grows; KeysOrderTheirFields holds three such references across
    // later Adds.
    std::vector<std::unique_ptr<CBookItem>> owned;
    std::vector<CBookItem*> view;
    CBookItem& Add(const char16_t* title) {
        owned.push_back(std::make_unique<CBookItem>());
        owned.back()->m_strTitle = title;
        view.push_back(owned.back().get());
        return *owned.back();
    }
    std::vector<CString> Titles() const {
        std::vector<CString> titles;
        for (const CBookItem* book : view) titles.push_back(book->m_strTitle);
        return titles;
    }
};

}  // namespace

TEST(BookSort, RegistrationDateSortsByDateAndTimeNotText) {
    Books books;
    books.Add(u"ten").m_strAddDay = u"2012.05.03 / 10:00:00";
    // As text "9:05:00" would come after "10:00:00", because '9' is greater than '1'. The
    // two-digit "09:05:01" below is one second later than this book, so it must land right behind
    // it.
    books.Add(u"nine").m_strAddDay = u"2012.05.03 / 9:05:00";
    books.Add(u"older").m_strAddDay = u"2011.12.31 / 23:59:59";
    books.Add(u"nine-two-digit").m_strAddDay = u"2012.05.03 / 09:05:01";
    books.Add(u"blank").m_strAddDay = u"";
    ASSERT_TRUE(SortBookItems(kSortByAddDay, true, books.view));
    EXPECT_EQ(books.Titles(), (std::vector<CString>{u"blank", u"older", u"nine", u"nine-two-digit", u"ten"}));
    ASSERT_TRUE(SortBookItems(kSortByAddDay, false, books.view));
    EXPECT_EQ(books.view.front()->m_strTitle, u"ten");
}

TEST(BookSort, AddDayValues) {
    EXPECT_LT(AddDaySortValue(u"2012.05.03 / 9:05:00"), AddDaySortValue(u"2012.05.03 / 10:00:00"));
    EXPECT_EQ(AddDaySortValue(u"2012.05.03 / 9:05:00"), AddDaySortValue(u"2012.05.03 / 09:05:00"));
    // A month of 13 or a single trailing character makes the whole value invalid, giving -1 and
    // not a partly read date. That is also why the blank date sorts first in the test above.
    for (const char16_t* bad : {u"", u"yesterday", u"2012.13.03 / 9:05:00", u"2012.05.03 / 9:05:00x"})
        EXPECT_EQ(AddDaySortValue(bad), -1) << CString(bad).ToUtf8();
}

TEST(BookSort, KeysOrderTheirFields) {
    Books books;
    CBookItem& a = books.Add(u"Banana");
    CBookItem& b = books.Add(u"apple");
    CBookItem& c = books.Add(u"Cherry");
    a.m_nPagePercent = 50, b.m_nPagePercent = 100, c.m_nPagePercent = 0;
    a.m_strVolume = u"12.50 MB", b.m_strVolume = u"9.75 MB", c.m_strVolume = u"n/a";
    a.m_strCreator = u"Zed", b.m_strCreator = u"Amy", c.m_strCreator = u"Max";

    ASSERT_TRUE(SortBookItems(kSortByTitle, true, books.view));  // ordinal: capitals first
    EXPECT_EQ(books.Titles(), (std::vector<CString>{u"Banana", u"Cherry", u"apple"}));
    ASSERT_TRUE(SortBookItems(kSortByReadPercent, true, books.view));
    EXPECT_EQ(books.Titles(), (std::vector<CString>{u"Cherry", u"Banana", u"apple"}));
    ASSERT_TRUE(SortBookItems(kSortByVolume, false, books.view));  // 12.5 is more than 9.75; "n/a" is 0
    EXPECT_EQ(books.Titles(), (std::vector<CString>{u"Banana", u"apple", u"Cherry"}));
    ASSERT_TRUE(SortBookItems(kSortByCreator, true, books.view));
    EXPECT_EQ(books.Titles(), (std::vector<CString>{u"apple", u"Cherry", u"Banana"}));
    // Keys without a comparison leave the order.
    ASSERT_TRUE(SortBookItems(2, true, books.view));
    EXPECT_EQ(books.Titles(), (std::vector<CString>{u"apple", u"Cherry", u"Banana"}));
}

TEST(BookSort, EqualKeysKeepTheirOrderAndOneBookIsRefused) {
    Books books;
    for (const char16_t* t : {u"1", u"2", u"3", u"4"}) books.Add(t).m_nPagePercent = 7;
    // Descending order must keep ties as they were too: sorting ascending and then reversing the
    // list would give 4, 3, 2, 1.
    ASSERT_TRUE(SortBookItems(kSortByReadPercent, false, books.view));
    EXPECT_EQ(books.Titles(), (std::vector<CString>{u"1", u"2", u"3", u"4"}));
    Books one;
    one.Add(u"only");
    EXPECT_FALSE(SortBookItems(kSortByTitle, true, one.view));
}
