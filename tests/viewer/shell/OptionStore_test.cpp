/*
 * Saves and loads Option.xml in a temporary folder and compares both the bytes on disk and the
 * library, screen and reading values in memory. A save takes the book list, the reading options
 * and a window state; a load fills the library and the screen settings, and ValidateOptions then
 * corrects those and carries them into the reading options. ReadOptionFile is used where only the
 * parsing matters, LoadOption where the handling of a new, damaged or leftover file does. The
 * later tests damage files, block saves and kill a saving process to show that a readable library
 * remains.
 */
#include "OptionStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <set>
#include <string>

#include "FileError.h"
#include "Files.h"
#include "Folders.h"
#include "TempFolder.h"

namespace {

// One application's worth of state around a store.
struct CApp {
    CBookItemManager library;
    CScreenSettings screen;
    CReadingOption reading;
    // Must stay the last member: it is built from the three above, which are initialised in
    // declaration order, and it works on them directly, so a test sees a load's results in
    // library, screen and reading.
    COptionStore store{library, screen, reading};
};

// Rectangles are left, top, right, bottom. View type and thumb position keep the defaults of
// CWindowState, which the first test expects in the file as 2 and 50.
CWindowState Window(CRect window, CRect desktop = {0, 0, 1920, 1080}) {
    CWindowState state;
    state.m_bHasWindow = true;
    state.m_rcWindow = window;
    state.m_rcDesktop = desktop;
    return state;
}

// The result of the read is dropped, so a failed read shows up only in the comparison the caller
// makes.
std::string ReadBytes(const CString& path) {
    std::string bytes;
    files::ReadWholeFile(path, bytes);
    return bytes;
}

std::set<std::string> FolderNames(const CString& folder) {
    std::vector<files::FolderEntry> entries;
    files::ListFolder(folder, entries);
    std::set<std::string> names;
    for (const files::FolderEntry& entry : entries) names.insert(entry.name.ToUtf8());
    return names;
}

// The screen text goes in as it is, so callers bring the whole element with its tabs and line
// ends, or an empty string to have no screen element. The mybooks text is likewise inserted
// unchanged.
std::string OptionFile(const std::string& screen, const std::string& mybooks) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Option>\r\n" + screen + "\t<mybooks>\r\n" +
           mybooks + "\t</mybooks>\r\n</Option>\r\n";
}

class OptionStoreTest : public ::testing::Test {
protected:
    CString Path() const { return m_folder / u"Option.xml"; }
    // A failed ASSERT in here leaves only this helper; the test that called it goes on.
    void Write(const std::string& text) { ASSERT_TRUE(files::WriteWholeFile(Path(), text)); }

    TempFolder m_folder;
};

