// startuptime [--books N] [--runs R]: how long VelmarkViewer takes from its process start to the library
// screen painted, not counting the splash's fixed 4.6 s. The library holds N books of the sample corpus
// (18 by default), imported once into a temporary documents folder. Needs a display (xvfb-run -a).
// Prints one line per run and the median, in milliseconds.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Bitmap.h"
#include "BitmapFile.h"
#include "KnownFolders.h"
#include "MessageLoop.h"
#include "ScreenCapture.h"
#include "ToolbarOnScreen.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kSplashMilliseconds = 100 + 38 * 100 + 700;
constexpr int kTimeoutSeconds = 60;

pid_t Spawn(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    return posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

int WaitExit(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The library screen is painted once the main toolbar lies above the 250-pixel pane in the window at the
// screen's top-left corner (there is no window manager to move it).
bool LibraryScreenPainted() {
    HBITMAP screen = CaptureScreen();
    if (!screen) return false;
    const int top = FindMainToolbar(screen, 600, 0, 200);
    const bool painted =
        top >= 0 && GetBitmapPixel(screen, 249, top + 160) != GetBitmapPixel(screen, 250, top + 160);
    DeleteObject(screen);
    return painted;
}

}  // namespace

int main(int argc, char** argv) {
    int books = 18;
    int runs = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--books") books = std::atoi(argv[i + 1]);
        if (option == "--runs") runs = std::atoi(argv[i + 1]);
    }
    if (!InitDisplay()) {
        std::fprintf(stderr, "startuptime: no display\n");
        return 1;
    }
    const fs::path bin = fs::path(folders::Program().ToUtf8());
    const fs::path corpus = VELMARK_CORPUS_DIR;
    const fs::path home = fs::temp_directory_path() / ("velmark-startup-" + std::to_string(getpid()));
    fs::create_directories(home);
    setenv("VELMARK_DOCUMENTS_DIR", (home / "Documents").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);

    std::vector<std::string> import{(bin / "epubimport").string()};
    std::vector<fs::path> samples;
    for (const auto& entry : fs::directory_iterator(corpus))
        if (entry.path().extension() == ".epub") samples.push_back(fs::canonical(entry.path()));
    std::sort(samples.begin(), samples.end());
    // More books than samples: the samples again, each import a new book under an id of its own.
    for (int i = 0; i < books && !samples.empty(); ++i)
        import.push_back(samples[size_t(i) % samples.size()].string());
    if (WaitExit(Spawn(import)) != 0) std::fprintf(stderr, "startuptime: some books were not imported\n");
    std::printf("library: %d books\n", int(import.size()) - 1);

    std::vector<long> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        const pid_t program = Spawn({(bin / "VelmarkViewer").string()});
        bool painted = false;
        while (!(painted = LibraryScreenPainted()) &&
               Clock::now() - start < std::chrono::seconds(kTimeoutSeconds))
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const long ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        kill(program, SIGTERM);
        WaitExit(program);
        if (!painted) {
            std::fprintf(stderr, "startuptime: the library screen never showed\n");
            return 1;
        }
        times.push_back(ms - kSplashMilliseconds);
        std::printf("run %d: %ld ms after the splash (%ld ms in all)\n", run + 1, times.back(), ms);
        // The next run starts on an empty screen.
        while (LibraryScreenPainted()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::sort(times.begin(), times.end());
    std::printf("median: %ld ms from process start to the library screen painted, the splash not counted\n",
                times[times.size() / 2]);
    fs::remove_all(home);
    return 0;
}
