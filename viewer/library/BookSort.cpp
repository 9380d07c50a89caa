/*
 * Sorts book pointers in place by one key, with a comparator that looks only at the two books and
 * reports less, equal or greater. Dates and file sizes are parsed from their text again at each
 * comparison, so nothing is cached between calls.
 */
#include "BookSort.h"

#include <algorithm>
#include <cstdio>

#include "FileSize.h"

std::int64_t AddDaySortValue(const CString& addDay) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    const std::string text = addDay.ToUtf8();
    // %n adds nothing to the count of six, and comparing its offset with the length rejects
    // trailing text.
    if (std::sscanf(text.c_str(), "%4d.%2d.%2d / %2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second,
                    &used) != 6 ||
        size_t(used) != text.size())
        return -1;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) return -1;
    // Each factor exceeds the largest month, day, hour or minute it makes room for: 2024.01.31
    // gives day part 842047, 2024.02.01 gives 842049.
    return ((((std::int64_t(year) * 13 + month) * 32 + day) * 24 + hour) * 60 + minute) * 60 + second;
}

namespace {

// Negative, zero or positive as a is before, with or after b in ascending order; 0 for an unknown key.
int CompareByKey(int key, const CBookItem& a, const CBookItem& b) {
    auto order = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (key) {
        case kSortByReadPercent:
            return order(a.m_nPagePercent, b.m_nPagePercent);
        case kSortByAddDay:
            return order(AddDaySortValue(a.m_strAddDay), AddDaySortValue(b.m_strAddDay));
        case kSortByTitle:
            return a.m_strTitle.Compare(b.m_strTitle);
        case kSortByCreator:
            return a.m_strCreator.Compare(b.m_strCreator);
        case kSortByStarCount:
            return order(a.m_nHubValue, b.m_nHubValue);
        case kSortByVolume:
            return order(ParseMegabytes(a.m_strVolume), ParseMegabytes(b.m_strVolume));
        default:
            return 0;
    }
}

}  // namespace

bool SortBookItems(int key, bool ascending, std::vector<CBookItem*>& books) {
    if (books.size() < 2) return false;
    std::stable_sort(books.begin(), books.end(), [key, ascending](const CBookItem* a, const CBookItem* b) {
        const int c = CompareByKey(key, *a, *b);
        // Descending tests c > 0 rather than negating c < 0, so equal books compare false both
        // ways, as stable_sort requires.
        return ascending ? c < 0 : c > 0;
    });
    return true;
}
