/*
 * Works out names, sizes and rectangles and paints nothing. PairPictures decides how two
 * neighbouring pages share an area, and both the grid and the miniature strip use it for spreads,
 * so they treat centred pages alike. Page indexes count from 0, while the strip's n counts from 1.
 */
#include "PageThumbnails.h"

#include <algorithm>

#include "CoverThumbnail.h"
#include "StringFormat.h"

namespace pagethumbs {

namespace {
constexpr int kRowLeft = 17;
constexpr int kRowWidth = 171;
constexpr int kRowHeight = 129;
constexpr int kMiniWidth = 53;
constexpr int kMiniHeight = 37;

RECT Box(int x, int y, int width, int height) {
    return RECT{x, y, x + width, y + height};
}
}  // namespace

CString ThumbnailFolder(const CString& bookFolder, const CString& bookId) {
    // The id is checked before it becomes part of a path; callers must be ready for the empty
    // result.
    if (!IsPlainBookId(bookId) || bookFolder.IsEmpty()) return CString();
    CString path = bookFolder;
    if (path.Str().back() != u'/') path += u'/';
    return path + u"tempThumbnail/" + bookId;
}

CString ThumbnailFileName(int index) {
    return strfmt::Format(u"Thumbnail%04d.png", index);
}

SIZE ThumbnailSize(int width, int height) {
    if (width <= 0 || height <= 0) return SIZE{0, 0};
    // Whole division: 1234 x 1755 gives 123 x 175, and 8 x 2000 gives 1 x 200.
    return SIZE{std::max(1, width / 10), std::max(1, height / 10)};
}

std::vector<Picture> PairPictures(const RECT& area, int lower, int count, bool leftToRight,
                                  const PagePredicate& centred, const PagePredicate& hasPicture) {
    std::vector<Picture> pictures;
    const int upper = lower + 1;
    const bool lowerIn = lower >= 0 && lower < count, upperIn = upper >= 0 && upper < count;
    const bool lowerSeen = lowerIn && hasPicture(lower), upperSeen = upperIn && hasPicture(upper);
    // A centred page takes the full area only while its partner has no picture; otherwise each
    // keeps its half. The lower page is tested first, so it wins when both are centred and neither
    // has a picture.
    if (lowerIn && centred(lower) && !upperSeen) return {{lower, area}};
    if (upperIn && centred(upper) && !lowerSeen) return {{upper, area}};
    // An odd width leaves the spare pixel to the right half: 171 splits into 85 and 86.
    const int half = (area.right - area.left) / 2;
    const RECT left{area.left, area.top, area.left + half, area.bottom};
    const RECT right{area.left + half, area.top, area.right, area.bottom};
    if (lowerIn) pictures.push_back({lower, leftToRight ? left : right});
    if (upperIn) pictures.push_back({upper, leftToRight ? right : left});
    return pictures;
}

int GridRowCount(int pages, bool spreads) {
    if (pages <= 0) return 0;
    // Rounded up: 5 pages in spreads need 3 rows, the last holding one page.
    return spreads ? (pages + 1) / 2 : pages;
}

int GridContentHeight(int pages, bool spreads) {
    return GridRowCount(pages, spreads) * kRowPitch + kGridTop;
}

RECT GridRowRect(int row, int scroll) {
    return Box(kRowLeft, kGridTop - scroll + row * kRowPitch, kRowWidth, kRowHeight);
}

RECT GridBookmarkIcon(int row, int scroll) {
    return Box(193, GridRowRect(row, scroll).top, 16, 16);
}

RECT GridBookmarkHit(int row, int scroll) {
    return Box(188, GridRowRect(row, scroll).top, 16, 16);
}

int GridRowAt(POINT point, int rows, int scroll) {
    // A negative offset must be refused before the division, which would round it towards row 0.
    // Unscrolled, y = 200 gives offset 157, row 1 with remainder 18, a hit; y = 175 gives
    // remainder 132, in the gap below row 0, so -1.
    const int offset = point.y - (kGridTop - scroll);
    if (offset < 0 || point.x < kRowLeft || point.x >= kRowLeft + kRowWidth) return -1;
    const int row = offset / kRowPitch;
    if (row >= rows || offset % kRowPitch >= kRowHeight) return -1;
    return row;
}

int GridFirstPage(int row, bool spreads) {
    return spreads ? row * 2 : row;
}

int GridRowOfPage(int page, bool spreads) {
    return spreads ? page / 2 : page;
}

std::vector<Picture> GridRowPictures(int row, int pages, bool spreads, bool leftToRight,
                                     const PagePredicate& centred, const PagePredicate& hasPicture) {
    // Laid out for scroll 0, so a caller that scrolls has to shift the rectangles itself.
    const RECT area = GridRowRect(row, 0);
    if (!spreads) return row < pages ? std::vector<Picture>{{row, area}} : std::vector<Picture>{};
    return PairPictures(area, row * 2, pages, leftToRight, centred, hasPicture);
}

Strip MiniatureStrip(int cx, int n, int pages, bool spreads, bool leftToRight, const PagePredicate& centred,
                     const PagePredicate& hasPicture) {
    Strip strip;
    // The strip is mirrored for right-to-left books: at cx = 400 previous, current and next start
    // at x 120, 179 and 236 from left to right, but at 227, 168 and 111 from right to left.
    const int step = leftToRight ? 1 : -1;
    const int prevX = leftToRight ? cx / 2 - 80 : cx / 2 + 27;
    const int curX = prevX + step * (kMiniWidth + 6);
    strip.previous.area = Box(prevX, 6, kMiniWidth, kMiniHeight);
    strip.current.area = Box(curX, 7, kMiniWidth, kMiniHeight);
    strip.next.area = Box(curX + step * (kMiniWidth + 4), 6, kMiniWidth, kMiniHeight);
    auto fill = [&](Miniature& mini, int lower, bool shown) {
        mini.shown = shown;
        if (!shown) return;
        if (spreads)
            mini.pictures = PairPictures(mini.area, lower, pages, leftToRight, centred, hasPicture);
        else if (lower >= 0 && lower < pages)
            mini.pictures = {{lower, mini.area}};
    };
    if (spreads) {
        // The previous pair starts at index n - 3 and shows as soon as its upper index n - 2
        // exists: n = 2 gives the pair -1 and 0, of which PairPictures keeps only page 0.
        fill(strip.previous, n - 3, n - 2 >= 0);
        fill(strip.current, n - 1, true);
        fill(strip.next, n + 1, n + 1 < pages);
    } else {
        fill(strip.previous, n - 2, n - 2 >= 0);
        fill(strip.current, n - 1, true);
        fill(strip.next, n, n < pages);
    }
    return strip;
}

}  // namespace pagethumbs
