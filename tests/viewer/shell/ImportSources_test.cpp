/*
 * Checks how the files to import are gathered from a folder, a drop or the file dialog, and the
 * short name shown as progress. The tests build small trees of one-byte files, since the file name
 * decides here and the content is not looked at. Results are compared as ordered lists, so the
 * order of the paths is part of what is checked.
 */
#include "ImportSources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"

namespace {

void Touch(const std::filesystem::path& path) {
    // Opening a stream creates the file but not the folders above it.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

// Cuts off the root and the slash after it, so that the expected names do not depend on where the
// temporary folder lies.
std::vector<std::string> Names(const std::vector<CString>& paths, const std::string& root) {
    std::vector<std::string> names;
    for (const CString& path : paths) names.push_back(path.ToUtf8().substr(root.size() + 1));
    return names;
}

}  // namespace

TEST(ImportSources, FolderWalkTakesEpubFilesAndSurvivesLinkLoops) {
    TempFolder temp;
    const std::string root = temp.Path().ToUtf8();
    Touch(root + "/shelf/a.epub");
    Touch(root + "/shelf/notes.txt");
    Touch(root + "/shelf/LOUD.EPUB");
    Touch(root + "/shelf/sub/b.epub");
    Touch(root + "/shelf/sub/deeper/c.epub");
    // A link back up (a loop) and a second way into a folder already walked.
    ASSERT_EQ(::symlink((root + "/shelf").c_str(), (root + "/shelf/sub/loop").c_str()), 0);
    // c.epub can now be reached by two ways but is listed once, under "again", which sorts before
    // "sub". LOUD.EPUB is left out because the extension must be in lower case.
    ASSERT_EQ(::symlink((root + "/shelf/sub/deeper").c_str(), (root + "/shelf/again").c_str()), 0);
    const std::vector<CString> found = EpubFilesInFolder(CString::FromUtf8(root + "/shelf"));
    EXPECT_EQ(Names(found, root),
              (std::vector<std::string>{"shelf/a.epub", "shelf/again/c.epub", "shelf/sub/b.epub"}));
}

TEST(ImportSources, DropTakesBooksAndFoldersThatHoldBooks) {
    TempFolder temp;
    const std::string root = temp.Path().ToUtf8();
    Touch(root + "/one.epub");
    Touch(root + "/Two.EPUB");
    Touch(root + "/text.txt");
    Touch(root + "/books/x.epub");
    Touch(root + "/books/inner/y.epub");
    Touch(root + "/nested/only/z.epub");  // no book directly inside "nested": not walked
    auto at = [&](const char* name) { return CString::FromUtf8(root + "/" + name); };
    // Dropped items keep their order, and the files within a folder are sorted by path, so
    // books/inner/y.epub comes before books/x.epub. A path that does not exist is passed over.
    const std::vector<CString> found = EpubFilesOfDrop(
        {at("one.epub"), at("Two.EPUB"), at("text.txt"), at("books"), at("nested"), at("gone.epub")});
    EXPECT_EQ(Names(found, root),
              (std::vector<std::string>{"one.epub", "books/inner/y.epub", "books/x.epub"}));
}

TEST(ImportSources, ProgressTextIsTheNameBeforeItsFirstDot) {
    // The folder part is dropped before the first dot is looked for, so the dot in "u.v" does not
    // count.
    EXPECT_EQ(ImportProgressText(u"/home/u/a.b.epub"), u"a");
    EXPECT_EQ(ImportProgressText(u"/home/u.v/book.epub"), u"book");
    EXPECT_EQ(ImportProgressText(u"/home/u/README"), u"README");
}

// The file dialog hands every chosen file to the import, which reports the ones that are no book; a drop
// keeps only the books.
TEST(ImportSources, TheFileDialogImportsEveryChosenFile) {
    TempFolder temp;
    const std::string root = temp.Path().ToUtf8();
    for (const char* name : {"a.epub", "b.EPUB", "notes.txt"}) Touch(root + "/" + name);
    const std::vector<CString> chosen = {CString::FromUtf8(root + "/a.epub"),
                                         CString::FromUtf8(root + "/b.EPUB"),
                                         CString::FromUtf8(root + "/notes.txt")};
    EXPECT_EQ(FilesToImport(ImportRoad::kFileDialog, chosen), chosen);
    EXPECT_EQ(Names(FilesToImport(ImportRoad::kDrop, chosen), root), std::vector<std::string>{"a.epub"});
}