TEST_F(OptionStoreTest, FirstStartWritesTheDefaultsFile) {
    CApp app;
    // Set before the load to show that the defaults file takes its values from the reading
    // options: 1.5 is written with two decimals as 1.50 and also reaches app.screen.
    app.reading.m_dLineHeight = 1.5;
    EXPECT_EQ(app.store.LoadOption(Path(), Window({-20, 30, 1004, 798})), OptionLoad::kCreated);
    auto line = [](const std::string& name, const std::string& value) {
        return "\t\t<" + name + "><![CDATA[" + value + "]]></" + name + ">\r\n";
    };
    // The window's left edge of -20 is moved to the desktop's 0 and the width counted from there,
    // 1004 - 0 = 1004, not 1024. The height needs no cut: 798 - 30 = 768.
    EXPECT_EQ(
        ReadBytes(Path()),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Option>\r\n\t<screen>\r\n" + line("LastX", "0") +
            line("LastY", "30") + line("width", "1004") + line("height", "768") + line("FontFace", "") +
            line("FontSize", "14") + line("LineHeight", "1.50") + line("Theme", "0") + line("ViewType", "2") +
            line("ThumbX", "50") + line("ReadBox", "0") + line("HelpDlgNeverClose", "0") +
            "\t</screen>\r\n\t<auth_key><![CDATA[]]>\t</auth_key>\r\n\t<auth_id><![CDATA[]]>\t</auth_id>\r\n"
            "\t<mybooks>\r\n\t\t<folderitem>\r\n\t\t</folderitem>\r\n\t\t<bookitem>\r\n\t\t</bookitem>\r\n"
            "\t</mybooks>\r\n</Option>\r\n");
    // The file just written lists no folder, yet the library in memory already has the default
    // one.
    ASSERT_EQ(app.library.m_nFolderCount, 1);
    EXPECT_EQ(app.library.m_arrFolders[0]->m_strName, u"Default Bookcase");
    EXPECT_EQ(app.library.m_arrFolders[0]->m_nIndex, 0);
    EXPECT_TRUE(app.library.m_arrBooks.empty());
    EXPECT_EQ(app.screen.m_nFontSize, 14);
    EXPECT_DOUBLE_EQ(app.screen.m_dLineHeight, 1.5);
    EXPECT_EQ(app.screen.m_nLastX, 0);
    EXPECT_EQ(app.screen.m_nScreenHeight, 768);

    CApp windowless;
    // A state without a window yields a screen element with nothing in it, rather than zeros or
    // defaults.
    windowless.store.SaveOption(Path(), CWindowState());
    EXPECT_NE(ReadBytes(Path()).find("\t<screen>\r\n\t</screen>\r\n"), std::string::npos);
}

TEST_F(OptionStoreTest, AProgramWithoutWindowsWritesTheScreenBackAsItWas) {
    // The first round starts from a filled screen element, the second from an empty one; the tool
    // must reproduce either byte for byte.
    for (bool withWindow : {true, false}) {
        CApp first;
        first.library.AddFolder(u"Default Bookcase");
        first.reading.m_strFontFace = u"Noto Serif";
        first.reading.m_nFontSize = 18;
        first.reading.m_dLineHeight = 1.75;
        first.reading.m_nTheme = 1;
        CWindowState window = withWindow ? Window({100, 50, 1124, 818}) : CWindowState();
        window.m_nViewType = 1;
        window.m_nThumbX = 70;
        ASSERT_TRUE(first.store.SaveOption(Path(), window));
        const std::string original = ReadBytes(Path());

        CApp tool;
        ASSERT_EQ(tool.store.LoadOption(Path(), CWindowState()), OptionLoad::kLoaded);
        // Carries the values read from the file into tool.reading, where a save takes the font,
        // line height and theme from. Otherwise the defaults could replace the 18, 1.75 and 1
        // stored above.
        tool.store.ValidateOptions();
        // Hands back the window state found in the file. A plain CWindowState here would empty the
        // screen element in the first round.
        ASSERT_TRUE(tool.store.SaveOption(Path(), tool.store.GetWindowStateAsRead()));
        EXPECT_EQ(ReadBytes(Path()), original) << withWindow;
    }
}

