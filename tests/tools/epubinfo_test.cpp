/*
 * Checks epubinfo from outside, by running it and reading what it prints. One test compares the
 * JSON for each sample book with a table of expected values, and the other feeds it input that
 * cannot be read and checks the form of the error. Without the samples folder only the first is
 * skipped.
 */
#include <Poco/JSON/Parser.h>
#include <gtest/gtest.h>

#include <fstream>

#include "ToolRun.h"

namespace {

using Poco::JSON::Array;
using Poco::JSON::Object;

// A null layout means that the book's layout is not compared.
struct Book {
    const char* file;
    const char* layout;
    bool rtl;
    size_t spineItems;
};

// What the sample books' own documentation says of them.
const Book kCorpus[] = {
    {"accessible_epub_3.epub", "reflowable", false, 22},
    {"childrens-literature.epub", "reflowable", false, 3},
    {"cole-voyage-of-life.epub", nullptr, false, 10},  // mixed: per-item overrides
    {"georgia-cfi.epub", "reflowable", false, 2},
    {"haruko-html-jpeg.epub", "pre-paginated", true, 13},
    {"haruko-jpeg.epub", "pre-paginated", true, 13},
    {"internallinks.epub", "reflowable", false, 7},
    {"israelsailing.epub", "reflowable", true, 12},
    {"mahabharata.epub", "reflowable", false, 2014},
    {"moby-dick.epub", "reflowable", false, 144},
    {"mymedia_lite.epub", "reflowable", true, 7},
    {"page-blanche.epub", "pre-paginated", false, 10},
    {"regime-anticancer-arabic.epub", "reflowable", true, 3},
    {"sous-le-vent.epub", "pre-paginated", false, 13},
    {"svg-in-spine.epub", "pre-paginated", false, 6},
    {"trees.epub", "reflowable", false, 3},
    {"wasteland.epub", "reflowable", false, 1},
    {"wasteland-otf-obf.epub", "reflowable", false, 1},
};

// Throws when the text is not JSON or its top level is not an object, which fails the calling
// test.
Object::Ptr Parse(const std::string& json) {
    return Poco::JSON::Parser().parse(json).extract<Object::Ptr>();
}

TEST(EpubInfo, DescribesEveryCorpusBook) {
    const std::string corpus = CorpusDir();
    if (corpus.empty()) GTEST_SKIP() << "sample books folder " << VELMARK_CORPUS_DIR << " is absent";
    for (const auto& book : kCorpus) {
        SCOPED_TRACE(book.file);
        const ToolResult result = RunTool("epubinfo", {corpus + "/" + book.file});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const Object::Ptr info = Parse(result.out);
        EXPECT_FALSE(info->getValue<std::string>("title").empty());
        if (book.layout) {
            EXPECT_EQ(info->getValue<std::string>("layout"), book.layout);
        }
        // Any direction other than "rtl" counts as left to right, so the tool may word that case
        // freely.
        EXPECT_EQ(info->getValue<std::string>("direction") == "rtl", book.rtl);
        const Array::Ptr spine = info->getArray("spine");
        // An ASSERT leaves the whole test, so a wrong count here also keeps the later books from
        // being checked; the EXPECT lines let the loop go on.
        ASSERT_EQ(spine->size(), book.spineItems);
        for (size_t i = 0; i < spine->size(); ++i) {
            EXPECT_FALSE(spine->getObject(i)->getValue<std::string>("href").empty()) << "spine item " << i;
        }
        const Array::Ptr toc = info->getArray("toc");
        EXPECT_GT(toc->size(), 0u);
        for (size_t i = 0; i < toc->size(); ++i) {
            const Object::Ptr entry = toc->getObject(i);
            EXPECT_GE(entry->getValue<int>("depth"), 0);
            // The first entry has nothing before it to nest under, so it must be at the top level.
            if (i == 0) {
                EXPECT_EQ(entry->getValue<int>("depth"), 0);
            }
        }
    }
}

TEST(EpubInfo, ReportsABookItCannotRead) {
    const std::string path = ::testing::TempDir() + "/not-a-book.epub";
    std::ofstream(path) << "plain text, no archive";
    // Three ways to fail: a file that is no archive, a path that does not exist and no argument at
    // all.
    for (const auto& arguments : {std::vector<std::string>{path}, std::vector<std::string>{path + ".missing"},
                                  std::vector<std::string>{}}) {
        const ToolResult result = RunTool("epubinfo", arguments);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.out.empty());
        EXPECT_EQ(result.err.rfind("error: ", 0), 0u) << result.err;
        // Exactly one line break, so the message is a single finished line.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1);
    }
}

}  // namespace
