// Opening a book and counting its pages in hidden web views, and turning pages inside a counted item.
// Needs a display (run under xvfb-run). Reports the time until the count completes and the peak resident
// memory of this program and of its web processes.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "BookImport.h"
#include "EpubViewerController.h"
#include "Files.h"
#include "Folders.h"
#include "KnownFolders.h"
#include "Loomwork.h"
#include "MessageLoop.h"
#include "PageLayoutHost.h"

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

// Peak resident memory of the web processes, in megabytes.
double WebProcessPeakMb() {
    long kilobytes = 0;
    for (const auto& [pid, name] : Descendants())
        if (name.rfind("WebKitWebProces", 0) == 0)
            kilobytes += StatusValue(pid, "VmHWM");  // comm is cut at 15
    return kilobytes / 1024.0;
}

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

void CountPages(benchmark::State& state, const char* book) {
    Session session;
    if (!Prepare(session, book, state)) return;
    int total = 0;
    for (auto _ : state) {
        CPageLayoutHost host(*session.engine, 1000, 700);
        if (!host.Open(session.bookId) ||
            !RunMessageLoopUntil([&] { return host.IsLaidOut(); }, kCountTimeout)) {
            state.SkipWithError("the count did not complete");
            break;
        }
        total = session.engine->GetTotalPageCount();
        state.counters["web_process_peak_MB"] = WebProcessPeakMb();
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
        if (!host.Open(session.bookId) ||
            !RunMessageLoopUntil([&] { return host.IsLaidOut(); }, kCountTimeout)) {
            state.SkipWithError("the count did not complete");
            return;
        }
        int longest = 0;
        for (int i = 1; i < engine.GetShownItemCount(); ++i)
            if (engine.GetShownItem(i)->m_nColumnCount > engine.GetShownItem(longest)->m_nColumnCount)
                longest = i;
        int first = 0;
        for (int i = 0; i < longest; ++i)
            first += pagemath::RoundedCount(engine.GetShownItem(i)->m_nColumnCount);
        const int last = first + pagemath::RoundedCount(engine.GetShownItem(longest)->m_nColumnCount) - 2;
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

}  // namespace

BENCHMARK_CAPTURE(CountPages, moby_dick, "moby-dick.epub")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(CountPages, mahabharata, "mahabharata.epub")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(TurnPages, moby_dick, "moby-dick.epub")->Unit(benchmark::kMillisecond);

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
