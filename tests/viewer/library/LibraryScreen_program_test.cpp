// The library screen as a user drives it: books prepared with the import tool, a bookcase created with
// the pane's button and its dialog, a book cut from the grid and pasted into that bookcase, all checked in
// Option.xml after the program has closed.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "Bitmap.h"
#include "BitmapFile.h"
#include "ProgramFixture.h"
#include "ToolbarOnScreen.h"

namespace {

// Geometry of the library screen: toolbar band, pane width, the my-books page's header.
constexpr int kToolbar = kMainToolbarHeight;
constexpr int kPaneWidth = 250;
constexpr int kHeader = 40;

class LibraryScreenTest : public ProgramFixture {
protected:
    void ImportWithTool(const std::vector<std::string>& books) {
        std::vector<std::string> paths;
        for (const std::string& book : books) paths.push_back(CorpusBook(book));
        Import(paths);
    }

    // Whether the grid's first cover is painted (rather than the white page of an empty bookcase), read
    // near its top, above where the title's tool tip shows under the pointer.
    bool FirstCoverShown() {
        HBITMAP screen = Capture();
        const bool shown = GetBitmapPixel(screen, m_rect.left + kPaneWidth + 40,
                                          m_toolbarTop + kToolbar + kHeader + 40) != RGB(255, 255, 255);
        DeleteObject(screen);
        return shown;
    }

    // The main window, once the splash has gone and the library screen's toolbar and the first cover are on
    // the screen.
    bool WaitForLibrary(CProgramRun& program) {
        return WaitFor(
            [&] {
                m_window = MainWindow(program);
                if (!m_window || !SmallWindows(program).empty()) return false;
                m_rect = WindowRect(Display(), m_window);
                HBITMAP screen = Capture();
                m_toolbarTop = FindMainToolbar(screen, m_rect.left + 600, m_rect.top, m_rect.bottom);
                DeleteObject(screen);
                return m_toolbarTop >= 0 && FirstCoverShown();
            },
            kStartTimeout);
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

    // Closes the main window and waits for the program to end; Option.xml as it left it.
    std::string CloseAndReadOptions(CProgramRun& program) {
        Close(program, m_window);
        return ReadFile(OptionFile());
    }

    // The pane's create-bookcase button, bottom right of the pane; its dialog takes the name. Waits until
    // the pane has painted the new row (the pane hits only rows it has painted): the y of that row.
    int CreateBookcase(CProgramRun& program, const std::string& name, int row) {
        Click(m_rect.left + kPaneWidth - 30, m_rect.bottom - 16);
        unsigned long dialog = 0;
        EXPECT_TRUE(WaitFor([&] { return (dialog = FindWindow(Display(), program.Pid(), "Bookcase")) != 0; },
                            kStartTimeout));
        Xdotool(Display(), {"windowfocus", "--sync", std::to_string(dialog)});
        Xdotool(Display(), {"type", "--delay", "20", name});
        Xdotool(Display(), {"key", "Return"});
        EXPECT_TRUE(
            WaitFor([&] { return FindWindow(Display(), program.Pid(), "Bookcase") == 0; }, kExitTimeout));
        // Rows under "My Library": 29 down, 26 for its own row, 24 a bookcase.
        const int y = m_toolbarTop + kToolbar + 29 + 26 + 24 * row + 12;
        EXPECT_TRUE(WaitFor(
            [&] {
                HBITMAP screen = Capture();
                const COLORREF icon = GetBitmapPixel(screen, m_rect.left + 44, y);
                DeleteObject(screen);
                return icon != RGB(255, 255, 255);
            },
            kExitTimeout));
        return y;
    }

    // A book of Option.xml is in the bookcase: its parent's name and index are written together.
    static void ExpectABookIn(const std::string& option, const std::string& bookcase, int index) {
        const size_t moved = option.find("<parentName><![CDATA[" + bookcase + "]]></parentName>");
        ASSERT_NE(moved, std::string::npos) << option;
        const size_t begin = option.rfind("<book>", moved);
        const std::string book = option.substr(begin, option.find("</book>", moved) - begin);
        EXPECT_NE(book.find("<book_parentindex><![CDATA[" + std::to_string(index) + "]]></book_parentindex>"),
                  std::string::npos)
            << book;
    }

    // Drags the files from a window of their own at the screen's right edge, as from a file manager, and
    // drops them on the main window's grid.
    void DropFiles(const std::vector<std::string>& paths) {
        CProgramRun source(BinFile("uri_drag_source"), paths, {{"DISPLAY", Display()}, {"HOME", m_home}});
        unsigned long window = 0;
        ASSERT_TRUE(
            WaitFor([&] { return (window = FindWindow(Display(), source.Pid(), "Books to drop")) != 0; },
                    kStartTimeout));
        const RECT from = WindowRect(Display(), window);
        const POINT to{(m_rect.left + m_rect.right) / 2, (m_rect.top + m_rect.bottom) / 2};
        Xdotool(Display(),
                {"mousemove", "--sync", std::to_string(from.left + 50), std::to_string(from.top + 50)});
        Xdotool(Display(), {"mousedown", "1"});
        for (int step = 1; step <= 8; ++step)
            Xdotool(Display(), {"mousemove", "--sync",
                                std::to_string(from.left + 50 + (to.x - from.left - 50) * step / 8),
                                std::to_string(from.top + 50 + (to.y - from.top - 50) * step / 8)});
        Xdotool(Display(), {"mouseup", "1"});
        // The source ends when the drop is done.
        EXPECT_TRUE(source.WaitForExit(kExitTimeout).has_value());
    }

    // The book folders (named by book id) in the Book folder.
    std::set<std::string> BookFolders() const {
        std::set<std::string> ids;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(BookFolder(), error)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_directory() && name != "Config" && name != "tempCover") ids.insert(name);
        }
        return ids;
    }

