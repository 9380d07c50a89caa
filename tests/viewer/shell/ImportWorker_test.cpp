#include "ImportWorker.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "Dispatcher.h"
#include "EpubFixture.h"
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

    CImportWorker::BookStep AddToLibrary(int* added) {
        return [this, added](const CImportedBook& book) {
            AddImportedBook(m_library, book, 0, u"2024.01.01 / 1:00:00");
            ++*added;
        };
    }

    TempFolder m_folder;
    CEpubViewerController m_engine{m_folder / u"product"};
    CBookItemManager m_library;
    std::vector<CString> m_files;
};

TEST_F(ImportWorkerTest, EveryBookJoinsTheLibraryOnTheUserInterfaceThread) {
    CImportWorker worker;
    int added = 0;
    int ended = -1;
    bool onUiThread = true;
    ASSERT_TRUE(worker.Start(
        m_engine, m_files,
        [&](const CImportedBook& book) {
            onUiThread = onUiThread && ui::IsUiThread();
            AddToLibrary (&added)(book);
        },
        [&](int imported) { ended = imported; }));
    EXPECT_FALSE(worker.Start(m_engine, m_files, AddToLibrary(&added), [](int) {}));
    ASSERT_TRUE(RunMessageLoopUntil([&] { return ended >= 0; }, 60000));
    EXPECT_EQ(ended, 4);
    EXPECT_TRUE(onUiThread);
    EXPECT_EQ(m_library.m_arrBooks.size(), 4u);
    EXPECT_EQ(m_engine.GetBookTitleList().size(), 4u);
}

// A stop in the middle (the program closing) loses no book the engine took and leaves none half done.
TEST_F(ImportWorkerTest, AStopLetsTheBookInHandFinishAndEndsNoOtherWay) {
    CImportWorker worker;
    int added = 0;
    bool ended = false;
    ASSERT_TRUE(worker.Start(m_engine, m_files, AddToLibrary(&added), [&](int) { ended = true; }));
    ASSERT_TRUE(RunMessageLoopUntil([&] { return added >= 1; }, 60000));
    worker.Stop();
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_FALSE(ended);
    EXPECT_GE(added, 1);
    EXPECT_EQ(m_library.m_arrBooks.size(), m_engine.GetBookTitleList().size());
    const std::filesystem::path books((m_folder / u"product").ToUtf8() + "/Book");
    size_t folders = 0;
    for (const auto& entry : std::filesystem::directory_iterator(books))
        if (entry.is_directory() && entry.path().filename() != "Config") ++folders;
    EXPECT_EQ(folders, m_library.m_arrBooks.size());
}

TEST(CollectEpubFiles, TakesEpubFilesAndFoldersThatHoldThem) {
    TempFolder folder;
    const std::string root = folder.Path().ToUtf8();
    for (const char* name : {"shelf/a.epub", "shelf/deeper/b.epub", "shelf/c.EPUB", "shelf/notes.txt",
                             "empty/deeper/d.epub", "loose.epub", "loose.txt"}) {
        std::filesystem::create_directories(std::filesystem::path(root + "/" + name).parent_path());
        std::ofstream(root + "/" + name) << "x";
    }
    const auto path = [&](const char* name) { return CString::FromUtf8(root + "/" + name); };
    const std::vector<CString> files = CollectEpubFiles(
        {path("shelf"), path("empty"), path("loose.epub"), path("loose.txt"), path("missing")});
    EXPECT_EQ(files,
              (std::vector<CString>{path("shelf/a.epub"), path("shelf/deeper/b.epub"), path("loose.epub")}));
}

}  // namespace
