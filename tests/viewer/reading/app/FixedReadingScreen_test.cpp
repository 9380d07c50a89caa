// The fixed-layout reading screen as a reader meets it: a spread or a right-to-left book shown whole and
// centred, turned by spreads the right way, zoomed with Ctrl + wheel and moved with Ctrl + drag only as far
// as the page's edges; the mouse help shown until the reader says no more; a book of each layout on its
// own screen however the library switches between them.
#include <gtest/gtest.h>

#include <string>

#include "Bitmap.h"
#include "BitmapFile.h"
#include "ProgramFixture.h"
#include "ToolbarOnScreen.h"

namespace {

constexpr unsigned kTurnTimeout = 20000;
constexpr COLORREF kPageGrey = RGB(173, 176, 181);  // the fixed page behind the book
constexpr COLORREF kHelpBlue = RGB(1, 117, 252);    // the gestures' names in the mouse help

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
    BookArea Measure() const {
        BookArea area;
        HBITMAP screen = Capture();
        if (!screen) return area;
        const int y = m_top + 30;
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

    // A number of the library entry (or a setting) in Option.xml; -2 when it is missing.
    int OptionNumber(const std::string& element) const {
        const std::string option = ReadFile(OptionFile());
        const std::string tag = "<" + element + "><![CDATA[";
        const size_t at = option.find(tag);
        return at == std::string::npos ? -2 : std::atoi(option.c_str() + at + tag.size());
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
    // The reflowable page's frame, where the fixed page shows its grey.
    COLORREF frame = 0;
    ASSERT_TRUE(WaitFor(
        [&] {
            const COLORREF now = Pixel(frameEdge.x, frameEdge.y);
            const bool same = now == frame && !IsGrey(now);
            frame = now;
            return same;
        },
        kStartTimeout));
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

}  // namespace