    // Bookcases written into Option.xml before the start, as an earlier run would have kept them, from
    // index 1 on.
    void AddBookcases(const std::vector<std::string>& names) {
        std::string option = ReadFile(OptionFile());
        std::string folders;
        for (size_t i = 0; i < names.size(); ++i)
            folders += "<folder><folder_name><![CDATA[" + names[i] +
                       "]]></folder_name><folder_index><![CDATA[" + std::to_string(i + 1) +
                       "]]></folder_index></folder>";
        const size_t end = option.find("</folderitem>");
        ASSERT_NE(end, std::string::npos) << option;
        option.insert(end, folders);
        std::ofstream(OptionFile()) << option;
    }

    // A book of Option.xml put into a bookcase by title, parent index and name together.
    void PutBookInto(const std::string& title, const std::string& bookcase, int index) {
        std::string option = ReadFile(OptionFile());
        const size_t at = option.find("<Title><![CDATA[" + title + "]]></Title>");
        ASSERT_NE(at, std::string::npos) << option;
        const auto replace = [&](const std::string& tag, const std::string& value) {
            const size_t open = option.find("<" + tag + "><![CDATA[", at);
            const size_t close = option.find("]]>", open);
            const size_t begin = open + tag.size() + 11;
            option.replace(begin, close - begin, value);
        };
        replace("book_parentindex", std::to_string(index));
        replace("parentName", bookcase);
        std::ofstream(OptionFile()) << option;
    }

    COLORREF PixelAt(int x, int y) {
        HBITMAP screen = Capture();
        const COLORREF pixel = GetBitmapPixel(screen, x, y);
        DeleteObject(screen);
        return pixel;
    }

    // The grid's cover in the first row's column, painted rather than white.
    bool CoverShown(int column) {
        return PixelAt(m_rect.left + kPaneWidth + 40 + 150 * column,
                       m_toolbarTop + kToolbar + kHeader + 40) != RGB(255, 255, 255);
    }

    // Presses at the point, moves there in steps and releases at the target, as a hand drags. (A move
    // with --sync to where the pointer already is waits for a motion that never comes.)
    void Drag(POINT from, POINT to, const std::function<void()>& beforeRelease = {}) {
        Xdotool(Display(), {"mousemove", "--sync", std::to_string(from.x), std::to_string(from.y)});
        Xdotool(Display(), {"mousedown", "1"});
        for (int step = 1; step <= 5; ++step)
            Xdotool(Display(), {"mousemove", "--sync", std::to_string(from.x + (to.x - from.x) * step / 5),
                                std::to_string(from.y + (to.y - from.y) * step / 5)});
        if (beforeRelease) beforeRelease();
        Xdotool(Display(), {"mouseup", "1"});
    }

    unsigned long m_window = 0;
    RECT m_rect{};
    int m_toolbarTop = -1;
};

TEST_F(LibraryScreenTest, BookcaseCreatedAndBookPastedIntoItSurviveTheRestart) {
    ImportWithTool({"moby-dick.epub", "trees.epub", "wasteland.epub"});
    const auto program = Start();
    ASSERT_TRUE(WaitForLibrary(*program));
    Save("library-grid.png");
    const RECT rect = m_rect;
    const int paneTop = m_toolbarTop + kToolbar;

    const int poetryRow = CreateBookcase(*program, "Poetry", 1);
    // The first cover, cut; the new bookcase's row shows an empty grid; a click in it and the paste bring
    // the cover back there.
    const int gridTop = paneTop + kHeader;
    Click(rect.left + kPaneWidth + 80, gridTop + 100);
    // The selection frame round the first cover (30 pixels into the grid) before the cut.
    ASSERT_TRUE(WaitFor(
        [&] {
            HBITMAP screen = Capture();
            const COLORREF frame = GetBitmapPixel(screen, rect.left + kPaneWidth + 28, gridTop + 80);
            DeleteObject(screen);
            return GetRValue(frame) > 200 && GetBValue(frame) < 120;
        },
        kExitTimeout));
    Key("ctrl+x");
    Click(rect.left + 100, poetryRow);
    const bool emptied = WaitFor([&] { return !FirstCoverShown(); }, kExitTimeout);
    Save("library-bookcase.png");
    ASSERT_TRUE(emptied);
    Click(rect.left + kPaneWidth + 400, gridTop + 400);
    Key("ctrl+v");
    EXPECT_TRUE(WaitFor([&] { return FirstCoverShown(); }, kExitTimeout));
    Save("library-pasted.png");

    const std::string option = CloseAndReadOptions(*program);
    EXPECT_NE(option.find("<folder_name><![CDATA[Poetry]]></folder_name>"), std::string::npos) << option;
    EXPECT_NE(option.find("<parentName><![CDATA[Poetry]]></parentName>"), std::string::npos) << option;

    // Started again, the bookcase is there with its book.
    const auto again = Start();
    ASSERT_TRUE(WaitForLibrary(*again));
    Click(m_rect.left + 100, poetryRow);
    ASSERT_TRUE(WaitFor(
        [&] {
            HBITMAP screen = Capture();
            const COLORREF band = GetBitmapPixel(screen, m_rect.left + 10, poetryRow);
            DeleteObject(screen);
            return band == RGB(0xFF, 0xE0, 0x76) && FirstCoverShown();
        },
        kExitTimeout));
    Save("library-restarted.png");
    CloseAndReadOptions(*again);
}

