#include "BookInfoTexts.h"

#include <gtest/gtest.h>

namespace {

const CString kUnknown = u"Unknown";
const CString kPageFormat = u"%s / %s page";

TEST(BookInfoTexts, EmptyRowsReadUnknownButTheDescriptionAndThePageRowDoNot) {
    CBookItem book;
    book.m_strTitle = u"The Waste Land";
    book.m_strCreator = u"T. S. Eliot";
    book.SetVolume(u"0.10 MB");
    book.SetBookPath(u"/books/wasteland.epub");
    book.SetRecentBookPage(u"");
    book.SetTotalPage(u"");
    const BookInfoTexts texts = MakeBookInfoTexts(book, kUnknown, kPageFormat);
    EXPECT_EQ(texts.title, u"The Waste Land");
    EXPECT_EQ(texts.author, u"T. S. Eliot");
    EXPECT_EQ(texts.capacity, u"0.10 MB");
    for (const CString* unknown : {&texts.publisher, &texts.date, &texts.lastReadTime, &texts.addDay})
        EXPECT_EQ(*unknown, kUnknown);
    EXPECT_TRUE(texts.description.IsEmpty());
    EXPECT_EQ(texts.lastReadPage, u" /  page");
    EXPECT_EQ(texts.path, u"/books/wasteland.epub");
}

TEST(BookInfoTexts, PageRowAndExtraPathText) {
    CBookItem book;
    book.SetRecentBookPage(u"12");
    book.SetTotalPage(u"200");
    book.SetBookPath(u"/books/a.epub");
    book.m_strExtraText = u"From the hub";
    const BookInfoTexts texts = MakeBookInfoTexts(book, kUnknown, kPageFormat);
    EXPECT_EQ(texts.lastReadPage, u"12 / 200 page");
    EXPECT_EQ(texts.path, u"From the hub");
}

TEST(BookInfoTexts, ReviewTabSaysInWordsWhenThereIsNoneAndShowsTheHubRecord) {
    const ReviewLabels labels{u"Evaluate:", u"Review:", u"Add to cart:", u"%d case"};
    CBookItem local;
    const ReviewSheet none = MakeReviewSheet(local, nullptr, labels);
    EXPECT_TRUE(none.rows.empty());
    EXPECT_NE(none.message.Find(u"no review"), -1) << none.message.ToUtf8();

    CBookItem hub;
    hub.m_nContentsSeq = 42;
    const ReviewSheet waiting = MakeReviewSheet(hub, nullptr, labels);
    EXPECT_TRUE(waiting.rows.empty());
    EXPECT_FALSE(waiting.message.IsEmpty());

    structHubContent record;
    record.nValue27 = 3;
    record.nValue24 = 7;
    record.nValue26 = 2;
    const ReviewSheet sheet = MakeReviewSheet(hub, &record, labels);
    ASSERT_EQ(sheet.rows.size(), 3u);
    EXPECT_TRUE(sheet.message.IsEmpty());
    EXPECT_EQ(sheet.rows[0].second, u"★★★☆☆");
    EXPECT_EQ(sheet.rows[1], std::make_pair(CString(u"Review:"), CString(u"7 case")));
    EXPECT_EQ(sheet.rows[2], std::make_pair(CString(u"Add to cart:"), CString(u"2 case")));
}

TEST(BookInfoTexts, StarsStayWithinFive) {
    EXPECT_EQ(StarText(-2), u"☆☆☆☆☆");
    EXPECT_EQ(StarText(0), u"☆☆☆☆☆");
    EXPECT_EQ(StarText(5), u"★★★★★");
    EXPECT_EQ(StarText(9), u"★★★★★");
}

}  // namespace
