// The fixed-layout reading screen as a reader meets it: a spread or a right-to-left book shown whole and
// centred, turned by spreads the right way, zoomed with Ctrl + wheel and moved with Ctrl + drag only as far
// as the page's edges; the mouse help shown until the reader says no more; a book of each layout on its
// own screen however the library switches between them.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Bitmap.h"
#include "BitmapFile.h"
#include "CString.h"
#include "EpubDatabase.h"
#include "EpubFixture.h"
#include "ProgramFixture.h"
#include "ReadingPageOnScreen.h"
#include "TextDraw.h"
#include "ToolbarOnScreen.h"

namespace {

constexpr unsigned kTurnTimeout = 20000;
constexpr unsigned kCountTimeout = 300000;
constexpr COLORREF kPageGrey = RGB(173, 176, 181);  // the fixed page behind the book
constexpr COLORREF kHelpBlue = RGB(1, 117, 252);    // the gestures' names in the mouse help

// A book of pages with one document that has no page size of its own between them, shown one page at a
// time. The document is three parts of a colour each, one per column: red, green and blue.
std::string BookWithAFlowingDocument() {
    const std::string page =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
        "<title>p</title><meta name=\"viewport\" content=\"width=600, height=800\"/></head>"
        "<body><p>A page of its own size.</p></body></html>";
    std::string parts;
    for (const char* colour : {"#dc0000", "#00a000", "#0000dc"})
        parts += std::string("<div class=\"part\" style=\"background:") + colour +
                 "\"><p>A part of its own page.</p></div>";
    const std::string flowing =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
        "<title>f</title><style>div.part { height: 200px; } div.part + div.part { break-before: column; "
        "-webkit-column-break-before: always; }</style></head><body>" +
        parts + "</body></html>";
    const std::string opf =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><package xmlns=\"http://www.idpf.org/2007/opf\" "
        "version=\"3.0\" unique-identifier=\"uid\" prefix=\"rendition: "
        "http://www.idpf.org/vocab/rendition/#\"><metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
        "<dc:identifier id=\"uid\">flowing</dc:identifier><dc:title>Flowing</dc:title>"
        "<dc:language>en</dc:language><meta property=\"rendition:layout\">pre-paginated</meta>"
        "<meta property=\"rendition:spread\">none</meta></metadata><manifest>"
        "<item id=\"p1\" href=\"p1.xhtml\" media-type=\"application/xhtml+xml\"/>"
        "<item id=\"flow\" href=\"flow.xhtml\" media-type=\"application/xhtml+xml\"/>"
        "<item id=\"p3\" href=\"p3.xhtml\" media-type=\"application/xhtml+xml\"/></manifest><spine>"
        "<itemref idref=\"p1\"/><itemref idref=\"flow\" properties=\"rendition:layout-reflowable\"/>"
        "<itemref idref=\"p3\"/></spine></package>";
    return WriteZipFixture(
        EpubWithPackage("OEBPS/content.opf", opf,
                        {{"OEBPS/p1.xhtml", page}, {"OEBPS/flow.xhtml", flowing}, {"OEBPS/p3.xhtml", page}}));
}

int Distance(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
}

bool IsGrey(COLORREF c) {
    return Distance(c, kPageGrey) < 12;
}

// The screen's rectangle of the book area: the pages, without the grey around them.
struct BookArea {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const BookArea&) const = default;
};

class FixedReadingScreenTest : public ProgramFixture {
protected:
    // The main window, once the fixed page shows its book fitted: grey on both sides of it.
    unsigned long StartReading(CProgramRun& program) {
        const unsigned long window = WaitForMainWindow(program);
        EXPECT_NE(window, 0u);
        if (!window) return 0;
        EXPECT_TRUE(WaitFor([&] { return MeasurePage(window) && FittedSteady(); }, kStartTimeout));
        return window;
    }

    // The page lies under the main toolbar, right of the folded side panel and above the 50-pixel toolbar.
    bool MeasurePage(unsigned long window) {
        const RECT frame = WindowRect(Display(), window);
        HBITMAP screen = Capture();
        if (!screen) return false;
        const int top = FindMainToolbar(screen, frame.left + 600, frame.top, frame.bottom);
        DeleteObject(screen);
        if (top < 0) return false;
        m_frame = frame;
        m_left = frame.left + 8;
        m_top = top + kMainToolbarHeight;
        m_right = frame.right;
        m_bottom = frame.bottom - 50;
        return true;
    }