// A book named on the command line goes through the import and opens; a file that is no book gives the
// message and no entry.
TEST_F(LibraryScreenTest, CommandLineImportsTheNewBookAndRefusesAFileThatIsNoBook) {
    {
        const auto program = Start({std::string(VELMARK_CORPUS_DIR) + "/moby-dick.epub"});
        ASSERT_TRUE(WaitFor([&] { return (m_window = MainWindow(*program)) != 0; }, kStartTimeout));
        // Open in the reading screen: the book is the current one, written as such.
        ASSERT_TRUE(WaitFor([&] { return ReadFile(OptionFile()).find("Moby-Dick") != std::string::npos; },
                            kStartTimeout));
        const std::string option = CloseAndReadOptions(*program);
        EXPECT_NE(option.find("<Title><![CDATA[Moby-Dick]]></Title>"), std::string::npos) << option;
    }
    const std::string fake = m_home + "/notes.epub";
    std::ofstream(fake) << "not a zip";
    const auto program = Start({fake});
    // The message over the progress box; answered, the import ends and the progress box goes.
    std::vector<unsigned long> boxes;
    ASSERT_TRUE(WaitFor([&] { return (boxes = SmallWindows(*program)).size() == 2; }, kStartTimeout));
    Save("library-not-a-book.png");
    for (unsigned long box : boxes) {
        Xdotool(Display(), {"windowfocus", "--sync", std::to_string(box)});
        Xdotool(Display(), {"key", "Return"});
    }
    ASSERT_TRUE(WaitFor([&] { return SmallWindows(*program).empty(); }, kExitTimeout));
    m_window = MainWindow(*program);
    const std::string option = CloseAndReadOptions(*program);
    EXPECT_EQ(option.find("notes.epub"), std::string::npos) << option;
    EXPECT_NE(option.find("Moby-Dick"), std::string::npos);
}

// The pane's import button: GTK's file chooser, a book typed into it, the book in the grid and the file.
TEST_F(LibraryScreenTest, FileDialogImportsTheChosenBook) {
    ImportWithTool({"trees.epub"});
    const auto program = Start();
    ASSERT_TRUE(WaitForLibrary(*program));
    Click(m_rect.left + 20, m_rect.bottom - 16);
    unsigned long chooser = 0;
    ASSERT_TRUE(
        WaitFor([&] { return (chooser = FindWindow(Display(), program->Pid(), "Import ebook")) != 0; },
                kStartTimeout));
    Xdotool(Display(), {"windowfocus", "--sync", std::to_string(chooser)});
    Xdotool(Display(), {"key", "ctrl+l"});
    const std::string book =
        std::filesystem::canonical(std::string(VELMARK_CORPUS_DIR) + "/wasteland.epub").string();
    Xdotool(Display(), {"type", "--delay", "10", book});
    Save("library-file-dialog.png");
    Xdotool(Display(), {"key", "Return"});
    ASSERT_TRUE(
        WaitFor([&] { return FindWindow(Display(), program->Pid(), "Import ebook") == 0; }, kExitTimeout));
    // The batch ends with Option.xml written.
    ASSERT_TRUE(WaitFor([&] { return ReadFile(OptionFile()).find("The Waste Land") != std::string::npos; },
                        kStartTimeout));
    Save("library-imported.png");
    const std::string option = CloseAndReadOptions(*program);
    EXPECT_NE(option.find("<Title><![CDATA[Trees]]></Title>"), std::string::npos) << option;
    EXPECT_NE(option.find("<Title><![CDATA[The Waste Land]]></Title>"), std::string::npos) << option;
    // The new book's cover thumbnail is named by its book id, never by its title.
    const std::string covers = m_home + "/Documents/Quor/VelmarkViewer/Book/tempCover";
    int named = 0;
    for (const auto& entry : std::filesystem::directory_iterator(covers)) {
        const std::string name = entry.path().filename().string();
        ASSERT_GT(name.size(), 9u) << name;
        const std::string id = name.substr(0, name.size() - 9);
        EXPECT_EQ(name.substr(id.size()), "cover.png");
        EXPECT_NE(option.find("<book_UUID><![CDATA[" + id + "]]></book_UUID>"), std::string::npos) << name;
        ++named;
    }
    EXPECT_EQ(named, 1);
}

// A cover dragged from the grid onto a bookcase row moves the book there, index and name together.
TEST_F(LibraryScreenTest, CoverDraggedOntoABookcaseMovesTheBook) {
    ImportWithTool({"moby-dick.epub", "trees.epub"});
    const auto program = Start();
    ASSERT_TRUE(WaitForLibrary(*program));
    const int row = CreateBookcase(*program, "Essays", 1);
    const int gridTop = m_toolbarTop + kToolbar + kHeader;
    // The first cover selected with the keyboard (a second press where a click was would be a double click,
    // which opens the book), then pressed, held and dragged across to the row.
    Click(m_rect.left + kPaneWidth + 600, gridTop + 400);
    Key("Left");
    Xdotool(Display(), {"mousemove", "--sync", std::to_string(m_rect.left + kPaneWidth + 80),
                        std::to_string(gridTop + 100)});
    Xdotool(Display(), {"mousedown", "1"});
    const POINT from{m_rect.left + kPaneWidth + 80, gridTop + 100};
    const POINT to{m_rect.left + 100, row};
    for (int step = 1; step <= 5; ++step)
        Xdotool(Display(), {"mousemove", "--sync", std::to_string(from.x + (to.x - from.x) * step / 5),
                            std::to_string(from.y + (to.y - from.y) * step / 5)});
    Xdotool(Display(), {"mousemove", "--sync", std::to_string(m_rect.left + 100), std::to_string(row)});
    Xdotool(Display(), {"mouseup", "1"});
    // The bookcase is shown with the one book in it.
    const bool shown = WaitFor(
        [&] {
            HBITMAP screen = Capture();
            const COLORREF band = GetBitmapPixel(screen, m_rect.left + 10, row);
            DeleteObject(screen);
            return band == RGB(0xFF, 0xE0, 0x76) && FirstCoverShown();
        },
        kExitTimeout);
    Save("library-dragged.png");
    ASSERT_TRUE(shown);
    const std::string option = CloseAndReadOptions(*program);
    ExpectABookIn(option, "Essays", 1);
    EXPECT_NE(option.find("<parentName><![CDATA[Default Bookcase]]></parentName>"), std::string::npos);
}

