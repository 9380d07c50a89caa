// The library screen as a user drives it: books prepared with the import tool, a bookcase created with
// the pane's button and its dialog, a book cut from the grid and pasted into that bookcase, all checked in
// Option.xml after the program has closed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Bitmap.h"
#include "BitmapFile.h"
#include "MessageLoop.h"
#include "ProgramRun.h"
#include "ScreenCapture.h"
#include "TempFolder.h"

namespace {

constexpr unsigned kStartTimeout = 60000;
constexpr unsigned kExitTimeout = 30000;
const std::string kBin = VELMARK_BIN_DIR;
const std::string kTitle = "^Quor VelmarkViewer$";
// Geometry of the library screen: toolbar band, pane width, the my-books page's header.
constexpr int kToolbar = 60;
constexpr int kPaneWidth = 250;
constexpr int kHeader = 40;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LibraryScreenTest : public testing::Test {
protected:
    void SetUp() override {
        if (!InitDisplay()) GTEST_SKIP() << "no display";
        ASSERT_TRUE(m_server.IsRunning());
        m_home = m_folder.Path().ToUtf8();
        m_environment = {{"DISPLAY", m_server.Display()},
                         {"VELMARK_DOCUMENTS_DIR", m_home + "/Documents"},
                         {"XDG_CONFIG_HOME", m_home + "/config"},
                         {"HOME", m_home}};
    }

    std::string OptionFile() const { return m_home + "/Documents/Quor/VelmarkViewer/Book/Config/Option.xml"; }

    void ImportWithTool(const std::vector<std::string>& books) {
        std::vector<std::string> paths;
        for (const std::string& book : books) paths.push_back(std::string(VELMARK_CORPUS_DIR) + "/" + book);
        CProgramRun tool(kBin + "/epubimport", paths, m_environment);
        ASSERT_EQ(tool.WaitForExit(kStartTimeout), std::optional<int>(0));
    }

    // The window's client rectangle once the library screen's dark toolbar band is on the screen.
    RECT WaitForLibrary(CProgramRun& program, int& toolbarTop) {
        unsigned long window = 0;
        EXPECT_TRUE(WaitFor([&] { return (window = FindWindow(Display(), program.Pid(), kTitle)) != 0; },
                            kStartTimeout));
        m_window = window;
        RECT rect{};
        toolbarTop = -1;
        EXPECT_TRUE(WaitFor(
            [&] {
                rect = WindowRect(Display(), window);
                HBITMAP screen = CaptureScreen(Display().c_str());
                for (int y = rect.top; y < rect.bottom && toolbarTop < 0; ++y) {
                    const COLORREF c = GetBitmapPixel(screen, rect.left + 600, y);
                    if (GetRValue(c) < 90 && GetGValue(c) < 90 && GetBValue(c) < 110) toolbarTop = y;
                }
                // The grid's first cover has been painted (not the white page).
                const bool cover = toolbarTop >= 0 && GetBitmapPixel(screen, rect.left + kPaneWidth + 80,
                                                                     toolbarTop + kToolbar + kHeader + 100) !=
                                                          RGB(255, 255, 255);
                DeleteObject(screen);
                if (!cover) toolbarTop = -1;
                return cover;
            },
            kStartTimeout));
        return rect;
    }

    // Keys go to the focused pane of the main window.
    void Key(const std::string& key) {
        Xdotool(Display(), {"windowfocus", "--sync", std::to_string(m_window)});
        Xdotool(Display(), {"key", key});
    }

    void Click(int x, int y) {
        Xdotool(Display(), {"mousemove", "--sync", std::to_string(x), std::to_string(y)});
        Xdotool(Display(), {"click", "1"});
    }

    void Save(const std::string& name) {
        HBITMAP screen = CaptureScreen(Display().c_str());
        SaveBitmapPng(screen, CString::FromUtf8(kBin + "/../Testing/" + name));
        DeleteObject(screen);
    }

    const std::string& Display() const { return m_server.Display(); }

    CXServer m_server{1280, 1024};
    TempFolder m_folder;
    std::string m_home;
    std::map<std::string, std::string> m_environment;
    unsigned long m_window = 0;
};

TEST_F(LibraryScreenTest, BookcaseCreatedAndBookPastedIntoItSurviveTheRestart) {
    ImportWithTool({"moby-dick.epub", "trees.epub", "wasteland.epub"});
    CProgramRun program(kBin + "/VelmarkViewer", {}, m_environment);
    int toolbarTop = -1;
    const RECT rect = WaitForLibrary(program, toolbarTop);
    ASSERT_GE(toolbarTop, 0);
    Save("library-grid.png");
    const int paneTop = toolbarTop + kToolbar;

    // The pane's create-bookcase button, bottom right of the pane; its dialog takes the name.
    Click(rect.left + kPaneWidth - 30, rect.bottom - 16);
    unsigned long dialog = 0;
    ASSERT_TRUE(WaitFor([&] { return (dialog = FindWindow(Display(), program.Pid(), "Bookcase")) != 0; },
                        kStartTimeout));
    Xdotool(Display(), {"windowfocus", "--sync", std::to_string(dialog)});
    Xdotool(Display(), {"type", "--delay", "20", "Poetry"});
    Xdotool(Display(), {"key", "Return"});
    ASSERT_TRUE(WaitFor([&] { return FindWindow(Display(), program.Pid(), "Bookcase") == 0; }, kExitTimeout));

    // The first cover, cut; the new bookcase's row (third row of the pane), then paste in its empty grid.
    const int gridTop = paneTop + kHeader;
    Click(rect.left + kPaneWidth + 80, gridTop + 100);
    Key("ctrl+x");
    Click(rect.left + 100, paneTop + 29 + 26 + 24 + 12);
    Click(rect.left + kPaneWidth + 400, gridTop + 400);
    Key("ctrl+v");
    Save("library-pasted.png");

    ASSERT_TRUE(RequestClose(Display(), m_window));
    EXPECT_EQ(program.WaitForExit(kExitTimeout), std::optional<int>(0));
    const std::string option = ReadFile(OptionFile());
    EXPECT_NE(option.find("<folder_name><![CDATA[Poetry]]></folder_name>"), std::string::npos) << option;
    EXPECT_NE(option.find("<parentName><![CDATA[Poetry]]></parentName>"), std::string::npos) << option;
}

}  // namespace
