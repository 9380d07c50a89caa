/*
 * Checks the folder helpers against real folders: creating a path level by level, and naming the
 * program's folder and the current one. Expected paths go through realpath first, so symbolic
 * links on the way make no difference.
 */
#include "FolderUtils.h"

#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include "Files.h"
#include "TempFolder.h"

namespace {

TEST(FolderUtils, CreateDirectoryTreeMakesNewLevelsOnceFromTheRoot) {
    TempFolder temp;  // absolute: the leading '/' is the root, not a server name
    const CString path = temp / u"Quor/VelmarkViewer";
    EXPECT_TRUE(CreateDirectoryTree(path));
    EXPECT_TRUE(files::IsFolder(temp / u"Quor"));
    EXPECT_TRUE(files::IsFolder(path));
    EXPECT_TRUE(CreateDirectoryTree(path));  // nothing left to create
    EXPECT_FALSE(CreateDirectoryTree(u""));
}

TEST(FolderUtils, CreateDirectoryTreeFailsAtALevelThatIsAFile) {
    TempFolder temp;
    // A plain file cannot hold a folder, so the tree has to stop at this level.
    ASSERT_TRUE(files::WriteWholeFile(temp / u"file", "x"));
    EXPECT_FALSE(CreateDirectoryTree(temp / u"file/below"));
    EXPECT_FALSE(files::Exists(temp / u"file/below"));
}

TEST(FolderUtils, ModuleFolderIsTheProgramsFolderWithASlash) {
    char expected[PATH_MAX];
    ASSERT_NE(::realpath(VELMARK_BIN_DIR, expected), nullptr);
    EXPECT_EQ(GetModuleFolder(), CString::FromUtf8(expected) + u"/");
}

TEST(FolderUtils, CurrentFolderFollowsChdir) {
    TempFolder temp;
    // Kept to go back to, since chdir affects the whole process and later tests may use relative
    // paths.
    const CString before = GetCurrentFolder();
    char resolved[PATH_MAX];
    ASSERT_NE(::realpath(temp.Path().ToUtf8().c_str(), resolved), nullptr);
    ASSERT_EQ(::chdir(resolved), 0);
    EXPECT_EQ(GetCurrentFolder(), CString::FromUtf8(resolved));
    ASSERT_EQ(::chdir(before.ToUtf8().c_str()), 0);
}

}  // namespace
