/*
 * Turns a library book and its hub record into the texts of the information sheet. Both builders
 * fill a fresh value from their arguments alone and keep nothing between calls, so a caller builds
 * again once the hub has answered. A shared helper puts the caller's placeholder in place of empty
 * rows.
 */
#include "BookInfoTexts.h"

#include <algorithm>

#include "StringFormat.h"

namespace {

constexpr int kMaxStars = 5;
constexpr char16_t kNoReview[] = u"This ebook did not come from an ebook hub, so it has no review.";
constexpr char16_t kWaitingForHub[] = u"The ebook hub has not answered yet.";

CString OrUnknown(const CString& text, const CString& unknown) {
    return text.IsEmpty() ? unknown : text;
}

}  // namespace

BookInfoTexts MakeBookInfoTexts(const CBookItem& book, const CString& unknown, const CString& pageFormat) {
    BookInfoTexts texts;
    texts.title = OrUnknown(book.GetTitle(), unknown);
    texts.author = OrUnknown(book.GetCreator(), unknown);
    texts.publisher = OrUnknown(book.GetPublisher(), unknown);
    texts.date = OrUnknown(book.GetDate(), unknown);
    texts.capacity = OrUnknown(book.GetVolume(), unknown);
    texts.lastReadPage =
        OrUnknown(strfmt::Format(pageFormat, book.GetRecentBookPage(), book.GetTotalPage()), unknown);
    texts.lastReadTime = OrUnknown(book.GetRecentReadTime(), unknown);
    texts.addDay = OrUnknown(book.GetAddDay(), unknown);
    texts.description = book.GetDescription();
    texts.path = book.GetExtraText().IsEmpty() ? book.GetBookPath() : book.GetExtraText();
    return texts;
}

// A rating of 3 gives three filled stars and two hollow ones. Without the clamp, a rating of 7 or
// -1 would make one of the two counts negative, and the cast to size_t would turn that into a huge
// length.
CString StarText(int rating) {
    const int filled = std::clamp(rating, 0, kMaxStars);
    return CString(std::u16string(size_t(filled), u'★') + std::u16string(size_t(kMaxStars - filled), u'☆'));
}

ReviewSheet MakeReviewSheet(const CBookItem& book, const structHubContent* record,
                            const ReviewLabels& labels) {
    ReviewSheet sheet;
    // Tested before the record, so a book without a content number gets its own message and not
    // the waiting one, which would never change for it.
    if (!IsHubBook(book)) {
        sheet.message = kNoReview;
        return sheet;
    }
    if (!record) {
        sheet.message = kWaitingForHub;
        return sheet;
    }
    sheet.rows = {
        {labels.evaluate, StarText(record->nValue27)},
        {labels.review, strfmt::Format(labels.caseFormat, record->nValue24)},
        {labels.cart, strfmt::Format(labels.caseFormat, record->nValue26)},
    };
    return sheet;
}
