/*
 * Tests the store that records imported books and loads their unpacked contents, against a real
 * temporary folder and database. AddBook leaves a book as an import does: file written, record
 * made, folder unpacked. The tests then disturb the files on disk, so that what a load returns
 * shows whether it came from the book file, the folder or what the store already holds.
 */
#include "EpubStore.h"

#include <gtest/gtest.h>

#include "BookUnpacker.h"
#include "TestFiles.h"
#include "ZipFixture.h"

namespace {

using fixture::Entry;

const CString kBook(u"0b6f9e7a-1c2d-4e5f-8a9b-0c1d2e3f4a5b");
const CString kOther(u"5a4f3e2d-1c0b-4a9f-8e7d-6c5b4a3f2e1d");

// m_folder must be declared before m_store: members are built in that order, and Product() reads
// the folder while the store is being constructed.
class EpubStoreTest : public ::testing::Test {
protected:
    CString Product() const { return m_folder / u"Quor/VelmarkViewer"; }
    CString Epub(const std::string& name) const { return CString::FromUtf8(PathIn(m_folder, name)); }

    // Writes a book file, records it and unpacks it into its folder, the way an import leaves it.
    void AddBook(const CString& id, const std::string& file, const std::vector<Entry>& entries) {
        // The ASSERT lines below end only this helper, not the test that called it, so after a
        // failed step the test body still runs on an incomplete book.
        WriteTestFile(m_folder, file, fixture::BuildZip(entries));
        ASSERT_NE(m_store.RegisterBook(Epub(file), id), nullptr);
        const CString folder = m_store.GetBookFolderPath(id);
        ASSERT_TRUE(files::CreateFolder(folder));
        ASSERT_TRUE(ExtractZipToFolder(folder.ToUtf8(), Epub(file)));
    }

    TempFolder m_folder;
    CEpubStore m_store{Product()};
};

TEST_F(EpubStoreTest, LoadsTheListedMembersOfTheCurrentBook) {
    AddBook(kBook, "a.epub",
            {Entry("mimetype", "application/epub+zip"), Entry("OEBPS/Images/a.png", "png", true),
             Entry("OEBPS/Text/Ch1.xhtml", "<html/>")});
    // A page file of the engine and a member whose name on disk differs in letter case.
    WriteTestFile(m_folder, "Quor/VelmarkViewer/Book/" + kBook.ToUtf8() + "/OEBPS/temp.xhtml", "page");
    files::Rename(m_store.GetBookFolderPath(kBook) + u"/OEBPS/Text/Ch1.xhtml",
                  m_store.GetBookFolderPath(kBook) + u"/OEBPS/Text/ch1.xhtml");

    ASSERT_NE(m_store.LoadBookContents(kBook), nullptr);
    EXPECT_EQ(m_store.GetCurrentBookId(), kBook);
    // Four files lie in the folder: mimetype, a.png, ch1.xhtml and the engine's temp.xhtml. The
    // list counts them all, while the lookup further down does not find temp.xhtml, which is no
    // member of the book.
    EXPECT_EQ(m_store.GetFileList().size(), 4u);
    ASSERT_NE(m_store.FindContentItem(u"OEBPS/Images/a.png"), nullptr);
    // The size is that of the unpacked file, three bytes.
    EXPECT_EQ(m_store.FindContentItem(u"OEBPS/Images/a.png")->GetSize(), 3);
    ASSERT_NE(m_store.FindContentItem(u"OEBPS/Text/ch1.xhtml"), nullptr);
    EXPECT_EQ(m_store.FindContentItem(u"OEBPS/temp.xhtml"), nullptr);
    EXPECT_TRUE(files::Exists(Product() + u"/epub.db"));
}

TEST_F(EpubStoreTest, TheSameBookInAnyCaseLoadsOnce) {
    AddBook(kBook, "a.epub", {Entry("mimetype", "x"), Entry("a.txt", "a"), Entry("b.txt", "b")});
    // b.txt is away during the first load and back before the second, so finding it afterwards
    // would betray a second reading of the folder.
    files::RemoveFile(m_store.GetBookFolderPath(kBook) + u"/b.txt");
    auto first = m_store.LoadBookContents(kBook);
    WriteTestFile(m_folder, "Quor/VelmarkViewer/Book/" + kBook.ToUtf8() + "/b.txt", "b");
    CString upper = kBook;
    // MakeUpper changes the string in place, hence the copy of the constant id.
    auto second = m_store.LoadBookContents(upper.MakeUpper());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The callers get separate objects even though the contents were read once.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(m_store.FindContentItem(u"b.txt"), nullptr);  // not read again
}

TEST_F(EpubStoreTest, MetadataReadsLeaveTheCurrentBookAlone) {
    AddBook(kBook, "a.epub", {Entry("mimetype", "x"), Entry("a.txt", "a")});
    AddBook(kOther, "b.epub", {Entry("mimetype", "x"), Entry("b.txt", "b")});
    ASSERT_NE(m_store.LoadBookContents(kBook), nullptr);
    // Opening an archive for metadata must not switch books, unlike LoadBookContents, which makes
    // its book the current one.
    auto other = m_store.OpenBookArchive(kOther);
    ASSERT_NE(other, nullptr);
    std::vector<unsigned char> bytes;
    EXPECT_TRUE(other->ReadZipEntryBytes(u"b.txt", bytes));
    EXPECT_EQ(m_store.GetCurrentBookId(), kBook);
    EXPECT_NE(m_store.FindContentItem(u"a.txt"), nullptr);
}

TEST_F(EpubStoreTest, BooksThatDoNotOpen) {
    AddBook(kBook, "a.epub", {Entry("mimetype", "x"), Entry("a.txt", "a")});
    files::Rename(Epub("a.epub"), Epub("moved.epub"));
    EXPECT_EQ(m_store.LoadBookContents(kBook), nullptr);  // the unpacked folder does not stand in
    EXPECT_EQ(m_store.OpenBookArchive(kBook), nullptr);
    EXPECT_EQ(m_store.LoadBookContents(kOther), nullptr);  // no content record
    // These ids could not name a single sub-folder, so loading, path building and registering must
    // turn them all down. The file given to RegisterBook exists, which leaves the id as the reason
    // for refusal.
    for (const char16_t* id : {u"", u".", u"..", u"../x", u"a/b", u"a\\b"}) {
        EXPECT_EQ(m_store.LoadBookContents(id), nullptr) << CString(id).ToUtf8();
        EXPECT_EQ(m_store.GetBookFolderPath(id), u"") << CString(id).ToUtf8();
        EXPECT_EQ(m_store.RegisterBook(Epub("moved.epub"), id), nullptr) << CString(id).ToUtf8();
    }
    // The failed load of kOther still made it the current book, whereas the malformed ids after it
    // changed nothing.
    EXPECT_EQ(m_store.GetCurrentBookId(), kOther);
}

}  // namespace
