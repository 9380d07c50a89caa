/*
 * Runs the file helpers on real files in temporary folders: whole reads and writes, queries,
 * renaming, and names that are not UTF-8. The helpers return false on failure and can hand out the
 * errno value through a pointer. Each test has a folder of its own, so none depends on files left
 * by another.
 */
#include "Files.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "Folders.h"
#include "TempFolder.h"

namespace {

TEST(Files, WholeFileRoundTripKeepsEveryByteAndTruncates) {
    TempFolder temp;
    const CString path = temp / u"data.bin";
    // The length is given because the content holds a zero byte, at which a plain literal would
    // end.
    const std::string binary("a\0b\xFF\r\n", 6);
    ASSERT_TRUE(files::WriteWholeFile(path, std::string(100000, 'x')));
    ASSERT_TRUE(files::WriteWholeFile(path, binary));  // shorter: nothing of the old content stays
    std::string read;
    ASSERT_TRUE(files::ReadWholeFile(path, read));
    EXPECT_EQ(read, binary);
    std::uint64_t size = 0;
    ASSERT_TRUE(files::FileSize(path, size));
    EXPECT_EQ(size, 6u);
}

TEST(Files, FailuresGiveTheSystemError) {
    TempFolder temp;
    std::string read = "stale";
    int error = 0;
    EXPECT_FALSE(files::ReadWholeFile(temp / u"missing", read, &error));
    EXPECT_EQ(error, ENOENT);
    // The output is emptied on failure, so stale text cannot pass for the file's content.
    EXPECT_TRUE(read.empty());
    EXPECT_FALSE(files::ReadWholeFile(temp.Path(), read, &error));  // a folder is not a file
    EXPECT_EQ(error, EISDIR);
    EXPECT_FALSE(files::WriteWholeFile(temp / u"no/such/folder", "x", &error));
    EXPECT_EQ(error, ENOENT);
    // On Linux this device can be opened but fails writes with ENOSPC, so an error that comes
    // after a successful open is covered; elsewhere the check is skipped.
    if (files::Exists(u"/dev/full")) {
        EXPECT_FALSE(files::WriteWholeFile(u"/dev/full", "lost", &error));  // a full disk is no success
        EXPECT_EQ(error, ENOSPC);
    }
}

TEST(Files, PathWithZeroUnitNamesNoFile) {
    TempFolder temp;
    const CString truncated = temp / u"a";
    const CString withZero = truncated + CString(u"\0b", 2);
    int error = 0;
    // Handed to the system as a C string, this path would end at the zero and name the file "a".
    // It is refused instead, and the check below makes sure that "a" was not created.
    EXPECT_FALSE(files::WriteWholeFile(withZero, "x", &error));
    EXPECT_EQ(error, EINVAL);
    EXPECT_FALSE(files::Exists(truncated));
}

TEST(Files, KindsOfPaths) {
    TempFolder temp;
    const CString file = temp / u"f.txt";
    ASSERT_TRUE(files::WriteWholeFile(file, "x"));
    struct Case {
        CString path;
        // A folder exists but gives no size, so hasSize differs from exists.
        bool exists, folder, hasSize;
    } const cases[] = {
        {file, true, false, true},
        {temp.Path(), true, true, false},
        {temp / u"missing", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.ToUtf8());
        EXPECT_EQ(files::Exists(c.path), c.exists);
        EXPECT_EQ(files::IsFolder(c.path), c.folder);
        std::uint64_t size = 0;
        EXPECT_EQ(files::FileSize(c.path, size), c.hasSize);
    }
}

TEST(Files, RenameReplacesTheTarget) {
    TempFolder temp;
    const CString from = temp / u"new.tmp";
    const CString to = temp / u"Option.xml";
    ASSERT_TRUE(files::WriteWholeFile(to, "old"));
    ASSERT_TRUE(files::WriteWholeFile(from, "new"));
    ASSERT_TRUE(files::Rename(from, to));
    std::string read;
    ASSERT_TRUE(files::ReadWholeFile(to, read));
    EXPECT_EQ(read, "new");
    EXPECT_FALSE(files::Exists(from));
    // The source is gone after the first rename, so this one fails and leaves the target alone, as
    // the successful removal below shows.
    EXPECT_FALSE(files::Rename(from, to));
    EXPECT_TRUE(files::RemoveFile(to));
    EXPECT_FALSE(files::Exists(to));
}

}  // namespace

// File names are bytes: one that is not UTF-8 comes from the system and goes back to it unchanged, and
// names the same file on the way; valid UTF-8 reads as the text it is.
TEST(Files, NamesThatAreNotUtf8SurviveTheWayThrough) {
    TempFolder folder;
    const std::string base = folder.Path().ToUtf8() + "/";
    // A byte that is not part of valid UTF-8 becomes the unit 0xDC00 plus the byte, so 0xE9 is
    // read as 0xDCE9 and can be turned back. Broken sequences are taken byte by byte: E4 B8 gives
    // two units.
    const struct {
        std::string name;
        std::u16string text;  // as read, after the folder
    } cases[] = {
        {"caf\xE9.epub", u"caf\xDCE9.epub"},                        // Latin-1
        {"\x80\xBF", u"\xDC80\xDCBF"},                              // stray continuation bytes
        {"\xED\xA0\x80", u"\xDCED\xDCA0\xDC80"},                    // an encoded surrogate
        {"\xC0\xAF", u"\xDCC0\xDCAF"},                              // an overlong slash
        {"\xF0\x9F\x93\x96 \xE4\xB8\xAD", u"\xD83D\xDCD6 \x4E2D"},  // valid, outside and inside the BMP
        {"\xE4\xB8", u"\xDCE4\xDCB8"},                              // cut short
    };
    for (const auto& c : cases) {
        const CString path = files::PathFromNative(base + c.name);
        // The extra 1 skips the slash between the folder and the name.
        EXPECT_EQ(path.Mid(folder.Path().GetLength() + 1).Str(), c.text) << c.name;
        EXPECT_EQ(files::NativePath(path), base + c.name) << c.name;
        // Each file holds its own name, so reading it back shows that the path led to the same
        // file.
        ASSERT_TRUE(files::WriteWholeFile(path, c.name)) << c.name;
        std::string bytes;
        EXPECT_TRUE(files::ReadWholeFile(files::PathFromNative(base + c.name), bytes)) << c.name;
        EXPECT_EQ(bytes, c.name);
    }
    std::vector<files::FolderEntry> entries;
    ASSERT_TRUE(files::ListFolder(folder.Path(), entries));
    // Two names falling together on one file would make the count smaller than the table.
    EXPECT_EQ(entries.size(), std::size(cases));
}
