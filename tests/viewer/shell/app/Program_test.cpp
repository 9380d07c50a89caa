// The program as a user meets it: started on a display of its own with an empty (or prepared) documents
// folder, driven with keys and clicks, checked on the screen and in the files it leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Bitmap.h"
#include "BitmapFile.h"
#include "MessageLoop.h"
#include "ProgramRun.h"
#include "ScreenCapture.h"
#include "TempFolder.h"

namespace {

constexpr unsigned kStartTimeout = 60000;  // the splash alone holds the start-up 4.6 s
constexpr unsigned kExitTimeout = 30000;
const std::string kProgram = std::string(VELMARK_BIN_DIR) + "/VelmarkViewer";
const std::string kTitle = "^Quor VelmarkViewer$";

int Luminance(COLORREF c) {
    return (GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11) / 100;
}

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
    for (int y = window.top; y < window.bottom && layout.toolbarTop < 0; ++y)
        if (Luminance(GetBitmapPixel(screen, x, y)) < 100) layout.toolbarTop = y;
    if (layout.toolbarTop < 0) return layout;
    const COLORREF bar = GetBitmapPixel(screen, x, layout.toolbarTop);
    while (GetBitmapPixel(screen, x, layout.toolbarTop + layout.toolbarHeight) == bar) ++layout.toolbarHeight;
    const int row = layout.toolbarTop + layout.toolbarHeight + 100;
    // The pane ends with its 8-pixel edge strip, whose outline is the first pixel of that grey.
    constexpr COLORREF kPaneEdge = RGB(0x8C, 0x96, 0x9C);
    int edge = 0;
    while (edge < 1000 && GetBitmapPixel(screen, window.left + edge, row) != kPaneEdge) ++edge;
    layout.paneWidth = edge + 8;
    layout.books = GetBitmapPixel(screen, (window.left + layout.paneWidth + window.right) / 2, row);
    return layout;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ProgramTest : public testing::Test {
protected:
    void SetUp() override {
        // The test reads the program's screen through a display of its own (CI runs the suite under Xvfb).
        if (!InitDisplay()) GTEST_SKIP() << "no display";
        ASSERT_TRUE(m_server.IsRunning());
        m_home = m_folder.Path().ToUtf8();
        m_environment = {{"DISPLAY", m_server.Display()},
                         {"VELMARK_DOCUMENTS_DIR", m_home + "/Documents"},
                         {"XDG_CONFIG_HOME", m_home + "/config"},
                         {"HOME", m_home}};
    }

    std::string OptionFile() const { return m_home + "/Documents/Quor/VelmarkViewer/Book/Config/Option.xml"; }

    // Waits for the main window and for the library screen painted in it.
    unsigned long WaitForLibraryScreen(CProgramRun& program, MeasuredLayout& layout) {
        unsigned long window = 0;
        EXPECT_TRUE(WaitFor([&] { return (window = FindWindow(Display(), program.Pid(), kTitle)) != 0; },
                            kStartTimeout));
        if (!window) return 0;
        EXPECT_TRUE(WaitFor(
            [&] {
                HBITMAP screen = CaptureScreen(Display().c_str());
                layout = Measure(screen, WindowRect(Display(), window));
                DeleteObject(screen);
                return layout.toolbarHeight == 60 && layout.paneWidth == 250;
            },
            kStartTimeout));
        return window;
    }

    void Save(const std::string& name) {
        HBITMAP screen = CaptureScreen(Display().c_str());
        SaveBitmapPng(screen, CString::FromUtf8(std::string(VELMARK_BIN_DIR) + "/../Testing/" + name));
        DeleteObject(screen);
    }

    const std::string& Display() const { return m_server.Display(); }

    CXServer m_server{1280, 1024};
    TempFolder m_folder;
    std::string m_home;
    std::map<std::string, std::string> m_environment;
};

TEST_F(ProgramTest, StartsOnTheLibraryScreenAndSavesItsStateWhenClosed) {
    CProgramRun program(kProgram, {}, m_environment);
    MeasuredLayout layout;
    const unsigned long window = WaitForLibraryScreen(program, layout);
    ASSERT_NE(window, 0u);
    Save("program-library.png");
    EXPECT_EQ(layout.toolbarHeight, 60);
    EXPECT_EQ(layout.paneWidth, 250);
    const RECT rect = WindowRect(Display(), window);
    EXPECT_GE(rect.right - rect.left, 1024);
    EXPECT_GE(rect.bottom - rect.top, 768);

    ASSERT_TRUE(RequestClose(Display(), window));
    EXPECT_EQ(program.WaitForExit(kExitTimeout), std::optional<int>(0));
    const std::string option = ReadFile(OptionFile());
    EXPECT_NE(option.find("<ViewType><![CDATA[2]]></ViewType>"), std::string::npos) << option;
    EXPECT_NE(option.find("<folder_name><![CDATA[Default Bookcase]]></folder_name>"), std::string::npos);
    const std::string bars =
        ReadFile(m_home + "/config/Local AppWizard-Generated Applications/VelmarkViewer.conf");
    EXPECT_NE(bars.find("[CommandBars]"), std::string::npos);
}

// Without its resource module the program has no texts, menus or dialogs: one message, no main window.
TEST_F(ProgramTest, WithoutTheResourceModuleShowsTheMessageAndEndsWithoutAWindow) {
    const std::string copy = m_home + "/VelmarkViewer";
    std::filesystem::copy_file(kProgram, copy);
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

}  // namespace
