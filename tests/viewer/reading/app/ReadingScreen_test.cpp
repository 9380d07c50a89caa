// The reflowable reading screen as a reader meets it: a book opened from the command line shows its page
// while it is counted, turns by keys and clicks, keeps a bookmark, and opens again at the same page.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "Bitmap.h"
#include "BitmapFile.h"
#include "CString.h"
#include "EpubDatabase.h"
#include "FontFaces.h"
#include "ReadingScreenFixture.h"
#include "ToolbarOnScreen.h"

// Last: Xlib's macros would rename words of the headers above.
#include <X11/Xcursor/Xcursor.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace {

// A whole novel is counted only where the length of the book is the point.
constexpr unsigned kCountTimeout = 300000;
constexpr unsigned kTurnTimeout = 20000;
// A book of a few dozen pages of plain text, with a contents list, for what a long book adds nothing to.
constexpr const char* kShortBook = "georgia-cfi.epub";
// A short book in many items, as most books are: the place kept across a change of font is an item and a
// page in it.
constexpr const char* kShortBookOfChapters = "accessible_epub_3.epub";

// The pointer on the display against the cursor theme's pointer of a name ("wait"), as the toolkit loads it
// for the program: the same theme and size, any frame of an animated one. (The toolkit's animated pointers
// carry no name on the display.) One connection for the whole test.
class PointerShape {
public:
    PointerShape(const std::string& display, const char* name) : m_x(XOpenDisplay(display.c_str())) {
        if (m_x) m_frames = XcursorLibraryLoadImages(name, XcursorGetTheme(m_x), XcursorGetDefaultSize(m_x));
    }
    ~PointerShape() {
        if (m_frames) XcursorImagesDestroy(m_frames);
        if (m_x) XCloseDisplay(m_x);
    }
    PointerShape(const PointerShape&) = delete;
    PointerShape& operator=(const PointerShape&) = delete;

    bool Loaded() const { return m_frames && m_frames->nimage > 0; }
    bool Shown() const {
        XFixesCursorImage* shown = m_x ? XFixesGetCursorImage(m_x) : nullptr;
        if (!shown) return false;
        bool same = false;
        for (int i = 0; m_frames && i < m_frames->nimage && !same; ++i) {
            const XcursorImage* frame = m_frames->images[i];
            if (int(frame->width) != shown->width || int(frame->height) != shown->height) continue;
            same = std::equal(frame->pixels, frame->pixels + frame->width * frame->height, shown->pixels,
                              [](XcursorPixel a, unsigned long b) { return a == XcursorPixel(b); });
        }
        XFree(shown);
        return same;
    }

private:
    ::Display* m_x;
    XcursorImages* m_frames = nullptr;
};

class ReadingScreenTest : public ReadingScreenFixture {
protected:
    // The program started on a book of these tests, once its first page shows and its page count ends.
    unsigned long StartReading(CProgramRun& program) {
        return ReadingScreenFixture::StartReading(program, kCountTimeout);
    }

    // The page numbers are drawn once the whole book is counted.
    RECT PageNumber() const { return m_page.PageNumber(); }

    // A one-pixel column, every pixel.
    Pixels GrabColumn(const RECT& r) {
        Pixels pixels;
        HBITMAP screen = Capture();
        if (!screen) return pixels;
        for (int y = r.top; y < r.bottom; ++y) pixels.push_back(GetBitmapPixel(screen, r.left, y));
        DeleteObject(screen);
        return pixels;
    }

    // The book shows another picture, and has finished painting it.
    bool WaitForBookChange(const Pixels& before) {
        if (!WaitFor([&] { return Grab(m_page.Book()) != before; }, kTurnTimeout)) return false;
        Pixels last;
        return WaitFor(
            [&] {
                Pixels now = Grab(m_page.Book());
                const bool steady = now == last;
                last = std::move(now);
                return steady;
            },
            kTurnTimeout);
    }

    void Key(const std::string& key) { Xdotool(Display(), {"key", key}); }
    // A right click at p, once the menu it opens shows beside the pointer (keys sent earlier are lost).
    bool OpenContextMenu(POINT p) {
        const RECT beside{p.x + 10, p.y + 10, p.x + 110, p.y + 40};
        const Pixels before = Grab(beside);
        Click(p, "3");
        return WaitFor([&] { return Grab(beside) != before; }, kTurnTimeout);
    }
    // Right on the menu opened at p opens the chosen item's submenu, once it shows beside the menu.
    bool OpenSubmenu(POINT p) {
        const RECT beside{p.x + 150, p.y + 5, p.x + 250, p.y + 30};
        const Pixels before = Grab(beside);
        Key("Right");
        return WaitFor([&] { return Grab(beside) != before; }, kTurnTimeout);
    }
    // A click on the page gives it the keys; then turns forward by key, each turn painted before the next.
    bool TurnForward(int turns) {
        Click(m_page.At(m_page.width / 2, 40));
        for (int turn = 0; turn < turns; ++turn) {
            const Pixels before = Grab(m_page.Book());
            Key("Right");
            if (!WaitForBookChange(before)) return false;
        }
        return true;
    }
    void MoveTo(POINT p) { Xdotool(Display(), {"mousemove", std::to_string(p.x), std::to_string(p.y)}); }
    void Click(POINT p, const char* button = "1") {
        // A move just beside first: the pages act on where the pointer was last seen.
        MoveTo(POINT{p.x - 3, p.y - 3});
        MoveTo(p);
        Xdotool(Display(), {"click", button});
    }