// The cover's menu: by the right button it offers the book's commands; by the menu key, with the pointer
// over the cover, its last item lists the bookcases, and choosing one moves the book there, parent index
// and name together.
TEST_F(LibraryScreenTest, CoverMenuMovesTheBookToABookcase) {
    ImportWithTool({"moby-dick.epub", "trees.epub"});
    const auto program = Start();
    ASSERT_TRUE(WaitForLibrary(*program));
    CreateBookcase(*program, "Essays", 1);
    const int gridTop = m_toolbarTop + kToolbar + kHeader;
    const POINT cover{m_rect.left + kPaneWidth + 80, gridTop + 100};
    // The menu's white face over the blue cover, to the right of the pointer.
    const auto menuShown = [&](bool shown) {
        return WaitFor(
            [&] {
                HBITMAP screen = Capture();
                const COLORREF face = GetBitmapPixel(screen, cover.x + 150, cover.y + 12);
                DeleteObject(screen);
                return (GetRValue(face) > 230 && GetGValue(face) > 230 && GetBValue(face) > 230) == shown;
            },
            kExitTimeout);
    };
    Xdotool(Display(), {"mousemove", "--sync", std::to_string(cover.x), std::to_string(cover.y)});
    Xdotool(Display(), {"click", "3"});
    const bool byButton = menuShown(true);
    Save("library-cover-menu.png");
    ASSERT_TRUE(byButton);
    Xdotool(Display(), {"key", "Escape"});
    ASSERT_TRUE(menuShown(false));
    Key("Menu");
    const bool byKey = menuShown(true);
    Save("library-cover-menu-key.png");
    ASSERT_TRUE(byKey);
    // Up from the top wraps to the last item, the bookcases; Right opens them, Down picks the second.
    // The keys reach the program before the close request that follows them.
    for (const char* key : {"Up", "Right", "Down", "Return"}) Xdotool(Display(), {"key", key});
    const std::string option = CloseAndReadOptions(*program);
    ExpectABookIn(option, "Essays", 1);
}

// The keyboard: Right selects the second cover, Delete asks and, answered Yes, deletes that book only.
TEST_F(LibraryScreenTest, KeyboardSelectsAndDeletesABook) {
    ImportWithTool({"moby-dick.epub", "trees.epub"});
    const auto program = Start();
    ASSERT_TRUE(WaitForLibrary(*program));
    const int gridTop = m_toolbarTop + kToolbar + kHeader;
    Click(m_rect.left + kPaneWidth + 600, gridTop + 400);  // the grid's empty part takes the focus
    Key("Right");
    // The selection frame round the second cover (one column pitch of 150 further).
    ASSERT_TRUE(WaitFor(
        [&] {
            HBITMAP screen = Capture();
            const COLORREF frame = GetBitmapPixel(screen, m_rect.left + kPaneWidth + 178, gridTop + 80);
            DeleteObject(screen);
            return GetRValue(frame) > 200 && GetBValue(frame) < 120;
        },
        kExitTimeout));
    Key("Delete");
    unsigned long question = 0;
    ASSERT_TRUE(WaitFor([&] { return (question = FindWindow(Display(), program->Pid(), "^Delete$")) != 0; },
                        kStartTimeout));
    Save("library-delete.png");
    Xdotool(Display(), {"windowfocus", "--sync", std::to_string(question)});
    Xdotool(Display(), {"key", "Return"});
    ASSERT_TRUE(
        WaitFor([&] { return FindWindow(Display(), program->Pid(), "^Delete$") == 0; }, kExitTimeout));
    const std::string option = CloseAndReadOptions(*program);
    EXPECT_NE(option.find("<Title><![CDATA[Moby-Dick]]></Title>"), std::string::npos) << option;
    EXPECT_EQ(option.find("<Title><![CDATA[Trees]]></Title>"), std::string::npos) << option;
}

// The book ids that Option.xml lists.
std::set<std::string> BookIds(const std::string& option) {
    std::set<std::string> ids;
    const std::string open = "<book_UUID><![CDATA[";
    for (size_t at = option.find(open); at != std::string::npos; at = option.find(open, at + 1)) {
        const size_t begin = at + open.size();
        ids.insert(option.substr(begin, option.find("]]>", begin) - begin));
    }
    return ids;
}

// The titles under the first row's covers as pixels: the first cover's title box and the second's.
std::vector<COLORREF> TitleStrip(HBITMAP screen, int left, int top) {
    std::vector<COLORREF> strip;
    for (int y = top; y < top + 14; ++y)
        for (int x = left; x < left + 260; ++x) strip.push_back(GetBitmapPixel(screen, x, y));
    return strip;
}

