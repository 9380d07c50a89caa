/*
 * Checks the folder calls against real directories. Each test builds a small tree in its own
 * TempFolder and compares the calls' results with what is on disk. Set-up steps mostly use ASSERT,
 * so a failed one ends the test before later checks run on an incomplete tree.
 */
#include "Folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "Files.h"
#include "TempFolder.h"

namespace {

TEST(Folders, CreatePathMakesEveryLevelAndAcceptsExistingOnes) {
    TempFolder temp;  // an absolute path: its leading '/' is the root
    // The doubled and the trailing slash belong to the case: "one//two/" must give the same two
    // levels as "one/two".
    const CString deep = temp / u"one//two/";
    ASSERT_TRUE(files::CreateFolderPath(deep));
    EXPECT_TRUE(files::IsFolder(temp / u"one/two"));
    EXPECT_TRUE(files::CreateFolderPath(deep));
    EXPECT_TRUE(files::CreateFolder(temp / u"one"));

    // A plain file in the way counts neither as an existing folder nor as a parent for "sub".
    ASSERT_TRUE(files::WriteWholeFile(temp / u"file", "x"));
    EXPECT_FALSE(files::CreateFolder(temp / u"file"));
    EXPECT_FALSE(files::CreateFolderPath(temp / u"file/sub"));
    EXPECT_FALSE(files::CreateFolderPath(u""));
}

TEST(Folders, ListGivesEntriesWithTheirKind) {
    TempFolder temp;
    ASSERT_TRUE(files::CreateFolder(temp / u"sub"));
    ASSERT_TRUE(files::WriteWholeFile(temp / u"a.xhtml", "x"));
    // The link points back at the folder that holds it, so a walk that followed it would meet the
    // same entries again.
    ASSERT_EQ(::symlink(temp.Path().ToUtf8().c_str(), (temp / u"loop").ToUtf8().c_str()), 0);
    std::vector<files::FolderEntry> entries;
    ASSERT_TRUE(files::ListFolder(temp.Path(), entries));
    // The system promises no order for directory entries, so they are sorted before being checked
    // by index.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, u"a.xhtml");
    EXPECT_FALSE(entries[0].isFolder);
    EXPECT_EQ(entries[1].name, u"loop");
    EXPECT_FALSE(entries[1].isFolder);  // a link to a folder is not walked into
    EXPECT_EQ(entries[2].name, u"sub");
    EXPECT_TRUE(entries[2].isFolder);
    EXPECT_FALSE(files::ListFolder(temp / u"missing", entries));
}

TEST(Folders, RemoveTreeStaysInsideTheTree) {
    TempFolder temp;
    const CString outside = temp / u"outside";
    ASSERT_TRUE(files::CreateFolderPath(outside));
    ASSERT_TRUE(files::WriteWholeFile(outside + u"/keep.txt", "x"));

    const CString book = temp / u"book";
    ASSERT_TRUE(files::CreateFolderPath(book + u"/OEBPS/Images"));
    ASSERT_TRUE(files::WriteWholeFile(book + u"/OEBPS/Images/a.png", "x"));
    ASSERT_TRUE(files::WriteWholeFile(book + u"/mimetype", "x"));
    const std::string native = book.ToUtf8();
    ASSERT_EQ(::symlink(outside.ToUtf8().c_str(), (native + "/link").c_str()), 0);
    // In UTF-8 the byte E9 must be followed by continuation bytes, and here the name ends. Removal
    // has to work on the raw bytes; a file left behind would keep the folder from being removed.
    FILE* notUtf8 = std::fopen((native + "/latin1-\xE9").c_str(), "w");  // a name no CString can hold
    ASSERT_NE(notUtf8, nullptr);
    std::fclose(notUtf8);

    EXPECT_TRUE(files::RemoveTree(book));
    EXPECT_FALSE(files::Exists(book));
    EXPECT_TRUE(files::Exists(outside + u"/keep.txt"));
    EXPECT_TRUE(files::RemoveTree(book));  // nothing left to remove
}

TEST(Folders, RemoveFolderOnlyWhenEmpty) {
    TempFolder temp;
    ASSERT_TRUE(files::CreateFolder(temp / u"d"));
    ASSERT_TRUE(files::WriteWholeFile(temp / u"d/f", "x"));
    EXPECT_FALSE(files::RemoveFolder(temp / u"d"));
    ASSERT_TRUE(files::RemoveFile(temp / u"d/f"));
    EXPECT_TRUE(files::RemoveFolder(temp / u"d"));
}

}  // namespace