    // Types word over what the main toolbar's search box (at its right end) held, and starts the search.
    void SearchFromToolbar(const RECT& frame, const char* word) {
        Click(POINT{frame.right - 130, frame.top + 58});
        Key("ctrl+a");
        Xdotool(Display(), {"type", "--delay", "20", word});
        Key("Return");
    }

    // Presses at from, moves to to in steps and lets go: the user's drag.
    void Drag(POINT from, POINT to) {
        MoveTo(from);
        Xdotool(Display(), {"mousedown", "1"});
        for (int step = 1; step <= 8; ++step)
            MoveTo(POINT{from.x + (to.x - from.x) * step / 8, from.y + (to.y - from.y) * step / 8});
        Xdotool(Display(), {"mouseup", "1"});
    }

    // The row of a line of text in the left-hand page, at or below y: the first row with dark ink across
    // the page (not a heading of a few letters), moved down into the line.
    int TextLineAt(int y) {
        const RECT book = m_page.Book();
        for (; y < book.bottom - 20; y += 2) {
            const Pixels row =
                Grab(RECT{book.left + 30, y, book.left + (book.right - book.left) / 2 - 60, y + 1});
            if (std::count_if(row.begin(), row.end(), [](COLORREF c) { return Luminance(c) < 90; }) > 20)
                return y + 6;
        }
        return -1;
    }

    // How many pixels of a band across the left-hand page are of a highlight's red.
    int RedPixels(int y) {
        const RECT book = m_page.Book();
        const Pixels band = Grab(RECT{book.left, y - 10, book.left + (book.right - book.left) / 2, y + 10});
        // The highlight's light red, and letters drawn over it.
        return int(std::count_if(band.begin(), band.end(), [](COLORREF c) {
            return GetRValue(c) > 180 && GetRValue(c) - GetGValue(c) > 50 && GetRValue(c) - GetBValue(c) > 50;
        }));
    }

    // The memo popup opens three quarters across the page, above its middle; 243 by 239 pixels. Its top is
    // found on the screen: the first of 30 rows of a column through it that all differ from the page, its
    // header band. A line of the page drawn again meanwhile differs in fewer rows.
    RECT WaitForMemoPopup(const Pixels& page, const RECT& band) {
        constexpr int kHeaderRows = 30;
        int top = -1;
        const auto header = [&] {
            const Pixels shown = GrabColumn(band);
            for (int y = 0, run = 0; y < int(shown.size()) && y < int(page.size()); ++y) {
                run = shown[y] != page[y] ? run + 1 : 0;
                if (run == kHeaderRows) return (top = y - kHeaderRows + 1) >= 0;
            }
            return false;
        };
        if (!WaitFor(header, kTurnTimeout)) return RECT{};
        return RECT{band.left - 120, m_page.top + top, band.left - 120 + 243, m_page.top + top + 239};
    }
    RECT MemoColumn() const {
        const int column = m_page.left + 3 * (m_page.width / 4) - 100 + 120;
        return RECT{column, m_page.top, column + 1, m_page.top + m_page.height};
    }
    POINT MemoSaveButton(const RECT& popup) const {
        return POINT{popup.left + 243 - 57 + 8, popup.top + 6 + 8};
    }

    // The pixels of a rectangle once they have stopped changing.
    Pixels SteadyPixels(const RECT& r) {
        return Steady([&] { return Grab(r); });
    }
    Pixels SteadyColumn(const RECT& r) {
        return Steady([&] { return GrabColumn(r); });
    }
    Pixels Steady(const std::function<Pixels()>& grab) {
        Pixels last;
        WaitFor(
            [&] {
                Pixels now = grab();
                const bool steady = now == last;
                last = std::move(now);
                return steady;
            },
            kTurnTimeout);
        return last;
    }

    // The picture of the book once it has stopped changing (the same three grabs in a row) while ready()
    // holds.
    Pixels SteadyBook(const std::function<bool()>& ready = [] { return true; }) {
        Pixels last;
        int same = 0;
        WaitFor(
            [&] {
                Pixels now = Grab(m_page.Book());
                same = ready() && now == last ? same + 1 : 0;
                last = std::move(now);
                return same >= 3;
            },
            kTurnTimeout);
        return last;
    }

    // A number of the library entry in Option.xml, such as its recent page; -2 when it is missing.
    int OptionNumber(const std::string& element) const {
        const std::string option = ReadFile(OptionFile());
        const std::string tag = "<" + element + "><![CDATA[";
        const size_t at = option.find(tag);
        return at == std::string::npos ? -2 : std::atoi(option.c_str() + at + tag.size());
    }
};

