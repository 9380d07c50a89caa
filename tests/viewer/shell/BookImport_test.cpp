/*
 * Builds small EPUB archives and takes them through the import: ImportBookFile hands a file to the
 * engine and fills a CImportedBook, AddImportedBook turns that into a library entry, and
 * DeleteLibraryBook takes the book out of both again. Engine and library are separate stores, so
 * the tests check them separately. The fixture gives a test its own temporary folder, engine and
 * library. Further tests cover refused files, lookup by path, the escaping of control characters
 * and the text of the day a book was added.
 */
#include "BookImport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "EpubFixture.h"
#include "Files.h"
#include "Folders.h"
#include "ImportSources.h"
#include "TempFolder.h"

namespace {

std::string Package(const std::string& title) {
    return "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\">"
           "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>" +
           title +
           "</dc:title><dc:creator>A. Writer</dc:creator><dc:description>About "
           "it.</dc:description></metadata>"
           "<manifest><item id=\"c1\" href=\"c1.xhtml\" media-type=\"application/xhtml+xml\"/></manifest>"
           "<spine><itemref idref=\"c1\"/></spine></package>";
}

class BookImportTest : public ::testing::Test {
protected:
    // Must stay ahead of m_engine, whose initialiser uses it; destruction runs the other way, so
    // the engine goes before its folder.
    TempFolder m_folder;
    CEpubViewerController m_engine{m_folder / u"product"};
    CBookItemManager m_library;
};

TEST_F(BookImportTest, ImportedBooksJoinTheChosenBookcase) {
    // Three bookcases, so that the parent index 2 used below names "Poems".
    for (const char16_t* name : {u"Default Bookcase", u"Novels", u"Poems"}) m_library.AddFolder(name);
    const CString path = CString::FromUtf8(WriteZipFixture(EpubWithPackage(
        "OEBPS/content.opf", Package("Title \xF0\x9F\x93\x96"), {{"OEBPS/c1.xhtml", "<html/>"}})));
    CImportedBook book;
    ASSERT_TRUE(ImportBookFile(m_engine, path, book));
    // The length of a UUID written out: 32 hex digits and 4 hyphens.
    EXPECT_EQ(book.m_strBookId.GetLength(), 36);
    EXPECT_EQ(book.m_strTitle, CString::FromUtf8("Title \xF0\x9F\x93\x96"));
    EXPECT_EQ(book.m_strCreator, u"A. Writer");
    EXPECT_EQ(book.m_strDescription, u"About it.");
    EXPECT_EQ(book.m_strVolume, u"0.00 MB");

    // Takes position 0, so the imported book has to be numbered 1.
    m_library.AddBook(u"/old.epub", 0, 0);
    CBookItem* entry = AddImportedBook(m_library, book, 2, u"2024.03.05 / 09:05:07");
    EXPECT_EQ(entry->m_nIndex, 1);
    EXPECT_EQ(entry->m_nParentIndex, 2);
    EXPECT_EQ(entry->m_strParentName, u"Poems");
    EXPECT_EQ(entry->m_strBookPath, path);
    EXPECT_EQ(entry->m_strBookUUID, book.m_strBookId);
    EXPECT_EQ(entry->m_bIsNewBook, 1);
    // The package lists no cover image, so there is no path to record.
    EXPECT_EQ(entry->m_strCoverPath, u"");

    // One call clears both sides: the library falls from two entries to the older one, and the
    // engine's title list becomes empty.
    ASSERT_TRUE(DeleteLibraryBook(m_engine, m_library, book.m_strBookId));
    EXPECT_EQ(m_library.m_arrBooks.size(), 1u);
    EXPECT_TRUE(m_engine.GetBookTitleList().empty());
    EXPECT_FALSE(DeleteLibraryBook(m_engine, m_library, book.m_strBookId));  // gone already
    EXPECT_FALSE(DeleteLibraryBook(m_engine, m_library, u""));
}

// The Book folder holds Config beside the books: an entry whose id names it, or an id of no book, deletes
// nothing.
TEST_F(BookImportTest, DeletesOnlyBooksOfTheLibrary) {
    const CString config = m_engine.GetStore().GetBookRootFolder() + u"/Config";
    ASSERT_TRUE(files::CreateFolderPath(config));
    ASSERT_TRUE(files::WriteWholeFile(config + u"/Option.xml", "<Option/>"));
    // With this entry the id "Config" is found in the library, so a lookup there is not enough to
    // refuse it. The other ids are ".", which as a path would mean the Book folder itself, and a
    // well-formed id that no book has.
    m_library.AddBook(u"/a.epub", 0, 0)->SetBookUUID(u"Config");
    for (const CString& id :
         {CString(u"Config"), CString(u"."), CString(u"01234567-89ab-cdef-0123-456789abcdef")}) {
        EXPECT_FALSE(DeleteLibraryBook(m_engine, m_library, id)) << id.ToUtf8();
        EXPECT_TRUE(files::Exists(config + u"/Option.xml")) << id.ToUtf8();
    }
    EXPECT_EQ(m_library.m_arrBooks.size(), 1u);
}

TEST_F(BookImportTest, AFileThatIsNoEpubMakesNoEntry) {
    // A readable zip without a package, so the refusal has to come from what the archive holds.
    const CString path = CString::FromUtf8(WriteZipFixture({{"a.txt", "not a book"}}));
    CImportedBook book;
    CString reason;
    EXPECT_FALSE(ImportBookFile(m_engine, path, book, &reason));
    EXPECT_FALSE(reason.IsEmpty());
    EXPECT_TRUE(m_engine.GetBookTitleList().empty());
}

// A device or a pipe is no book: reading one would never end.
TEST_F(BookImportTest, OnlyRegularFilesAreBooks) {
    const CString fifo = m_folder / u"pipe.epub";
    // An ordinary blocking open of this pipe for reading waits for a writer, and none comes here,
    // so the kind of file has to be settled first.
    ASSERT_EQ(mkfifo(fifo.ToUtf8().c_str(), 0600), 0);
    for (const CString& path : {fifo, CString(u"/dev/zero"), m_folder.Path()}) {
        SCOPED_TRACE(path.ToUtf8());
        CImportedBook book;
        CString reason;
        EXPECT_FALSE(ImportBookFile(m_engine, path, book, &reason));
        EXPECT_EQ(reason, u"not a regular file");
    }
    EXPECT_TRUE(m_engine.GetBookTitleList().empty());
    EXPECT_FALSE(files::Exists(m_folder / u"product/Book"));  // not even a staging folder was made
}

TEST(BookImport, EscapesControlCharactersForOneLine) {
    // The texts are std::u16string because one holds a NUL: its explicit length of 14 counts the
    // NUL, where a plain literal would end after "nul". Tab, line feed and carriage return become
    // letter escapes and a backslash is doubled; other control characters turn into \x and their
    // hex value, as 7 gives \x07 and U+2028 gives \x2028. Accented letters and emoji stay as they
    // are.
    const struct {
        std::u16string text;
        std::u16string escaped;
    } cases[] = {
        {u"plain name.xhtml", u"plain name.xhtml"},
        {u"a\tb\nc\rd", u"a\\tb\\nc\\rd"},
        {u"back\\slash", u"back\\\\slash"},
        {std::u16string(u"nul\0bell\a del\x7F", 14), u"nul\\x00bell\\x07 del\\x7F"},
        {u"c1\x85 and line separator\x2028", u"c1\\x85 and line separator\\x2028"},
        {u"\u00e9t\u00e9 \U0001F4D6", u"\u00e9t\u00e9 \U0001F4D6"},
    };
    for (const auto& c : cases) EXPECT_EQ(EscapeControlCharacters(CString(c.text)), CString(c.escaped));
}

TEST(BookImport, AddDayForms) {
    // tm_year counts from 1900 and tm_mon from 0, so month 2 is written as 03.
    std::tm time{};
    time.tm_year = 2014 - 1900;
    time.tm_mon = 2;
    time.tm_mday = 5;
    time.tm_hour = 9;
    time.tm_min = 5;
    time.tm_sec = 7;
    // The flag changes the hour alone: 9 becomes "09" or "9", while month, day, minutes and
    // seconds have two digits either way.
    EXPECT_EQ(FormatAddDay(time, true), u"2014.03.05 / 09:05:07");
    EXPECT_EQ(FormatAddDay(time, false), u"2014.03.05 / 9:05:07");
}

}  // namespace