TEST_F(OptionStoreTest, EveryFieldSurvivesASaveAndALoad) {
    // Holds what is most likely to break on the way: the sequence that ends a CDATA section,
    // markup characters, quotes, a character that takes two UTF-16 units and a Korean syllable.
    const CString tricky = CString::FromUtf8("a]]>b \xF0\x9F\x93\x96 <&> \"q\" \xED\x95\x9C");
    CApp saved;
    saved.library.AddFolder(u"Default Bookcase");
    saved.library.AddFolder(tricky);
    for (int i = 0; i < 3; ++i) {
        // The remainder puts the books in folders 0, 1 and 0, so that a parent index other than
        // zero is tested too.
        CBookItem* book = saved.library.AddBook(u"/books/b" + CString().Format("%d", i) + u".epub", i, i % 2);
        book->m_strTitle = tricky;
        book->m_strDescription = u"line one\nline two";
        book->m_strMetaContent = u"]]>";
        book->m_strBookUUID = CString().Format("uuid-%d", i);
        book->m_nPagePercent = 40 + i;
        book->m_nContentsSeq = 7;
        book->m_bIsNewBook = 1;
        book->m_strTotalPage = u"321";
        book->m_strUploader = u"up";
        // Only spaces, which a reader that trims text or skips blank nodes would lose.
        book->m_strHostName = u"  ";
    }
    saved.library.m_pCurrentBook = saved.library.m_arrBooks[1].get();
    ASSERT_TRUE(saved.store.SaveOption(Path(), CWindowState()));
    // A CDATA section cannot contain its own end marker, so the text is split inside it: the first
    // section ends after the two brackets and a second one begins with the angle bracket. Reading
    // joins the two again.
    EXPECT_NE(ReadBytes(Path()).find("<Title><![CDATA[a]]]]><![CDATA[>b "), std::string::npos);

    CApp loaded;
    ASSERT_TRUE(loaded.store.ReadOptionFile(Path()));
    ASSERT_EQ(loaded.library.m_nFolderCount, 2);
    EXPECT_EQ(loaded.library.m_arrFolders[1]->m_strName, tricky);
    ASSERT_EQ(loaded.library.m_arrBooks.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const CBookItem& a = *saved.library.m_arrBooks[i];
        const CBookItem& b = *loaded.library.m_arrBooks[i];
        EXPECT_EQ(b.m_strTitle, a.m_strTitle);
        EXPECT_EQ(b.m_strDescription, a.m_strDescription);
        EXPECT_EQ(b.m_strMetaContent, a.m_strMetaContent);
        EXPECT_EQ(b.m_strBookPath, a.m_strBookPath);
        EXPECT_EQ(b.m_strBookUUID, a.m_strBookUUID);
        EXPECT_EQ(b.m_strParentName, a.m_strParentName);
        EXPECT_EQ(b.m_nParentIndex, a.m_nParentIndex);
        EXPECT_EQ(b.m_nIndex, i);
        EXPECT_EQ(b.m_nPagePercent, a.m_nPagePercent);
        EXPECT_EQ(b.m_nContentsSeq, 7);
        EXPECT_EQ(b.m_bIsNewBook, 1);
        EXPECT_EQ(b.m_strTotalPage, u"321");
        // Never set on the saved books, and read back as the text 0.
        EXPECT_EQ(b.m_strRecentBookPage, u"0");
        EXPECT_EQ(b.m_strUploader, u"up");
        EXPECT_EQ(b.m_strHostName, u"  ");
    }
    // The pointer has to lead into the loaded library's own list, not just to a book with equal
    // fields.
    EXPECT_EQ(loaded.library.m_pCurrentBook, loaded.library.m_arrBooks[1].get());
}

TEST_F(OptionStoreTest, CharactersXmlForbidsAreLeftOut) {
    CApp saved;
    saved.library.AddFolder(u"A");
    saved.library.AddBook(u"", 0, 0)->m_strTitle = CString(u"ti\u0001t\u0008le\uFFFF") + CString(u'\xD800');
    ASSERT_TRUE(saved.store.SaveOption(Path(), CWindowState()));
    CApp loaded;
    ASSERT_TRUE(loaded.store.ReadOptionFile(Path()));
    ASSERT_EQ(loaded.library.m_arrBooks.size(), 1u);
    EXPECT_EQ(loaded.library.m_arrBooks[0]->m_strTitle, u"title");
}

