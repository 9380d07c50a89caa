#include <Poco/File.h>
#include <Poco/FileStream.h>
#include <Poco/StreamCopier.h>
#include <Poco/TemporaryFile.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "EpubFixture.h"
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

    // The book ids Option.xml lists.
    std::set<std::string> LibraryIds() const {
        std::set<std::string> ids;
        const std::string text = OptionXml();
        const std::regex id("<book_UUID><!\\[CDATA\\[([^\\]]*)\\]\\]></book_UUID>");
        for (std::sregex_iterator i(text.begin(), text.end(), id), end; i != end; ++i) ids.insert((*i)[1]);
        return ids;
    }

    Poco::TemporaryFile m_documents;
};

// A book of one chapter, in a folder of its own.
std::string MinimalBook() {
    const std::string opf =
        "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\">"
        "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>Small</dc:title></metadata>"
        "<manifest><item id=\"c1\" href=\"c1.xhtml\" media-type=\"application/xhtml+xml\"/></manifest>"
        "<spine><itemref idref=\"c1\"/></spine></package>";
    return WriteZipFixture(EpubWithPackage("OEBPS/content.opf", opf, {{"OEBPS/c1.xhtml", "<html/>"}}));
}

// The Book folder's names, the size of Option.xml and of what the tool printed: any change is a step.
std::string ImportState(const std::string& product, const std::string& output) {
    std::vector<std::string> names;
    if (Poco::File(product + "/Book").exists()) Poco::File(product + "/Book").list(names);
    std::string state;
    for (const std::string& name : names) state += name + "/";
    struct stat file {};
    state +=
        std::to_string(stat((product + "/Book/Config/Option.xml").c_str(), &file) == 0 ? file.st_size : -1);
    state += "/" + std::to_string(stat(output.c_str(), &file) == 0 ? file.st_size : -1);
    return state;
}

// Runs epubimport with its output in a file and kills it with SIGKILL once the import has taken `steps`
// visible steps; false when it ended by itself first.
bool ImportAndKill(const std::vector<std::string>& books, const std::string& product,
                   const std::string& output, int steps) {
    const std::string tool = std::string(VELMARK_BIN_DIR) + "/epubimport";
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        std::vector<char*> argv{const_cast<char*>(tool.c_str())};
        for (const std::string& book : books) argv.push_back(const_cast<char*>(book.c_str()));
        argv.push_back(nullptr);
        execv(tool.c_str(), argv.data());
        _exit(127);
    }
    std::string last = ImportState(product, output);
    for (int seen = 0;;) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) return false;
        const std::string now = ImportState(product, output);
        if (now != last && ++seen >= steps) break;
        last = now;
        std::this_thread::yield();
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return true;
}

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

// Killed at any step of an import, the library loses no book it reported and keeps nothing half made: the
// next run brings back books committed but not yet listed and removes the rest.
TEST_F(EpubImportTest, KillsAtAnyStepLoseNothingAndLeaveNothing) {
    const std::string corpus = CorpusDir();
    if (corpus.empty()) GTEST_SKIP() << "sample books folder " << VELMARK_CORPUS_DIR << " is absent";
    const std::vector<std::string> books = {corpus + "/trees.epub", corpus + "/wasteland.epub",
                                            corpus + "/regime-anticancer-arabic.epub",
                                            corpus + "/childrens-literature.epub"};
    const unsigned seed = std::random_device()();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::string output = m_documents.path() + "/out.txt";
    std::set<std::string> reported;
    int kills = 0;
    for (int trial = 0; trial < 8; ++trial) {
        const int steps = std::uniform_int_distribution<int>(1, 14)(random);
        if (ImportAndKill(books, Product(), output, steps)) ++kills;
        std::ifstream printed(output);
        for (std::string line; std::getline(printed, line);) {
            if (line.size() > 36 && line[36] == '\t') reported.insert(line.substr(0, 36));
        }
    }
    EXPECT_GT(kills, 0);

    const ToolResult last = RunTool("epubimport", {books[0]});  // reconciles, then imports once more
    ASSERT_EQ(last.exitCode, 0) << last.out << last.err;
    reported.insert(Lines(last.out).at(0).substr(0, 36));

    const std::set<std::string> listed = LibraryIds();
    for (const std::string& id : reported) EXPECT_TRUE(listed.count(id)) << "lost " << id;
    std::set<std::string> folders;
    for (const std::string& name : BookFolders()) {
        EXPECT_NE(name.rfind(".import-", 0), 0u) << "staging folder left: " << name;
        if (name != "Config") folders.insert(name);
    }
    EXPECT_EQ(folders, listed);
    for (const std::string& id : listed) {
        const ToolResult deleted = RunTool("epubimport", {"--delete", id});  // every listed book has its rows
        EXPECT_EQ(deleted.exitCode, 0) << deleted.out;
    }
    EXPECT_EQ(BookFolders(), std::vector<std::string>{"Config"});
}

