#include "ImportWorker.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Dispatcher.h"
#include "EpubFixture.h"
#include "Files.h"
#include "MessageLoop.h"
#include "TempFolder.h"

namespace {

std::string Package(const std::string& title) {
    return "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\">"
           "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>" +
           title +
           "</dc:title></metadata><manifest><item id=\"c1\" href=\"c1.xhtml\" "
           "media-type=\"application/xhtml+xml\"/></manifest><spine><itemref "
           "idref=\"c1\"/></spine></package>";
}

class ImportWorkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::MarkUiThread();
        m_library.AddFolder(u"Default Bookcase");
        for (int i = 0; i < 4; ++i)
            m_files.push_back(CString::FromUtf8(
                WriteZipFixture(EpubWithPackage("OEBPS/content.opf", Package("Book " + std::to_string(i)),
                                                {{"OEBPS/c1.xhtml", "<html/>"}}))));
    }

    // The worker's steps: each imported book into the library, counted; the end counted.
    void Configure(CImportWorker& worker, int* added, int* ended, bool* onUiThread = nullptr) {
        worker.SetUp(
            &m_engine,
            [this, added, onUiThread](const CString&, const CImportedBook* book, bool, ImportRoad) {
                if (onUiThread) *onUiThread = *onUiThread && ui::IsUiThread();
                if (!book) return;
                AddImportedBook(m_library, *book, 0, u"2024.01.01 / 1:00:00");
                ++*added;
            },
            [ended] { ++*ended; }, false);
    }

    TempFolder m_folder;
    CEpubViewerController m_engine{m_folder / u"product"};
    CBookItemManager m_library;
    std::vector<CString> m_files;
};

TEST_F(ImportWorkerTest, EveryBookJoinsTheLibraryOnTheUserInterfaceThread) {
    int added = 0, ended = 0;
    bool onUiThread = true;
    CImportWorker worker;
    Configure(worker, &added, &ended, &onUiThread);
    // A second request while the first runs joins the queue.
    worker.Import({m_files[0], m_files[1]}, ImportRoad::kDrop);
    worker.Import({m_files[2], m_files[3]}, ImportRoad::kDrop);
    ASSERT_TRUE(RunMessageLoopUntil([&] { return added == 4 && !worker.IsRunning(); }, 60000));
    EXPECT_GE(ended, 1);
    EXPECT_TRUE(onUiThread);
    EXPECT_EQ(m_library.m_arrBooks.size(), 4u);
    EXPECT_EQ(m_engine.GetBookTitleList().size(), 4u);
}

// Each book reaches the library step with the road it came by; a file the engine cannot import comes as
// no book, so that the step can say so.
TEST_F(ImportWorkerTest, EveryFileReachesTheStepWithItsRoad) {
    const CString notes = m_folder / u"notes.txt";
    ASSERT_TRUE(files::WriteWholeFile(notes, "plain text"));
    // What the callbacks write outlives the worker, whose stop may still hand them the last news.
    std::vector<std::pair<CString, ImportRoad>> books, refused;
    bool ended = false;
    CImportWorker worker;
    worker.SetUp(
        &m_engine,
        [&](const CString& path, const CImportedBook* book, bool, ImportRoad road) {
            (book ? books : refused).emplace_back(path, road);
        },
        [&ended] { ended = true; }, false);
    worker.Import({m_files[0], notes}, ImportRoad::kFileDialog);
    ASSERT_TRUE(RunMessageLoopUntil([&] { return ended; }, 60000));
    worker.Import({m_files[1]}, ImportRoad::kCommandLine, true);
    ASSERT_TRUE(RunMessageLoopUntil([&] { return books.size() == 2; }, 60000));
    using Seen = std::vector<std::pair<CString, ImportRoad>>;
    EXPECT_EQ(books, (Seen{{m_files[0], ImportRoad::kFileDialog}, {m_files[1], ImportRoad::kCommandLine}}));
    EXPECT_EQ(refused, (Seen{{notes, ImportRoad::kFileDialog}}));
}

// A stop in the middle (the program closing) loses no book the engine took and leaves none half done.
TEST_F(ImportWorkerTest, AStopLetsTheBookInHandFinish) {
    int added = 0, ended = 0;
    CImportWorker worker;
    Configure(worker, &added, &ended);
    worker.Import(m_files, ImportRoad::kDrop);
    ASSERT_TRUE(RunMessageLoopUntil([&] { return added >= 1; }, 60000));
    worker.Stop();
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_GE(added, 1);
    EXPECT_EQ(m_library.m_arrBooks.size(), m_engine.GetBookTitleList().size());
    const std::filesystem::path books((m_folder / u"product").ToUtf8() + "/Book");
    size_t folders = 0;
    for (const auto& entry : std::filesystem::directory_iterator(books))
        if (entry.is_directory() && entry.path().filename() != "Config") ++folders;
    EXPECT_EQ(folders, m_library.m_arrBooks.size());
}

}  // namespace
