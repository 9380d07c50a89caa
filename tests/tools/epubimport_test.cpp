#include <Poco/File.h>
#include <Poco/FileStream.h>
#include <Poco/StreamCopier.h>
#include <Poco/TemporaryFile.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <sstream>
#include <vector>

#include "ToolRun.h"

namespace {

// A documents folder of this test alone, so that parallel tests never share a library.
class EpubImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_documents.createDirectories();
        setenv("VELMARK_DOCUMENTS_DIR", m_documents.path().c_str(), 1);
    }
    std::string Product() const { return m_documents.path() + "/Quor/VelmarkViewer"; }
    std::string OptionXml() const {
        std::string text;
        Poco::FileInputStream in(Product() + "/Book/Config/Option.xml");
        Poco::StreamCopier::copyToString(in, text);
        return text;
    }
    std::vector<std::string> BookFolders() const {
        std::vector<std::string> names;
        Poco::File(Product() + "/Book").list(names);
        return names;
    }
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    Poco::TemporaryFile m_documents;
};

TEST_F(EpubImportTest, ImportsAndDeletesEveryCorpusBook) {
    const std::string corpus = CorpusDir();
    if (corpus.empty()) GTEST_SKIP() << "sample books folder " << VELMARK_CORPUS_DIR << " is absent";
    std::vector<std::string> books;
    Poco::File(corpus).list(books);
    std::vector<std::string> paths;
    for (const std::string& name : books)
        if (name.size() > 5 && name.substr(name.size() - 5) == ".epub") paths.push_back(corpus + "/" + name);
    ASSERT_EQ(paths.size(), 18u);

    const ToolResult imported = RunTool("epubimport", paths);
    ASSERT_EQ(imported.exitCode, 0) << imported.out << imported.err;
    const std::vector<std::string> lines = Lines(imported.out);
    ASSERT_EQ(lines.size(), paths.size());
    std::vector<std::string> ids;
    for (const std::string& line : lines) {
        const size_t tab = line.find('\t');
        ASSERT_EQ(tab, 36u) << line;
        EXPECT_GT(line.size(), 37u) << "no title: " << line;
        ids.push_back(line.substr(0, tab));
        EXPECT_NE(OptionXml().find("<book_UUID><![CDATA[" + ids.back() + "]]></book_UUID>"),
                  std::string::npos);
    }
    EXPECT_EQ(BookFolders().size(), paths.size() + 1);  // and Config

    for (const std::string& id : ids) {
        const ToolResult deleted = RunTool("epubimport", {"--delete", id});
        EXPECT_EQ(deleted.exitCode, 0) << deleted.out;
    }
    EXPECT_EQ(BookFolders(), std::vector<std::string>{"Config"});
    EXPECT_EQ(OptionXml().find("<book>"), std::string::npos);
}

TEST_F(EpubImportTest, ReportsFilesThatAreNoBooks) {
    const std::string text = m_documents.path() + "/notes.epub";
    Poco::FileOutputStream(text) << "plain text";
    const ToolResult result = RunTool("epubimport", {text});
    EXPECT_EQ(result.exitCode, 1);
    ASSERT_EQ(Lines(result.out).size(), 1u);
    EXPECT_EQ(Lines(result.out)[0].rfind("error\t" + text + "\t", 0), 0u) << result.out;
    EXPECT_EQ(BookFolders(), std::vector<std::string>{"Config"});
    EXPECT_EQ(RunTool("epubimport", {"--delete", "../.."}).exitCode, 1);
    EXPECT_NE(OptionXml().find("Default Bookcase"), std::string::npos);
}

}  // namespace