    COLORREF Pixel(int x, int y) const {
        HBITMAP screen = Capture();
        const COLORREF c = screen ? GetBitmapPixel(screen, x, y) : RGB(0, 0, 0);
        DeleteObject(screen);
        return c;
    }

    // The book area along a row near the top and a column near the left, clear of the help in the middle.
    // A book fitted to the width stands lower: the row goes down for it.
    int m_nMeasureRow = 30;
    BookArea Measure() const {
        BookArea area;
        HBITMAP screen = Capture();
        if (!screen) return area;
        const int y = m_top + m_nMeasureRow;
        area.left = m_left;
        while (area.left < m_right && IsGrey(GetBitmapPixel(screen, area.left, y))) ++area.left;
        area.right = m_right;
        while (area.right > area.left && IsGrey(GetBitmapPixel(screen, area.right - 1, y))) --area.right;
        const int x = area.left + 20;
        area.top = m_top;
        while (area.top < m_bottom && IsGrey(GetBitmapPixel(screen, x, area.top))) ++area.top;
        area.bottom = m_bottom;
        while (area.bottom > area.top && IsGrey(GetBitmapPixel(screen, x, area.bottom - 1))) --area.bottom;
        DeleteObject(screen);
        return area;
    }

    // Centred, touching two opposite edges of the page, and the same in three measures in a row.
    bool FittedSteady() {
        BookArea last;
        int same = 0;
        return WaitFor(
            [&] {
                const BookArea now = Measure();
                const int dx = (now.left - m_left) - (m_right - now.right);
                const int dy = (now.top - m_top) - (m_bottom - now.bottom);
                // Grey on two opposite sides: a book area still as wide and high as the page is not fitted.
                const bool fitted = now.right - now.left > 200 && std::abs(dx) <= 2 && std::abs(dy) <= 2 &&
                                    (now.left - m_left <= 1) != (now.top - m_top <= 1);
                same = fitted && now == last ? same + 1 : 0;
                last = now;
                return same >= 2;
            },
            kTurnTimeout);
    }

    // Some pixels of the book area change, it is fitted again and its picture stays (three samples alike).
    bool WaitForTurn(const std::vector<COLORREF>& before) {
        if (!WaitFor([&] { return Sample() != before; }, kTurnTimeout) || !FittedSteady()) return false;
        std::vector<COLORREF> last;
        int same = 0;
        return WaitFor(
            [&] {
                std::vector<COLORREF> now = Sample();
                same = now == last ? same + 1 : 0;
                last = std::move(now);
                return same >= 2;
            },
            kTurnTimeout);
    }
    std::vector<COLORREF> Sample() const {
        std::vector<COLORREF> pixels;
        HBITMAP screen = Capture();
        if (!screen) return pixels;
        for (int y = m_top; y < m_bottom; y += 7)
            for (int x = m_left; x < m_right; x += 7) pixels.push_back(GetBitmapPixel(screen, x, y));
        DeleteObject(screen);
        return pixels;
    }