TEST_F(ReadingScreenTest, TurnsByKeysAndClicksAndReopensAtItsPageWithItsBookmark) {
    const std::string book = CorpusBook(kShortBook);
    Import({book});
    Pixels shownLast;
    {
        const auto program = Start({book});
        const unsigned long window = StartReading(*program);
        ASSERT_NE(window, 0u);
        Save("reading-opened.png");
        const Pixels first = Grab(m_page.Book());

        Click(m_page.At(m_page.width / 2, 40));
        Key("Right");
        ASSERT_TRUE(WaitForBookChange(first)) << "Right turns forward";
        Key("Left");
        ASSERT_TRUE(WaitFor([&] { return Grab(m_page.Book()) == first; }, kTurnTimeout)) << "Left turns back";
        Key("Next");
        ASSERT_TRUE(WaitForBookChange(first)) << "Page Down turns forward";
        const Pixels second = Grab(m_page.Book());

        // The right-hand strip shows its arrow under the pointer, and a click on it turns.
        MoveTo(m_page.At(m_page.width - 50, m_page.height / 2 + 30));
        const POINT arrow = m_page.At(m_page.width - 70, m_page.height / 2);
        ASSERT_TRUE(WaitFor(
            [&] {
                MoveTo(arrow);
                return HasInk(RECT{arrow.x - 10, arrow.y - 20, arrow.x + 10, arrow.y + 20});
            },
            kTurnTimeout));
        Xdotool(Display(), {"click", "1"});
        ASSERT_TRUE(WaitForBookChange(second)) << "a click on the arrow turns";
        Save("reading-turned.png");

        // A bookmark from the page's context menu hangs its ribbon in the top right corner.
        const RECT ribbon{m_page.left + m_page.width - 90, m_page.top + 10, m_page.left + m_page.width - 50,
                          m_page.top + 60};
        const Pixels bare = Grab(ribbon);
        ASSERT_TRUE(OpenContextMenu(m_page.At(m_page.width / 2 + 150, m_page.height / 2)));
        Key("Down");
        Key("Return");
        ASSERT_TRUE(WaitFor([&] { return Grab(ribbon) != bare; }, kTurnTimeout)) << "the ribbon shows";
        Save("reading-bookmarked.png");
        MoveTo(m_page.At(m_page.width / 2, 40));
        shownLast = Grab(m_page.Book());
        Close(*program, window);
    }
    // The library entry keeps the page the book was closed on.
    const std::string option = ReadFile(OptionFile());
    const std::string tag = "<recentbookpage><![CDATA[";
    const size_t at = option.find(tag);
    ASSERT_NE(at, std::string::npos) << option;
    EXPECT_GT(std::atoi(option.c_str() + at + tag.size()), 3);

    const auto program = Start({book});
    const unsigned long window = StartReading(*program);
    ASSERT_NE(window, 0u);
    Save("reading-reopened.png");
    EXPECT_TRUE(WaitFor([&] { return Grab(m_page.Book()) == shownLast; }, kTurnTimeout))
        << "the book opens again at the page it was closed on";
    EXPECT_TRUE(HasInk(RECT{m_page.left + m_page.width - 90, m_page.top + 10, m_page.left + m_page.width - 50,
                            m_page.top + 60}))
        << "with its bookmark";
    Close(*program, window);
}

// A right-to-left book reads on towards the left: at its first page Left turns forward, and Right comes
// back.
TEST_F(ReadingScreenTest, RightToLeftBookTurnsForwardWithTheLeftKey) {
    const std::string book = CorpusBook("regime-anticancer-arabic.epub");
    Import({book});
    const auto program = Start({book});
    const unsigned long window = StartReading(*program);
    ASSERT_NE(window, 0u);
    const Pixels first = SteadyBook();
    Click(m_page.At(m_page.width / 2, 40));
    Key("Left");
    ASSERT_TRUE(WaitForBookChange(first)) << "Left reads on from the first page";
    Save("reading-right-to-left.png");
    Key("Right");
    EXPECT_TRUE(WaitFor([&] { return Grab(m_page.Book()) == first; }, kTurnTimeout)) << "Right goes back";
    Close(*program, window);
}

// The contents tree and the slider move the reading position; the toolbar's contents button opens the
// panel over the page and folds it again.
TEST_F(ReadingScreenTest, ContentsTreeAndSliderMoveTheReadingPosition) {
    const std::string book = CorpusBook(kShortBook);
    Import({book});
    const auto program = Start({book});
    const unsigned long window = StartReading(*program);
    ASSERT_NE(window, 0u);
    const POINT contentsButton{m_page.left - 8 + 102, m_page.top + m_page.height + 26};
    const RECT panel{m_page.left + 20, m_page.top + 100, m_page.left + 200, m_page.top + 300};
    const Pixels closed = Grab(panel);
    Click(contentsButton);
    ASSERT_TRUE(WaitFor([&] { return Grab(panel) != closed; }, kTurnTimeout)) << "the panel opens";
    Save("reading-contents.png");

    // An entry a few rows under the book's title.
    const Pixels before = Grab(m_page.Book());
    Click(POINT{m_page.left + 100, m_page.top + 21 + 5 * 20 + 10});
    ASSERT_TRUE(WaitForBookChange(before)) << "the entry leads to its page";
    Save("reading-chapter.png");

    const Pixels open = Grab(panel);
    Click(contentsButton);
    ASSERT_TRUE(WaitFor([&] { return Grab(panel) != open; }, kTurnTimeout)) << "the panel folds";

    // The middle of the slider's track: half way through the book.
    const Pixels chapter = Grab(m_page.Book());
    const int trackMiddle = m_page.left - 8 + (m_page.width + 8) / 2;
    Click(POINT{trackMiddle, m_page.top + m_page.height + 25});
    ASSERT_TRUE(WaitForBookChange(chapter)) << "the slider moves the book";
    Save("reading-slider.png");
    Close(*program, window);
}

