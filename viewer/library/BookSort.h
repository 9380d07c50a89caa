// Sorting the shelves' books by a key: the read percentage, the registration date, the title, the author,
// the hub's star count or the file size.
#pragma once

#include <cstdint>
#include <vector>

#include "BookItem.h"

enum BookSortKey {
    kSortByReadPercent = 0,
    kSortByAddDay = 1,
    kSortByTitle = 3,
    kSortByCreator = 4,
    kSortByStarCount = 5,
    kSortByVolume = 6,
};

// Sorts in place; equal keys keep their order. A key without a comparison leaves the order. False, with
// nothing changed, for fewer than two books.
bool SortBookItems(int key, bool ascending, std::vector<CBookItem*>& books);

// The registration date "yyyy.mm.dd / h:mm:ss" (the hour with one or two digits) as a number that orders
// by date and time; -1 for a text of another shape, which sorts before every date.
std::int64_t AddDaySortValue(const CString& addDay);