    int CountNear(const RECT& r, COLORREF colour) const {
        HBITMAP screen = Capture();
        int count = 0;
        for (int y = r.top; screen && y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                count += Distance(GetBitmapPixel(screen, x, y), colour) < 30;
        DeleteObject(screen);
        return count;
    }

    // The help stands in the middle of the page, 100 pixels lower; its rows of gestures in blue.
    RECT HelpRect() const {
        const int w = 405, h = 273, cw = m_right - m_left, ch = m_bottom - m_top;
        const int x = m_left + (cw - w) / 2, y = m_top + 100 + (ch - 100 - h) / 2;
        return RECT{x, y, x + w, y + h};
    }
    bool HelpShows() const {
        const RECT help = HelpRect();
        return CountNear(RECT{help.left + 92, help.top + 59, help.left + 222, help.top + 76}, kHelpBlue) > 20;
    }

    void Key(const std::string& key) { Xdotool(Display(), {"key", key}); }
    void MoveTo(POINT p) { Xdotool(Display(), {"mousemove", std::to_string(p.x), std::to_string(p.y)}); }
    void Click(POINT p) {
        MoveTo(POINT{p.x - 3, p.y - 3});
        MoveTo(p);
        Xdotool(Display(), {"click", "1"});
    }
    void CtrlWheel(POINT p, const char* button, int steps) {
        MoveTo(p);
        Xdotool(Display(), {"keydown", "ctrl"});
        for (int i = 0; i < steps; ++i) Xdotool(Display(), {"click", button});
        Xdotool(Display(), {"keyup", "ctrl"});
    }
    void CtrlDrag(POINT from, POINT to) {
        MoveTo(from);
        Xdotool(Display(), {"keydown", "ctrl"});
        Xdotool(Display(), {"mousedown", "1"});
        for (int step = 1; step <= 10; ++step)
            MoveTo(POINT{from.x + (to.x - from.x) * step / 10, from.y + (to.y - from.y) * step / 10});
        Xdotool(Display(), {"mouseup", "1"});
        Xdotool(Display(), {"keyup", "ctrl"});
    }

    // The first row of text in the left page between the rows top and bottom: many dark pixels across it.
    int TextLineIn(const BookArea& area, int top, int bottom) const {
        HBITMAP screen = Capture();
        const int right = area.left + (area.right - area.left) / 2 - 20;
        for (int y = top; screen && y < bottom; ++y) {
            int dark = 0;
            for (int x = area.left + 20; x < right; ++x) {
                const COLORREF c = GetBitmapPixel(screen, x, y);
                dark += (GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11) / 100 < 150;
            }
            if (dark > 8) {
                DeleteObject(screen);
                return y + 4;
            }
        }
        DeleteObject(screen);
        return -1;
    }
    // Pixels of a highlight's light red in a band across the left page.
    int RedPixels(const BookArea& area, int y) const {
        HBITMAP screen = Capture();
        int red = 0;
        for (int yy = y - 6; screen && yy < y + 6; ++yy)
            for (int x = area.left; x < area.left + (area.right - area.left) / 2; ++x) {
                const COLORREF c = GetBitmapPixel(screen, x, yy);
                red += GetRValue(c) > 180 && GetRValue(c) - GetGValue(c) > 50 &&
                       GetRValue(c) - GetBValue(c) > 50;
            }
        DeleteObject(screen);
        return red;
    }
    void Drag(POINT from, POINT to) {
        MoveTo(from);
        Xdotool(Display(), {"mousedown", "1"});
        for (int step = 1; step <= 8; ++step)
            MoveTo(POINT{from.x + (to.x - from.x) * step / 8, from.y + (to.y - from.y) * step / 8});
        Xdotool(Display(), {"mouseup", "1"});
    }
    // A right click at p, once its menu shows beside the pointer.
    bool OpenContextMenu(POINT p) {
        const RECT beside{p.x + 10, p.y + 10, p.x + 110, p.y + 40};
        const int plain = CountNear(beside, RGB(255, 255, 255));
        MoveTo(p);
        Xdotool(Display(), {"click", "3"});
        return WaitFor([&] { return CountNear(beside, RGB(255, 255, 255)) != plain; }, kTurnTimeout);
    }

    // A number of the library entry (or a setting) in Option.xml; -2 when it is missing.
    int OptionNumber(const std::string& element) const {
        const std::string option = ReadFile(OptionFile());
        const std::string tag = "<" + element + "><![CDATA[";
        const size_t at = option.find(tag);
        return at == std::string::npos ? -2 : std::atoi(option.c_str() + at + tag.size());
    }

    // The fixed toolbar's counter, "page/total" centred right of the arrows in the band below the page.
    RECT CounterRect() const {
        const int middle = int(m_frame.left + m_frame.right) / 2;
        return RECT{middle + 136, int(m_frame.bottom) - 35, middle + 196, int(m_frame.bottom) - 15};
    }
    // The page and total the counter shows: the text among those up to maxPage/maxTotal that, drawn as the
    // toolbar draws it over the band's own background, differs least from the screen; {0, 0} when the
    // counter is empty.
    std::pair<int, int> ReadCounter(int maxPage, int maxTotal) const {
        const RECT counter = CounterRect();
        const int w = counter.right - counter.left, h = counter.bottom - counter.top;
        HBITMAP screen = Capture();
        if (!screen) return {0, 0};
        const auto difference = [&](HBITMAP drawn) {
            long sum = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    sum += Distance(GetBitmapPixel(drawn, x, y),
                                    GetBitmapPixel(screen, counter.left + x, counter.top + y));
            return sum;
        };
        const auto drawn = [&](const CString& text) {
            HBITMAP picture = CreateWhiteBitmap(w, h);
            cairo_t* dc = cairo_create(picture);
            // The band between the right arrow and the counter: the background without text.
            for (int y = 0; y < h; ++y) {
                const COLORREF c = GetBitmapPixel(screen, counter.left - 6, counter.top + y);
                cairo_set_source_rgb(dc, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
                cairo_rectangle(dc, 0, y, w, 1);
                cairo_fill(dc);
            }
            TextFont font;
            font.face = u"Microsoft Sans Serif";
            font.pixels = 12;
            DrawTextInBox(dc, text, font, TextBox{RECT{0, 0, w, h}, TextAlign::kCenter, true},
                          RGB(0x18, 0x18, 0x18));
            cairo_destroy(dc);
            const long d = difference(picture);
            DeleteObject(picture);
            return d;
        };
        std::pair<int, int> best{0, 0};
        long least = drawn(CString());
        for (int page = 1; page <= maxPage; ++page)
            for (int total = 1; total <= maxTotal; ++total) {
                const long d = drawn(CString::FromUtf8(std::to_string(page) + "/" + std::to_string(total)));
                if (d < least) least = d, best = {page, total};
            }
        DeleteObject(screen);
        return best;
    }

    RECT m_frame{};
    int m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
};

// A spread of two pages stands whole in the middle of the page; the keys turn it by whole spreads (the
// help on show takes no keys); Ctrl + wheel zooms, Ctrl + drag stops at the page's edges, Ctrl +
// double-click fits again; the position kept counts pages, not spine items.
TEST_F(FixedReadingScreenTest, SpreadFitsZoomsPansWithinBoundsAndTurnsBySpreads) {
    const std::string book = CorpusBook("sous-le-vent.epub");
    Import({book});
    {
        const auto program = Start({book});
        const unsigned long window = StartReading(*program);
        ASSERT_NE(window, 0u);
        Save("fixed-opened.png");
        const BookArea fitted = Measure();
        EXPECT_GT(fitted.right - fitted.left, fitted.bottom - fitted.top)
            << "two portrait pages side by side";
        // The corners of the spread are page, just outside them the grey.
        for (const POINT corner :
             {POINT{fitted.left + 2, fitted.top + 2}, POINT{fitted.right - 3, fitted.top + 2},
              POINT{fitted.left + 2, fitted.bottom - 3}, POINT{fitted.right - 3, fitted.bottom - 3}})
            EXPECT_FALSE(IsGrey(Pixel(corner.x, corner.y))) << corner.x << "," << corner.y;
        ASSERT_TRUE(HelpShows()) << "the mouse help shows on opening";

        const POINT onBook{fitted.left + 60, fitted.top + 60};
        CtrlWheel(onBook, "4", 3);
        ASSERT_TRUE(WaitFor([&] { return !IsGrey(Pixel(m_left + 1, m_top + 30)); }, kTurnTimeout))
            << "zoomed in, the spread covers the page's width";
        Save("fixed-zoomed.png");
        // Dragged far right and down, the spread's left and top edges stop at the page's.
        CtrlDrag(POINT{m_left + 100, m_top + 100}, POINT{m_right - 20, m_bottom - 20});
        CtrlDrag(POINT{m_left + 100, m_top + 100}, POINT{m_right - 20, m_bottom - 20});
        Save("fixed-panned.png");
        EXPECT_FALSE(IsGrey(Pixel(m_left + 1, m_top + 30))) << "no grey opens at the left";
        EXPECT_FALSE(IsGrey(Pixel(m_left + 30, m_top + 1))) << "nor at the top";
        CtrlDrag(POINT{m_right - 100, m_bottom - 100}, POINT{m_left + 20, m_top + 20});
        CtrlDrag(POINT{m_right - 100, m_bottom - 100}, POINT{m_left + 20, m_top + 20});
        EXPECT_FALSE(IsGrey(Pixel(m_right - 2, m_bottom - 30))) << "nor at the right";
        EXPECT_FALSE(IsGrey(Pixel(m_right - 30, m_bottom - 2))) << "nor at the bottom";
        // Ctrl + double-click fits again.
        MoveTo(POINT{m_left + 200, m_top + 200});
        Xdotool(Display(), {"keydown", "ctrl"});
        Xdotool(Display(), {"click", "--repeat", "2", "--delay", "80", "1"});
        Xdotool(Display(), {"keyup", "ctrl"});
        const bool refitted = FittedSteady();
        Save("fixed-refitted.png");
        ASSERT_TRUE(refitted);
        EXPECT_EQ(Measure(), fitted) << "fitted as on opening";

        // Two turns by key, with the help still on show.
        ASSERT_TRUE(HelpShows());
        for (int turn = 0; turn < 2; ++turn) {
            const std::vector<COLORREF> before = Sample();
            Key("Right");
            ASSERT_TRUE(WaitForTurn(before)) << "turn " << turn;
        }
        Save("fixed-turned.png");
        Close(*program, window);
    }
    // Two spreads on: the first page of the third spread, of the pages (slots) of the book.
    EXPECT_EQ(OptionNumber("recentbookpage"), 5);
    const int total = OptionNumber("totalpage");
    EXPECT_GT(total, 5);
    const int percent = OptionNumber("pagepercent");
    EXPECT_EQ(percent, 5 * 100 / total);
}

// A right-to-left book reads on towards the left: Left turns forward by a spread, and Right at the first
// spread tells it is the first page.
TEST_F(FixedReadingScreenTest, RightToLeftBookTurnsTheOtherWay) {
    const std::string book = CorpusBook("haruko-jpeg.epub");
    Import({book});
    {
        const auto program = Start({book});
        const unsigned long window = StartReading(*program);
        ASSERT_NE(window, 0u);
        Save("fixed-rtl-opened.png");
        const BookArea fitted = Measure();
        for (const POINT corner :
             {POINT{fitted.left + 2, fitted.top + 2}, POINT{fitted.right - 3, fitted.bottom - 3}})
            EXPECT_FALSE(IsGrey(Pixel(corner.x, corner.y)));
        Key("Right");
        EXPECT_TRUE(WaitFor([&] { return !SmallWindows(*program).empty(); }, kTurnTimeout))
            << "the first-page notice";
        EXPECT_TRUE(WaitFor([&] { return SmallWindows(*program).empty(); }, kTurnTimeout));
        for (int turn = 0; turn < 2; ++turn) {
            const std::vector<COLORREF> before = Sample();
            Key("Left");
            ASSERT_TRUE(WaitForTurn(before)) << "turn " << turn;
        }
        Save("fixed-rtl-turned.png");
        Close(*program, window);
    }
    EXPECT_EQ(OptionNumber("recentbookpage"), 5);
}

// The help shows on every opening until its last line is clicked; then never again, Option.xml keeps it.
TEST_F(FixedReadingScreenTest, HelpShowsUntilTheReaderSaysNoMore) {
    const std::string book = CorpusBook("page-blanche.epub");
    Import({book});
    {
        const auto program = Start({book});
        const unsigned long window = StartReading(*program);
        ASSERT_NE(window, 0u);
        ASSERT_TRUE(WaitFor([&] { return HelpShows(); }, kTurnTimeout));
        const RECT help = HelpRect();
        Click(POINT{(help.left + help.right) / 2, help.bottom - 36 + 8});
        EXPECT_TRUE(WaitFor([&] { return !HelpShows(); }, kTurnTimeout)) << "the help closes";
        Save("fixed-help-closed.png");
        Close(*program, window);
    }
    EXPECT_EQ(OptionNumber("HelpDlgNeverClose"), 1);
    const auto program = Start({book});
    const unsigned long window = StartReading(*program);
    ASSERT_NE(window, 0u);
    EXPECT_FALSE(HelpShows()) << "not shown again";
    Close(*program, window);
}

// The toolbar's counter shows the page and the book's total; the contents button opens the side panel, its
// thumbnail tab shows the pages and a click on one leads to its spread, which the counter and the saved
// position then show. The open panel stands beside the book, which takes the whole width once it folds.
TEST_F(FixedReadingScreenTest, CounterAndThumbnailGridFollowTheBook) {
    const std::string book = CorpusBook("page-blanche.epub");
    Import({book});
    std::pair<int, int> opened, moved;
    {
        const auto program = Start({book});
        const unsigned long window = StartReading(*program);
        ASSERT_NE(window, 0u);
        EXPECT_TRUE(WaitFor([&] { return (opened = ReadCounter(6, 40)).first != 0; }, kTurnTimeout));
        Save("fixed-counter.png");
        EXPECT_EQ(opened.first, 1) << "the first spread";

        // The toolbar's contents button, then the panel's thumbnail tab.
        Click(POINT{int(m_frame.left) + 86 + 16, int(m_frame.bottom) - 50 + 26});
        const RECT panel{int(m_frame.left), m_top, int(m_frame.left) + 250, m_bottom};
        const RECT list{panel.left + 20, panel.top + 30, panel.left + 200, panel.top + 200};
        const int listArea = (list.right - list.left) * (list.bottom - list.top);
        const bool open =
            WaitFor([&] { return CountNear(list, RGB(255, 255, 255)) > listArea * 8 / 10; }, kTurnTimeout);
        Save("fixed-panel.png");
        ASSERT_TRUE(open) << "the panel opens";
        // The book is fitted into the space beside the open panel, never under it.
        const int fullLeft = m_left;
        m_left = panel.right;
        m_nMeasureRow = (m_bottom - m_top) / 4;
        EXPECT_TRUE(FittedSteady()) << "the book beside the open panel";
        Save("fixed-panel-beside.png");
        m_left = fullLeft;
        m_nMeasureRow = 30;
        Click(POINT{panel.left + 164, panel.top + 12});
        // The third row of the grid: the spread of pages 5 and 6, once its pictures are painted.
        const RECT row{panel.left + 17, panel.top + 43 + 2 * 139, panel.left + 188,
                       panel.top + 43 + 2 * 139 + 129};
        const RECT inside{row.left + 4, row.top + 4, row.right - 4, row.bottom - 4};
        const int area = (inside.right - inside.left) * (inside.bottom - inside.top);
        const bool pictures =
            WaitFor([&] { return CountNear(inside, RGB(255, 255, 255)) < area * 9 / 10; }, kStartTimeout);
        Save("fixed-thumbnails.png");
        ASSERT_TRUE(pictures) << "the grid shows the pages";
        Click(POINT{(row.left + row.right) / 2, (row.top + row.bottom) / 2});
        EXPECT_TRUE(WaitFor([&] { return (moved = ReadCounter(6, 40)).first == 5; }, kTurnTimeout))
            << moved.first << "/" << moved.second;
        Save("fixed-thumbnail-followed.png");
        // The panel's fold handle: the book has the whole width again.
        Click(POINT{panel.right - 4, (m_top + m_bottom) / 2});
        EXPECT_TRUE(FittedSteady()) << "the whole width once the panel folds";
        Save("fixed-panel-folded.png");
        Close(*program, window);
    }
    EXPECT_EQ(OptionNumber("recentbookpage"), 5);
    const int total = OptionNumber("totalpage");
    EXPECT_EQ(opened.second, total) << "the counter's total is the book's";
    EXPECT_EQ(moved.second, total);
}

// A document without a page size of its own takes as many pages as its columns: the counter counts them,
// each turn shows its next column whole (the second part on the second of its pages), the zoom scales the
// column page and the book opens again at the column it was left at.
TEST_F(FixedReadingScreenTest, AFlowingDocumentTakesAPagePerColumn) {
    const std::string book = BookWithAFlowingDocument();
    Import({book});
    const auto program = Start({book});
    const unsigned long window = StartReading(*program);
    ASSERT_NE(window, 0u);
    std::pair<int, int> counter;
    EXPECT_TRUE(WaitFor([&] { return (counter = ReadCounter(6, 9)).first == 1; }, kTurnTimeout));
    EXPECT_EQ(counter.second, 5) << "a page, three columns, a page";
    const COLORREF parts[] = {RGB(220, 0, 0), RGB(0, 160, 0), RGB(0, 0, 220)};
    const auto partPixels = [&](COLORREF colour) {
        const BookArea area = Measure();
        return CountNear(RECT{area.left, area.top, area.right, area.bottom}, colour);
    };
    for (int page = 2; page <= 4; ++page) {
        const std::vector<COLORREF> before = Sample();
        Key("Right");
        ASSERT_TRUE(WaitForTurn(before)) << "to page " << page;
        // The page's view may still be loading once the turn has emptied the page.
        const int shown = page - 2;
        const bool whole = WaitFor([&] { return partPixels(parts[shown]) > 5000; }, kTurnTimeout);
        Save("fixed-flowing-" + std::to_string(page) + ".png");
        EXPECT_TRUE(whole) << "page " << page << " shows part " << shown;
        for (int part = 0; part < 3; ++part)
            if (part != shown)
                EXPECT_EQ(partPixels(parts[part]), 0) << "page " << page << " hides part " << part;
        EXPECT_TRUE(WaitFor([&] { return (counter = ReadCounter(6, 9)).first == page; }, kTurnTimeout))
            << counter.first << "/" << counter.second;
    }
    // Ctrl + wheel zooms the column page as a whole: its part grows, and no other part comes into view.
    const int fitted = partPixels(parts[2]);
    const BookArea area = Measure();
    CtrlWheel(POINT{(area.left + area.right) / 2, area.top + 60}, "4", 2);
    const bool zoomed = WaitFor([&] { return partPixels(parts[2]) > fitted * 5 / 4; }, kTurnTimeout);
    Save("fixed-flowing-zoomed.png");
    EXPECT_TRUE(zoomed);
    EXPECT_EQ(partPixels(parts[1]), 0);
    Close(*program, window);

    // Opened again, the book shows the same column.
    const auto again = Start({book});
    const unsigned long reopened = StartReading(*again);
    ASSERT_NE(reopened, 0u);
    const bool same = WaitFor([&] { return partPixels(parts[2]) > 5000; }, kTurnTimeout);
    Save("fixed-flowing-reopened.png");
    EXPECT_TRUE(same) << "the third part again";
    EXPECT_TRUE(WaitFor([&] { return (counter = ReadCounter(6, 9)).first == 4; }, kTurnTimeout))
        << counter.first << "/" << counter.second;
    Close(*again, reopened);
}

// Reflowable A, fixed-layout B, then A again, all from the library: each book on the screen of its own
// layout, never the one the previous book left behind.
TEST_F(FixedReadingScreenTest, EachBookFromTheLibraryOpensOnTheScreenOfItsLayout) {
    const std::string reflowable = CorpusBook("georgia-cfi.epub"), fixed = CorpusBook("sous-le-vent.epub");
    Import({reflowable, fixed});
    const auto program = Start({reflowable});
    const unsigned long window = WaitForMainWindow(*program);
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(WaitFor([&] { return MeasurePage(window); }, kStartTimeout));
    const POINT frameEdge{m_left + 2, m_top + 30};
    // The reflowable page's margin, where the fixed page shows its grey and the library, still shown while
    // the book opens, its yellow current row.
    COLORREF frame = 0;
    ASSERT_TRUE(WaitFor(
        [&] {
            const COLORREF now = Pixel(frameEdge.x, frameEdge.y);
            const bool same = now == frame && !IsGrey(now) && GetRValue(now) < GetBValue(now) + 40;
            frame = now;
            return same;
        },
        kStartTimeout));
    // The library's search is refused while a book counts: wait for its page numbers, drawn once it is
    // counted.
    PageGeometry page;
    ASSERT_TRUE(WaitFor(
        [&] {
            HBITMAP screen = Capture();
            const bool found = screen && FindReadingPage(screen, m_frame, page);
            DeleteObject(screen);
            const RECT number = page.PageNumber();
            return found && CountNear(number, RGB(255, 255, 255)) <
                                (number.right - number.left) * (number.bottom - number.top);
        },
        kCountTimeout));
    Save("fixed-aba-a.png");
    const POINT libraryButton{int(m_frame.left) + 112, m_top - kMainToolbarHeight + 29};
    const POINT searchEdit{int(m_frame.left) + 860, m_top - kMainToolbarHeight + 31};
    const auto openFromLibrary = [&](const char* title) {
        Click(libraryButton);
        Click(searchEdit);
        Key("ctrl+a");
        Xdotool(Display(), {"type", title});
        Key("Return");
        // The grid shows the one book found, in its first place: the second place is empty.
        const RECT second{int(m_frame.left) + 440, m_top + 80, int(m_frame.left) + 520, m_top + 200};
        const int area = (second.right - second.left) * (second.bottom - second.top);
        EXPECT_TRUE(WaitFor([&] { return CountNear(second, RGB(255, 255, 255)) == area; }, kTurnTimeout));
        Click(POINT{int(m_frame.left) + 330, m_top + 110});
        Key("Return");
    };
    openFromLibrary("Sous");
    EXPECT_TRUE(
        WaitFor([&] { return IsGrey(Pixel(frameEdge.x, frameEdge.y)) && FittedSteady(); }, kStartTimeout))
        << "the fixed-layout book on the fixed screen";
    Save("fixed-aba-b.png");
    openFromLibrary("Georgia");
    EXPECT_TRUE(WaitFor([&] { return Pixel(frameEdge.x, frameEdge.y) == frame; }, kStartTimeout))
        << "the reflowable book on the reflowable screen again";
    Save("fixed-aba-a-again.png");
    Close(*program, window);
}

// A highlight and a memo made on a fixed-layout page are kept in the library and shown again after a
// restart.
TEST_F(FixedReadingScreenTest, HighlightAndMemoOnAPageSurviveARestart) {
    const std::string book = CorpusBook("sous-le-vent.epub");
    Import({book});
    int line = -1;
    BookArea area;
    {
        const auto program = Start({book});
        const unsigned long window = StartReading(*program);
        ASSERT_NE(window, 0u);
        // The second spread: a list of titles on its left page, above the help.
        const std::vector<COLORREF> before = Sample();
        Key("Right");
        ASSERT_TRUE(WaitForTurn(before));
        area = Measure();
        WaitFor([&] { return (line = TextLineIn(area, area.top + 60, HelpRect().top - 40)) > 0; },
                kTurnTimeout);
        Save("fixed-second-spread.png");
        ASSERT_GT(line, 0) << "a line of text";
        ASSERT_EQ(RedPixels(area, line), 0);
        const POINT from{area.left + 40, line}, to{area.left + 220, line};
        Drag(from, to);
        const POINT menuAt{(from.x + to.x) / 2, line};
        ASSERT_TRUE(OpenContextMenu(menuAt));
        Key("Down");
        // Highlight's submenu of colours, once it shows beside the menu; its first is red.
        const RECT beside{menuAt.x + 150, menuAt.y + 5, menuAt.x + 250, menuAt.y + 30};
        const int plain = CountNear(beside, RGB(255, 255, 255));
        Key("Right");
        ASSERT_TRUE(WaitFor([&] { return CountNear(beside, RGB(255, 255, 255)) != plain; }, kTurnTimeout));
        Key("Return");
        const bool red = WaitFor([&] { return RedPixels(area, line) > 50; }, kTurnTimeout);
        Save("fixed-highlighted.png");
        ASSERT_TRUE(red) << "the line turns red";

        // A memo on the next line: the selection menu's second item opens the popup at the page's left.
        const int memoLine = TextLineIn(area, line + 14, HelpRect().top - 10);
        ASSERT_GT(memoLine, 0);
        Drag(POINT{from.x, memoLine}, POINT{to.x, memoLine});
        ASSERT_TRUE(OpenContextMenu(POINT{(from.x + to.x) / 2, memoLine}));
        Key("Down");
        Key("Down");
        Key("Return");
        const int cw = m_right - m_left, ch = m_bottom - m_top;
        const RECT popup{m_left + cw / 4 - 100, m_top + ch / 2 - 100, m_left + cw / 4 - 100 + 243,
                         m_top + ch / 2 - 100 + 239};
        ASSERT_TRUE(WaitFor([&] { return CountNear(popup, RGB(218, 194, 46)) > 10; }, kTurnTimeout))
            << "the memo popup shows its date";
        Xdotool(Display(), {"type", "--delay", "20", "Sous le vent"});
        MoveTo(POINT{popup.right - 57 + 8, popup.top + 6 + 8});
        Xdotool(Display(), {"click", "1"});
        EXPECT_TRUE(WaitFor([&] { return CountNear(popup, RGB(218, 194, 46)) == 0; }, kTurnTimeout))
            << "the popup closes";
        Save("fixed-memo-written.png");
        Close(*program, window);
    }
    CEpubDatabase db;
    ASSERT_TRUE(db.Open(CString::FromUtf8(m_home + "/Documents/Quor/VelmarkViewer/epub.db")));
    const std::vector<structBookTitle> titles = db.GetBookTitles();
    ASSERT_EQ(titles.size(), 1u);
    std::vector<structHighlightItem> highlights;
    db.LoadHighlights(titles[0].m_strEpubId, highlights);
    db.Close();
    ASSERT_EQ(highlights.size(), 2u);
    EXPECT_TRUE(std::any_of(highlights.begin(), highlights.end(), [](const structHighlightItem& h) {
        return h.m_nNoMemo == 0 && h.m_strMemo.ToUtf8() == "Sous le vent";
    }));

    const auto program = Start({book});
    const unsigned long window = StartReading(*program);
    ASSERT_NE(window, 0u);
    EXPECT_TRUE(WaitFor([&] { return RedPixels(area, line) > 50; }, kTurnTimeout)) << "the highlight is back";
    Save("fixed-highlight-reopened.png");
    Close(*program, window);
}

}  // namespace
