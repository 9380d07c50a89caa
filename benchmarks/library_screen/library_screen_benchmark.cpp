// The library screen's speed: one frame of the cover grid or the detail list painted while it scrolls
// through 500 books (the frame budget is 16 ms), the list's first paint of 500 books with their thumbnails
// made (under 1 s), and importing the sample books through the program's import worker, with its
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
#include "QuorBookListPage.h"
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

constexpr int kShelfWidth = 1024 - 250, kShelfHeight = 768 - 60 - 40 - 27;

// 500 books named after the samples, without thumbnails.
void FillShelf(CBookItemManager& library) {
    const std::vector<std::string> samples = SampleBooks();
    for (int i = 0; i < kShelfBooks; ++i) {
        CBookItem* book = library.AddBook(CString::FromUtf8(samples[size_t(i) % samples.size()]), i, 0);
        book->m_strTitle = CString::FromUtf8(fs::path(samples[size_t(i) % samples.size()]).stem().string());
        book->m_strCreator = u"Author";
        book->m_strVolume = CString().Format("%d.00 MB", i % 7 + 1);
        book->m_bIsNewBook = i % 2;
        book->m_nStarCount = i % 6;
    }
}

// A window of the library screen's size holding a page; a picture of that size to paint into.
struct Shelf {
    CSkinImageCache skin;
    CBookItemManager library;
    CWnd frame;
    cairo_surface_t* picture = nullptr;
    cairo_t* dc = nullptr;
    Shelf() {
        theApp.m_pImageCache = &skin;
        theApp.m_pBookItemManager = &library;
        FillShelf(library);
        frame.CreateFrame(u"Shelf", kShelfWidth, kShelfHeight, true);
        picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kShelfWidth, kShelfHeight);
        dc = cairo_create(picture);
    }
    template <class Page>
    void Place(Page& page) {
        page.CreatePage(&frame, RECT{0, 0, kShelfWidth, kShelfHeight});
        page.m_pOwnerView = &frame;
        page.ShowWindow(SW_SHOW);
        RunMessageLoopUntil([&] { return page.GetClientRect().right == kShelfWidth; }, 5000);
    }
    ~Shelf() {
        cairo_destroy(dc);
        cairo_surface_destroy(picture);
        frame.DestroyWindow();
        theApp.m_pBookItemManager = nullptr;
        theApp.m_pImageCache = nullptr;
    }
};

// One frame as the grid paints it while it scrolls: the page scrolled by a wheel step (wrapping at the
// end), then its whole client drawn into a picture of the window's size.
void GridScrollFrame(benchmark::State& state) {
    if (!InitDisplay() || !LoadResourceModuleAtStartup()) {
        state.SkipWithError("no display or no resource module");
        return;
    }
    Shelf shelf;
    CQuorBookIconPage grid;
    shelf.Place(grid);
    grid.LoadBookItems(nullptr);
    // The content's height: rows of (width / 150) covers, 248 pixels each.
    const int content = ((kShelfBooks + kShelfWidth / 150 - 1) / (kShelfWidth / 150)) * 248;
    int position = 0;
    for (auto _ : state) {
        position = (position + kWheelStep) % std::max(1, content - kShelfHeight);
        grid.m_nScrollPos = position;
        grid.DrawContents(shelf.dc, 0, 0, kShelfWidth, kShelfHeight);
        cairo_surface_flush(shelf.picture);
    }
    grid.DestroyWindow();
}
BENCHMARK(GridScrollFrame)->Unit(benchmark::kMillisecond);

// The list's first paint as at start: the books loaded (their thumbnails made from the default cover, the
// rows sorted by title) and the page painted once.
void ListFirstPaint(benchmark::State& state) {
    if (!InitDisplay() || !LoadResourceModuleAtStartup()) {
        state.SkipWithError("no display or no resource module");
        return;
    }
    Shelf shelf;
    CQuorBookIconPage grid;  // the thumbnails are made where the grid makes them
    CQuorBookListPage list;
    shelf.Place(grid);
    shelf.Place(list);
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& book : shelf.library.m_arrBooks) book->m_pData.reset();
        state.ResumeTiming();
        grid.LoadBookItems(nullptr);
        list.LoadBookItems(nullptr);
        list.DrawContents(shelf.dc, 0, 0, kShelfWidth, kShelfHeight);
        cairo_surface_flush(shelf.picture);
    }
    list.DestroyWindow();
    grid.DestroyWindow();
}
BENCHMARK(ListFirstPaint)->Unit(benchmark::kMillisecond);

// One frame of the list while the wheel scrolls it through 500 rows, wrapping at the end.
void ListScrollFrame(benchmark::State& state) {
    if (!InitDisplay() || !LoadResourceModuleAtStartup()) {
        state.SkipWithError("no display or no resource module");
        return;
    }
    Shelf shelf;
    CQuorBookListPage list;
    shelf.Place(list);
    list.LoadBookItems(nullptr);
    const int range = booklist::FrameFor(kShelfWidth, kShelfHeight, kShelfBooks, list.m_nColWidth).maxV;
    int position = 0;
    for (auto _ : state) {
        position = (position + kWheelStep) % std::max(1, range);
        list.m_nVScrollPos = position;
        list.DrawContents(shelf.dc, 0, 0, kShelfWidth, kShelfHeight);
        cairo_surface_flush(shelf.picture);
    }
    list.DestroyWindow();
}
BENCHMARK(ListScrollFrame)->Unit(benchmark::kMillisecond);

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