TEST_F(OptionStoreTest, ReadsNamesInAnyCaseAndInAnyOrder) {
    // Mixes letter case and element order on purpose. The folder indexes 9 and 5 give way to the
    // positions 0 and 1, whereas the book's parent 7 and its name stay as read although no such
    // folder exists. Of two Title elements the later one counts.
    Write(OptionFile(
        "\t<SCREEN><lastx><![CDATA[15]]></lastx><FONTSIZE><![CDATA[ 18px]]></FONTSIZE>"
        "<LineHeight><![CDATA[1.75]]></LineHeight><ViewType><![CDATA[1]]></ViewType></SCREEN>\r\n",
        "<FolderItem><folder><folder_index><![CDATA[9]]></folder_index><FOLDER_NAME><![CDATA[Novels]]></"
        "FOLDER_NAME>"
        "</folder><folder><folder_name><![CDATA[Poems]]></folder_name><folder_index>5</folder_index></folder>"
        "</FolderItem><BOOKITEM>"
        "<book><BOOK_PATH><![CDATA[/a.epub]]></BOOK_PATH><IsRecentBook><![CDATA[TRUE]]></IsRecentBook>"
        "<book_parentindex><![CDATA[7]]></book_parentindex><parentName><![CDATA[Gone]]></parentName></book>"
        "<book><isrecentbook><![CDATA[TRUE]]></isrecentbook><Title>T1</Title><Title>T2</Title></book>"
        "<book><IsRecentBook><![CDATA[true]]></IsRecentBook></book></BOOKITEM>"));
    CApp app;
    ASSERT_TRUE(app.store.ReadOptionFile(Path()));
    EXPECT_EQ(app.screen.m_nLastX, 15);
    EXPECT_EQ(app.screen.m_nFontSize, 18);
    EXPECT_DOUBLE_EQ(app.screen.m_dLineHeight, 1.75);
    // The flag tells a value found in the file from one that is absent: ViewType was given, ThumbX
    // was not.
    EXPECT_TRUE(app.store.GetScreenRequests().m_bViewType);
    EXPECT_EQ(app.store.GetScreenRequests().m_nViewType, 1);
    EXPECT_FALSE(app.store.GetScreenRequests().m_bThumbX);
    ASSERT_EQ(app.library.m_nFolderCount, 2);
    EXPECT_EQ(app.library.m_arrFolders[0]->m_strName, u"Novels");
    EXPECT_EQ(app.library.m_arrFolders[1]->m_nIndex, 1);
    ASSERT_EQ(app.library.m_arrBooks.size(), 3u);
    EXPECT_EQ(app.library.m_arrBooks[0]->m_strBookPath, u"/a.epub");
    EXPECT_EQ(app.library.m_arrBooks[0]->m_nParentIndex, 7);
    EXPECT_EQ(app.library.m_arrBooks[0]->m_strParentName, u"Gone");
    EXPECT_EQ(app.library.m_arrBooks[1]->m_strTitle, u"T2");
    // The later "TRUE" wins; "true" is not the marker.
    EXPECT_EQ(app.library.m_pCurrentBook, app.library.m_arrBooks[1].get());
}

