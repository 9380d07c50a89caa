// The detail list as a user drives it: a library saved in list mode comes back as rows, header clicks
// decide which rows a band and Delete take, and a row dragged onto a bookcase moves its book there.
#include <gtest/gtest.h>

#include <fstream>

#include "Bitmap.h"
#include "BitmapFile.h"
#include "ProgramFixture.h"
#include "ToolbarOnScreen.h"

namespace {

constexpr int kPaneWidth = 250;
constexpr int kPageHeader = 40;  // the my-books page's heading above the list
constexpr int kListHeader = 30;
constexpr int kRow = 29;
// The Capacity column's header cell (columns 30, 30, 280, 120 before it).
constexpr int kCapacityX = 460 + 30;
constexpr int kAuthorX = 340 + 40;

class LibraryListTest : public ProgramFixture {
protected:
    void ImportBooks(const std::vector<std::string>& names) {
        std::vector<std::string> paths;
        for (const std::string& name : names) paths.push_back(CorpusBook(name));
        Import(paths);
    }

    // Option.xml as the import left it, with a bookcase "Poetry" (index 1) and, for list mode, ViewType 1.
    void PrepareOptions(bool listMode) {
        std::string option = ReadFile(OptionFile());
        const std::string poetry =
            "<folder><folder_name><![CDATA[Poetry]]></folder_name><folder_index><![CDATA[1]]></folder_index>"
            "</folder>";
        option.insert(option.find("</folderitem>"), poetry);
        if (listMode) option.insert(option.find("</screen>"), "<ViewType><![CDATA[1]]></ViewType>");
        std::ofstream(OptionFile(), std::ios::trunc) << option;
    }

    COLORREF Pixel(int x, int y) const {
        HBITMAP screen = Capture();
        const COLORREF color = GetBitmapPixel(screen, x, y);
        DeleteObject(screen);
        return color;
    }

    // Dark text in the title column of the row: the list is painted with that row.
    bool RowHasText(int row) const {
        HBITMAP screen = Capture();
        bool text = false;
        const int top = m_listTop + kListHeader + kRow * row;
        for (int x = m_listLeft + 65; x < m_listLeft + 300 && !text; ++x)
            for (int y = top + 8; y < top + 22 && !text; ++y)
                text = GetRValue(GetBitmapPixel(screen, x, y)) < 0x80;
        DeleteObject(screen);
        return text;
    }

    // The main window with the library screen; the list's corner from the toolbar's place.
    bool WaitForWindow(CProgramRun& program) {
        return WaitFor(
            [&] {
                m_window = MainWindow(program);
                if (!m_window || !SmallWindows(program).empty()) return false;
                m_rect = WindowRect(Display(), m_window);
                HBITMAP screen = Capture();
                m_toolbarTop = FindMainToolbar(screen, m_rect.left + 600, m_rect.top, m_rect.bottom);
                DeleteObject(screen);
                m_listLeft = m_rect.left + kPaneWidth;
                m_listTop = m_toolbarTop + kMainToolbarHeight + kPageHeader;
                return m_toolbarTop >= 0;
            },
            kStartTimeout);
    }

    bool WaitForRows(int rows) {
        return WaitFor(
            [&] {
                for (int row = 0; row < rows; ++row)
                    if (!RowHasText(row)) return false;
                return !RowHasText(rows);
            },
            kExitTimeout);
    }

    // The row is painted in the selection's colour (read in the empty Description column).
    bool WaitForSelected(int row) {
        const int y = m_listTop + kListHeader + kRow * row + 14;
        return WaitFor([&] { return Pixel(m_listLeft + 600, y) == RGB(0xFF, 0xE0, 0x76); }, kExitTimeout);
    }

    void Key(const std::string& key) {
        Xdotool(Display(), {"windowfocus", "--sync", std::to_string(m_window)});
        Xdotool(Display(), {"key", key});
    }

    void Click(int x, int y) {
        Xdotool(Display(), {"mousemove", "--sync", std::to_string(x), std::to_string(y)});
        Xdotool(Display(), {"click", "1"});
    }

    // Presses, moves in steps and releases.
    void Drag(POINT from, POINT to) {
        Xdotool(Display(), {"mousemove", "--sync", std::to_string(from.x), std::to_string(from.y)});
        Xdotool(Display(), {"mousedown", "1"});
        for (int step = 1; step <= 5; ++step)
            Xdotool(Display(), {"mousemove", "--sync", std::to_string(from.x + (to.x - from.x) * step / 5),
                                std::to_string(from.y + (to.y - from.y) * step / 5)});
        Xdotool(Display(), {"mouseup", "1"});
    }

    int RowMiddle(int row) const { return m_listTop + kListHeader + kRow * row + 14; }

    unsigned long m_window = 0;
    RECT m_rect{};
    int m_toolbarTop = -1;
    int m_listLeft = 0;
    int m_listTop = 0;
};

bool Lists(const std::string& option, const std::string& book) {
    return option.find("<book_path><![CDATA[" + book + "]]></book_path>") != std::string::npos;
}

}  // namespace

