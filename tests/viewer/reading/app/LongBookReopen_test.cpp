// A long book that releases its counted pages, opened again far inside: its page shows painted while the
// rest is counted, and stays painted on the same page once the count ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ReadingScreenFixture.h"

namespace {

// mahabharata's 2014 items take a minute to count on a quiet machine, and up to a quarter of an hour under
// heavy load, on eight cores or two.
constexpr unsigned kCountTimeout = 1500000;
constexpr unsigned kTurnTimeout = 20000;

class LongBookReopenTest : public ReadingScreenFixture {
protected:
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
};

}  // namespace

TEST_F(LongBookReopenTest, APageFarInsideShowsPaintedBeforeAndAfterTheCount) {
    const std::string book = CorpusBook("mahabharata.epub");
    Import({book});
    Pixels left;
    {
        const auto program = Start({book});
        const unsigned long window = StartReading(*program, kCountTimeout);
        ASSERT_NE(window, 0u) << "counted once";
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
    // Not waiting for the count: the page must show while it runs.
    const unsigned long window = ShowReadingPage(*program);
    ASSERT_NE(window, 0u);
    // Every picture from the saved page's first showing through the rest of the count is watched: none may
    // be mostly black.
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
    // A page view shows black until its web process has painted it the first time: on the way to the saved
    // page that is not counted.
    ASSERT_TRUE(WaitFor(
        [&] {
            if (Grab(m_page.Book()) != left) return false;
            counting = !HasInk(m_page.PageNumber());
            return true;
        },
        kCountTimeout))
        << "the saved page shows";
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