// A word typed into the search box is searched through the whole book: the side panel opens on its results,
// the long list scrolls by the wheel, and a click on a result shows its page.
TEST_F(ReadingScreenTest, SearchBoxFindsAWordAndItsLongListScrollsAndLeadsToAPage) {
    const std::string book = CorpusBook(kShortBook);
    Import({book});
    const auto program = Start({book});
    const unsigned long window = StartReading(*program);
    ASSERT_NE(window, 0u);
    const RECT frame = WindowRect(Display(), window);
    // The page's left margin, below where the search's progress box shows: blank until the panel opens.
    const RECT panel{m_page.left + 20, m_page.top + 200, m_page.left + 90, m_page.top + 450};
    const Pixels closed = Grab(panel);
    SearchFromToolbar(frame, "the");
    ASSERT_TRUE(WaitFor([&] { return Grab(panel) != closed; }, kCountTimeout)) << "the results show";
    const Pixels results = SteadyPixels(panel);
    Save("reading-search-results.png");

    MoveTo(POINT{(panel.left + panel.right) / 2, (panel.top + panel.bottom) / 2});
    Xdotool(Display(), {"click", "5"});
    ASSERT_TRUE(WaitFor([&] { return Grab(panel) != results; }, kTurnTimeout)) << "the list scrolls";
    Save("reading-search-scrolled.png");

    // Far down the list, a hit of a later spread: the right-hand page, beside the panel, shows its page.
    Xdotool(Display(), {"click", "--repeat", "40", "--delay", "30", "5"});
    const RECT rightPage{m_page.left + m_page.width / 2 + 60, m_page.top + 80,
                         m_page.left + m_page.width - 100, m_page.top + m_page.height - 70};
    const Pixels page = Grab(rightPage);
    Click(POINT{panel.left + 40, panel.top + 20});
    EXPECT_TRUE(WaitFor([&] { return Grab(rightPage) != page; }, kTurnTimeout))
        << "a result leads to its page";
    Save("reading-search-result-page.png");
    Close(*program, window);
}

// The open panel's list scroll bar, at its right edge beside the fold strip: the longest run of the thumb's
// grey in a column through it, as its first and last row; {-1, -1} when no thumb shows.
std::pair<int, int> ThumbRows(const std::vector<COLORREF>& column) {
    std::pair<int, int> best{-1, -1};
    int first = -1;
    for (int y = 0; y <= int(column.size()); ++y) {
        const bool thumb = y < int(column.size()) && (Distance(column[y], RGB(0xC1, 0xC1, 0xC1)) < 12 ||
                                                      Distance(column[y], RGB(0x8C, 0x8C, 0x8C)) < 12);
        if (thumb && first < 0) first = y;
        if (!thumb && first >= 0) {
            if (y - first > best.second - best.first + 1) best = {first, y - 1};
            first = -1;
        }
    }
    // A few grey pixels of a letter are not a thumb.
    return best.second - best.first >= 12 ? best : std::pair<int, int>{-1, -1};
}

// A long list of hits shows a scroll bar whose thumb drags it; a right click selects a hit and goes to its
// page; the old list hovered and clicked while a second search runs does no harm (the panel keeps its own
// copies of the hits), and the new hits replace it.
TEST_F(ReadingScreenTest, SearchListScrollsByItsThumbAndStaysUsableWhileASecondSearchRuns) {
    const std::string book = CorpusBook(kShortBook);
    Import({book});
    const auto program = Start({book});
    const unsigned long window = StartReading(*program);
    ASSERT_NE(window, 0u);
    const RECT frame = WindowRect(Display(), window);
    const RECT list{m_page.left + 20, m_page.top + 200, m_page.left + 200, m_page.top + 450};
    const RECT bar{m_page.left + 226, m_page.top, m_page.left + 227, m_page.top + m_page.height};
    // The right-hand page, clear of the search's progress box over the page's middle.
    const RECT rightPage{m_page.left + m_page.width / 2 + 150, m_page.top + 250,
                         m_page.left + m_page.width - 100, m_page.top + m_page.height - 70};
    SearchFromToolbar(frame, "the");
    const bool shown = WaitFor([&] { return ThumbRows(GrabColumn(bar)).first > 0; }, kCountTimeout);
    Save("reading-search-scroll-bar.png");
    ASSERT_TRUE(shown) << "the results show with a scroll bar";
    const Pixels top = SteadyPixels(list);
    const auto thumb = ThumbRows(GrabColumn(bar));
    const int thumbTop = thumb.first, thumbBottom = thumb.second;
    ASSERT_GT(thumbTop, 21) << "a long list shows its thumb under the tab strip";
    EXPECT_LT(thumbBottom - thumbTop, m_page.height / 2) << "the thumb is the share shown";

    // The thumb dragged half way down scrolls the list and follows the pointer.
    const POINT grip{bar.left, m_page.top + (thumbTop + thumbBottom) / 2};
    Drag(grip, POINT{grip.x, grip.y + m_page.height / 2});
    ASSERT_TRUE(WaitFor([&] { return Grab(list) != top; }, kTurnTimeout)) << "the thumb scrolls the list";
    const auto dragged = ThumbRows(GrabColumn(bar));
    EXPECT_GT(dragged.first, thumbTop + m_page.height / 3);
    Save("reading-search-thumb-dragged.png");

    // A right click selects a hit far down the list (its row turns yellow) and goes to its page.
    const Pixels early = SteadyPixels(rightPage);
    const POINT row{m_page.left + 100, m_page.top + 32 + 44 * 3 + 20};
    Click(row, "3");
    const RECT rowBand{m_page.left + 30, row.y - 15, m_page.left + 200, row.y + 15};
    EXPECT_TRUE(WaitFor(
        [&] {
            const Pixels band = Grab(rowBand);
            return std::count_if(band.begin(), band.end(),
                                 [](COLORREF c) { return Distance(c, RGB(0xFF, 0xE0, 0x76)) < 20; }) > 100;
        },
        kTurnTimeout))
        << "the row is selected";
    ASSERT_TRUE(WaitFor([&] { return Grab(rightPage) != early; }, kTurnTimeout)) << "the hit's page shows";
    Save("reading-search-right-click.png");

    // Back to the top by the thumb, then a second search; while it runs the old list is hovered and its
    // first hit clicked: the old hits are the panel's own, so nothing reads what the new search freed.
    const auto scrolled = ThumbRows(GrabColumn(bar));
    Drag(POINT{bar.left, m_page.top + (scrolled.first + scrolled.second) / 2}, POINT{bar.left, m_page.top});
    ASSERT_TRUE(WaitFor([&] { return ThumbRows(GrabColumn(bar)).first == thumbTop; }, kTurnTimeout));
    const Pixels oldList = SteadyPixels(list);
    SearchFromToolbar(frame, "and");
    for (int y = 0; y < 6; ++y) MoveTo(POINT{m_page.left + 100, m_page.top + 40 + 44 * y});
    Click(POINT{m_page.left + 100, m_page.top + 52});
    for (int y = 0; y < 6; ++y) MoveTo(POINT{m_page.left + 90, m_page.top + 50 + 44 * y});
    EXPECT_TRUE(WaitFor([&] { return Grab(list) != oldList; }, kCountTimeout)) << "the new results show";
    Save("reading-search-second.png");
    Close(*program, window);
}

