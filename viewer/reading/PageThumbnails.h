// The page thumbnails of a fixed-layout book without windows: where their files lie, their size, which
// pages each picture of the toolbar's miniature strip and of the side panel's grid shows, and where.
#pragma once

#include <functional>
#include <vector>

#include "CString.h"
#include "WinTypes.h"

namespace pagethumbs {

// "tempThumbnail/<book id>" in the Book folder, as covers are named: the title comes from the book, two
// books may share it and it may hold path separators. Empty for an id that cannot name a folder.
CString ThumbnailFolder(const CString& bookFolder, const CString& bookId);
// "Thumbnail0000.png" for the first page.
CString ThumbnailFileName(int index);
// A tenth of the page, at least one pixel each way; 0 x 0 for a page without pixels.
SIZE ThumbnailSize(int width, int height);

// One page's picture in an area.
struct Picture {
    int page = -1;
    RECT rect{};
};
using PagePredicate = std::function<bool(int page)>;

// The pictures of the two positions lower and lower + 1 in an area: each in one half, the lower on the
// left in a left-to-right book and on the right in a right-to-left one. A centred page whose partner has
// no picture fills the whole area; positions at or past count are left out.
std::vector<Picture> PairPictures(const RECT& area, int lower, int count, bool leftToRight,
                                  const PagePredicate& centred, const PagePredicate& hasPicture);

// The side panel's grid: one row per page, or per pair of positions in two-page spreads.
constexpr int kGridTop = 43;
constexpr int kRowPitch = 139;
int GridRowCount(int pages, bool spreads);
// The rows and the margin above them: the scroll range.
int GridContentHeight(int pages, bool spreads);
// The row's area (17, y, 171 x 129) at a scroll position.
RECT GridRowRect(int row, int scroll);
// Where the row's bookmark icon is drawn and where the pointer finds it.
RECT GridBookmarkIcon(int row, int scroll);
RECT GridBookmarkHit(int row, int scroll);
// The row whose area holds the point; -1 for none.
int GridRowAt(POINT point, int rows, int scroll);
int GridFirstPage(int row, bool spreads);
int GridRowOfPage(int page, bool spreads);
std::vector<Picture> GridRowPictures(int row, int pages, bool spreads, bool leftToRight,
                                     const PagePredicate& centred, const PagePredicate& hasPicture);

// The toolbar's strip of three miniatures around page n (1-based, the first page of the spread on show).
struct Miniature {
    RECT area{};
    bool shown = false;
    std::vector<Picture> pictures;
};
struct Strip {
    Miniature previous, current, next;
};
Strip MiniatureStrip(int cx, int n, int pages, bool spreads, bool leftToRight, const PagePredicate& centred,
                     const PagePredicate& hasPicture);

}  // namespace pagethumbs
