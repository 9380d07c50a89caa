// epubpages' search, table of contents and thumbnails over sample books.
#include <Poco/JSON/Parser.h>
#include <Poco/TemporaryFile.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <sstream>

#include "Files.h"
#include "ToolRun.h"

namespace {

using Poco::JSON::Object;

// Gives each test its own documents folder and turns the tool's output, one JSON object to a line,
// into the object the test asks for. Both a display and the sample books are needed, or the test
// is skipped.
class EpubPagesMarksTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!getenv("DISPLAY")) GTEST_SKIP() << "epubpages needs a display";
        if (CorpusDir().empty()) GTEST_SKIP() << "sample books folder " << VELMARK_CORPUS_DIR << " is absent";
        // TemporaryFile only picks a name, so the folder has to be made; it is removed again with
        // the fixture.
        m_documents.createDirectories();
        // The tool runs as a child process and inherits this setting.
        setenv("VELMARK_DOCUMENTS_DIR", m_documents.path().c_str(), 1);
    }
    // The line of the tool's output that holds key.
    Object::Ptr Line(const std::vector<std::string>& arguments, const std::string& key) {
        const ToolResult result = RunTool("epubpages", arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        std::istringstream lines(result.out);
        for (std::string line; std::getline(lines, line);) {
            Object::Ptr object = Poco::JSON::Parser().parse(line).extract<Object::Ptr>();
            if (object->has(key)) return object;
        }
        // Records the failure but cannot stop the caller, which therefore asserts the pointer
        // before using it.
        ADD_FAILURE() << "no " << key << " in " << result.out;
        return nullptr;
    }
    std::string Book(const char* name) const { return CorpusDir() + "/" + name; }

    Poco::TemporaryFile m_documents;
};

}  // namespace

TEST_F(EpubPagesMarksTest, SearchListsEveryHitWithItsPage) {
    const Object::Ptr found = Line({Book("moby-dick.epub"), "--search", "whale"}, "search");
    ASSERT_TRUE(found);
    const auto hits = found->getArray("search");
    EXPECT_GT(hits->size(), 1000u);
    // Holds the page of the previous hit. Several hits may share a page, so 4, 4, 7 passes while
    // 7, 4 fails.
    int page = 0;
    for (size_t i = 0; i < hits->size(); ++i) {
        const Object::Ptr hit = hits->getObject(unsigned(i));
        EXPECT_NE(hit->getValue<std::string>("context").find("whale"), std::string::npos);
        EXPECT_GE(hit->getValue<int>("page"), page) << "hits come in reading order";
        page = hit->getValue<int>("page");
    }
    EXPECT_EQ(hits->getObject(0)->getValue<std::string>("idref"), "xintroduction_001");
}

TEST_F(EpubPagesMarksTest, EveryContentsEntryLeadsToAPage) {
    // Two reflowable books and two pre-paginated ones, with one right-to-left book in each pair.
    for (const char* name :
         {"moby-dick.epub", "israelsailing.epub", "page-blanche.epub", "haruko-html-jpeg.epub"}) {
        SCOPED_TRACE(name);
        const Object::Ptr toc = Line({Book(name), "--toc"}, "toc");
        ASSERT_TRUE(toc);
        const auto entries = toc->getArray("toc");
        EXPECT_GT(entries->size(), 0u);
        for (size_t i = 0; i < entries->size(); ++i) {
            const Object::Ptr entry = entries->getObject(unsigned(i));
            EXPECT_FALSE(entry->isNull("page")) << entry->getValue<std::string>("target");
            // The check above does not stop the loop, so a null page must be kept from getValue,
            // which would throw on it.
            if (!entry->isNull("page")) EXPECT_GE(entry->getValue<int>("page"), 1);
        }
    }
}

TEST_F(EpubPagesMarksTest, ThumbnailsAreWrittenOnceAndRecorded) {
    // Two target folders but one documents folder, so the second run meets whatever the first has
    // left there.
    const std::string first = m_documents.path() + "/first", second = m_documents.path() + "/second";
    const Object::Ptr made = Line({Book("sous-le-vent.epub"), "--thumbnails", first}, "thumbnails");
    const Object::Ptr again = Line({Book("sous-le-vent.epub"), "--thumbnails", second}, "thumbnails");
    ASSERT_TRUE(made && again);
    const auto paths = made->getArray("thumbnails"), copies = again->getArray("thumbnails");
    // The loop below uses one index for both lists, so their lengths must agree first.
    ASSERT_EQ(paths->size(), copies->size());
    int written = 0;
    for (size_t i = 0; i < paths->size(); ++i) {
        const std::string path = paths->getElement<std::string>(unsigned(i));
        if (path.empty()) continue;  // a blank page position
        ++written;
        EXPECT_TRUE(files::Exists(CString::FromUtf8(path)));
        EXPECT_TRUE(files::Exists(CString::FromUtf8(copies->getElement<std::string>(unsigned(i)))));
    }
    // The book has 13 spine items, so blank positions must not take the place of real pages.
    EXPECT_GE(written, 13);
    // The refusal is tested too: a reflowable book must end with exit code 1 and the reason on the
    // error stream.
    const ToolResult reflowable = RunTool("epubpages", {Book("trees.epub"), "--thumbnails", first});
    EXPECT_EQ(reflowable.exitCode, 1);
    EXPECT_NE(reflowable.err.find("error: only fixed-layout books have thumbnails"), std::string::npos);
}