// A library entry whose book the store no longer knows cannot open: the user is told, the library screen
// comes back, and the entry's page total reads -1; nothing stays half open.
TEST_F(ReadingScreenTest, ABookThatCannotOpenReturnsToTheLibrary) {
    const std::string book = CorpusBook("trees.epub");
    Import({book});
    std::filesystem::remove(m_home + "/Documents/Quor/VelmarkViewer/epub.db");
    const auto program = Start({book});
    const unsigned long window = WaitForMainWindow(*program);
    ASSERT_NE(window, 0u);
    // The message box is a second window of the program; Return answers it.
    ASSERT_TRUE(WaitFor(
        [&] {
            const std::string windows = Xdotool(Display(), {"search", "--onlyvisible", "--pid",
                                                            std::to_string(program->Pid()), "--name", "."});
            return std::count(windows.begin(), windows.end(), '\n') >= 2;
        },
        kStartTimeout));
    Save("reading-cannot-open.png");
    Key("Return");
    // The library pane is back at the left: 250 pixels wide, its last 8 the edge strip, plain below its rows.
    const RECT frame = WindowRect(Display(), window);
    constexpr COLORREF kPaneEdge = RGB(0x8C, 0x96, 0x9C);
    ASSERT_TRUE(WaitFor(
        [&] {
            HBITMAP screen = Capture();
            const int toolbar = FindMainToolbar(screen, frame.left + 600, frame.top, frame.bottom);
            const int below = toolbar + kMainToolbarHeight;
            const bool edge =
                toolbar >= 0 && GetBitmapPixel(screen, frame.left + 242, below + 300) == kPaneEdge;
            DeleteObject(screen);
            if (!edge) return false;
            const Pixels pixels = Grab(RECT{frame.left + 20, below + 400, frame.left + 200, below + 500});
            return std::all_of(pixels.begin(), pixels.end(), [&](COLORREF c) { return c == pixels.front(); });
        },
        kTurnTimeout));
    Save("reading-back-to-library.png");
    Close(*program, window);
    EXPECT_NE(ReadFile(OptionFile()).find("<totalpage><![CDATA[-1]]>"), std::string::npos);
}

// The memo popup of the Edit menu's Memo: typed into and saved without a selection, it is refused with
// "Please select an area." and goes away; the program goes on reading.
TEST_F(ReadingScreenTest, MemoPopupSavedWithoutASelectionIsRefusedAndCloses) {
    const std::string book = CorpusBook(kShortBook);
    Import({book});
    const auto program = Start({book});
    const unsigned long window = StartReading(*program);
    ASSERT_NE(window, 0u);
    const RECT band = MemoColumn();
    const Pixels page = SteadyColumn(band);
    const RECT frame = WindowRect(Display(), window);
    Click(POINT{frame.left + 55, frame.top + 13});  // the menu bar's "Edit"
    Click(POINT{frame.left + 88, frame.top + 67});  // its "Memo"
    const RECT popup = WaitForMemoPopup(page, band);
    ASSERT_NE(popup.right, 0) << "the popup opens";
    Xdotool(Display(), {"type", "--delay", "20", "Call me Ishmael"});
    Save("reading-memo.png");
    Click(MemoSaveButton(popup));
    const bool refused = WaitFor(
        [&] {
            const std::string windows = Xdotool(Display(), {"search", "--onlyvisible", "--pid",
                                                            std::to_string(program->Pid()), "--name", "."});
            return std::count(windows.begin(), windows.end(), '\n') >= 2;
        },
        kTurnTimeout);
    Save("reading-memo-refused.png");
    ASSERT_TRUE(refused) << "the refusal is shown";
    Key("Return");
    EXPECT_TRUE(WaitFor([&] { return GrabColumn(band) == page; }, kTurnTimeout)) << "the popup has gone";
    Save("reading-memo-closed.png");
    // Still reading: a key turns the page.
    const Pixels before = Grab(m_page.Book());
    Click(m_page.At(m_page.width / 2, 40));
    Key("Right");
    EXPECT_TRUE(WaitForBookChange(before));
    Close(*program, window);
}