// A file name with line breaks or tabs cannot break the one-line form or fake a success line.
TEST_F(EpubImportTest, ErrorLinesStayOneLine) {
    const std::string fake = m_documents.path() + "/x.epub\n01234567-89ab-cdef-0123-456789abcdef\tFake";
    Poco::FileOutputStream(fake) << "plain text";
    const ToolResult result = RunTool("epubimport", {fake});
    EXPECT_EQ(result.exitCode, 1);
    ASSERT_EQ(Lines(result.out).size(), 1u) << result.out;
    EXPECT_EQ(
        Lines(result.out)[0].rfind(
            "error\t" + m_documents.path() + "/x.epub\\n01234567-89ab-cdef-0123-456789abcdef\\tFake\t", 0),
        0u)
        << result.out;
}

// Books the ZIP front end cannot list, although their members unpack, are reported for what they are.
TEST_F(EpubImportTest, ReportsADamagedCentralDirectory) {
    const std::string corpus = CorpusDir();
    if (corpus.empty()) GTEST_SKIP() << "sample books folder " << VELMARK_CORPUS_DIR << " is absent";
    std::ifstream in(corpus + "/trees.epub", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t central = bytes.find(std::string("PK\x01\x02", 4));
    ASSERT_NE(central, std::string::npos);
    bytes[central + 2] = 'X';  // the first central record loses its signature
    const std::string damaged = m_documents.path() + "/damaged.epub";
    std::ofstream(damaged, std::ios::binary) << bytes;
    const ToolResult result = RunTool("epubimport", {damaged});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "error\t" + damaged + "\tthe ZIP central directory is damaged\n");
    EXPECT_EQ(BookFolders(), std::vector<std::string>{"Config"});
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

// Hostile books are refused with their reason in words: neither the unpacker's source file and line nor
// the folder it was unpacking into.
TEST_F(EpubImportTest, RefusalsNameTheirReasonInWords) {
    std::ifstream in(MinimalBook(), std::ios::binary);
    std::string method((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (size_t at = 0; (at = method.find("PK", at)) != std::string::npos; at += 2) {
        if (method.compare(at, 4, "PK\x03\x04") == 0) method[at + 8] = 99;  // every member's method
        if (method.compare(at, 4, "PK\x01\x02") == 0) method[at + 10] = 99;
    }
    const std::vector<std::pair<std::string, std::string>> cases = {
        {method, "cannot unpack a member stored with an unknown compression method"},
        {std::string("PK\x03\x04") + std::string(300, '\xFF'),
         "cannot unpack a member whose header names an unknown file system"},
    };
    for (const auto& [bytes, reason] : cases) {
        const std::string book = m_documents.path() + "/hostile.epub";
        std::ofstream(book, std::ios::binary) << bytes;
        const ToolResult result = RunTool("epubimport", {book});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, "error\t" + book + "\t" + reason + "\n");
    }
    EXPECT_EQ(BookFolders(), std::vector<std::string>{"Config"});
}

// Linux file names are bytes: a book whose name is not UTF-8 is imported, and its file is read again
// from the path recorded.
TEST_F(EpubImportTest, ImportsABookWhoseNameIsNotUtf8) {
    const std::string book = m_documents.path() + "/caf\xE9 \xFF.epub";
    Poco::File(MinimalBook()).copyTo(book);
    const ToolResult first = RunTool("epubimport", {book});
    ASSERT_EQ(first.exitCode, 0) << first.out;
    ASSERT_EQ(Lines(first.out).size(), 1u);
    EXPECT_EQ(Lines(first.out)[0].substr(36), "\tSmall");
    // The next run's repair reads each book back from the path recorded: the book must stay.
    ASSERT_EQ(RunTool("epubimport", {MinimalBook()}).exitCode, 0);
    EXPECT_EQ(LibraryIds().size(), 2u);
    EXPECT_EQ(BookFolders().size(), 3u);
}

// Only a book of the library is deleted: the Book folder's other folders, Config first of all, and ids of
// no book are errors that leave everything in place.
TEST_F(EpubImportTest, DeletesOnlyBooksOfTheLibrary) {
    ASSERT_EQ(RunTool("epubimport", {MinimalBook()}).exitCode, 0);
    const std::string options = OptionXml();
    for (const std::string id :
         {"Config", "Config/", "no-such-book", "../..", ".", "", "01234567-89ab-cdef-0123-456789abcdef"}) {
        const ToolResult result = RunTool("epubimport", {"--delete", id});
        EXPECT_EQ(result.exitCode, 1) << id;
        EXPECT_EQ(result.out, "error\t" + id + "\tnot a book of the library\n") << id;
        EXPECT_EQ(OptionXml(), options) << id;
        EXPECT_TRUE(Poco::File(Product() + "/Book/Config/Option.xml.bak").exists()) << id;
    }
    EXPECT_EQ(BookFolders().size(), 2u);  // the book and Config
}

}  // namespace