TEST_F(OptionStoreTest, ValidationBringsTheScreenSettingsIntoRange) {
    struct Case {
        int fontSize;
        double lineHeight;
        int theme, readBox, help;
        int wantFontSize;
        double wantLineHeight;
        int wantTheme, wantReadBox, wantHelp;
    };
    // Each row holds five inputs, then the five results wanted. The first two rows lie just
    // outside the limits, the next two exactly on them: 10 to 26 for the font size, 1.0 to 5.0 for
    // the line height, 0 or 1 for the rest. A bad value becomes the default instead of the nearest
    // limit, so 27 gives 14 and 5.01 gives 1.0. NaN has a row of its own because it compares false
    // with both limits.
    const Case cases[] = {
        {9, 0.99, 2, -1, 2, 14, 1.0, 0, 0, 0},         {27, 5.01, -1, 2, -1, 14, 1.0, 0, 0, 0},
        {10, 1.0, 0, 0, 0, 10, 1.0, 0, 0, 0},          {26, 5.0, 1, 1, 1, 26, 5.0, 1, 1, 1},
        {14, std::nan(""), 1, 0, 1, 14, 1.0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        CApp app;
        app.screen.m_strFontFace = u"Noto Serif";
        app.screen.m_nFontSize = c.fontSize;
        app.screen.m_dLineHeight = c.lineHeight;
        app.screen.m_nTheme = c.theme;
        app.screen.m_nReadBox = c.readBox;
        app.screen.m_nHelpDlgNeverClose = c.help;
        app.store.ValidateOptions();
        EXPECT_EQ(app.reading.m_nFontSize, c.wantFontSize) << c.fontSize;
        EXPECT_DOUBLE_EQ(app.reading.m_dLineHeight, c.wantLineHeight) << c.lineHeight;
        EXPECT_EQ(app.reading.m_nTheme, c.wantTheme);
        EXPECT_EQ(app.reading.m_bReadBox, c.wantReadBox);
        EXPECT_EQ(app.reading.m_bHelpDlgNeverClose, c.wantHelp);
        EXPECT_EQ(app.reading.GetFontFace(), u"Noto Serif");
        // The correction is written back to the screen settings too, so both copies agree.
        EXPECT_EQ(app.screen.m_nFontSize, c.wantFontSize);
    }
}

TEST_F(OptionStoreTest, NumbersReadLikeTheRuntime) {
    struct Case {
        const char* text;
        int integer;
        double number;
    };
    // Reading stops at the first character that does not fit: 1e999 is 1 as an integer but
    // overflows as a double and gives 0. Integers too large for an int stop at its limits, and inf
    // and nan count as no number, unlike in strtod.
    const Case cases[] = {
        {"42", 42, 42.0},
        {"  -7px", -7, -7.0},
        {"", 0, 0.0},
        {"x1", 0, 0.0},
        {"1.50", 1, 1.5},
        {"+3e1", 3, 30.0},
        {"inf", 0, 0.0},
        {"nan", 0, 0.0},
        {"99999999999", INT_MAX, 99999999999.0},
        {"-99999999999", INT_MIN, -99999999999.0},
        {"1e999", 1, 0.0},
        {".5", 0, 0.5},
    };
    for (const Case& c : cases) {
        Write(OptionFile("\t<screen><FontSize><![CDATA[" + std::string(c.text) +
                             "]]></FontSize><LineHeight><![CDATA[" + c.text + "]]></LineHeight></screen>\r\n",
                         ""));
        CApp app;
        // Parsing alone does not enforce the ranges, which is why a font size of 42 comes through
        // here.
        ASSERT_TRUE(app.store.ReadOptionFile(Path()));
        EXPECT_EQ(app.screen.m_nFontSize, c.integer) << c.text;
        EXPECT_DOUBLE_EQ(app.screen.m_dLineHeight, c.number) << c.text;
    }
}

TEST_F(OptionStoreTest, UnreadableFileIsMovedAsideAndTheBackupRead) {
    CApp first;
    first.library.AddFolder(u"Kept");
    first.library.AddBook(u"/kept.epub", 0, 0);
    ASSERT_TRUE(first.store.SaveOption(Path(), CWindowState()));
    ASSERT_TRUE(first.store.SaveOption(Path(), CWindowState()));  // the first save is now the backup
    const std::string damaged = "<?xml version=\"1.0\"?><Option><mybooks><bookitem><book>";
    Write(damaged);

    CApp app;
    EXPECT_EQ(app.store.LoadOption(Path(), CWindowState()), OptionLoad::kRestoredFromBackup);
    ASSERT_EQ(app.library.m_arrBooks.size(), 1u);
    EXPECT_EQ(app.library.m_arrBooks[0]->m_strBookPath, u"/kept.epub");
    ASSERT_FALSE(app.store.GetMovedAsidePath().IsEmpty());
    EXPECT_EQ(ReadBytes(app.store.GetMovedAsidePath()), damaged);
    CApp again;
    // The restored library is on disk again, not only in memory: this load reads it normally,
    // although app never called SaveOption.
    EXPECT_EQ(again.store.LoadOption(Path(), CWindowState()), OptionLoad::kLoaded);
    EXPECT_EQ(again.library.m_arrBooks.size(), 1u);
}

TEST_F(OptionStoreTest, UnreadableFileWithoutBackupIsKeptAndDefaultsRead) {
    // Text that is no XML, XML with another root element, and an empty file all count as
    // unreadable.
    for (const std::string& bad : {std::string("not xml at all"), std::string("<Other/>"), std::string()}) {
        // A fresh folder for each round, so that no backup or moved file from the round before can
        // change the outcome.
        TempFolder folder;
        const CString path = folder / u"Option.xml";
        ASSERT_TRUE(files::WriteWholeFile(path, bad));
        CApp app;
        EXPECT_EQ(app.store.LoadOption(path, CWindowState()), OptionLoad::kMovedAside) << bad;
        EXPECT_EQ(ReadBytes(app.store.GetMovedAsidePath()), bad);
        EXPECT_EQ(app.library.m_nFolderCount, 1);
        // With the bad file moved away, a new one stands in its place.
        EXPECT_TRUE(files::Exists(path));
    }
}

// A file that can be neither read nor kept aside (here its aside name is longer than a name may be) is
// never replaced, and each refused save says so; once it is gone, the run's changes are saved.
TEST_F(OptionStoreTest, AFileThatCannotBeKeptAsideIsNeverReplacedInSilence) {
    // Static so that the lambda can count without a capture.
    static int s_reports = 0;
    files::SetErrorReporter([](const CString&, int) { ++s_reports; });
    // 240 letters fit the usual Linux limit of 255 bytes for a file name but leave just 15 for a
    // suffix.
    const CString path = m_folder.Path() + u"/" + CString(u'o', 240);
    ASSERT_TRUE(files::WriteWholeFile(path, "damaged"));
    CApp app;
    EXPECT_EQ(app.store.LoadOption(path, CWindowState()), OptionLoad::kUnreadable);
    // Whatever the load reported is discarded, so the count below belongs to the save alone.
    s_reports = 0;
    app.library.AddFolder(u"Made in this run");
    EXPECT_FALSE(app.store.SaveOption(path, CWindowState()));
    EXPECT_EQ(s_reports, 1);
    EXPECT_EQ(ReadBytes(path), "damaged");

    ASSERT_TRUE(files::RemoveFile(path));
    EXPECT_TRUE(app.store.SaveOption(path, CWindowState()));
    // The reporter is set through a free function and would outlast this test.
    files::SetErrorReporter(nullptr);
    CApp next;
    ASSERT_EQ(next.store.LoadOption(path, CWindowState()), OptionLoad::kLoaded);
    EXPECT_EQ(next.library.FindFolderByIndex(0)->m_strName, u"Made in this run");
}

TEST_F(OptionStoreTest, AFailedSaveLeavesTheOldFile) {
    CApp app;
    app.library.AddFolder(u"Old");
    ASSERT_TRUE(app.store.SaveOption(Path(), CWindowState()));
    const std::string before = ReadBytes(Path());
    ASSERT_TRUE(files::WriteWholeFile(m_folder / u"plain", "x"));
    // "plain" is a file, so nothing can be created beneath it and the save must fail.
    EXPECT_FALSE(app.store.SaveOption(m_folder / u"plain/Option.xml", CWindowState()));
    app.library.RenameFolder(0, u"New");
    ASSERT_TRUE(app.store.SaveOption(Path(), CWindowState()));
    // The next good save turns the previous file into the backup, which shows that the failed
    // attempt had left that file unchanged.
    EXPECT_EQ(ReadBytes(COptionStore::BackupPath(Path())), before);
    std::vector<files::FolderEntry> entries;
    files::ListFolder(m_folder.Path(), entries);
    EXPECT_EQ(entries.size(), 3u);  // Option.xml, its backup and "plain": no temporary file is left
}

// A save killed at an arbitrary moment leaves a file that reads in full, old or new.
TEST_F(OptionStoreTest, KillDuringASaveLeavesAReadableLibrary) {
    constexpr int kBooks = 2000;
    for (int round = 0; round < 4; ++round) {
        // The child sends one byte through the pipe after each save, which tells the parent how
        // many have finished.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CApp app;
            app.library.AddFolder(u"A");
            // Many books make each save long enough for the kill to have a fair chance of landing
            // inside one.
            for (int i = 0; i < kBooks; ++i) app.library.AddBook(u"/book.epub", i, 0)->m_strTitle = u"same";
            for (int n = 0;; ++n) {
                // Each book gets the text of the same save, so a file mixed from two saves would
                // show differing descriptions below.
                for (auto& book : app.library.m_arrBooks)
                    book->m_strDescription = CString().Format("save %d", n);
                app.store.SaveOption(Path(), CWindowState());
                if (write(ready[1], "x", 1) != 1) _exit(1);
            }
        }
        // With the parent's copy of the write end closed, read returns 0 if the child dies early,
        // instead of waiting forever.
        close(ready[1]);
        char byte;
        // Waits for 2, 3, 4 and 5 saves in turn. Two is the least that guarantees a backup, since
        // the first save in an empty folder has nothing to back up.
        for (int saves = 0; saves < 2 + round; ++saves) ASSERT_EQ(read(ready[0], &byte, 1), 1);
        kill(child, SIGKILL);
        // Collects the child, so that it has certainly ended before the folder is read.
        waitpid(child, nullptr, 0);
        close(ready[0]);

        CApp app;
        // kLoaded, not kRestoredFromBackup: the main file itself must be readable, without help
        // from the backup.
        ASSERT_EQ(app.store.LoadOption(Path(), CWindowState()), OptionLoad::kLoaded) << round;
        ASSERT_EQ(int(app.library.m_arrBooks.size()), kBooks);
        const CString description = app.library.m_arrBooks[0]->m_strDescription;
        for (auto& book : app.library.m_arrBooks) ASSERT_EQ(book->m_strDescription, description);
        // Holds even if the kill left a temporary file, because the load above clears those away.
        EXPECT_EQ(FolderNames(m_folder.Path()), (std::set<std::string>{"Option.xml", "Option.xml.bak"}));
    }
}