// The eighteen sample books as covers; sorted by title both ways from the sort label; found by title with
// the toolbar's search; the one found opened by a double click (the library records it as read last); the
// toolbar's buttons switch to the library and back to the book.
TEST_F(LibraryScreenTest, CorpusShelfSortedFoundAndOpenedByDoubleClick) {
    std::vector<std::string> books;
    for (const auto& entry : std::filesystem::directory_iterator(VELMARK_CORPUS_DIR))
        if (entry.path().extension() == ".epub") books.push_back(entry.path().filename().string());
    ASSERT_EQ(books.size(), 18u);
    ImportWithTool(books);
    const auto program = Start();
    ASSERT_TRUE(WaitForLibrary(*program));
    const int gridTop = m_toolbarTop + kToolbar + kHeader;
    const int gridLeft = m_rect.left + kPaneWidth;
    const int gridRight = m_rect.right;
    // Covers in every column of the first two rows (pitch 150 by 248), and the scroll bar's thumb at the
    // right edge, since four rows do not fit.
    const auto coverAt = [&](HBITMAP screen, int column, int row) {
        return GetBitmapPixel(screen, gridLeft + 30 + 150 * column + 50, gridTop + 30 + 248 * row + 70) !=
               RGB(255, 255, 255);
    };
    ASSERT_TRUE(WaitFor(
        [&] {
            HBITMAP screen = Capture();
            bool all = GetBitmapPixel(screen, gridRight - 8, gridTop + 20) == RGB(0xC1, 0xC1, 0xC1);
            for (int row = 0; row < 2; ++row)
                for (int column = 0; column < (gridRight - gridLeft) / 150; ++column)
                    all = all && coverAt(screen, column, row);
            DeleteObject(screen);
            return all;
        },
        kExitTimeout));
    Save("library-corpus.png");

    // "By title" once (ascending), then again (descending): the first row's titles change each time.
    const int titles = gridTop + 30 + 145 + 10;
    const auto strip = [&] {
        HBITMAP screen = Capture();
        std::vector<COLORREF> pixels = TitleStrip(screen, gridLeft + 23, titles);
        DeleteObject(screen);
        return pixels;
    };
    const std::vector<COLORREF> byDate = strip();
    const int labels = (gridRight - gridLeft) / 2 - 170;
    Click(gridLeft + labels + 70, m_toolbarTop + kToolbar + 20);
    std::vector<COLORREF> ascending;
    ASSERT_TRUE(WaitFor([&] { return (ascending = strip()) != byDate; }, kExitTimeout));
    Save("library-by-title.png");
    Click(gridLeft + labels + 70, m_toolbarTop + kToolbar + 20);
    ASSERT_TRUE(WaitFor([&] { return strip() != ascending; }, kExitTimeout));
    Save("library-by-title-descending.png");

    // The search edit finds one book; the second cell is empty then.
    Click(m_rect.right - 150, m_toolbarTop + kToolbar / 2);
    Xdotool(Display(), {"type", "--delay", "20", "MOBY"});
    Xdotool(Display(), {"key", "Return"});
    ASSERT_TRUE(WaitFor(
        [&] {
            HBITMAP screen = Capture();
            const bool found = coverAt(screen, 0, 0) && !coverAt(screen, 1, 0);
            DeleteObject(screen);
            return found;
        },
        kExitTimeout));
    Save("library-found.png");
    Xdotool(Display(), {"mousemove", "--sync", std::to_string(gridLeft + 80), std::to_string(gridTop + 100)});
    Xdotool(Display(), {"click", "--repeat", "2", "--delay", "80", "1"});
    // The reading screen takes the pane's place: its "My Library" band goes.
    ASSERT_TRUE(WaitFor(
        [&] {
            HBITMAP screen = Capture();
            const COLORREF band = GetBitmapPixel(screen, m_rect.left + 200, m_toolbarTop + kToolbar + 40);
            DeleteObject(screen);
            return band != RGB(0xFF, 0xE0, 0x76);
        },
        kStartTimeout));
    Save("library-double-click.png");
    // The toolbar's "My Library" button brings the library back (the band again, now below the pane's
    // current book), its "Read" button the book's screen once more.
    const auto libraryBand = [&] {
        HBITMAP screen = Capture();
        bool band = false;
        for (int y = m_toolbarTop + kToolbar; y < m_toolbarTop + kToolbar + 300 && !band; ++y)
            band = GetBitmapPixel(screen, m_rect.left + 200, y) == RGB(0xFF, 0xE0, 0x76);
        DeleteObject(screen);
        return band;
    };
    Click(m_rect.left + 96 + 16, m_toolbarTop + 14 + 16);
    ASSERT_TRUE(WaitFor(libraryBand, kStartTimeout));
    Save("library-my-library-button.png");
    Click(m_rect.left + 148 + 16, m_toolbarTop + 14 + 16);
    ASSERT_TRUE(WaitFor([&] { return !libraryBand(); }, kStartTimeout));
    const std::string option = CloseAndReadOptions(*program);
    const size_t moby = option.find("<Title><![CDATA[Moby-Dick]]></Title>");
    ASSERT_NE(moby, std::string::npos);
    const std::string entry = option.substr(moby, option.find("</book>", moby) - moby);
    EXPECT_NE(entry.find("<IsRecentBook><![CDATA[TRUE]]></IsRecentBook>"), std::string::npos) << entry;
}

// Two books and a folder of two more dragged from another program's window and dropped on the grid: the
// four come in through the import, once each, and are there again after a restart.
TEST_F(LibraryScreenTest, FilesAndFolderDroppedFromAnotherProgramAreImportedOnce) {
    const std::string folder = m_home + "/shelf";
    std::filesystem::create_directories(folder);
    for (const char* book : {"trees.epub", "georgia-cfi.epub"})
        std::filesystem::copy_file(std::string(VELMARK_CORPUS_DIR) + "/" + book, folder + "/" + book);
    const auto program = Start();
    ASSERT_TRUE(WaitFor([&] { return (m_window = MainWindow(*program)) != 0; }, kStartTimeout));
    ASSERT_TRUE(WaitFor([&] { return SmallWindows(*program).empty(); }, kStartTimeout));  // the splash
    m_rect = WindowRect(Display(), m_window);
    DropFiles({std::string(VELMARK_CORPUS_DIR) + "/moby-dick.epub",
               std::string(VELMARK_CORPUS_DIR) + "/wasteland.epub", folder});
    // The batch ends with Option.xml written.
    ASSERT_TRUE(WaitFor([&] { return BookIds(ReadFile(OptionFile())).size() >= 4; }, kStartTimeout));
    Save("library-dropped.png");
    const std::string option = CloseAndReadOptions(*program);
    for (const char* title : {"Moby-Dick", "The Waste Land", "Trees", "Georgia"})
        EXPECT_NE(option.find(std::string("<Title><![CDATA[") + title + "]]></Title>"), std::string::npos)
            << title;
    EXPECT_EQ(BookIds(option).size(), 4u);
    EXPECT_EQ(BookIds(option), BookFolders());
}

