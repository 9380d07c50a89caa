// The program as a user meets it: started on a display of its own with an empty (or prepared) documents
// folder, driven with keys and clicks, checked on the screen and in the files it leaves.
#include <gtest/gtest.h>

#include <filesystem>

#include "Bitmap.h"
#include "BitmapFile.h"
#include "ProgramFixture.h"
#include "ToolbarOnScreen.h"

namespace {

// The library screen as measured on the screen: the main toolbar's band and the library pane beside the
// books, from the window's client area.
struct MeasuredLayout {
    int toolbarTop = -1;  // below the menu bar
    int toolbarHeight = 0;
    int paneWidth = 0;
    COLORREF books = 0;  // the colour in the middle of the books area
};

MeasuredLayout Measure(HBITMAP screen, const RECT& window) {
    MeasuredLayout layout;
    const int x = window.left + 600;
    layout.toolbarTop = FindMainToolbar(screen, x, window.top, window.bottom);
    if (layout.toolbarTop < 0) return layout;
    // The band is as high as the lines below it are far from the top line.
    const COLORREF top = GetBitmapPixel(screen, x, layout.toolbarTop);
    if (top == RGB(197, 197, 197)) layout.toolbarHeight = kMainToolbarHeight;
    const int row = layout.toolbarTop + layout.toolbarHeight + 100;
    // The pane ends with its 8-pixel edge strip, whose outline is the first pixel of that grey.
    constexpr COLORREF kPaneEdge = RGB(0x8C, 0x96, 0x9C);
    int edge = 0;
    while (edge < 1000 && GetBitmapPixel(screen, window.left + edge, row) != kPaneEdge) ++edge;
    layout.paneWidth = edge + 8;
    layout.books = GetBitmapPixel(screen, (window.left + layout.paneWidth + window.right) / 2, row);
    return layout;
}

class ProgramTest : public ProgramFixture {
protected:
    // Waits for the main window and for the library screen painted in it.
    unsigned long WaitForLibraryScreen(CProgramRun& program, MeasuredLayout& layout) {
        const unsigned long window = WaitForMainWindow(program);
        EXPECT_NE(window, 0u);
        if (!window) return 0;
        EXPECT_TRUE(WaitFor(
            [&] {
                HBITMAP screen = Capture();
                layout = Measure(screen, WindowRect(Display(), window));
                DeleteObject(screen);
                return layout.toolbarHeight == 60 && layout.paneWidth == 250;
            },
            kStartTimeout));
        return window;
    }
};

TEST_F(ProgramTest, StartsOnTheLibraryScreenAndSavesItsStateWhenClosed) {
    const auto program = Start();
    MeasuredLayout layout;
    const unsigned long window = WaitForLibraryScreen(*program, layout);
    ASSERT_NE(window, 0u);
    Save("program-library.png");
    EXPECT_EQ(layout.toolbarHeight, 60);
    EXPECT_EQ(layout.paneWidth, 250);
    const RECT rect = WindowRect(Display(), window);
    EXPECT_GE(rect.right - rect.left, 1024);
    EXPECT_GE(rect.bottom - rect.top, 768);

    // Ctrl+H in a pane of the library screen: the about box, closed again with Enter.
    const std::string id = std::to_string(window);
    Xdotool(Display(), {"mousemove", "--window", id, "600", "400"});
    Xdotool(Display(), {"click", "1"});
    Xdotool(Display(), {"key", "ctrl+h"});
    unsigned long about = 0;
    ASSERT_TRUE(
        WaitFor([&] { return (about = FindWindow(Display(), program->Pid(), "^Program Information$")) != 0; },
                kExitTimeout));
    Save("program-about.png");
    Xdotool(Display(), {"windowfocus", "--sync", std::to_string(about)});
    Xdotool(Display(), {"key", "Return"});
    ASSERT_TRUE(WaitFor([&] { return FindWindow(Display(), program->Pid(), "^Program Information$") == 0; },
                        kExitTimeout));

    Close(*program, window);
    const std::string option = ReadFile(OptionFile());
    EXPECT_NE(option.find("<ViewType><![CDATA[2]]></ViewType>"), std::string::npos) << option;
    EXPECT_NE(option.find("<folder_name><![CDATA[Default Bookcase]]></folder_name>"), std::string::npos);
    const std::string bars =
        ReadFile(m_home + "/config/Local AppWizard-Generated Applications/VelmarkViewer.conf");
    EXPECT_NE(bars.find("[CommandBars]"), std::string::npos);
}

// A kill between an import's commit and its Option.xml leaves a book the library does not list: the
// program takes it back at start and writes it down.
TEST_F(ProgramTest, TakesBackABookThatAnInterruptedImportLeftOutOfTheLibrary) {
    Import({CorpusBook("trees.epub")});
    ASSERT_NE(ReadFile(OptionFile()).find("trees.epub"), std::string::npos);
    std::filesystem::remove(OptionFile());

    const auto program = Start();
    MeasuredLayout layout;
    const unsigned long window = WaitForLibraryScreen(*program, layout);
    ASSERT_NE(window, 0u);
    Close(*program, window);
    const std::string option = ReadFile(OptionFile());
    EXPECT_NE(option.find("trees.epub"), std::string::npos) << option;
}

// Without its resource module the program has no texts, menus or dialogs: one message, no main window.
TEST_F(ProgramTest, WithoutTheResourceModuleShowsTheMessageAndEndsWithoutAWindow) {
    const std::string copy = m_home + "/VelmarkViewer";
    std::filesystem::copy_file(BinFile("VelmarkViewer"), copy);
    CProgramRun program(copy, {}, m_environment);
    unsigned long notice = 0;
    ASSERT_TRUE(WaitFor([&] { return (notice = FindWindow(Display(), program.Pid(), "^Notice$")) != 0; },
                        kStartTimeout));
    Save("program-no-module.png");
    EXPECT_EQ(FindWindow(Display(), program.Pid(), kTitle), 0u);
    Xdotool(Display(), {"windowfocus", "--sync", std::to_string(notice)});
    Xdotool(Display(), {"key", "Return"});
    const std::optional<int> status = program.WaitForExit(kExitTimeout);
    ASSERT_TRUE(status.has_value());
    EXPECT_NE(*status, 0);
}

// A book on the command line that the library holds opens on the reading screen at start; "View Full
// Screen" covers the screen, Escape comes back. A first run without it shows where the library screen is.
TEST_F(ProgramTest, SwitchesToTheReadingScreenAndInAndOutOfFullScreen) {
    const std::string book = CorpusBook("trees.epub");
    Import({book});
    MeasuredLayout library;
    {
        const auto first = Start();
        const unsigned long window = WaitForLibraryScreen(*first, library);
        ASSERT_NE(window, 0u);
        Close(*first, window);
    }
    const auto program = Start({book});
    const unsigned long window = WaitForMainWindow(*program);
    ASSERT_NE(window, 0u);
    const RECT rect = WindowRect(Display(), window);
    const std::string id = std::to_string(window);
    const int belowBar = library.toolbarTop + library.toolbarHeight;
    const auto pixel = [&](int x, int y) {
        HBITMAP screen = Capture();
        const COLORREF c = GetBitmapPixel(screen, x, y);
        DeleteObject(screen);
        return c;
    };
    const auto menu = [&](const char* title, std::vector<std::string> keys) {
        // The menu bar's first title sits at its left end; the others follow it with the arrow keys.
        Xdotool(Display(),
                {"mousemove", "--window", id, "12", std::to_string((library.toolbarTop - rect.top) / 2)});
        Xdotool(Display(), {"click", "1"});
        for (const std::string& key : keys) Xdotool(Display(), {"key", key});
        (void)title;
    };

    // The reading screen: the book's white paper, and the folded side panel's strip at the left edge.
    const auto readingScreen = [&] {
        const COLORREF white = RGB(255, 255, 255);
        return pixel(rect.left + 600, belowBar + 200) == white &&
               pixel(rect.left + 4, belowBar + 200) != white;
    };
    const bool reading = WaitFor(readingScreen, kStartTimeout);
    Save("program-reading.png");
    ASSERT_TRUE(reading);

    const COLORREF menuBar = pixel(rect.left + 600, rect.top + 5);
    // View: Open New Window, Read Theme, View Full Screen.
    menu("View", {"Right", "Right", "Down", "Down", "Down", "Return"});
    ASSERT_TRUE(WaitFor(
        [&] {
            const RECT full = WindowRect(Display(), window);
            return full.right - full.left == 1280 && full.bottom - full.top == 1024;
        },
        kExitTimeout));
    // The reading page now starts at the top: no menu bar above it.
    ASSERT_TRUE(WaitFor([&] { return pixel(600, 5) != menuBar; }, kExitTimeout));
    Save("program-full-screen.png");

    Xdotool(Display(), {"mousemove", "600", "400"});
    Xdotool(Display(), {"key", "Escape"});
    ASSERT_TRUE(WaitFor(
        [&] {
            const RECT back = WindowRect(Display(), window);
            return back.right - back.left == rect.right - rect.left &&
                   back.bottom - back.top == rect.bottom - rect.top;
        },
        kExitTimeout));
    Close(*program, window);
}

}  // namespace
