/*
 * Checks the folders CAppPaths derives from VELMARK_DOCUMENTS_DIR and from the program's own
 * location, and the lifetime of its shared instance. The fixture redirects the variable per test,
 * so UseDocuments has to run before an instance is built.
 */
#include "AppPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "Files.h"
#include "FolderUtils.h"
#include "TempFolder.h"

namespace {

// Points the documents folder at a fresh folder and drops the shared instance on both ends.
class AppPathsTest : public testing::Test {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("VELMARK_DOCUMENTS_DIR")) m_old = old;
        CAppPaths::DeleteInstance();
    }
    void TearDown() override {
        CAppPaths::DeleteInstance();
        m_old ? ::setenv("VELMARK_DOCUMENTS_DIR", m_old->c_str(), 1) : ::unsetenv("VELMARK_DOCUMENTS_DIR");
    }
    static void UseDocuments(const std::string& folder) {
        ::setenv("VELMARK_DOCUMENTS_DIR", folder.c_str(), 1);
    }

    TempFolder m_documents;
    // Empty when the variable was not set, so that TearDown unsets it instead of leaving an empty
    // value behind.
    std::optional<std::string> m_old;
};

TEST_F(AppPathsTest, BookFolderAndOptionFileUnderTheDocumentsFolder) {
    const CString book = m_documents / u"Quor/VelmarkViewer/Book";
    // All three spellings must give the same book path, with no doubled slash.
    for (const char* trailing : {"", "/", "//"}) {
        SCOPED_TRACE(trailing);
        // Clears the previous pass's folders, so the Config check below proves that this pass
        // created them. The first pass has nothing to remove, and that must count as success too.
        ASSERT_TRUE(files::RemoveTree(m_documents / u"Quor"));
        UseDocuments(m_documents.Path().ToUtf8() + trailing);
        CAppPaths paths;
        EXPECT_EQ(paths.GetBookFolder(), book);
        EXPECT_EQ(paths.GetOptionFilePath(), book + u"/Config/Option.xml");
        EXPECT_TRUE(files::IsFolder(book + u"/Config"));
        EXPECT_FALSE(files::Exists(paths.GetOptionFilePath()));  // the store writes it, not the paths
    }
}

TEST_F(AppPathsTest, ProgramAndSkinFolders) {
    UseDocuments(m_documents.Path().ToUtf8());
    const CString program = GetModuleFolder();
    // The images path below is built by plain appending, which needs this closing slash.
    ASSERT_EQ(program.Right(1), u"/");
    const CAppPaths* paths = CAppPaths::GetInstance();
    EXPECT_EQ(paths->GetProgramFolder(), program);
    EXPECT_EQ(g_strImagesPath, program + u"Images/");
}

TEST_F(AppPathsTest, OneSharedInstanceUntilDeleted) {
    UseDocuments(m_documents.Path().ToUtf8());
    CAppPaths* first = CAppPaths::GetInstance();
    EXPECT_EQ(CAppPaths::GetInstance(), first);
    EXPECT_EQ(first->GetBookFolder(), m_documents / u"Quor/VelmarkViewer/Book");

    TempFolder other;
    UseDocuments(other.Path().ToUtf8());
    EXPECT_EQ(CAppPaths::GetInstance()->GetBookFolder(), first->GetBookFolder());  // computed once
    // Leaves first dangling, so the check after it compares with the other folder instead.
    CAppPaths::DeleteInstance();
    EXPECT_EQ(CAppPaths::GetInstance()->GetBookFolder(), other / u"Quor/VelmarkViewer/Book");
}

}  // namespace