// Text dragged over in the page is selected; its context menu highlights it in red and writes a memo on
// another line. Both are in epub.db after the program closed, and the red is on the page when the book
// opens again.
TEST_F(ReadingScreenTest, DraggedSelectionIsHighlightedAndGetsAMemoThatSurviveARestart) {
    const std::string book = CorpusBook(kShortBook);
    Import({book});
    int line = -1;
    {
        const auto program = Start({book});
        const unsigned long window = StartReading(*program);
        ASSERT_NE(window, 0u);
        // A few spreads in, where the pages are full of text.
        ASSERT_TRUE(TurnForward(6));
        const RECT book = m_page.Book();
        const int middle = book.left + (book.right - book.left) / 2;
        line = TextLineAt(book.top + 180);
        ASSERT_GT(line, 0) << "a line of text";
        ASSERT_EQ(RedPixels(line), 0);

        const RECT lineBand{book.left, line - 10, middle, line + 10};
        const Pixels unselected = Grab(lineBand);
        Drag(POINT{book.left + 10, line}, POINT{middle - 70, line});
        ASSERT_TRUE(WaitFor([&] { return Grab(lineBand) != unselected; }, kTurnTimeout))
            << "the drag selects";
        Save("reading-selected.png");
        // The selection's menu: Highlight, then its first colour, Red.
        const int selectedMiddle = (book.left + 10 + middle - 70) / 2;
        ASSERT_TRUE(OpenContextMenu(POINT{selectedMiddle, line}));
        Key("Down");
        ASSERT_TRUE(OpenSubmenu(POINT{selectedMiddle, line}));
        Key("Return");
        ASSERT_TRUE(WaitFor([&] { return RedPixels(line) > 100; }, kTurnTimeout)) << "the line turns red";
        Save("reading-highlighted.png");

        // A memo on a line further down: the menu's second item opens the popup.
        const int memoLine = TextLineAt(line + 80);
        ASSERT_GT(memoLine, 0);
        const RECT band = MemoColumn();
        Drag(POINT{book.left + 10, memoLine}, POINT{middle - 70, memoLine});
        const Pixels page = SteadyColumn(band);
        ASSERT_TRUE(OpenContextMenu(POINT{selectedMiddle, memoLine}));
        Key("Down");
        Key("Down");
        Key("Return");
        const RECT popup = WaitForMemoPopup(page, band);
        ASSERT_NE(popup.right, 0) << "the memo popup opens";
        Xdotool(Display(), {"type", "--delay", "20", "Call me Ishmael"});
        Click(MemoSaveButton(popup));
        EXPECT_TRUE(WaitFor([&] { return GrabColumn(band) == page; }, kTurnTimeout)) << "the popup closes";
        EXPECT_TRUE(WaitFor([&] { return RedPixels(memoLine) > 100; }, kTurnTimeout))
            << "the memo's line is marked in the last colour asked for";
        Save("reading-memo-written.png");
        Close(*program, window);
    }
    CEpubDatabase db;
    ASSERT_TRUE(db.Open(CString::FromUtf8(m_home + "/Documents/Quor/VelmarkViewer/epub.db")));
    const std::vector<structBookTitle> titles = db.GetBookTitles();
    ASSERT_EQ(titles.size(), 1u);
    std::vector<structHighlightItem> highlights;
    db.LoadHighlights(titles[0].m_strEpubId, highlights);
    ASSERT_EQ(highlights.size(), 2u);
    const auto memo = std::find_if(highlights.begin(), highlights.end(),
                                   [](const structHighlightItem& h) { return h.m_nNoMemo == 0; });
    ASSERT_NE(memo, highlights.end());
    EXPECT_EQ(memo->m_strMemo.ToUtf8(), "Call me Ishmael");
    for (const structHighlightItem& highlight : highlights) {
        EXPECT_EQ(highlight.m_color[1], 0xFF) << "red";
        EXPECT_EQ(highlight.m_color[2], 0x00);
        EXPECT_FALSE(highlight.m_strText.IsEmpty());
    }
    db.Close();

    const auto program = Start({book});
    const unsigned long window = StartReading(*program);
    ASSERT_NE(window, 0u);
    EXPECT_TRUE(WaitFor([&] { return RedPixels(line) > 100; }, kTurnTimeout)) << "the highlight is back";
    Save("reading-highlight-reopened.png");
    Close(*program, window);
}