// Killed outright while it imports many books, the program restarts with a library that holds whole books
// only: every listed book has its folder with its package, and no folder is left without its entry.
TEST_F(LibraryScreenTest, KilledDuringAnImportRestartsWithWholeBooksOnly) {
    std::vector<std::string> books;
    for (const auto& entry : std::filesystem::directory_iterator(VELMARK_CORPUS_DIR))
        if (entry.path().extension() == ".epub") books.push_back(entry.path().string());
    const auto program = Start();
    ASSERT_TRUE(WaitFor([&] { return (m_window = MainWindow(*program)) != 0; }, kStartTimeout));
    ASSERT_TRUE(WaitFor([&] { return SmallWindows(*program).empty(); }, kStartTimeout));
    m_rect = WindowRect(Display(), m_window);
    DropFiles(books);
    // Some books in, the rest still to come.
    ASSERT_TRUE(WaitFor([&] { return BookFolders().size() >= 2; }, kStartTimeout));
    ASSERT_EQ(kill(program->Pid(), SIGKILL), 0);
    ASSERT_TRUE(program->WaitForExit(kExitTimeout).has_value());
    ASSERT_LT(BookFolders().size(), books.size());

    const auto again = Start();
    ASSERT_TRUE(WaitForLibrary(*again));
    Save("library-after-kill.png");
    const std::string option = CloseAndReadOptions(*again);
    const std::set<std::string> listed = BookIds(option);
    EXPECT_FALSE(listed.empty());
    EXPECT_EQ(listed, BookFolders());
    for (const std::string& id : listed)
        EXPECT_TRUE(std::filesystem::exists(BookFolder() + "/" + id + "/META-INF/container.xml")) << id;
}

// Forty bookcases pass the pane's height: the wheel scrolls the list to its end, the scroll bar's thumb
// brings it back and its track pages down again, and the last bookcase, shown at the end, takes a cover
// dropped on it; deleted under the caption "Delete Bookcase", it takes that book with it.
TEST_F(LibraryScreenTest, FortyBookcasesScrollAndTheLastTakesADrop) {
    ImportWithTool({"trees.epub", "wasteland.epub"});
    std::vector<std::string> names;
    for (int i = 1; i < 40; ++i) names.push_back("Shelf " + std::to_string(i));
    AddBookcases(names);
    const auto program = Start();
    ASSERT_TRUE(WaitForLibrary(*program));
    const int paneTop = m_toolbarTop + kToolbar;
    const int height = m_rect.bottom - paneTop;
    // The thumb in the bar left of the handle strip, between the tab and the bottom bar.
    const int barX = m_rect.left + kPaneWidth - 8 - 8;
    const auto thumbAt = [&](int y) { return PixelAt(barX, y) == RGB(0xC1, 0xC1, 0xC1); };
    const int trackTop = paneTop + 21 + 4, trackBottom = m_rect.bottom - 32 - 4;
    ASSERT_TRUE(WaitFor([&] { return thumbAt(trackTop) && !thumbAt(trackBottom); }, kExitTimeout));
    Save("library-pane-forty.png");

    Xdotool(Display(),
            {"mousemove", "--sync", std::to_string(m_rect.left + 120), std::to_string(paneTop + 300)});
    Xdotool(Display(), {"click", "--repeat", "12", "5"});
    ASSERT_TRUE(WaitFor([&] { return thumbAt(trackBottom) && !thumbAt(trackTop); }, kExitTimeout));
    Save("library-pane-wheel-end.png");
    // The thumb dragged back to the top, then a press on the track below it pages down.
    Drag(POINT{barX, trackBottom - 5}, POINT{barX, paneTop - 200});
    ASSERT_TRUE(WaitFor([&] { return thumbAt(trackTop) && !thumbAt(trackBottom); }, kExitTimeout));
    Click(barX, trackBottom);
    ASSERT_TRUE(WaitFor([&] { return !thumbAt(trackTop); }, kExitTimeout));
    Xdotool(Display(),
            {"mousemove", "--sync", std::to_string(m_rect.left + 120), std::to_string(paneTop + 300)});
    Xdotool(Display(), {"click", "--repeat", "12", "5"});
    ASSERT_TRUE(WaitFor([&] { return thumbAt(trackBottom); }, kExitTimeout));

    // At the end the last row sits where the range leaves it: rows of 24 below "My Library" at 29.
    const int travel = 24 * 40 + 32 + 84 - height;
    const int lastRow = paneTop + 29 - travel + 24 + 24 * 39 + 12;
    ASSERT_LT(lastRow, m_rect.bottom - 32);
    const int gridTop = paneTop + kHeader;
    Click(m_rect.left + kPaneWidth + 600, gridTop + 400);
    Key("Left");
    // The cover follows the pointer: its dark face right of and below it, over the pane's white.
    bool imageShown = false;
    Drag(POINT{m_rect.left + kPaneWidth + 80, gridTop + 100}, POINT{m_rect.left + 100, lastRow}, [&] {
        imageShown =
            WaitFor([&] { return GetRValue(PixelAt(m_rect.left + 145, lastRow + 60)) < 150; }, kExitTimeout);
        Save("library-pane-drag-image.png");
    });
    EXPECT_TRUE(imageShown);
    const bool shown =
        WaitFor([&] { return PixelAt(m_rect.left + 10, lastRow) == RGB(0xFF, 0xE0, 0x76) && CoverShown(0); },
                kExitTimeout);
    Save("library-pane-dropped-last.png");
    ASSERT_TRUE(shown);
    // The bookcase deleted from the pane under its own caption takes the dropped book with it.
    Click(m_rect.left + 110, lastRow);
    Key("Delete");
    unsigned long question = 0;
    ASSERT_TRUE(
        WaitFor([&] { return (question = FindWindow(Display(), program->Pid(), "^Delete Bookcase$")) != 0; },
                kStartTimeout));
    Save("library-pane-delete-bookcase.png");
    Xdotool(Display(), {"windowfocus", "--sync", std::to_string(question)});
    Xdotool(Display(), {"key", "Return"});
    ASSERT_TRUE(WaitFor([&] { return FindWindow(Display(), program->Pid(), "^Delete Bookcase$") == 0; },
                        kExitTimeout));
    const std::string option = CloseAndReadOptions(*program);
    EXPECT_EQ(option.find("Shelf 39"), std::string::npos) << option;
    EXPECT_NE(option.find("<folder_name><![CDATA[Shelf 38]]></folder_name>"), std::string::npos) << option;
    EXPECT_EQ(option.find("<Title><![CDATA[Trees]]></Title>"), std::string::npos) << option;
    EXPECT_NE(option.find("<Title><![CDATA[The Waste Land]]></Title>"), std::string::npos) << option;
}

