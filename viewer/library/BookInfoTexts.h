// What the book information sheet shows of a book, and what its review tab shows of the hub's record for
// it. Decided here without a window, so the texts can be checked alone.
#pragma once

#include <utility>
#include <vector>

#include "BookItem.h"
#include "CString.h"
#include "JsonManager.h"

struct BookInfoTexts {
    CString title, author, publisher, date, capacity, description, path, lastReadPage, lastReadTime, addDay;
};

// Empty rows read `unknown`; the description stays blank when empty; the path is the extra text when the
// book has one. The last read page is `pageFormat` ("%s / %s page") of the recent and the total page texts.
BookInfoTexts MakeBookInfoTexts(const CBookItem& book, const CString& unknown, const CString& pageFormat);

// A hub book is one the library took from an ebook hub: it has a content number there.
inline bool IsHubBook(const CBookItem& book) {
    return book.m_nContentsSeq > 0;
}

struct ReviewLabels {
    CString evaluate;    // "Evaluate:"
    CString review;      // "Review:"
    CString cart;        // "Add to cart:"
    CString caseFormat;  // "%d case"
};

// The review tab: a message alone, or the hub's rows (label, value).
struct ReviewSheet {
    CString message;
    std::vector<std::pair<CString, CString>> rows;
};

// The stars of a rating as text: filled stars for the rating (at most 5), hollow ones for the rest.
CString StarText(int rating);
// record is null while the hub has not answered.
ReviewSheet MakeReviewSheet(const CBookItem& book, const structHubContent* record,
                            const ReviewLabels& labels);