// A book named on the command line is found under the path the import recorded, however it was spelt.
TEST_F(BookImportTest, FindsABookByItsPathHoweverSpelt) {
    const CString folder = m_folder.Path();
    m_library.AddBook(folder + u"/other.epub", 0, 0);
    m_library.AddBook(NormalisedPath(folder + u"/shelf/a.epub"), 1, 0);
    // With a null buffer getcwd allocates the result, hence the free at the end. The working
    // folder belongs to the whole process, so it is put back for the tests that follow.
    char* was = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(folder.ToUtf8().c_str()), 0);
    // `found` is the position in the library, or -1. Relative paths count from the folder just
    // entered, and "shelf/../shelf//a.epub" reduces to "shelf/a.epub". Upper and lower case
    // differ, so A.epub is not found. The test creates none of these files, so the match cannot
    // rest on their being there.
    const struct {
        CString path;
        int found;
    } cases[] = {
        {u"./shelf/a.epub", 1},
        {u"shelf/a.epub", 1},
        {u"shelf/../shelf//a.epub", 1},
        {folder + u"/shelf/./a.epub", 1},
        {folder + u"//other.epub", 0},
        {u"shelf/A.epub", -1},
        {u"a.epub", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(FindBookByPath(m_library, c.path), c.found) << c.path.ToUtf8();
    EXPECT_EQ(chdir(was), 0);
    std::free(was);
}

// 9:05:07 in the morning: the file dialog writes two digits of hour, a drop and the command line one.
TEST(BookImportAddDay, TheFileDialogWritesTwoDigitsOfHour) {
    std::tm local{};
    local.tm_year = 2024 - 1900, local.tm_mon = 2, local.tm_mday = 5;
    local.tm_hour = 9, local.tm_min = 5, local.tm_sec = 7;
    EXPECT_EQ(AddDayOf(ImportRoad::kFileDialog, local), u"2024.03.05 / 09:05:07");
    EXPECT_EQ(AddDayOf(ImportRoad::kDrop, local), u"2024.03.05 / 9:05:07");
    EXPECT_EQ(AddDayOf(ImportRoad::kCommandLine, local), u"2024.03.05 / 9:05:07");
    // An hour that already has two digits needs no padding, and the clock runs to 24.
    local.tm_hour = 21;
    EXPECT_EQ(AddDayOf(ImportRoad::kFileDialog, local), u"2024.03.05 / 21:05:07");
}

// A file name need not be UTF-8: the book is imported, and read again later from the path recorded.
TEST_F(BookImportTest, ImportsABookWhoseNameIsNotUtf8) {
    // 0xE9 opens a three-byte sequence in UTF-8, but a dot follows it, so the name cannot be
    // decoded as UTF-8.
    const std::string bytes = m_folder.Path().ToUtf8() + "/caf\xE9.epub";
    std::filesystem::copy_file(WriteZipFixture(EpubWithPackage("OEBPS/content.opf", Package("Caf\xC3\xA9"),
                                                               {{"OEBPS/c1.xhtml", "<html/>"}})),
                               bytes);
    // The recorded path must lead back to the same bytes, or the import could not open the file by
    // it.
    const CString path = files::PathFromNative(bytes);
    CImportedBook book;
    CString reason;
    ASSERT_TRUE(ImportBookFile(m_engine, path, book, &reason)) << reason.ToUtf8();
    EXPECT_EQ(book.m_strVolume, u"0.00 MB");
    CEpubViewerController later{m_folder / u"product"};  // nothing of the import kept in memory
    EXPECT_EQ(later.GetBookTitle(book.m_strBookId), CString::FromUtf8("Caf\xC3\xA9"));
    // The import alone fills the engine; the library knows the path only once AddBook has been
    // called.
    EXPECT_EQ(FindBookByPath(m_library, path), -1);
    m_library.AddBook(path, 0, 0);
    EXPECT_EQ(FindBookByPath(m_library, path), 0);
}