// A bookcase visited, "My Library" chosen again and a book deleted there: the grid shows every book left,
// not the bookcase visited before. The deleted book was the one open: the window title loses its name.
TEST_F(LibraryScreenTest, DeleteInMyLibraryAfterABookcaseShowsEveryBookLeft) {
    ImportWithTool({"trees.epub", "wasteland.epub", "moby-dick.epub"});
    AddBookcases({"Essays"});
    PutBookInto("Trees", "Essays", 1);
    const auto program = Start();
    ASSERT_TRUE(WaitForLibrary(*program));
    const int paneTop = m_toolbarTop + kToolbar;
    const int gridTop = paneTop + kHeader;
    // Trees, the first registered, opened by a double click; the toolbar's "My Library" brings the
    // library back with Trees as the current book above "My Library".
    Xdotool(Display(), {"mousemove", "--sync", std::to_string(m_rect.left + kPaneWidth + 80),
                        std::to_string(gridTop + 100)});
    Xdotool(Display(), {"click", "--repeat", "2", "--delay", "80", "1"});
    const auto title = [&] { return Xdotool(Display(), {"getwindowname", std::to_string(m_window)}); };
    ASSERT_TRUE(WaitFor([&] { return title().find(" - Trees") != std::string::npos; }, kStartTimeout));
    Click(m_rect.left + 96 + 16, m_toolbarTop + 14 + 16);
    const int libraryRow = paneTop + 29 + 153 + 12;
    const int essaysRow = libraryRow + 24 + 24;
    // The band right of the row's fold arrow.
    const bool back = WaitFor([&] { return PixelAt(m_rect.left + 200, libraryRow) == RGB(0xFF, 0xE0, 0x76); },
                              kStartTimeout);
    Save("library-pane-current-book.png");
    ASSERT_TRUE(back);
    // Left and Right on "My Library" hide and show the bookcase rows (the icon of the first one).
    const auto rowsShown = [&] { return PixelAt(m_rect.left + 44, libraryRow + 24) != RGB(255, 255, 255); };
    ASSERT_TRUE(rowsShown());
    Click(m_rect.left + 200, libraryRow);  // the pane takes the keys
    Key("Left");
    ASSERT_TRUE(WaitFor([&] { return !rowsShown(); }, kExitTimeout));
    Key("Right");
    ASSERT_TRUE(WaitFor(rowsShown, kExitTimeout));
    // A press on the current book's cover shows its reading screen again (the pane goes), and the
    // toolbar brings the library back.
    Click(m_rect.left + 60, paneTop + 29 + 80);
    ASSERT_TRUE(WaitFor([&] { return PixelAt(m_rect.left + 200, libraryRow) != RGB(0xFF, 0xE0, 0x76); },
                        kStartTimeout));
    Click(m_rect.left + 96 + 16, m_toolbarTop + 14 + 16);
    ASSERT_TRUE(WaitFor([&] { return PixelAt(m_rect.left + 200, libraryRow) == RGB(0xFF, 0xE0, 0x76); },
                        kStartTimeout));

    Click(m_rect.left + 100, essaysRow);
    ASSERT_TRUE(WaitFor(
        [&] {
            return PixelAt(m_rect.left + 10, essaysRow) == RGB(0xFF, 0xE0, 0x76) && CoverShown(0) &&
                   !CoverShown(1);
        },
        kExitTimeout));
    Click(m_rect.left + 100, libraryRow);
    ASSERT_TRUE(WaitFor([&] { return CoverShown(2); }, kExitTimeout));
    // Trees, first by registration date, selected (its frame shows) and deleted.
    Click(m_rect.left + kPaneWidth + 600, gridTop + 400);
    Key("Left");
    const bool selected = WaitFor(
        [&] {
            const COLORREF frame = PixelAt(m_rect.left + kPaneWidth + 28, gridTop + 80);
            return GetRValue(frame) > 200 && GetBValue(frame) < 120;
        },
        kExitTimeout);
    Save("library-pane-before-delete.png");
    ASSERT_TRUE(selected);
    Key("Delete");
    unsigned long question = 0;
    const bool asked = WaitFor(
        [&] { return (question = FindWindow(Display(), program->Pid(), "^Delete$")) != 0; }, kStartTimeout);
    Save("library-pane-delete-asked.png");
    ASSERT_TRUE(asked);
    Xdotool(Display(), {"windowfocus", "--sync", std::to_string(question)});
    Xdotool(Display(), {"key", "Return"});
    const bool shown =
        WaitFor([&] { return CoverShown(0) && CoverShown(1) && !CoverShown(2); }, kExitTimeout);
    Save("library-pane-deleted-in-my-library.png");
    ASSERT_TRUE(shown);
    EXPECT_EQ(title().find(" - "), std::string::npos) << title();
    EXPECT_NE(title().find("VelmarkViewer"), std::string::npos) << title();
    const std::string option = CloseAndReadOptions(*program);
    EXPECT_EQ(option.find("<Title><![CDATA[Trees]]></Title>"), std::string::npos) << option;
    EXPECT_NE(option.find("<folder_name><![CDATA[Essays]]></folder_name>"), std::string::npos) << option;
}

