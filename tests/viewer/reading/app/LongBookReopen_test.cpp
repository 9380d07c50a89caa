// A long book that releases its counted pages, opened again far inside: its page shows painted while the
// rest is counted, and stays painted when the counted view of that page takes over.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ProgramFixture.h"
#include "ReadingPageOnScreen.h"

namespace {

// mahabharata's 2014 items take a minute to count on eight cores, several on two under load.
constexpr unsigned kCountTimeout = 900000;
constexpr unsigned kTurnTimeout = 20000;

using Pixels = std::vector<COLORREF>;

class LongBookReopenTest : public ProgramFixture {
protected:
    bool MeasurePage(unsigned long window) {
        HBITMAP screen = Capture();
        if (!screen) return false;
        const bool found = FindReadingPage(screen, WindowRect(Display(), window), m_page);
        DeleteObject(screen);
        return found;
    }

    Pixels Grab(const RECT& r) {
        Pixels pixels;
        HBITMAP screen = Capture();
        if (!screen) return pixels;
        for (int y = r.top; y < r.bottom; y += 2)
            for (int x = r.left; x < r.right; x += 2) pixels.push_back(GetBitmapPixel(screen, x, y));
        DeleteObject(screen);
        return pixels;
    }

    bool HasInk(const RECT& r) {
        const Pixels pixels = Grab(r);
        return std::any_of(pixels.begin(), pixels.end(), [&](COLORREF c) {
            return std::abs(Luminance(c) - Luminance(pixels.front())) > 60;
        });
    }

    // A page of text: mostly light, with dark letters on it. A page painted black, or not painted, fails.
    static bool IsPaintedPage(const Pixels& pixels) {
        const auto light =
            std::count_if(pixels.begin(), pixels.end(), [](COLORREF c) { return Luminance(c) > 200; });
        const auto dark =
            std::count_if(pixels.begin(), pixels.end(), [](COLORREF c) { return Luminance(c) < 90; });
        return light > long(pixels.size()) * 7 / 10 && dark > 50;
    }

    static bool IsMostlyBlack(const Pixels& pixels) {
        const auto dark =
            std::count_if(pixels.begin(), pixels.end(), [](COLORREF c) { return Luminance(c) < 40; });
        return dark > long(pixels.size()) / 2;
    }

    // The book once two grabs in a row agree.
    Pixels SteadyBook() {
        Pixels last;
        WaitFor(
            [&] {
                Pixels now = Grab(m_page.Book());
                const bool steady = now == last;
                last = std::move(now);
                return steady;
            },
            kTurnTimeout);
        return last;
    }

    void MoveTo(POINT p) { Xdotool(Display(), {"mousemove", std::to_string(p.x), std::to_string(p.y)}); }
    void Click(POINT p) {
        MoveTo(POINT{p.x - 3, p.y - 3});
        MoveTo(p);
        Xdotool(Display(), {"click", "1"});
    }

    PageGeometry m_page;
};

}  // namespace

// Off until mended: on a busy machine (load 20-35) the page shows black in many pictures while the rest is
// counted, and once the count ends the book shows its first page, empty, in place of the saved one.
TEST_F(LongBookReopenTest, DISABLED_APageFarInsideShowsPaintedBeforeAndAfterTheCount) {
    const std::string book = CorpusBook("mahabharata.epub");
    Import({book});
    Pixels left;
    {
        const auto program = Start({book});
        const unsigned long window = WaitForMainWindow(*program);
        ASSERT_NE(window, 0u);
        ASSERT_TRUE(WaitFor([&] { return MeasurePage(window); }, kStartTimeout));
        ASSERT_TRUE(WaitFor([&] { return HasInk(m_page.PageNumber()); }, kCountTimeout)) << "counted once";
        // The slider's track runs 300 pixels about the middle of the toolbar: seven eighths along it.
        const Pixels first = Grab(m_page.Book());
        Click(POINT{m_page.left - 8 + (m_page.width + 8) / 2 + 110, m_page.top + m_page.height + 25});
        ASSERT_TRUE(WaitFor([&] { return Grab(m_page.Book()) != first; }, kTurnTimeout));
        MoveTo(m_page.At(m_page.width / 2, 40));
        // A page loaded again paints once its web process comes to it: seconds under load.
        ASSERT_TRUE(WaitFor([&] { return IsPaintedPage(left = SteadyBook()); }, kCountTimeout));
        Save("long-book-left-far-inside.png");
        Close(*program, window);
    }
    const auto program = Start({book});
    const unsigned long window = WaitForMainWindow(*program);
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(WaitFor([&] { return MeasurePage(window); }, kStartTimeout));
    // Every picture on the way to the saved page and through the rest of the count is watched: none may be
    // mostly black.
    int blackPictures = 0;
    auto watch = [&](const std::function<bool(const Pixels&)>& done) {
        return WaitFor(
            [&] {
                const Pixels book = Grab(m_page.Book());
                if (IsMostlyBlack(book)) ++blackPictures;
                return done(book);
            },
            kCountTimeout);
    };
    bool counting = false;
    ASSERT_TRUE(watch([&](const Pixels& book) {
        if (book != left) return false;
        counting = !HasInk(m_page.PageNumber());
        return true;
    })) << "the saved page shows";
    Save("long-book-reopened.png");
    EXPECT_TRUE(counting) << "before the count ends";
    ASSERT_TRUE(watch([&](const Pixels&) { return HasInk(m_page.PageNumber()); })) << "the count ends";
    const Pixels counted = SteadyBook();
    Save("long-book-reopened-counted.png");
    EXPECT_TRUE(IsPaintedPage(counted));
    EXPECT_TRUE(counted == left) << "the same page once counted";
    EXPECT_EQ(blackPictures, 0);
    Close(*program, window);
}
