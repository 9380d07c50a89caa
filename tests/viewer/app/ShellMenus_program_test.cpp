// The main window's menu bar and the book information dialog as a user reaches them: left Alt held on the
// library screen, Alt with a menu's letter, Ctrl+I on a selected cover and the File menu's two entries.
#include <gtest/gtest.h>

#include "Bitmap.h"
#include "BitmapFile.h"
#include "ProgramFixture.h"
#include "ToolbarOnScreen.h"

namespace {

constexpr int kPaneWidth = 250;
constexpr int kHeader = 40;
constexpr const char* kInfoTitle = "^Ebook information$";
// The sheet's first separator: sheet at (15, 35) in the dialog, the line at y 223 from x 124.
constexpr int kSeparatorX = 15 + 200;
constexpr int kSeparatorY = 35 + 223;
constexpr COLORREF kSeparator = RGB(160, 160, 160);

class ShellMenusTest : public ProgramFixture {
protected:
    COLORREF Pixel(int x, int y) const {
        HBITMAP screen = Capture();
        const COLORREF c = GetBitmapPixel(screen, x, y);
        DeleteObject(screen);
        return c;
    }

    int ToolbarTop() const {
        HBITMAP screen = Capture();
        const int top = FindMainToolbar(screen, m_rect.left + 600, m_rect.top, m_rect.bottom);
        DeleteObject(screen);
        return top;
    }

    // The library screen with its first cover painted; the toolbar's top below the menu bar.
    void StartOnLibrary(const std::string& book) {
        Import({CorpusBook(book)});
        m_program = Start();
        ASSERT_TRUE(WaitFor(
            [&] {
                m_window = MainWindow(*m_program);
                if (!m_window || !SmallWindows(*m_program).empty()) return false;
                m_rect = WindowRect(Display(), m_window);
                m_toolbarTop = ToolbarTop();
                return m_toolbarTop > m_rect.top &&
                       Pixel(m_rect.left + kPaneWidth + 40,
                             m_toolbarTop + kMainToolbarHeight + kHeader + 40) != RGB(255, 255, 255);
            },
            kStartTimeout));
        m_menuBar = Pixel(m_rect.left + 600, m_rect.top + 5);
        ASSERT_TRUE(StatusBarShown());
    }

    // The grid's status bar, a band of the panel's grey, lies along the bottom of the window.
    bool StatusBarShown() const { return Pixel(m_rect.left + 600, m_rect.bottom - 5) != RGB(255, 255, 255); }

    // A click on the first cover selects it and gives the grid the focus.
    void SelectFirstCover() {
        Xdotool(Display(), {"mousemove", "--sync", std::to_string(m_rect.left + kPaneWidth + 60),
                            std::to_string(m_toolbarTop + kMainToolbarHeight + kHeader + 60)});
        Xdotool(Display(), {"click", "1"});
    }

    void Keys(const std::vector<std::string>& keys) {
        for (const std::string& key : keys) Xdotool(Display(), {"key", key});
    }

    // The information dialog once it is on the screen and has painted its frame.
    unsigned long WaitForInfoDialog() {
        unsigned long dialog = 0;
        EXPECT_TRUE(WaitFor(
            [&] {
                dialog = FindWindow(Display(), m_program->Pid(), kInfoTitle);
                if (!dialog) return false;
                const RECT r = WindowRect(Display(), dialog);
                return Pixel(r.left + 5, r.top + 5) == RGB(240, 240, 240);
            },
            kExitTimeout));
        return dialog;
    }

    bool SheetShown(unsigned long dialog) const {
        const RECT r = WindowRect(Display(), dialog);
        return Pixel(r.left + kSeparatorX, r.top + kSeparatorY) == kSeparator;
    }

    void CloseInfoDialog(unsigned long dialog) {
        Xdotool(Display(), {"windowfocus", "--sync", std::to_string(dialog)});
        Keys({"Return"});
        EXPECT_TRUE(
            WaitFor([&] { return FindWindow(Display(), m_program->Pid(), kInfoTitle) == 0; }, kExitTimeout));
    }

