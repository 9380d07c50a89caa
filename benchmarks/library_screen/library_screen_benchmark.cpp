// The library screen's speed: one frame of the cover grid painted while it scrolls through 500 books (the
// frame budget is 16 ms), and importing the sample books through the program's import worker, with its
// progress box, against the epubimport tool on the same books (the worker may take 1.2 times as long).
// Run under a display: xvfb-run -a build/bin/library_screen_benchmark
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "App.h"
#include "AppPaths.h"
#include "BookImport.h"
#include "Files.h"
#include "Folders.h"
#include "ImportWorker.h"
#include "KnownFolders.h"
#include "MessageLoop.h"
#include "OptionStore.h"
#include "QuorBookIconPage.h"
#include "ResourceStartup.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kShelfBooks = 500;
constexpr int kWheelStep = 80;

std::vector<std::string> SampleBooks() {
    std::vector<std::string> books;
    for (const auto& entry : fs::directory_iterator(VELMARK_CORPUS_DIR))
        if (entry.path().extension() == ".epub") books.push_back(fs::canonical(entry.path()).string());
    std::sort(books.begin(), books.end());
    return books;
}

CString NewTempFolder() {
    std::string pattern = folders::Temporary().ToUtf8() + "/velmark-bench-XXXXXX";
    return mkdtemp(pattern.data()) ? CString::FromUtf8(pattern) : CString();
}

// One frame as the grid paints it while it scrolls: the page scrolled by a wheel step (wrapping at the
// end), then its whole client drawn into a picture of the window's size.
void GridScrollFrame(benchmark::State& state) {
    if (!InitDisplay() || !LoadResourceModuleAtStartup()) {
        state.SkipWithError("no display or no resource module");
        return;
    }
    CSkinImageCache skin;
    CBookItemManager library;
    theApp.m_pImageCache = &skin;
    theApp.m_pBookItemManager = &library;
    const std::vector<std::string> samples = SampleBooks();
    for (int i = 0; i < kShelfBooks; ++i) {
        CBookItem* book = library.AddBook(CString::FromUtf8(samples[size_t(i) % samples.size()]), i, 0);
        book->m_strTitle = CString::FromUtf8(fs::path(samples[size_t(i) % samples.size()]).stem().string());
        book->m_strCreator = u"Author";
        book->m_strVolume = u"1.00 MB";
        book->m_bIsNewBook = i % 2;
    }
    constexpr int width = 1024 - 250, height = 768 - 60 - 40 - 27;
    CWnd frame;
    frame.CreateFrame(u"Grid", width, height, true);
    CQuorBookIconPage grid;
    grid.CreatePage(&frame, RECT{0, 0, width, height});
    grid.m_pOwnerView = &frame;
    grid.ShowWindow(SW_SHOW);
    RunMessageLoopUntil([&] { return grid.GetClientRect().right == width; }, 5000);
    grid.LoadBookItems(nullptr);
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* dc = cairo_create(picture);
    // The content's height: rows of (width / 150) covers, 248 pixels each.
    const int content = ((kShelfBooks + width / 150 - 1) / (width / 150)) * 248;
    int position = 0;
    for (auto _ : state) {
        position = (position + kWheelStep) % std::max(1, content - height);
        grid.m_nScrollPos = position;
        grid.DrawContents(dc, 0, 0, width, height);
        cairo_surface_flush(picture);
    }
    cairo_destroy(dc);
    cairo_surface_destroy(picture);
    grid.DestroyWindow();
    frame.DestroyWindow();
    theApp.m_pBookItemManager = nullptr;
    theApp.m_pImageCache = nullptr;
}
BENCHMARK(GridScrollFrame)->Unit(benchmark::kMillisecond);

// The eighteen sample books imported into an empty library by the epubimport tool, a process of its own.
void ImportTool(benchmark::State& state) {
    const std::vector<std::string> books = SampleBooks();
    const std::string tool = folders::Program().ToUtf8() + "/epubimport";
    for (auto _ : state) {
        state.PauseTiming();
        const CString folder = NewTempFolder();
        const std::string env = "VELMARK_DOCUMENTS_DIR=" + folder.ToUtf8();
        std::vector<char*> argv{const_cast<char*>(tool.c_str())};
        for (const std::string& book : books) argv.push_back(const_cast<char*>(book.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp{const_cast<char*>(env.c_str())};
        for (char** e = environ; *e; ++e) envp.push_back(*e);
        envp.push_back(nullptr);
        state.ResumeTiming();
        pid_t pid = -1;
        int status = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0 ||
            waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("epubimport failed");
        state.PauseTiming();
        files::RemoveTree(folder);
        state.ResumeTiming();
    }
}
BENCHMARK(ImportTool)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same books through the import worker that the file dialog, drops and the command line use: the
// progress box up, each book added to the library and Option.xml written on the user-interface thread.
void ImportWorker(benchmark::State& state) {
    if (!InitDisplay() || !LoadResourceModuleAtStartup()) {
        state.SkipWithError("no display or no resource module");
        return;
    }
    std::vector<CString> books;
    for (const std::string& book : SampleBooks()) books.push_back(CString::FromUtf8(book));
    for (auto _ : state) {
        state.PauseTiming();
        const CString folder = NewTempFolder();
        setenv("VELMARK_DOCUMENTS_DIR", folder.ToUtf8().c_str(), 1);
        CAppPaths::DeleteInstance();
        const CString option = CAppPaths::GetInstance()->GetOptionFilePath();
        state.ResumeTiming();
        {
            CBookItemManager library;
            CScreenSettings screen;
            CReadingOption reading;
            COptionStore store{library, screen, reading};
            CEpubViewerController engine;
            CImportWorker worker;
            bool ended = false;
            worker.SetUp(
                &engine,
                [&](const CString&, const CImportedBook* book, bool, ImportRoad road) {
                    if (!book) return;
                    const std::time_t now = std::time(nullptr);
                    std::tm local{};
                    localtime_r(&now, &local);
                    AddImportedBook(library, *book, 0, AddDayOf(road, local));
                    store.SaveOption(option, store.GetWindowStateAsRead());
                },
                [&] { ended = true; }, true);
            worker.Import(books, ImportRoad::kDrop);
            if (!RunMessageLoopUntil([&] { return ended; }, 600000))
                state.SkipWithError("import did not end");
        }
        state.PauseTiming();
        files::RemoveTree(folder);
        CAppPaths::DeleteInstance();
        state.ResumeTiming();
    }
}
BENCHMARK(ImportWorker)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
