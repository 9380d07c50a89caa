/*
 * Tests importing, describing and deleting books through the viewer controller, and checks the
 * outcome on disk and in the database as well as through its answers. Book and Write produce EPUB
 * files in a temporary folder, ImportBook unpacks them under product/Book, and Rows counts records
 * over a separate SQLite connection. Metadata is read from the original book file, not the
 * unpacked copy, which several tests depend on. The last test has two threads use one controller,
 * with direct store access guarded by the store lock.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <thread>

#include "EpubFixture.h"
#include "EpubViewerController.h"
#include "TestFiles.h"
#include "ZipFixture.h"

namespace {

using fixture::Entry;

// kBook is imported first although kOther sorts before it, so a title list ordered by id would be
// noticed.
const CString kBook(u"6f1c2a3b-4d5e-4f60-8a7b-9c0d1e2f3a4b");
const CString kOther(u"1a2b3c4d-5e6f-4a0b-8c1d-2e3f4a5b6c7d");
// The length is given to match the 16 bytes: four escapes and twelve characters. The space after
// the last escape matters, because a "c" directly behind it would be read as another hex digit.
const std::string kCover = std::string("\xFF\xD8\xFF\xE0 cover bytes", 16);

// With an empty coverHref the manifest has no img item, yet the cover meta still names it, so such
// a book points to a cover that does not exist. The title is inserted without escaping.
std::string Package(const std::string& coverHref, const std::string& title = "Moby-Dick") {
    return "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\">"
           "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>" +
           title +
           "</dc:title><dc:creator>Herman Melville</dc:creator><dc:description>A whale.</dc:description>"
           "<meta name=\"cover\" content=\"img\"/><meta "
           "property=\"rendition:layout\">reflowable</meta></metadata>"
           "<manifest><item id=\"c1\" href=\"c1.xhtml\" media-type=\"application/xhtml+xml\"/>" +
           (coverHref.empty() ? ""
                              : "<item id=\"img\" href=\"" + coverHref + "\" media-type=\"image/jpeg\"/>") +
           "</manifest><spine><itemref idref=\"c1\"/></spine></package>";
}

// The members as ZIP entries, the ones after the mimetype deflated.
std::vector<Entry> Entries(const EpubMembers& members) {
    std::vector<Entry> entries;
    // The mimetype entry stays uncompressed, as the EPUB container format requires.
    for (const auto& [name, data] : members) entries.emplace_back(name, data, name != "mimetype");
    return entries;
}

class EpubViewerControllerBooksTest : public ::testing::Test {
protected:
    CString Write(const std::string& name, const std::vector<Entry>& entries) {
        WriteTestFile(m_folder, name, fixture::BuildZip(entries));
        return CString::FromUtf8(PathIn(m_folder, name));
    }
    CString Book() {
        return Write("moby.epub", Entries(EpubWithPackage(
                                      "OEBPS/content.opf", Package("images/cover.jpg"),
                                      {{"OEBPS/c1.xhtml", "<html/>"}, {"OEBPS/images/cover.jpg", kCover}})));
    }
    CString BookRoot() const { return m_folder / u"product/Book"; }
    std::vector<files::FolderEntry> BookRootEntries() const {
        std::vector<files::FolderEntry> entries;
        files::ListFolder(BookRoot(), entries);
        return entries;
    }
    // Returns -1 when no count can be read, for instance if the table does not exist: the prepare
    // fails, stmt stays null and stepping it yields no row. An expected 0 therefore also proves
    // that the table is there. The table name is joined into the text because SQLite cannot bind
    // it as a parameter.
    int Rows(const char* table) {
        sqlite3* db = nullptr;
        sqlite3_open(PathIn(m_folder, "product/epub.db").c_str(), &db);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, (std::string("SELECT count(*) FROM ") + table).c_str(), -1, &stmt, nullptr);
        const int count = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return count;
    }

    // Declared ahead of the engine, whose initialiser builds its product path from this folder.
    TempFolder m_folder;
    CEpubViewerController m_engine{m_folder / u"product"};
};

TEST_F(EpubViewerControllerBooksTest, ImportUnpacksRecordsAndReadsMetadata) {
    const CString path = Book();
    ASSERT_TRUE(m_engine.ImportBook(path, kBook));
    ASSERT_TRUE(m_engine.ImportBook(path, kOther));  // the same file twice: two books
    EXPECT_EQ(ReadTestFile(PathIn(m_folder, "product/Book/" + kBook.ToUtf8() + "/OEBPS/images/cover.jpg")),
              kCover);
    EXPECT_EQ(BookRootEntries().size(), 2u);
    EXPECT_EQ(Rows("tblContentsProvider"), 2);
    // The recorded path is that of the imported file, not of the unpacked folder.
    EXPECT_EQ(m_engine.GetStore().GetDatabase().GetContentPath(kBook, nullptr), path);
    EXPECT_EQ(m_engine.GetStore().GetDatabase().GetBookUuid(kBook), kBook);
    EXPECT_EQ(m_engine.GetStore().GetDatabase().GetBasePath(kBook), u"OEBPS/");

    const auto titles = m_engine.GetBookTitleList();
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0].m_strTitle, u"Moby-Dick");
    EXPECT_EQ(titles[1].m_strEpubId, kOther);
    EXPECT_EQ(m_engine.GetBookTitle(kBook), u"Moby-Dick");
    EXPECT_EQ(m_engine.GetBookCreator(kBook), u"Herman Melville");
    EXPECT_EQ(m_engine.GetBookDescription(kBook), u"A whale.");
    EXPECT_EQ(m_engine.GetCoverImagePath(kBook), u"OEBPS/images/cover.jpg");
    int size = -1;
    const auto cover = m_engine.GetCoverImage(kBook, &size);
    ASSERT_NE(cover, nullptr);
    // Must stop the test on failure, as the next line reads size bytes from the buffer.
    ASSERT_EQ(size, int(kCover.size()));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(cover.get()), size_t(size)), kCover);
}

TEST_F(EpubViewerControllerBooksTest, BooksWithoutCoverOrFile) {
    const CString path =
        Write("root.epub", Entries(EpubWithPackage("content.opf", Package(""), {{"c1.xhtml", "<html/>"}})));
    ASSERT_TRUE(m_engine.ImportBook(path, kBook));
    // An arbitrary marker: without a cover, the size argument is left as it was, so callers must
    // go by the returned pointer and not by the size.
    int size = -7;
    EXPECT_EQ(m_engine.GetCoverImage(kBook, &size), nullptr);
    EXPECT_EQ(size, -7);
    EXPECT_EQ(m_engine.GetCoverImagePath(kBook), u"");

    const CString rooted = Write(
        "rooted.epub",
        Entries(EpubWithPackage("content.opf", Package("images/cover.jpg"), {{"images/cover.jpg", kCover}})));
    ASSERT_TRUE(m_engine.ImportBook(rooted, kOther));
    EXPECT_EQ(m_engine.GetCoverImagePath(kOther), u"images/cover.jpg");
    // The unpacked folder still holds the book, but title and cover are read from the imported
    // file, so both come back empty once it is gone.
    files::RemoveFile(rooted);
    EXPECT_EQ(m_engine.GetBookTitle(kOther), u"");
    EXPECT_EQ(m_engine.GetCoverImage(kOther, &size), nullptr);
    EXPECT_EQ(m_engine.GetBookTitle(u""), u"");
}

TEST_F(EpubViewerControllerBooksTest, AFailedImportLeavesNothingBehind) {
    Entry broken("OEBPS/c1.xhtml", std::string(4000, 'z'), true);
    broken.corruptData = true;
    const EpubMembers valid =
        EpubWithPackage("OEBPS/content.opf", Package(""), {{"OEBPS/c1.xhtml", "<html/>"}});
    std::vector<Entry> withBroken = Entries(valid);
    // Relies on OEBPS/c1.xhtml being the last entry, so that the damaged one takes its place. The
    // members before it are intact, so a failure may come after files have been written, and those
    // have to go too.
    withBroken.back() = broken;
    std::vector<Entry> escaping = Entries(valid);
    escaping.emplace_back("../../escaped.txt", "evil");
    std::vector<Entry> noPackage = {Entry("mimetype", "application/epub+zip"), Entry("a.txt", "a")};
    WriteTestFile(m_folder, "text.epub", "plain text");
    struct Case {
        const char* what;
        CString path;
        CString id;
    };
    // The last three cases use a valid book, so the id alone is at fault. The others share kBook,
    // so a folder or row left by one of them would still be there when the next is checked.
    const Case cases[] = {
        {"no ZIP file", CString::FromUtf8(PathIn(m_folder, "text.epub")), kBook},
        {"missing file", CString::FromUtf8(PathIn(m_folder, "missing.epub")), kBook},
        {"empty archive", Write("empty.epub", {}), kBook},
        {"no EPUB", Write("zip.epub", noPackage), kBook},
        {"a member that fails to inflate", Write("broken.epub", withBroken), kBook},
        {"a member outside the folder", Write("escaping.epub", escaping), kBook},
        {"empty id", Book(), u""},
        {"parent id", Book(), u".."},
        {"id with a separator", Book(), u"a/b"},
    };
    for (const Case& c : cases) {
        CString reason;
        EXPECT_FALSE(m_engine.ImportBook(c.path, c.id, &reason)) << c.what;
        // A failed import has to give its reason, whichever step turned the book down.
        EXPECT_FALSE(reason.IsEmpty()) << c.what;
        EXPECT_TRUE(BookRootEntries().empty()) << c.what;
        EXPECT_EQ(Rows("tblContentsProvider"), 0) << c.what;
        EXPECT_EQ(Rows("tblEpub"), 0) << c.what;
        EXPECT_FALSE(files::Exists(m_folder / u"escaped.txt")) << c.what;
    }
}

TEST_F(EpubViewerControllerBooksTest, ImportNeverReusesAnExistingFolder) {
    // The folder holds no book and no record refers to it; its mere presence is enough to refuse
    // the import, and what is in it must survive.
    ASSERT_TRUE(files::CreateFolderPath(BookRoot() + u"/" + kBook + u"/keep"));
    EXPECT_FALSE(m_engine.ImportBook(Book(), kBook));
    EXPECT_TRUE(files::IsFolder(BookRoot() + u"/" + kBook + u"/keep"));
    EXPECT_EQ(Rows("tblContentsProvider"), 0);
}

TEST_F(EpubViewerControllerBooksTest, DeleteRemovesTheFolderAndEveryRow) {
    const CString path = Book();
    ASSERT_TRUE(m_engine.ImportBook(path, kBook));
    ASSERT_TRUE(m_engine.ImportBook(path, kOther));
    CEpubDatabase& db = m_engine.GetStore().GetDatabase();
    for (const CString& id : {kBook, kOther}) {
        structHighlightItem highlight;
        // The ids are derived from the book id, so the two books' highlights and bookmarks do not
        // clash.
        highlight.m_strId = id + u"-h";
        ASSERT_TRUE(db.InsertHighlight(id, u"c1_0", highlight));
        ASSERT_TRUE(db.InsertBookmark(id, u"c1_0", id + u"-b", 0.0f, u""));
    }
    // Makes kBook the loaded book, so deleting it below covers the case of a book that is in use.
    ASSERT_NE(m_engine.GetStore().LoadBookContents(kBook), nullptr);
    ASSERT_TRUE(files::CreateFolderPath(BookRoot() + u"/" + kOther + u"/ASV_backup/inner"));

    // Neither id names a book folder, and ".." would lead out of the Book folder; both must be
    // refused with the two books untouched.
    EXPECT_FALSE(m_engine.DeleteBook(u""));
    EXPECT_FALSE(m_engine.DeleteBook(u".."));
    EXPECT_EQ(BookRootEntries().size(), 2u);
    EXPECT_TRUE(m_engine.DeleteBook(kBook));
    EXPECT_TRUE(m_engine.DeleteBook(kOther));
    // Deleting removes the engine's copy and records, while the user's own file stays.
    EXPECT_TRUE(files::Exists(path));
    EXPECT_FALSE(files::Exists(BookRoot() + u"/" + kBook));
    // The asv sub-folder stays, and with it the book folder; its rows go all the same.
    EXPECT_TRUE(files::IsFolder(BookRoot() + u"/" + kOther + u"/ASV_backup/inner"));
    EXPECT_FALSE(files::Exists(BookRoot() + u"/" + kOther + u"/OEBPS"));
    for (const char* table : {"tblContentsProvider", "tblEpub", "tblHighlightItem", "tblBookmarkItem"})
        EXPECT_EQ(Rows(table), 0) << table;
    EXPECT_EQ(m_engine.GetStore().LoadBookContents(kBook), nullptr);
    EXPECT_TRUE(m_engine.DeleteBook(kBook));  // a book already gone still deletes cleanly
}

TEST_F(EpubViewerControllerBooksTest, MetadataOfAnotherBookKeepsTheOpenBooksMembers) {
    const CString path = Book();
    ASSERT_TRUE(m_engine.ImportBook(path, kBook));
    ASSERT_TRUE(m_engine.ImportBook(path, kOther));
    ASSERT_NE(m_engine.GetStore().LoadBookContents(kBook), nullptr);
    // The import thread reads another book while the open book's pages load.
    std::thread import([&] {
        // Reads through the archive of kOther, which must not make it the current book or replace
        // the member list that the loop below looks into.
        for (int i = 0; i < 20; ++i) EXPECT_EQ(m_engine.GetBookTitle(kOther), u"Moby-Dick");
    });
    for (int i = 0; i < 20; ++i) {
        // The lock is held for a single lookup and released at the end of each pass, which lets
        // the other thread in between lookups.
        std::lock_guard<std::mutex> lock(m_engine.GetStoreLock());
        EXPECT_NE(m_engine.GetStore().FindContentItem(u"OEBPS/c1.xhtml"), nullptr);
    }
    import.join();
    // The import thread has been joined by now, so the store can be read without the lock.
    EXPECT_EQ(m_engine.GetStore().GetCurrentBookId(), kBook);
    EXPECT_NE(m_engine.GetStore().FindContentItem(u"OEBPS/images/cover.jpg"), nullptr);
}

}  // namespace