    std::unique_ptr<CProgramRun> m_program;
    unsigned long m_window = 0;
    RECT m_rect{};
    int m_toolbarTop = -1;
    COLORREF m_menuBar = 0;
};

// Held left Alt hides the bar and the toolbar moves up into its place; the release brings it back.
TEST_F(ShellMenusTest, LeftAltHidesTheMenuBarOnlyWhileHeldAltFOpensFileAndTheBarsMenuOpensCustomize) {
    StartOnLibrary("wasteland.epub");
    SelectFirstCover();
    const int withBar = m_toolbarTop;
    Xdotool(Display(), {"keydown", "Alt_L"});
    EXPECT_TRUE(WaitFor([&] { return ToolbarTop() == m_rect.top; }, kExitTimeout));
    Save("shell-alt-held.png");
    Xdotool(Display(), {"keyup", "Alt_L"});
    EXPECT_TRUE(WaitFor([&] { return ToolbarTop() == withBar; }, kExitTimeout));
    // The books fit the smaller client again: the grid's status bar is back at the window's bottom.
    EXPECT_TRUE(WaitFor([&] { return StatusBarShown(); }, kExitTimeout));

    // Alt+F: the bar is back and the File menu drops over the toolbar below its title.
    const COLORREF belowFile = Pixel(m_rect.left + 20, withBar + 30);
    // The Alt press alone moves the toolbar up for a moment, which changes that pixel too: the menu is
    // open once the toolbar is back in its place and the pixel still differs.
    Keys({"alt+f"});
    EXPECT_TRUE(
        WaitFor([&] { return ToolbarTop() == withBar && Pixel(m_rect.left + 20, withBar + 30) != belowFile; },
                kExitTimeout));
    Save("shell-alt-f.png");
    Keys({"Escape", "Escape"});
    EXPECT_TRUE(WaitFor([&] { return Pixel(m_rect.left + 20, withBar + 30) == belowFile; }, kExitTimeout));

    // The right button on the menu bar: the bars' own menu, whose last entry opens the customise sheet.
    const POINT onBar{m_rect.left + 700, (m_rect.top + withBar) / 2};
    Xdotool(Display(), {"mousemove", "--sync", std::to_string(onBar.x), std::to_string(onBar.y)});
    const COLORREF belowPointer = Pixel(onBar.x + 20, withBar + 20);
    Xdotool(Display(), {"click", "3"});
    EXPECT_TRUE(WaitFor([&] { return Pixel(onBar.x + 20, withBar + 20) != belowPointer; }, kExitTimeout));
    Save("shell-bars-menu.png");
    Keys({"Up", "Return"});
    unsigned long sheet = 0;
    EXPECT_TRUE(WaitFor([&] { return (sheet = FindWindow(Display(), m_program->Pid(), "^Customize$")) != 0; },
                        kExitTimeout));
    Save("shell-customize.png");
    if (sheet) {
        Xdotool(Display(), {"windowfocus", "--sync", std::to_string(sheet)});
        Keys({"Escape"});
        EXPECT_TRUE(WaitFor([&] { return FindWindow(Display(), m_program->Pid(), "^Customize$") == 0; },
                            kExitTimeout));
    }
    Close(*m_program, m_window);
}

// Ctrl+I on the selected cover, File > "View Ebook Informatino" and "View Review" from the keyboard, and
// the reading toolbar's button.
TEST_F(ShellMenusTest, InformationSheetOpensFromCtrlITheFileMenuAndTheReadingToolbarAndTheReviewTabAnswers) {
    StartOnLibrary("wasteland.epub");
    SelectFirstCover();
    Keys({"ctrl+i"});
    unsigned long dialog = WaitForInfoDialog();
    ASSERT_NE(dialog, 0u);
    EXPECT_TRUE(WaitFor([&] { return SheetShown(dialog); }, kExitTimeout));
    Save("shell-book-info.png");
    CloseInfoDialog(dialog);

    // File: Open Ebook..., Create New Bookcase, Read now, View Ebook Informatino, View Review.
    Keys({"alt+f", "Down", "Down", "Down", "Return"});
    dialog = WaitForInfoDialog();
    ASSERT_NE(dialog, 0u);
    EXPECT_TRUE(WaitFor([&] { return SheetShown(dialog); }, kExitTimeout));
    CloseInfoDialog(dialog);

    Keys({"alt+f", "Down", "Down", "Down", "Down", "Return"});
    dialog = WaitForInfoDialog();
    ASSERT_NE(dialog, 0u);
    // The review tab: no sheet, and the words that this book has no review on the white panel.
    const RECT r = WindowRect(Display(), dialog);
    EXPECT_TRUE(WaitFor(
        [&] {
            HBITMAP screen = Capture();
            int dark = 0;
            for (int x = r.left + 30; x < r.left + 330; ++x)
                for (int y = r.top + 50; y < r.top + 70; ++y)
                    dark += GetBitmapPixel(screen, x, y) != RGB(255, 255, 255);
            DeleteObject(screen);
            return dark > 50;
        },
        kExitTimeout));
    EXPECT_FALSE(SheetShown(dialog));
    Save("shell-book-review.png");
    CloseInfoDialog(dialog);

    // The reading screen's toolbar: its first button, at the bottom left, opens the sheet of the open book.
    SelectFirstCover();
    Keys({"Return"});
    const POINT button{m_rect.left + 20 + 16, m_rect.bottom - 50 + 26};
    EXPECT_TRUE(WaitFor(
        [&] {
            return Pixel(m_rect.left + 4, m_toolbarTop + kMainToolbarHeight + 200) != RGB(255, 255, 255) &&
                   Pixel(button.x, button.y) != RGB(255, 255, 255);
        },
        kStartTimeout));
    Xdotool(Display(), {"mousemove", "--sync", std::to_string(button.x), std::to_string(button.y)});
    Xdotool(Display(), {"mousemove", "--sync", std::to_string(button.x + 1), std::to_string(button.y)});
    Xdotool(Display(), {"click", "1"});
    dialog = WaitForInfoDialog();
    ASSERT_NE(dialog, 0u);
    EXPECT_TRUE(WaitFor([&] { return SheetShown(dialog); }, kExitTimeout));
    CloseInfoDialog(dialog);
    Close(*m_program, m_window);
}

}  // namespace