// Capacity clicked twice sorts the largest first; a band over the first two rows and Delete take exactly
// those two books, whatever their places in the library.
TEST_F(LibraryListTest, SavedListModeShowsRowsAndTheSortDecidesWhatABandDeletes) {
    const std::vector<std::string> names = {"wasteland.epub", "moby-dick.epub", "trees.epub",
                                            "sous-le-vent.epub"};
    ImportBooks(names);
    PrepareOptions(true);
    const auto program = Start();
    ASSERT_TRUE(WaitForWindow(*program));
    const bool rows = WaitForRows(4);
    Save("list-restarted.png");
    ASSERT_TRUE(rows) << "the library saved in list mode shows no rows";

    Click(m_listLeft + kAuthorX, m_listTop + 15);
    Click(m_listLeft + kCapacityX, m_listTop + 15);
    // The second click on the same cell flips the direction: not a double click, the pointer moves between.
    Xdotool(Display(), {"mousemove", "--sync", std::to_string(m_listLeft + kCapacityX + 5),
                        std::to_string(m_listTop + 12)});
    Xdotool(Display(), {"click", "1"});
    Drag(POINT{m_listLeft + 700, RowMiddle(0)}, POINT{m_listLeft + 650, RowMiddle(1)});
    ASSERT_TRUE(WaitForSelected(0));
    ASSERT_TRUE(WaitForSelected(1));
    Save("list-band.png");
    // Answered No, the question keeps the rows and their selection; answered Yes, it deletes.
    for (const std::string answer : {"Escape", "Return"}) {
        Key("Delete");
        unsigned long question = 0;
        ASSERT_TRUE(
            WaitFor([&] { return (question = FindWindow(Display(), program->Pid(), "^Delete$")) != 0; },
                    kStartTimeout));
        Xdotool(Display(), {"windowfocus", "--sync", std::to_string(question)});
        Xdotool(Display(), {"key", answer});
        ASSERT_TRUE(
            WaitFor([&] { return FindWindow(Display(), program->Pid(), "^Delete$") == 0; }, kExitTimeout));
        if (answer == "Escape") EXPECT_TRUE(WaitForSelected(0) && WaitForSelected(1) && WaitForRows(4));
    }
    EXPECT_TRUE(WaitForRows(2));
    Save("list-deleted.png");
    Close(*program, m_window);
    const std::string option = ReadFile(OptionFile());
    EXPECT_FALSE(Lists(option, CorpusBook("moby-dick.epub"))) << option;
    EXPECT_FALSE(Lists(option, CorpusBook("sous-le-vent.epub"))) << option;
    EXPECT_TRUE(Lists(option, CorpusBook("wasteland.epub"))) << option;
    EXPECT_TRUE(Lists(option, CorpusBook("trees.epub"))) << option;
    EXPECT_NE(option.find("<ViewType><![CDATA[1]]></ViewType>"), std::string::npos) << option;
}

// Shift+L shows the list, the search keeps one row, that row dragged onto "Poetry" moves there, Shift+I
// shows covers.
TEST_F(LibraryListTest, ARowDraggedOntoABookcaseMovesItsBook) {
    ImportBooks({"wasteland.epub", "moby-dick.epub", "trees.epub"});
    PrepareOptions(false);
    const auto program = Start();
    ASSERT_TRUE(WaitForWindow(*program));
    // The grid's empty part takes the focus.
    ASSERT_TRUE(
        WaitFor([&] { return Pixel(m_listLeft + 40, m_listTop + 40) != RGB(255, 255, 255); }, kStartTimeout));
    Click(m_listLeft + 600, m_listTop + 400);
    Key("shift+l");
    ASSERT_TRUE(WaitForRows(3));
    // The search box filters the list's rows; the list's empty part then takes the focus back.
    Click(m_rect.right - 150, m_toolbarTop + kMainToolbarHeight / 2);
    Xdotool(Display(), {"type", "--delay", "20", "WASTE"});
    Xdotool(Display(), {"key", "Return"});
    ASSERT_TRUE(WaitForRows(1));
    Click(m_listLeft + 600, m_listTop + 400);
    Key("Up");  // the row alone, from the keyboard: a press where a click was would open the book
    ASSERT_TRUE(WaitForSelected(0));
    // "Poetry" is the pane's second bookcase row: 29 down, 26 for "My Library", 24 a bookcase.
    const int poetry = m_toolbarTop + kMainToolbarHeight + 29 + 26 + 24 + 12;
    Drag(POINT{m_listLeft + 150, RowMiddle(0)}, POINT{m_rect.left + 100, poetry});
    const bool moved = WaitForRows(1);
    Save("list-dropped.png");
    ASSERT_TRUE(moved);
    Key("shift+i");
    EXPECT_TRUE(
        WaitFor([&] { return Pixel(m_listLeft + 40, m_listTop + 40) != RGB(255, 255, 255); }, kExitTimeout));
    Save("list-back-to-grid.png");
    Close(*program, m_window);
    const std::string option = ReadFile(OptionFile());
    const size_t found = option.find("<Title><![CDATA[The Waste Land]]></Title>");
    ASSERT_NE(found, std::string::npos) << option;
    const std::string book = option.substr(found, option.find("</book>", found) - found);
    EXPECT_NE(book.find("<parentName><![CDATA[Poetry]]></parentName>"), std::string::npos) << book;
}
