/*
 * Sets up a library in which imports stopped at different steps, then lets ReconcileLibrary bring
 * three places into agreement: the book folders on disk, the engine's title rows and the list in
 * m_library. A book with both rows and a folder is put back in the list if it is missing there,
 * while rows without a folder and folders without rows are removed. A second run over the result
 * must change nothing.
 */
#include "LibraryRepair.h"

#include <gtest/gtest.h>

#include <set>

#include "BookImport.h"
#include "EpubFixture.h"
#include "Files.h"
#include "Folders.h"
#include "TempFolder.h"

namespace {

std::string Package(const std::string& title) {
    return "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\">"
           "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>" +
           title +
           "</dc:title></metadata><manifest><item id=\"c1\" href=\"c1.xhtml\"/></manifest>"
           "<spine><itemref idref=\"c1\"/></spine></package>";
}

class LibraryRepairTest : public ::testing::Test {
protected:
    void SetUp() override { m_library.AddFolder(u"Default Bookcase"); }

    // Leaves the book in the engine and on disk but not in m_library, so the caller decides
    // whether it is listed as well. The import is checked with EXPECT because gtest's fatal ASSERT
    // macros do not compile in a function that returns a value.
    CString Import(const std::string& title) {
        const CString path = CString::FromUtf8(WriteZipFixture(
            EpubWithPackage("OEBPS/content.opf", Package(title), {{"OEBPS/c1.xhtml", "<html/>"}})));
        CImportedBook book;
        EXPECT_TRUE(ImportBookFile(m_engine, path, book));
        return book.m_strBookId;
    }
    CString BookRoot() const { return m_folder / u"product/Book"; }
    std::set<std::u16string> BookFolderNames() const {
        std::vector<files::FolderEntry> entries;
        files::ListFolder(BookRoot(), entries);
        std::set<std::u16string> names;
        for (const auto& entry : entries) names.insert(std::u16string(entry.name));
        return names;
    }

    // Declared first because m_engine is built from its path; it is therefore destroyed last,
    // after the engine has gone.
    TempFolder m_folder;
    CEpubViewerController m_engine{m_folder / u"product"};
    CBookItemManager m_library;
};

// What imports cut short at each step leave behind, and what the repair makes of it.
TEST_F(LibraryRepairTest, RestoresCompleteBooksAndRemovesTheRest) {
    const CString listed = Import("Listed");
    AddImportedBook(m_library, {u"/listed.epub", listed, u"Listed"}, 0, u"2024.01.01 / 10:00:00");
    const CString unlisted = Import("Killed before Option.xml");  // committed, never saved in the library
    const CString rowsOnly = Import("Rows without a folder");
    ASSERT_TRUE(files::RemoveTree(BookRoot() + u'/' + rowsOnly));
    const CString folderOnly = u"0f8fad5b-d9cb-469f-a165-70867728950e";  // renamed, never committed
    ASSERT_TRUE(files::CreateFolderPath(BookRoot() + u'/' + folderOnly + u"/OEBPS"));
    // Counts as a removal of its own, although it carries the same id as folderOnly.
    ASSERT_TRUE(files::CreateFolderPath(BookRoot() + u"/.import-" + folderOnly + u"/META-INF"));
    ASSERT_TRUE(files::CreateFolderPath(BookRoot() + u"/Config"));

    const CLibraryRepair repair = ReconcileLibrary(m_engine, m_library, u"2024.02.03 / 04:05:06");
    EXPECT_EQ(repair.m_nRestored, 1);
    // The rows of rowsOnly, the folder of folderOnly and the .import- folder make three. Config is
    // not counted and must still be there below.
    EXPECT_EQ(repair.m_nRemoved, 3);

    ASSERT_EQ(m_library.m_arrBooks.size(), 2u);
    const CBookItem& restored = *m_library.m_arrBooks[1];
    EXPECT_EQ(restored.m_strBookUUID, unlisted);
    EXPECT_EQ(restored.m_strTitle, u"Killed before Option.xml");
    // Folder 0 is the one SetUp made, and the restored book has to land in it.
    EXPECT_EQ(restored.m_nParentIndex, 0);
    EXPECT_EQ(restored.m_strParentName, u"Default Bookcase");
    EXPECT_FALSE(restored.m_strBookPath.IsEmpty());
    EXPECT_EQ(BookFolderNames(),
              (std::set<std::u16string>{std::u16string(listed), std::u16string(unlisted), u"Config"}));
    std::set<std::u16string> recorded;
    for (const auto& row : m_engine.GetBookTitleList()) recorded.insert(std::u16string(row.m_strEpubId));
    EXPECT_EQ(recorded, (std::set<std::u16string>{std::u16string(listed), std::u16string(unlisted)}));

    // A library in agreement stays as it is.
    const CLibraryRepair again = ReconcileLibrary(m_engine, m_library, u"2024.02.03 / 04:05:06");
    EXPECT_EQ(again.m_nRestored + again.m_nRemoved, 0);
    EXPECT_EQ(m_library.m_arrBooks.size(), 2u);
}

}  // namespace
