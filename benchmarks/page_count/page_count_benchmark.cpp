// Opening a book and counting its pages in hidden web views, and turning pages inside a counted item.
// Needs a display (run under xvfb-run). Reports the time until the count completes and the peak memory of
// this program and of its web processes together.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Bitmap.h"
#include "BookImport.h"
#include "Dispatcher.h"
#include "EpubViewerController.h"
#include "Files.h"
#include "Folders.h"
#include "KnownFolders.h"
#include "Loomwork.h"
#include "MessageLoop.h"
#include "PageLayoutHost.h"
#include "ThumbnailCapture.h"

namespace {

const unsigned kCountTimeout = 30 * 60 * 1000;

CString CorpusBook(const char* book) {
    return CString::FromUtf8(std::string(VELMARK_CORPUS_DIR) + "/" + book);
}

// A "Key: value kB" line of /proc/<pid>/status, in kilobytes.
long StatusValue(const std::string& pid, const std::string& key) {
    std::ifstream status("/proc/" + pid + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0) return std::atol(line.c_str() + key.size() + 1);
    return 0;
}

// The processes below this one (the web engine's web and network processes), by pid.
std::map<std::string, std::string> Descendants() {
    std::map<std::string, std::string> parents;  // pid -> parent pid
    if (DIR* proc = opendir("/proc")) {
        while (dirent* entry = readdir(proc)) {
            const std::string pid = entry->d_name;
            if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
            parents[pid] = std::to_string(StatusValue(pid, "PPid"));
        }
        closedir(proc);
    }
    std::map<std::string, std::string> below;
    const std::string self = std::to_string(getpid());
    for (const auto& [pid, parent] : parents) {
        for (std::string up = parent; !up.empty() && up != "0" && up != "1"; up = parents[up]) {
            if (up != self) continue;
            std::ifstream comm("/proc/" + pid + "/comm");
            std::getline(comm, below[pid]);
            break;
        }
    }
    return below;
}

// A "Key: value kB" line of /proc/<pid>/smaps_rollup, in kilobytes.
long RollupValue(const std::string& pid, const std::string& key) {
    std::ifstream rollup("/proc/" + pid + "/smaps_rollup");
    std::string line;
    while (std::getline(rollup, line))
        if (line.rfind(key + ":", 0) == 0) return std::atol(line.c_str() + key.size() + 1);
    return 0;
}

// The peaks of what the web processes hold together while they work, in megabytes, including processes that
// end meanwhile; sampled on a thread of its own, since reading a process's page tables takes a while.
// Proportional: a page of the libraries they share counts once over all of them. Resident: it counts in
// each.
class WebProcessMemory {
public:
    WebProcessMemory() : m_sampler([this] { Run(); }) {}
    ~WebProcessMemory() { Stop(); }
    void Stop() {
        m_stop = true;
        if (m_sampler.joinable()) m_sampler.join();
    }
    double ProportionalPeakMb() const { return m_proportionalPeak; }
    double ResidentPeakMb() const { return m_residentPeak; }

private:
    void Run() {
        while (!m_stop) {
            long proportional = 0, resident = 0;
            for (const auto& [pid, name] : Descendants()) {
                if (name.rfind("WebKitWebProces", 0) != 0) continue;  // comm is cut at 15
                proportional += RollupValue(pid, "Pss");
                resident += StatusValue(pid, "VmRSS");
            }
            m_proportionalPeak = std::max(m_proportionalPeak.load(), proportional / 1024.0);
            m_residentPeak = std::max(m_residentPeak.load(), resident / 1024.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
    }

    std::atomic<bool> m_stop{false};
    std::atomic<double> m_proportionalPeak{0}, m_residentPeak{0};
    std::thread m_sampler;
};

double OwnPeakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

struct Session {
    CString productFolder;
    std::unique_ptr<CEpubViewerController> engine;
    CString bookId;
};

// Imports the book into a private product folder.
bool Prepare(Session& session, const char* book, benchmark::State& state) {
    std::string pattern = folders::Temporary().ToUtf8() + "/velmark-pages-XXXXXX";
    if (!files::Exists(CorpusBook(book)) || !mkdtemp(pattern.data())) {
        state.SkipWithError("sample book not found");
        return false;
    }
    session.productFolder = CString::FromUtf8(pattern);
    session.engine = std::make_unique<CEpubViewerController>(session.productFolder + u"/product");
    CImportedBook imported;
    if (!ImportBookFile(*session.engine, CorpusBook(book), imported)) {
        state.SkipWithError("the book cannot be imported");
        return false;
    }
    session.bookId = imported.m_strBookId;
    return true;
}

// Opens the book in the host and waits for its count; false, with the benchmark's error, when it did not end.
bool OpenAndCount(CPageLayoutHost& host, const Session& session, benchmark::State& state) {
    if (host.Open(session.bookId) &&
        RunMessageLoopUntilHandled([&] { return host.IsLaidOut(); }, kCountTimeout))
        return true;
    state.SkipWithError("the count did not complete");
    return false;
}

// The 0-based page where a counted item starts.
int FirstPageOf(CEpubViewerController& engine, int item) {
    std::vector<int> columns;
    for (int i = 0; i < engine.GetShownItemCount(); ++i)
        columns.push_back(engine.GetShownItem(i)->m_nColumnCount);
    return pagemath::PageBase(columns, item);
}

void CountPages(benchmark::State& state, const char* book) {
    Session session;
    if (!Prepare(session, book, state)) return;
    int total = 0;
    for (auto _ : state) {
        CPageLayoutHost host(*session.engine, 1000, 700);
        WebProcessMemory web;
        if (!OpenAndCount(host, session, state)) break;
        web.Stop();
        total = session.engine->GetTotalPageCount();
        state.counters["web_processes_peak_MB"] = web.ProportionalPeakMb();
        state.counters["web_processes_resident_peak_MB"] = web.ResidentPeakMb();
        state.counters["program_peak_MB"] = OwnPeakMb();
    }
    state.counters["pages"] = total;
    session.engine.reset();
    files::RemoveTree(session.productFolder);
}

// One spread forward inside a counted item, up to the item's last spread and back to its first.
void TurnPages(benchmark::State& state, const char* book) {
    Session session;
    if (!Prepare(session, book, state)) return;
    CEpubViewerController& engine = *session.engine;
    {
        CPageLayoutHost host(engine, 1000, 700);
        if (!OpenAndCount(host, session, state)) return;
        int longest = 0;
        for (int i = 1; i < engine.GetShownItemCount(); ++i)
            if (engine.GetShownItem(i)->m_nColumnCount > engine.GetShownItem(longest)->m_nColumnCount)
                longest = i;
        const int first = FirstPageOf(engine, longest);
        const int last = FirstPageOf(engine, longest + 1) - 2;
        engine.GoToPage(first, nullptr);
        CWebViewWnd* view = engine.GetShownItem(longest)->m_pView.get();
        bool forward = true;
        for (auto _ : state) {
            const int page = engine.GetCurrentPageNumber() - 1;
            if (page >= last) forward = false;
            if (page <= first) forward = true;
            // The turn returns once the page's own script has scrolled it there.
            forward ? engine.NextPage(0) : engine.PrevPage(0);
        }
        if (view->ExecuteScript(u"document.scrollingElement.scrollLeft").IsEmpty())
            state.SkipWithError("no page");
        state.counters["item_spreads"] = (last - first) / 2 + 1;
    }
    session.engine.reset();
    files::RemoveTree(session.productFolder);
}

// A turn from the last spread of an item into the next item, once the next item's page (released after the
// count) has loaded again in the background, as it does while the reader reads the spread before.
void TurnIntoNextItem(benchmark::State& state, const char* book) {
    Session session;
    if (!Prepare(session, book, state)) return;
    CWebViewWnd::SetWholeBookLimit(0);  // its pages released as a long book's are
    CEpubViewerController& engine = *session.engine;
    {
        CPageLayoutHost host(engine, 1000, 700);
        if (!OpenAndCount(host, session, state)) return;
        int item = 0, released = 0;
        for (int i = 0; i < engine.GetShownItemCount(); ++i)
            released += engine.GetShownItem(i)->m_pView->IsReleased() ? 1 : 0;
        for (auto _ : state) {
            state.PauseTiming();
            if (item + 1 >= engine.GetShownItemCount()) item = 0;
            engine.GoToPage(FirstPageOf(engine, item + 1) - 2, nullptr);
            CWebViewWnd* next = engine.GetShownItem(item + 1)->m_pView.get();
            if (!RunMessageLoopUntilHandled([&] { return next->IsLoaded(); }, kCountTimeout)) {
                state.SkipWithError("the next item never loaded");
                break;
            }
            state.ResumeTiming();
            engine.NextPage(0);
            ++item;
        }
        state.counters["released_at_count_end"] = released;
    }
    session.engine.reset();
    files::RemoveTree(session.productFolder);
}

// A jump to the first page of an item far from the one on show, whose page was released: the jump returns
// once the page has loaded again and shows (the slider, a bookmark, a contents entry or a search hit).
void JumpToReleasedItem(benchmark::State& state, const char* book) {
    Session session;
    if (!Prepare(session, book, state)) return;
    CWebViewWnd::SetWholeBookLimit(0);  // its pages released as a long book's are
    CEpubViewerController& engine = *session.engine;
    {
        CPageLayoutHost host(engine, 1000, 700);
        if (!OpenAndCount(host, session, state)) return;
        const int items = engine.GetShownItemCount();
        int item = 0;
        for (auto _ : state) {
            state.PauseTiming();
            // Half the book away, each time another item whose page was released.
            int next = (item + items / 2 + 7) % items;
            for (int tries = 0; tries < items && !engine.GetShownItem(next)->m_pView->IsReleased(); ++tries)
                next = (next + 1) % items;
            if (!engine.GetShownItem(next)->m_pView->IsReleased()) {
                state.SkipWithError("no released page");
                break;
            }
            item = next;
            const int first = FirstPageOf(engine, item);
            state.ResumeTiming();
            engine.GoToPage(first, nullptr);
        }
    }
    session.engine.reset();
    files::RemoveTree(session.productFolder);
}

// The page thumbnails of a fixed-layout book: the engine's hidden page views loaded, then each page's bitmap
// asked for without a wait and written when it comes, as the toolbar does. A probe timer every 5 ms measures
// the longest gap of the main loop during the capture (the screen answers within that time); a step is the
// work done on the main loop for one page (scaling and writing).
void CaptureThumbnails(benchmark::State& state, const char* book) {
    Session session;
    if (!Prepare(session, book, state)) return;
    CEpubViewerController& engine = *session.engine;
    {
        CPageLayoutHost host(engine, 1000, 700);
        const auto opened = std::chrono::steady_clock::now();
        if (!OpenAndCount(host, session, state)) return;
        const int slots = engine.GetTotalPageCount();
        const bool ready = RunMessageLoopUntil(
            [&] {
                if (engine.GetThumbnailItemCount() < slots) return false;
                HBITMAP last = engine.GetThumbnailBitmap(slots - 1);
                DeleteObject(last);
                return last != nullptr;
            },
            kCountTimeout);
        if (!ready) {
            state.SkipWithError("the thumbnails never became ready");
            return;
        }
        const double loadMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - opened).count();
        double captureMs = 0, longestStepMs = 0, longestGapMs = 0;
        int written = 0;
        for (auto _ : state) {
            bool done = false;
            CThumbnailCapture capture(
                [&](int page, std::function<void(HBITMAP)> give) {
                    engine.RequestThumbnailBitmap(page, [&, give](HBITMAP bitmap) {
                        const auto begin = std::chrono::steady_clock::now();
                        give(bitmap);
                        longestStepMs = std::max(longestStepMs, std::chrono::duration<double, std::milli>(
                                                                    std::chrono::steady_clock::now() - begin)
                                                                    .count());
                    });
                },
                [&](const CString&) { ++written; });
            auto lastTick = std::chrono::steady_clock::now();
            const auto start = lastTick;
            int token = 0;
            ui::SetTimer(&token, 1, 5, [&] {
                const auto now = std::chrono::steady_clock::now();
                longestGapMs =
                    std::max(longestGapMs, std::chrono::duration<double, std::milli>(now - lastTick).count());
                lastTick = now;
            });
            capture.Begin(session.productFolder + u"/thumbs", slots, [&] { done = true; });
            RunMessageLoopUntil([&] { return done; }, kCountTimeout);
            ui::KillTimer(&token, 1);
            captureMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (!capture.AllWritten()) state.SkipWithError("a thumbnail was not written");
        }
        state.counters["pages"] = slots;
        state.counters["views_loaded_ms"] = loadMs;
        state.counters["capture_ms"] = captureMs;
        state.counters["capture_ms_per_30_pages"] = slots > 0 ? captureMs * 30 / slots : 0;
        state.counters["longest_step_ms"] = longestStepMs;
        state.counters["longest_loop_gap_ms"] = longestGapMs;
        state.counters["recorded"] = written;
    }
    session.engine.reset();
    files::RemoveTree(session.productFolder);
}

}  // namespace

BENCHMARK_CAPTURE(CountPages, moby_dick, "moby-dick.epub")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(CountPages, mahabharata, "mahabharata.epub")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(TurnPages, moby_dick, "moby-dick.epub")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TurnIntoNextItem, moby_dick, "moby-dick.epub")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);
BENCHMARK_CAPTURE(JumpToReleasedItem, moby_dick, "moby-dick.epub")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

BENCHMARK_CAPTURE(CaptureThumbnails, haruko_jpeg, "haruko-jpeg.epub")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(CaptureThumbnails, sous_le_vent, "sous-le-vent.epub")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

int main(int argc, char** argv) {
    if (!InitDisplay()) {
        std::fprintf(stderr, "page_count_benchmark needs a display (run it under xvfb-run)\n");
        return 1;
    }
    lwfInitialize(u"EditorConfig/Resource.xml", u"EditorConfig/Option.xml");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    lwfUninitialize();
    return 0;
}