// The temporary files of saves a kill cut short go at the next start; names that only look alike stay.
TEST_F(OptionStoreTest, LoadingClearsWhatKilledSavesLeft) {
    CApp first;
    ASSERT_TRUE(first.store.SaveOption(Path(), CWindowState()));
    // Near misses of a temporary name, which is Option.xml, a dot and six letters or digits: abc
    // is too short, abcdef- has a seventh character, ab.def contains a dot, and Other.xml belongs
    // to another file. Ab3xYz and 000000 match and go, as does the unfinished backup .bak.new.
    const std::set<std::string> kept = {"Option.xml",         "Option.xml.damaged-17", "Option.xml.abc",
                                        "Option.xml.abcdef-", "Option.xml.ab.def",     "Other.xml.Ab3xYz"};
    for (const char* name :
         {"Option.xml.Ab3xYz", "Option.xml.000000", "Option.xml.bak.new", "Option.xml.damaged-17",
          "Option.xml.abc", "Option.xml.abcdef-", "Option.xml.ab.def", "Other.xml.Ab3xYz"})
        ASSERT_TRUE(files::WriteWholeFile(m_folder.Path() + u"/" + CString::FromUtf8(name), "x"));
    CApp app;
    EXPECT_EQ(app.store.LoadOption(Path(), CWindowState()), OptionLoad::kLoaded);
    EXPECT_EQ(FolderNames(m_folder.Path()), kept);
}

}  // namespace