// A rubber band held below the grid scrolls it to the end, taking in the rows that were out of sight: the
// band from the top selects all eighteen sample books, and the delete removes them all.
TEST_F(LibraryScreenTest, RubberBandScrollsTheGridAndSelectsRowsOutOfSight) {
    std::vector<std::string> books;
    for (const auto& entry : std::filesystem::directory_iterator(VELMARK_CORPUS_DIR))
        if (entry.path().extension() == ".epub") books.push_back(entry.path().filename().string());
    ImportWithTool(books);
    const auto program = Start();
    ASSERT_TRUE(WaitForLibrary(*program));
    const int gridTop = m_toolbarTop + kToolbar + kHeader;
    const int thumbX = m_rect.right - 8, trackBottom = m_rect.bottom - 32 - 4;
    const auto thumbAtEnd = [&] { return PixelAt(thumbX, trackBottom) == RGB(0xC1, 0xC1, 0xC1); };
    ASSERT_TRUE(
        WaitFor([&] { return PixelAt(thumbX, gridTop + 10) == RGB(0xC1, 0xC1, 0xC1); }, kExitTimeout));
    ASSERT_FALSE(thumbAtEnd());
    const POINT from{m_rect.left + kPaneWidth + 10, gridTop + 10};
    const POINT to{m_rect.left + kPaneWidth + 700, m_rect.bottom + 20};
    Xdotool(Display(), {"mousemove", "--sync", std::to_string(from.x), std::to_string(from.y)});
    Xdotool(Display(), {"mousedown", "1"});
    for (int step = 1; step <= 5; ++step)
        Xdotool(Display(), {"mousemove", "--sync", std::to_string(from.x + (to.x - from.x) * step / 5),
                            std::to_string(from.y + (to.y - from.y) * step / 5)});
    const bool scrolled = WaitFor(thumbAtEnd, kExitTimeout);
    Save("library-band-scrolled.png");
    Xdotool(Display(), {"mouseup", "1"});
    ASSERT_TRUE(scrolled);
    Key("Delete");
    unsigned long question = 0;
    ASSERT_TRUE(WaitFor([&] { return (question = FindWindow(Display(), program->Pid(), "^Delete$")) != 0; },
                        kStartTimeout));
    Xdotool(Display(), {"windowfocus", "--sync", std::to_string(question)});
    Xdotool(Display(), {"key", "Return"});
    ASSERT_TRUE(WaitFor([&] { return !CoverShown(0); }, kStartTimeout));
    const std::string option = CloseAndReadOptions(*program);
    EXPECT_EQ(option.find("<book>"), std::string::npos) << option;
}

// An entry whose book id names the library's own Config folder (an Option.xml edited by hand), first of the
// grid, is deleted from the library, but its id never reaches the engine as a folder name: Config keeps its
// files.
TEST_F(LibraryScreenTest, DeletingAnEntryWhoseIdIsNoBookIdLeavesTheConfigFolder) {
    ImportWithTool({"trees.epub", "wasteland.epub"});
    std::string option = ReadFile(OptionFile());
    const size_t trees = option.find("<Title><![CDATA[Trees]]></Title>");
    ASSERT_NE(trees, std::string::npos);
    const std::string open = "<book_UUID><![CDATA[";
    const size_t id = option.find(open, trees) + open.size();
    option.replace(id, option.find("]]>", id) - id, "Config");
    std::ofstream(OptionFile()) << option;
    const std::string marker = BookFolder() + "/Config/kept.txt";
    std::ofstream(marker) << "kept";
    const auto program = Start();
    ASSERT_TRUE(WaitForLibrary(*program));
    const int gridTop = m_toolbarTop + kToolbar + kHeader;
    // The start brings Trees' own folder back as an entry of its own, after the two listed.
    ASSERT_TRUE(WaitFor([&] { return CoverShown(2); }, kExitTimeout));
    Click(m_rect.left + kPaneWidth + 600, gridTop + 400);
    Key("Left");
    ASSERT_TRUE(WaitFor(
        [&] {
            const COLORREF frame = PixelAt(m_rect.left + kPaneWidth + 28, gridTop + 80);
            return GetRValue(frame) > 200 && GetBValue(frame) < 120;
        },
        kExitTimeout));
    Key("Delete");
    unsigned long question = 0;
    ASSERT_TRUE(WaitFor([&] { return (question = FindWindow(Display(), program->Pid(), "^Delete$")) != 0; },
                        kStartTimeout));
    Xdotool(Display(), {"windowfocus", "--sync", std::to_string(question)});
    Xdotool(Display(), {"key", "Return"});
    const bool deleted = WaitFor([&] { return !CoverShown(2); }, kExitTimeout);
    Save("library-delete-config-id.png");
    ASSERT_TRUE(deleted);
    EXPECT_TRUE(std::filesystem::exists(marker));
    const std::string after = CloseAndReadOptions(*program);
    EXPECT_EQ(after.find("<book_UUID><![CDATA[Config]]>"), std::string::npos) << after;
    EXPECT_NE(after.find("<Title><![CDATA[The Waste Land]]></Title>"), std::string::npos) << after;
    EXPECT_TRUE(std::filesystem::exists(marker));
}

}  // namespace
