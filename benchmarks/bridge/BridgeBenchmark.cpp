// The bridge's speed on real views: one synchronous script call, and opening 150 hidden views of one book.
#include <benchmark/benchmark.h>
#include <glib/gstdio.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Dispatcher.h"
#include "Loomwork.h"
#include "MessageLoop.h"

namespace {

// Measures script calls and view opening against a generated chapter in a temporary folder. Each
// benchmark opens its views inside windows that are never shown, then runs the message loop until
// the sink has collected the handles of the opened views. Those handles serve for script calls
// and, at the end, for closing. main sets up GTK, the user-interface thread and the view library
// before a benchmark runs, and removes the chapter and its folder last.
constexpr int kViews = 150;
constexpr size_t kPageBytes = 30 * 1024;

class CountingSink : public CLoomworkEvent {
public:
    void lweOnOpened(_CLIENT_HANDLE* client) override { opened.push_back(client); }
    std::vector<_CLIENT_HANDLE*> opened;
};

std::string Folder() {
    // The static is initialised on the first call, so the page writer and the cleanup in main
    // share one folder.
    static std::string folder = [] {
        char* made = g_dir_make_tmp("loomwork-bench-XXXXXX", nullptr);
        std::string path = made;
        g_free(made);
        return path;
    }();
    return folder;
}

// A page of about 30 KB of paragraphs; returns its file URL.
std::string WritePage() {
    std::string body;
    // The size is tested before each paragraph, so the body ends less than one paragraph over the
    // limit: at 95 to 97 bytes each, 318 paragraphs make 30,736 bytes against 30,720.
    for (int i = 0; body.size() < kPageBytes; ++i)
        body += "<p>Paragraph " + std::to_string(i) +
                " of a chapter that runs on, with enough words to fill the columns of a page.</p>\n";
    const std::string page =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
        "<head><title>Chapter</title></head><body>" +
        body + "</body></html>";
    const std::string path = Folder() + "/chapter.xhtml";
    // The temporary stream closes at the end of this statement, so the page is completely on disk
    // before its URL is returned.
    std::ofstream(path, std::ios::binary) << page;
    char* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    std::string url = uri;
    g_free(uri);
    return url;
}

// Web processes started by this process.
int WebProcesses() {
    int count = 0;
    GDir* proc = g_dir_open("/proc", 0, nullptr);
    for (const char* name; proc && (name = g_dir_read_name(proc));) {
        std::ifstream stat(std::string("/proc/") + name + "/stat");
        std::string line;
        // The kernel cuts a process name to 15 characters, hence the missing last letter. Entries
        // of /proc that aren't processes fail here too, having no such line.
        if (!std::getline(stat, line) || line.find("(WebKitWebProces") == std::string::npos) continue;
        // The name may itself hold spaces or parentheses, so fields are read after the last one:
        // "12 (WebKitWebProces) S 7 ..." gives state S and parent 7. Only direct children of this
        // process count.
        const size_t close = line.rfind(')');
        int ppid = 0;
        char state;
        if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &ppid) == 2 && ppid == getpid()) ++count;
    }
    if (proc) g_dir_close(proc);
    return count;
}

// The host is a child of its window, so the window alone is recorded; destroying it takes the host
// along.
GtkWidget* HiddenHost(std::vector<GtkWidget*>& windows) {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWidget* host = gtk_fixed_new();
    gtk_widget_set_size_request(host, 600, 800);
    gtk_container_add(GTK_CONTAINER(window), host);
    windows.push_back(window);
    return host;
}

// Clients are closed while their host widgets still exist, then the windows go. Running the loop
// until nothing is pending, for up to five seconds, lets leftover events finish here and not in
// the next measurement.
void CloseAll(CountingSink& sink, std::vector<GtkWidget*>& windows) {
    for (_CLIENT_HANDLE* client : sink.opened) lwfClose(client);
    for (GtkWidget* window : windows) gtk_widget_destroy(window);
    sink.opened.clear();
    windows.clear();
    RunMessageLoopUntil([] { return !g_main_context_pending(nullptr); }, 5000);
}

void BM_ExecuteScriptRoundTrip(benchmark::State& state) {
    CountingSink sink;
    std::vector<GtkWidget*> windows;
    lwfOpen(CString::FromUtf8(WritePage()), HiddenHost(windows), &sink, 0, CString());
    if (!RunMessageLoopUntil([&] { return !sink.opened.empty(); }, 30000)) {
        state.SkipWithError("the view did not open");
        return;
    }
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        CString title = lwfExecuteScript(sink.opened[0], u"document.title");
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(title);
    }
    // Only the middle element needs its sorted place. With an even number of samples this is the
    // upper of the two middle ones: index 2 of 4.
    std::nth_element(milliseconds.begin(), milliseconds.begin() + milliseconds.size() / 2,
                     milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    CloseAll(sink, windows);
}
BENCHMARK(BM_ExecuteScriptRoundTrip)->Unit(benchmark::kMillisecond);

void BM_Open150HiddenViews(benchmark::State& state) {
    const std::string url = WritePage();
    for (auto _ : state) {
        CountingSink sink;
        std::vector<GtkWidget*> windows;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kViews; ++i)
            lwfOpen(CString::FromUtf8(url), HiddenHost(windows), &sink, 0, CString());
        const bool all = RunMessageLoopUntil([&] { return sink.opened.size() == size_t(kViews); }, 120000);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The clock was read before the counters and CloseAll, so the reported time covers opening
        // alone. The web processes are counted while the views are still open.
        state.SetIterationTime(seconds);
        state.counters["opened"] = double(sink.opened.size());
        state.counters["web_processes"] = WebProcesses();
        if (!all) state.SkipWithError("not every view opened");
        CloseAll(sink, windows);
    }
}
BENCHMARK(BM_Open150HiddenViews)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    if (!gtk_init_check(&argc, &argv)) {
        std::fprintf(stderr, "bridge_benchmark needs a display: run it under xvfb-run -a\n");
        return 1;
    }
    ui::MarkUiThread();
    lwfInitialize(u"EditorConfig/Resource.xml", u"EditorConfig/Option.xml");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    lwfUninitialize();
    // g_rmdir removes only an empty folder, so the page goes first.
    g_remove((Folder() + "/chapter.xhtml").c_str());
    g_rmdir(Folder().c_str());
    return 0;
}