// While a book is counted at a size it was never counted at, the reading screen shows the wait cursor;
// once the count ends the pointer is the default one again, and the turn arrows show under it.
TEST_F(ReadingScreenTest, WaitCursorWhileCountingThenTurnArrowsUnderTheDefaultPointer) {
    const std::string book = CorpusBook(kShortBookOfChapters);
    Import({book});
    const auto program = Start({book});
    const unsigned long window = WaitForMainWindow(*program);
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(WaitFor([&] { return MeasurePage(window); }, kStartTimeout));
    // On the page's left-hand strip, below its middle: the page's own ground, away from the book's text
    // (whose web views show the pointer of what lies under it) and from the page-count box.
    MoveTo(m_page.At(50, m_page.height * 3 / 4));
    const PointerShape wait(Display(), "wait");
    ASSERT_TRUE(wait.Loaded()) << "the cursor theme has a wait cursor";
    const bool waiting = WaitFor([&] { return wait.Shown(); }, kStartTimeout);
    Save("reading-wait-cursor.png");
    EXPECT_TRUE(waiting) << "the wait cursor shows while the book is counted";

    // The right-hand strip shows its arrow under the pointer: at once (the count of a few seconds is then
    // mostly still under way), and again after the count.
    const POINT strip = m_page.At(m_page.width - 50, m_page.height / 2 + 30);
    const POINT arrow = m_page.At(m_page.width - 70, m_page.height / 2);
    const RECT arrowBox{arrow.x - 10, arrow.y - 20, arrow.x + 10, arrow.y + 20};
    const auto arrowShows = [&] {
        MoveTo(strip);
        return WaitFor(
            [&] {
                MoveTo(arrow);
                return HasInk(arrowBox);
            },
            kTurnTimeout);
    };
    EXPECT_TRUE(arrowShows()) << "the turn arrow shows";
    Save("reading-arrow-while-counting.png");

    ASSERT_TRUE(WaitFor([&] { return HasInk(PageNumber()); }, kCountTimeout)) << "the count ends";
    EXPECT_TRUE(WaitFor([&] { return !wait.Shown(); }, kTurnTimeout)) << "the default pointer is back";

    // Away over the frame above the book the arrow goes; back on the strip it shows again.
    MoveTo(m_page.At(m_page.width / 2, 40));
    ASSERT_TRUE(WaitFor([&] { return !HasInk(arrowBox); }, kTurnTimeout));
    EXPECT_TRUE(arrowShows()) << "the turn arrow shows after the count";
    EXPECT_FALSE(wait.Shown());
    Save("reading-arrow-after-count.png");
    Close(*program, window);
}

// A book opened again shows the page it was left at far inside while the rest of it is still counted: the
// page numbers, drawn once the count ends, are not there yet.
TEST_F(ReadingScreenTest, SavedPageShowsBeforeTheCountEnds) {
    const std::string book = CorpusBook("moby-dick.epub");
    Import({book});
    Pixels shownLast;
    {
        const auto program = Start({book});
        const unsigned long window = StartReading(*program);
        ASSERT_NE(window, 0u);
        // The middle of the slider's track: half way through the book.
        const Pixels first = Grab(m_page.Book());
        Click(POINT{m_page.left - 8 + (m_page.width + 8) / 2, m_page.top + m_page.height + 25});
        ASSERT_TRUE(WaitForBookChange(first));
        MoveTo(m_page.At(m_page.width / 2, 40));
        ASSERT_TRUE(WaitForBookChange(first));
        shownLast = Grab(m_page.Book());
        Close(*program, window);
    }
    const auto program = Start({book});
    const unsigned long window = WaitForMainWindow(*program);
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(WaitFor([&] { return MeasurePage(window); }, kStartTimeout));
    const RECT pageNumber = PageNumber();
    bool counting = false;
    ASSERT_TRUE(WaitFor(
        [&] {
            if (Grab(m_page.Book()) != shownLast) return false;
            counting = !HasInk(pageNumber);
            return true;
        },
        kCountTimeout))
        << "the saved page shows";
    Save("reading-saved-page-while-counting.png");
    EXPECT_TRUE(counting) << "before the count ends";
    EXPECT_TRUE(WaitFor([&] { return HasInk(pageNumber); }, kCountTimeout)) << "the count ends";
    EXPECT_TRUE(WaitFor([&] { return Grab(m_page.Book()) == shownLast; }, kTurnTimeout))
        << "on the same page";
    Save("reading-saved-page-counted.png");
    Close(*program, window);
}

// The font dialog, opened from the toolbar's font button, as a reader uses it. Its controls lie at fixed
// pixels of its window.
class FontDialogTest : public ReadingScreenTest {
protected:
    // Opens the dialog and waits for it; false when it does not come.
    bool OpenFontDialog(CProgramRun& program) {
        Click(POINT{m_page.left - 8 + 215, m_page.top + m_page.height + 26});
        unsigned long dialog = 0;
        if (!WaitFor([&] { return (dialog = FindWindow(Display(), program.Pid(), "^Font$")) != 0; },
                     kTurnTimeout))
            return false;
        const RECT r = WindowRect(Display(), dialog);
        m_dialog = POINT{r.left, r.top};
        return WaitFor(
            [&] {
                return HasInk(RECT{r.left + 20, r.top + 63, r.left + 60, r.top + 79});
            },
            kTurnTimeout);
    }
    void ClickInDialog(int x, int y) { Click(POINT{m_dialog.x + x, m_dialog.y + y}); }
    // OK; the dialog goes and the book is counted again: the toolbar's count box leaves the full state it
    // showed before and comes back to it.
    bool ConfirmAndWaitForCount(CProgramRun& program) {
        const Pixels counted = Grab(CountBox());
        ClickInDialog(151, 250);
        return WaitFor([&] { return FindWindow(Display(), program.Pid(), "^Font$") == 0; }, kTurnTimeout) &&
               WaitFor([&] { return Grab(CountBox()) != counted; }, kTurnTimeout) &&
               WaitFor([&] { return Grab(CountBox()) == counted; }, kCountTimeout);
    }
    // The book once it shows dark letters on its left page and has stopped changing: a page that is still
    // loading is blank.
    Pixels LetteredBook() {
        const RECT text{m_page.left + 100, m_page.top + 80, m_page.left + m_page.width / 2 - 40,
                        m_page.top + m_page.height - 60};
        return SteadyBook([&] {
            const Pixels letters = Grab(text);
            return std::any_of(letters.begin(), letters.end(), [](COLORREF c) { return Luminance(c) < 100; });
        });
    }
    RECT CountBox() const {
        return RECT{m_page.left + m_page.width - 150, m_page.top + m_page.height + 15,
                    m_page.left + m_page.width - 40, m_page.top + m_page.height + 35};
    }

