// What the book scheme serves: the folder a book address names, and the files a path names inside it.
#include "BookScheme.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "TempFolder.h"

namespace {

using bookscheme::FileInside;
using bookscheme::FolderOfHost;

// Two digits stand for one byte of the path: 2f 62 2f 42 6b is /b/Bk. A faulty host gives an empty
// string and not the part that could be read, so 2f62zz does not become /b.
TEST(BookSchemePathsTest, AHostNamesAnAbsoluteFolderInHexadecimal) {
    const struct {
        const char* host;
        const char* folder;
    } kCases[] = {
        {"2f622f426b", "/b/Bk"},
        {"2F622F426B", "/b/Bk"},
        {"2f622fe6bca2", "/b/\xE6\xBC\xA2"},
        {"622f426b", ""},   // relative
        {"2f622f426", ""},  // odd length
        {"2f62zz", ""},     // not hexadecimal
        {"2f620061", ""},   // a NUL inside
        {"", ""},
    };
    for (const auto& c : kCases) EXPECT_EQ(FolderOfHost(c.host), c.folder) << c.host;
    EXPECT_EQ(FolderOfHost(nullptr), "");
}

TEST(BookSchemePathsTest, OnlyRegularFilesWhoseRealPathIsInsideTheFolderAreServed) {
    TempFolder temp;
    // The temporary folder may itself be reached through a link. FileInside answers with real
    // paths, so the expected ones must start from a real path too.
    std::unique_ptr<char, decltype(&std::free)> real(realpath(temp.Path().ToUtf8().c_str(), nullptr),
                                                     &std::free);
    ASSERT_TRUE(real);
    const std::string root = real.get(), book = root + "/book";
    ASSERT_EQ(mkdir(book.c_str(), 0700), 0);
    ASSERT_EQ(mkdir((book + "/Text").c_str(), 0700), 0);
    ASSERT_EQ(mkdir((root + "/book2").c_str(), 0700), 0);
    for (const std::string& file : {book + "/Text/a.xhtml", root + "/secret.txt", root + "/book2/a.xhtml"})
        std::ofstream(file) << "x";
    // The links cover three cases: "out" leaves the book, "in" stays inside, and "up" leads to the
    // parent, from where /up/book comes back in and is served.
    ASSERT_EQ(symlink((root + "/secret.txt").c_str(), (book + "/out").c_str()), 0);
    ASSERT_EQ(symlink("Text/a.xhtml", (book + "/in").c_str()), 0);
    ASSERT_EQ(symlink(root.c_str(), (book + "/up").c_str()), 0);
    // A pipe lies inside the folder but is no regular file; opening it to read would block until a
    // writer came.
    ASSERT_EQ(mkfifo((book + "/fifo").c_str(), 0600), 0);

    const struct {
        const char* path;
        const char* served;  // inside the book folder; null: refused
    } kCases[] = {
        {"/Text/a.xhtml", "/Text/a.xhtml"},
        {"/Text/../Text/./a.xhtml", "/Text/a.xhtml"},
        {"/in", "/Text/a.xhtml"},
        {"/../secret.txt", nullptr},
        {"/Text/../../secret.txt", nullptr},
        {"/../book2/a.xhtml", nullptr},  // a folder whose name starts with the book's
        {"/out", nullptr},
        {"/up/secret.txt", nullptr},
        {"/up/book/Text/a.xhtml", "/Text/a.xhtml"},
        {"/Text", nullptr},
        {"/", nullptr},
        {"/fifo", nullptr},
        {"/missing", nullptr},
        {"Text/a.xhtml", nullptr},
        {"", nullptr},
    };
    // A refusal is an empty string, and a served file comes back under its resolved path: /in
    // gives /Text/a.xhtml.
    for (const auto& c : kCases)
        EXPECT_EQ(FileInside(book, c.path), c.served ? book + c.served : std::string()) << c.path;
    EXPECT_EQ(FileInside("", "/Text/a.xhtml"), "");
}

}  // namespace
