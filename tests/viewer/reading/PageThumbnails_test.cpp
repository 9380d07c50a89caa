#include "PageThumbnails.h"

#include <gtest/gtest.h>

#include <set>

#include "Bitmap.h"
#include "BitmapFile.h"
#include "TempFolder.h"
#include "ThumbnailCache.h"
#include "ThumbnailCapture.h"

namespace {

using pagethumbs::Picture;

const pagethumbs::PagePredicate kNoneCentred = [](int) { return false; };
const pagethumbs::PagePredicate kAllPictured = [](int) { return true; };

std::vector<int> PagesOf(const std::vector<Picture>& pictures) {
    std::vector<int> pages;
    for (const Picture& p : pictures) pages.push_back(p.page);
    return pages;
}

TEST(PageThumbnails, FolderIsNamedByBookIdNeverByTitle) {
    EXPECT_EQ(pagethumbs::ThumbnailFolder(u"/docs/Book", u"0a1b-22cc"),
              CString(u"/docs/Book/tempThumbnail/0a1b-22cc"));
    EXPECT_EQ(pagethumbs::ThumbnailFolder(u"/docs/Book/", u"0a1b"),
              CString(u"/docs/Book/tempThumbnail/0a1b"));
    for (const char16_t* bad : {u"", u"../x", u"a/b", u"Le Petit Prince", u".."})
        EXPECT_TRUE(pagethumbs::ThumbnailFolder(u"/docs/Book", bad).IsEmpty()) << CString(bad).ToUtf8();
    EXPECT_EQ(pagethumbs::ThumbnailFileName(0), CString(u"Thumbnail0000.png"));
    EXPECT_EQ(pagethumbs::ThumbnailFileName(12), CString(u"Thumbnail0012.png"));
}

TEST(PageThumbnails, ThumbnailIsATenthAndNeverEmpty) {
    const struct {
        int w, h, cx, cy;
    } cases[] = {{1000, 1414, 100, 141}, {9, 800, 1, 80}, {3, 4, 1, 1}, {0, 500, 0, 0}, {500, -1, 0, 0}};
    for (const auto& c : cases) {
        const SIZE size = pagethumbs::ThumbnailSize(c.w, c.h);
        EXPECT_EQ(size.cx, c.cx) << c.w << "x" << c.h;
        EXPECT_EQ(size.cy, c.cy) << c.w << "x" << c.h;
    }
}

TEST(PageThumbnails, GridHasOneRowPerSpreadAndNoSpareRow) {
    const struct {
        int pages;
        bool spreads;
        int rows;
    } cases[] = {{0, true, 0}, {1, true, 1}, {6, true, 3}, {7, true, 4}, {5, false, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(pagethumbs::GridRowCount(c.pages, c.spreads), c.rows) << c.pages;
        EXPECT_EQ(pagethumbs::GridContentHeight(c.pages, c.spreads), c.rows * 139 + 43) << c.pages;
    }
    // The last row of an even count ends the content: nothing scrolls past it but the top margin.
    const RECT last = pagethumbs::GridRowRect(2, 0);
    EXPECT_LE(last.bottom, pagethumbs::GridContentHeight(6, true));
    EXPECT_GT(last.bottom + 139, pagethumbs::GridContentHeight(6, true));
}

TEST(PageThumbnails, GridRowsHitAndPairPagesByReadingDirection) {
    EXPECT_EQ(pagethumbs::GridRowAt(POINT{50, 43}, 4, 0), 0);
    EXPECT_EQ(pagethumbs::GridRowAt(POINT{50, 43 + 139 + 5}, 4, 0), 1);
    EXPECT_EQ(pagethumbs::GridRowAt(POINT{50, 43 + 130}, 4, 0), -1);  // the gap between rows
    EXPECT_EQ(pagethumbs::GridRowAt(POINT{50, 43 + 139 * 4}, 4, 0), -1);
    EXPECT_EQ(pagethumbs::GridRowAt(POINT{50, 45}, 4, 139), 1);
    EXPECT_EQ(pagethumbs::GridRowAt(POINT{5, 50}, 4, 0), -1);

    // Seven pages in spreads: the last row shows page 6 alone in the lower page's half.
    std::vector<Picture> row = pagethumbs::GridRowPictures(3, 7, true, true, kNoneCentred, kAllPictured);
    ASSERT_EQ(PagesOf(row), (std::vector<int>{6}));
    EXPECT_EQ(row[0].rect.left, 17);
    row = pagethumbs::GridRowPictures(1, 7, true, false, kNoneCentred, kAllPictured);
    ASSERT_EQ(PagesOf(row), (std::vector<int>{2, 3}));
    EXPECT_GT(row[0].rect.left, row[1].rect.left);  // right to left: the lower page on the right
    EXPECT_EQ(pagethumbs::GridFirstPage(3, true), 6);
    EXPECT_EQ(pagethumbs::GridRowOfPage(5, true), 2);
    EXPECT_EQ(pagethumbs::GridRowOfPage(5, false), 5);
}

TEST(PageThumbnails, CentredPagesAreNeverLost) {
    const RECT area{0, 0, 100, 50};
    // A centred page beside a blank position fills the area, whichever position it has.
    auto centred2 = [](int p) { return p == 2; };
    auto centred3 = [](int p) { return p == 3; };
    auto blank3 = [](int p) { return p != 3; };
    auto blank2 = [](int p) { return p != 2; };
    std::vector<Picture> pictures = pagethumbs::PairPictures(area, 2, 10, true, centred2, blank3);
    ASSERT_EQ(PagesOf(pictures), (std::vector<int>{2}));
    EXPECT_EQ(pictures[0].rect.right, 100);
    pictures = pagethumbs::PairPictures(area, 2, 10, true, centred3, blank2);
    ASSERT_EQ(PagesOf(pictures), (std::vector<int>{3}));
    EXPECT_EQ(pictures[0].rect.left, 0);
    // A centred page whose partner has a picture keeps its half, and so does the partner.
    EXPECT_EQ(PagesOf(pagethumbs::PairPictures(area, 2, 10, true, centred3, kAllPictured)),
              (std::vector<int>{2, 3}));
}

TEST(PageThumbnails, MiniatureStripFollowsTheSpreadAndDirection) {
    // Spreads of a 10-page book, the third and fourth page on show (n = 3).
    pagethumbs::Strip strip = pagethumbs::MiniatureStrip(800, 3, 10, true, true, kNoneCentred, kAllPictured);
    EXPECT_EQ(PagesOf(strip.previous.pictures), (std::vector<int>{0, 1}));
    EXPECT_EQ(PagesOf(strip.current.pictures), (std::vector<int>{2, 3}));
    EXPECT_EQ(PagesOf(strip.next.pictures), (std::vector<int>{4, 5}));
    EXPECT_EQ(strip.previous.area.left, 320);
    EXPECT_LT(strip.previous.area.left, strip.next.area.left);
    // First spread: no previous miniature; last spread: no next one.
    strip = pagethumbs::MiniatureStrip(800, 1, 10, true, true, kNoneCentred, kAllPictured);
    EXPECT_FALSE(strip.previous.shown);
    strip = pagethumbs::MiniatureStrip(800, 9, 10, true, false, kNoneCentred, kAllPictured);
    EXPECT_FALSE(strip.next.shown);
    EXPECT_GT(strip.previous.area.left, strip.current.area.left);  // right to left runs leftwards
    // Single pages: one page per miniature.
    strip = pagethumbs::MiniatureStrip(800, 10, 10, false, true, kNoneCentred, kAllPictured);
    EXPECT_EQ(PagesOf(strip.previous.pictures), (std::vector<int>{8}));
    EXPECT_EQ(PagesOf(strip.current.pictures), (std::vector<int>{9}));
    EXPECT_FALSE(strip.next.shown);
}

// The engine's answers, held until the test lets them arrive, as the web process's would be.
struct Capture {
    std::vector<CString> recorded;
    std::vector<SIZE> pages;  // 0 x 0: no bitmap
    std::vector<std::function<void()>> answers;
    int finished = 0;
    CThumbnailCapture capture{
        [this](int page, std::function<void(HBITMAP)> done) {
            const SIZE s = pages[size_t(page)];
            answers.push_back([s, done] { done(s.cx > 0 ? CreateWhiteBitmap(s.cx, s.cy) : nullptr); });
        },
        [this](const CString& path) { recorded.push_back(path); }};
    void Run(const CString& folder) {
        capture.Begin(folder, int(pages.size()), [this] { ++finished; });
        for (size_t answered = 0; answered < pages.size(); ++answered) {
            // One question at a time: the next page is asked for once the last answer came.
            ASSERT_EQ(answers.size(), answered + 1);
            EXPECT_TRUE(capture.IsRunning());
            answers.back()();
        }
        EXPECT_FALSE(capture.IsRunning());
        answers.clear();
    }
};

TEST(ThumbnailCapture, WritesATenthOfEachPageAndRecordsAllInOrder) {
    TempFolder temp;
    Capture c;
    c.pages = {{1000, 1414}, {0, 0}, {5, 300}};
    const CString folder = temp.Path() + u"/Book/tempThumbnail/abc-1";
    c.Run(folder);
    ASSERT_EQ(c.recorded.size(), 3u);
    EXPECT_EQ(c.recorded[0], folder + u"/Thumbnail0000.png");
    EXPECT_TRUE(c.recorded[1].IsEmpty());  // no bitmap: an empty place keeps the order
    HBITMAP first = LoadBitmapFromPng(c.recorded[0]);
    HBITMAP narrow = LoadBitmapFromPng(c.recorded[2]);
    EXPECT_EQ(GetBitmapSize(first).cx, 100);
    EXPECT_EQ(GetBitmapSize(first).cy, 141);
    EXPECT_EQ(GetBitmapSize(narrow).cx, 1);
    EXPECT_EQ(GetBitmapSize(narrow).cy, 30);
    DeleteObject(first);
    DeleteObject(narrow);
}

TEST(ThumbnailCapture, AFailedWriteRecordsNothingSoTheNextOpeningCapturesAgain) {
    TempFolder temp;
    Capture c;
    c.pages = {{100, 100}, {100, 100}};
    // A file where the folder should be: nothing can be written below it.
    HBITMAP dot = CreateWhiteBitmap(1, 1);
    ASSERT_TRUE(SaveBitmapPng(dot, temp / u"blocked"));
    DeleteObject(dot);
    c.Run(temp / u"blocked");
    EXPECT_TRUE(c.recorded.empty());
    EXPECT_FALSE(c.capture.AllWritten());
    c.Run(CString());
    EXPECT_TRUE(c.recorded.empty());
    c.Run(temp / u"fine");
    EXPECT_EQ(c.recorded.size(), 2u);
    EXPECT_EQ(c.finished, 3);
}

TEST(ThumbnailCapture, AnswersOfACancelledCaptureAreDropped) {
    TempFolder temp;
    Capture c;
    c.pages = {{100, 100}, {100, 100}};
    c.capture.Begin(temp / u"a", 2, [&c] { ++c.finished; });
    ASSERT_EQ(c.answers.size(), 1u);
    c.capture.Cancel();
    c.answers.back()();  // the book closed meanwhile: the late answer changes nothing
    EXPECT_FALSE(c.capture.IsRunning());
    EXPECT_TRUE(c.capture.Paths().empty());
    EXPECT_EQ(c.answers.size(), 1u);
    {
        // A capture that is gone when its answer comes.
        std::function<void(HBITMAP)> late;
        {
            CThumbnailCapture gone([&late](int, std::function<void(HBITMAP)> done) { late = done; },
                                   [&c](const CString& path) { c.recorded.push_back(path); });
            gone.Begin(temp / u"b", 1, nullptr);
        }
        late(CreateWhiteBitmap(10, 10));
    }
    EXPECT_TRUE(c.recorded.empty());
    EXPECT_EQ(c.finished, 0);
}

TEST(ThumbnailCache, DecodesEachFileOnceAndForgetsWithTheBook) {
    TempFolder temp;
    HBITMAP page = CreateWhiteBitmap(10, 14);
    ASSERT_TRUE(SaveBitmapPng(page, temp / u"a.png"));
    DeleteObject(page);
    CThumbnailCache cache;
    cache.SetPaths({temp / u"a.png", CString(), temp / u"missing.png"});
    for (int paint = 0; paint < 5; ++paint) {
        EXPECT_NE(cache.Picture(0), nullptr);
        EXPECT_EQ(cache.Picture(1), nullptr);
        EXPECT_EQ(cache.Picture(2), nullptr);
        EXPECT_EQ(cache.Picture(7), nullptr);
    }
    EXPECT_EQ(cache.Decodes(), 2);  // the picture and the missing file, once each
    cache.SetPaths({temp / u"a.png"});
    cache.Picture(0);
    EXPECT_EQ(cache.Decodes(), 3);
}

}  // namespace