    static constexpr POINT kKeepFace{258, 71}, kFaceList{155, 68}, kKeepSize{258, 111}, kPlus{95, 111};
    POINT m_dialog{};
};

// A face and a size chosen in the dialog lay the book out again: the page looks different, the count
// changes, the reading place stays; the next start keeps them; "Keep Original" brings the book's own look
// back. The face is chosen before the size's "Keep Original" box is cleared, and stays chosen.
TEST_F(FontDialogTest, FaceAndSizeChangeTheLayoutKeepThePlaceAndSurviveARestart) {
    const std::string book = CorpusBook(kShortBookOfChapters);
    Import({book});
    int ownTotal = 0, ownPage = 0;
    Pixels ownLook;
    {
        const auto program = Start({book});
        const unsigned long window = StartReading(*program);
        ASSERT_NE(window, 0u);
        ASSERT_TRUE(TurnForward(6));
        ownLook = LetteredBook();
        Save("font-own-look.png");
        Close(*program, window);
        ownTotal = OptionNumber("totalpage");
        ownPage = OptionNumber("recentbookpage");
        ASSERT_GT(ownPage, 1);
        ASSERT_GT(ownTotal, ownPage);
    }

    const std::vector<CString> faces = ListFontFaces();
    const auto mono = std::find(faces.begin(), faces.end(), CString(u"DejaVu Sans Mono"));
    ASSERT_NE(mono, faces.end());
    Pixels chosenLook;
    int chosenTotal = 0;
    {
        const auto program = Start({book});
        const unsigned long window = StartReading(*program);
        ASSERT_NE(window, 0u);
        const bool reopened = WaitFor([&] { return Grab(m_page.Book()) == ownLook; }, kTurnTimeout);
        Save("font-reopened.png");
        ASSERT_TRUE(reopened) << "the book opens again at its page";
        const RECT counter{m_page.left + m_page.width / 2 + 100, m_page.top + m_page.height + 15,
                           m_page.left + m_page.width / 2 + 260, m_page.top + m_page.height + 35};
        const Pixels ownCounter = Grab(counter);
        ASSERT_TRUE(OpenFontDialog(*program));
        Save("font-dialog-opened.png");
        // The book's own look: every "Keep Original" box is ticked. Clear the face's and choose a face in the
        // open list with the keys.
        ClickInDialog(kKeepFace.x, kKeepFace.y);
        const RECT belowList{m_dialog.x + 82, m_dialog.y + 90, m_dialog.x + 228, m_dialog.y + 140};
        const Pixels closedList = Grab(belowList);
        ClickInDialog(kFaceList.x, kFaceList.y);
        ASSERT_TRUE(WaitFor([&] { return Grab(belowList) != closedList; }, kTurnTimeout)) << "the list opens";
        Key("Home");
        for (auto face = faces.begin(); face != mono; ++face) Key("Down");
        Save("font-dialog-list.png");
        Key("Return");
        ASSERT_TRUE(WaitFor([&] { return Grab(belowList) == closedList; }, kTurnTimeout))
            << "the list closes";
        ClickInDialog(kKeepSize.x, kKeepSize.y);  // 14
        ClickInDialog(kPlus.x, kPlus.y);          // 18
        ClickInDialog(kPlus.x, kPlus.y);          // 22
        Save("font-dialog-chosen.png");
        ASSERT_TRUE(ConfirmAndWaitForCount(*program));
        chosenLook = LetteredBook();
        Save("font-changed.png");
        EXPECT_NE(chosenLook, ownLook) << "the page looks different";
        EXPECT_NE(Grab(counter), ownCounter) << "the counter shows the new count";
        Close(*program, window);
        chosenTotal = OptionNumber("totalpage");
        const int chosenPage = OptionNumber("recentbookpage");
        EXPECT_GT(chosenTotal, ownTotal) << "larger letters take more pages";
        // The place is kept as the share of the book read: not back at the start.
        EXPECT_GT(chosenPage, 1);
        EXPECT_LE(std::abs(100.0 * chosenPage / chosenTotal - 100.0 * ownPage / ownTotal), 0.5)
            << chosenPage << " of " << chosenTotal << ", was " << ownPage << " of " << ownTotal;
    }

    const auto program = Start({book});
    const unsigned long window = StartReading(*program);
    ASSERT_NE(window, 0u);
    EXPECT_EQ(LetteredBook(), chosenLook) << "the next start shows the chosen face and size";
    Save("font-restarted.png");
    ASSERT_TRUE(OpenFontDialog(*program));
    ClickInDialog(kKeepFace.x, kKeepFace.y);
    ClickInDialog(kKeepSize.x, kKeepSize.y);
    Save("font-dialog-keep-original.png");
    ASSERT_TRUE(ConfirmAndWaitForCount(*program));
    EXPECT_EQ(LetteredBook(), ownLook) << "the book's own look is back, at the same place";
    Save("font-original.png");
    Close(*program, window);
    EXPECT_EQ(OptionNumber("totalpage"), ownTotal) << "the book's own look counts as many pages as before";
}

}  // namespace
