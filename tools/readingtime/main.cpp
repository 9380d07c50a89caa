// readingtime [BOOK.epub] [--runs R] [--turns N] [--fixed] [--idle S] [--idle-after A]: how long the reading
// screen takes
//  - to open a book from the library: from the Enter that opens the selected cover to the frame that shows
//    the page the book was left at (the book is left half way through first, and counted once at this size);
//  - to turn a page: from the Right key press to the frame of the new page, N turns, each placed as a turn
//    inside an item or into the next by the program's timing log (VELMARK_TIMING_LOG, kept when the caller
//    names it), with when the program began and ended the turn;
//  - with --idle, what the open and counted book costs while nobody touches it: the CPU time of the program
//    and of its web processes over S seconds (CPU time, so the machine's load hardly matters), and how
//    often the program's main thread woke, from A seconds (3 by default) after the count has ended.
// Keys go in through XTEST from this process and frames are the display's X damage reports (FrameWatch),
// so neither xdotool's start nor a screenshot loop is in a reflowable book's times.
// --fixed, for a fixed-layout book (sous-le-vent.epub by default): the first spread is the page left at, and
// a turn or an opening ends when the spread stops changing: the time is that of the first screenshot of the
// final picture, xdotool's start included (its cost is printed). The turns go back from the last spread (and
// forth from the first) until N are measured.
// Starts a display server of its own (Xvfb) and drives the program. Prints every time, the medians and,
// for the turns, the 95th percentile, in milliseconds.
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FrameWatch.h"
#include "ProgramRun.h"
#include "ReadingPageOnScreen.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr unsigned kStartTimeout = 60000;
constexpr unsigned kCountTimeout = 300000;
constexpr unsigned kTurnTimeout = 10000;
constexpr long kSettledMs = 1500;
// A turn's frames have ended once the page has not changed for this long.
constexpr long kQuietMs = 400;

struct structTurn {
    long ms = -1;                     // key press to the frame of the new page
    std::string kind;                 // the program's name for it: turn-inside or turn-across
    double toBegun = 0, toEnded = 0;  // key press to the program beginning and ending the turn, ms
};

long Milliseconds(Clock::time_point from) {
    return long(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - from).count() / 1000);
}

// The process and every process below it (the web engine's processes), by pid.
std::vector<pid_t> ProcessTree(pid_t root) {
    std::map<pid_t, pid_t> parents;
    if (DIR* proc = opendir("/proc")) {
        while (dirent* entry = readdir(proc)) {
            const pid_t pid = std::atoi(entry->d_name);
            if (pid <= 0) continue;
            std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
            std::string line;
            std::getline(stat, line);
            const size_t close = line.rfind(')');
            if (close == std::string::npos) continue;
            std::istringstream rest(line.substr(close + 2));
            char state;
            pid_t parent = 0;
            rest >> state >> parent;
            parents[pid] = parent;
        }
        closedir(proc);
    }
    std::vector<pid_t> tree;
    for (const auto& [pid, parent] : parents)
        for (pid_t up = pid; up > 1; up = parents.count(up) ? parents[up] : 0)
            if (up == root) {
                tree.push_back(pid);
                break;
            }
    return tree;
}

// User and system CPU time of a process (or of one thread: "pid/task/tid"), in clock ticks.
long CpuTicks(const std::string& process) {
    std::ifstream stat("/proc/" + process + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    long user = 0, system = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) user = std::atol(field.c_str());
        if (i == 15) system = std::atol(field.c_str());
    }
    return user + system;
}

// The context switches of the process's main thread: every wake-up of its loop is one.
long Switches(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/status");
    std::string line;
    long switches = 0;
    while (std::getline(status, line))
        if (line.find("ctxt_switches:") != std::string::npos)
            switches += std::atol(line.c_str() + line.find(':') + 1);
    return switches;
}

long Median(std::vector<long> times) {
    std::sort(times.begin(), times.end());
    return times.empty() ? -1 : times[times.size() / 2];
}

// The nearest-rank percentile.
long Percentile(std::vector<long> times, int percent) {
    if (times.empty()) return -1;
    std::sort(times.begin(), times.end());
    const size_t rank = (times.size() * size_t(percent) + 99) / 100;
    return times[std::max<size_t>(rank, 1) - 1];
}

// The turns of a kind (all when empty): count, median and 95th percentile.
void PrintTurns(const std::vector<structTurn>& turns, const std::string& kind) {
    std::vector<long> times;
    for (const structTurn& turn : turns)
        if (kind.empty() || turn.kind == kind) times.push_back(turn.ms);
    if (times.empty()) return;
    std::printf("turns %s: %zu, median %ld ms, 95th percentile %ld ms, longest %ld ms\n",
                kind.empty() ? "all" : kind.c_str(), times.size(), Median(times), Percentile(times, 95),
                *std::max_element(times.begin(), times.end()));
}

// The program's timing log: the one named by the caller's environment, kept, or one in the run's home.
std::string TimingLogName(const std::string& home) {
    const char* named = std::getenv("VELMARK_TIMING_LOG");
    return named && *named ? std::string(named) : home + "/timing.log";
}

class ReadingTimer {
public:
    ReadingTimer(const std::string& book, const std::string& home, bool fixed)
        : m_book(book), m_timingLog(TimingLogName(home)), m_bFixed(fixed) {
        m_environment = {{"DISPLAY", m_server.Display()},
                         {"VELMARK_DOCUMENTS_DIR", home + "/Documents"},
                         {"XDG_CONFIG_HOME", home + "/config"},
                         {"HOME", home},
                         {"VELMARK_TIMING_LOG", m_timingLog}};
    }

    bool Prepare(const std::string& bin) {
        m_bin = bin;
        if (!m_server.IsRunning()) return Fail("no display server");
        CProgramRun import(m_bin + "/epubimport", {m_book}, m_environment);
        if (import.WaitForExit(kStartTimeout) != std::optional<int>(0)) return Fail("the import failed");
        // Opened once from the command line: counted at this size, then left half way through.
        CProgramRun program(m_bin + "/VelmarkViewer", {m_book}, m_environment);
        const unsigned long window = WaitForWindow(program);
        if (m_bFixed) {
            if (!window || !MeasurePage(window)) return Fail("no book");
            // The mouse help stands over the pages at every opening: the openings measured go without it.
            if (!Close(program, window) || !HideFixedLayoutHelp()) return false;
            CProgramRun again(m_bin + "/VelmarkViewer", {m_book}, m_environment);
            const unsigned long shown = WaitForWindow(again);
            if (!shown || !MeasurePage(shown)) return Fail("no book");
            Settle(Clock::now());
            m_saved = Grab(Book());
            return Close(again, shown);
        }
        if (!window || !MeasurePage(window) || !WaitFor([&] { return Counted(); }, kCountTimeout))
            return Fail("the book never showed counted");
        const Pixels first = Grab(Book());
        Click(m_page.At(m_page.width / 2, m_page.height + 25));  // the middle of the slider's track
        if (!WaitForChange(first)) return Fail("the slider did not move the book");
        Move(m_page.At(m_page.width / 2, 40));
        m_saved = Steady();
        return Close(program, window);
    }

    // From the library: the cover selected, Enter, the saved page painted.
    long OpenFromLibrary(std::vector<structTurn>& turns, int turnCount) {
        CProgramRun program(m_bin + "/VelmarkViewer", {}, m_environment);
        const unsigned long window = WaitForWindow(program);
        if (!window) return Fail("no window"), -1;
        const RECT frame = WindowRect(m_server.Display(), window);
        // The only cover of the grid, right of the 250-pixel library pane and under the header.
        if (!WaitFor(
                [&] {
                    return HasInk(RECT{frame.left + 280, frame.top + 160, frame.left + 380, frame.top + 300});
                },
                kStartTimeout))
            return Fail("no cover"), -1;
        Click(POINT{frame.left + 330, frame.top + 230});
        long opened = -1;
        if (m_bFixed) {
            const auto start = Clock::now();
            Xdotool(m_server.Display(), {"key", "Return"});
            if (WaitFor([&] { return Grab(Book()) == m_saved; }, kStartTimeout)) opened = Milliseconds(start);
        } else {
            // From the key to the frame that shows the saved page, as the turns are timed.
            CFrameWatch watch(m_server.Display());
            if (watch.IsReady())
                opened = watch.TimeToPicture(
                    "Return", Book(), [&] { return Grab(Book()) == m_saved; }, kStartTimeout);
            // The key's time beside the program's own marks of the opening.
            if (opened >= 0)
                std::ofstream(m_timingLog, std::ios::app)
                    << "open-key " << watch.PressedAt() << ' ' << watch.PressedAt() + opened * 1000 << '\n';
        }
        if (opened < 0) return Fail("no saved page"), -1;
        if (!m_bFixed && !WaitFor([&] { return Counted(); }, kCountTimeout))
            return Fail("the count never ended"), -1;
        // The fixed page has the keys from its opening; a click there could land on the help.
        if (!m_bFixed) Click(m_page.At(m_page.width / 2, 40));
        if (m_bFixed) {
            // A fixed-layout book is short: at its end (the last-page notice comes and goes, and the spread
            // stays) the turns go back the other way.
            const char* key = "Right";
            for (int i = 0, ends = 0; i < turnCount && ends < 2; ++i) {
                const Pixels before = Grab(Book());
                const auto pressed = Clock::now();
                Xdotool(m_server.Display(), {"key", key});
                if (!WaitFor([&] { return Grab(Book()) != before; }, kTurnTimeout)) break;
                const long settled = Settle(pressed);
                if (Grab(Book()) == before) {
                    key = std::string(key) == "Right" ? "Left" : "Right";
                    ++ends;
                    --i;
                    continue;
                }
                ends = 0;
                structTurn turn;
                turn.ms = settled;
                turns.push_back(turn);
            }
        } else {
            TimeTurns(turns, turnCount);
        }
        // The next opening comes back to where the turns ended.
        m_saved = Steady();
        Close(program, window);
        return opened;
    }

    // Right key presses from the display server to the frame that shows the new page, each placed by the
    // program's timing log: a turn inside an item or into the next, when the program began and ended it.
    void TimeTurns(std::vector<structTurn>& turns, int turnCount) {
        CFrameWatch watch(m_server.Display());
        if (!watch.IsReady()) return void(Fail("no DAMAGE or XTEST extension on the display"));
        std::ofstream(m_timingLog, std::ios::app).flush();  // there before the program's first line
        std::ifstream log(m_timingLog);
        log.seekg(0, std::ios::end);
        for (int i = 0; i < turnCount; ++i) {
            structTurn turn;
            turn.ms = watch.TurnTime("Right", Book(), kQuietMs, kTurnTimeout);
            if (turn.ms < 0) break;
            std::string line;
            log.clear();
            // One turn line a turn; a missing line leaves the turn without its kind.
            while (std::getline(log, line) && line.rfind("turn-", 0) != 0) {
            }
            if (log) {
                std::istringstream fields(line);
                long long begun = 0, ended = 0;
                fields >> turn.kind >> begun >> ended;
                turn.toBegun = double(begun - watch.PressedAt()) / 1000.0;
                turn.toEnded = double(ended - watch.PressedAt()) / 1000.0;
            }
            turns.push_back(turn);
        }
    }

    // The book opened from the library and counted, then left alone for a few seconds before the measure.
    bool MeasureIdle(int seconds, int after) {
        CProgramRun program(m_bin + "/VelmarkViewer", {}, m_environment);
        const unsigned long window = WaitForWindow(program);
        if (!window) return Fail("no window");
        const RECT frame = WindowRect(m_server.Display(), window);
        if (!WaitFor(
                [&] {
                    return HasInk(RECT{frame.left + 280, frame.top + 160, frame.left + 380, frame.top + 300});
                },
                kStartTimeout))
            return Fail("no cover");
        Click(POINT{frame.left + 330, frame.top + 230});
        Xdotool(m_server.Display(), {"key", "Return"});
        if (!WaitFor([&] { return Counted(); }, kCountTimeout)) return Fail("the count never ended");
        const auto counted = Clock::now();
        Move(POINT{frame.left + 5, frame.top + 5});
        m_saved = Steady();
        std::this_thread::sleep_for(std::chrono::seconds(after));
        std::printf("from %.1f s after the count ended\n", double(Milliseconds(counted)) / 1000.0);
        auto ticks = [&] {
            long sum = 0;
            for (pid_t pid : ProcessTree(program.Pid())) sum += CpuTicks(std::to_string(pid));
            return sum;
        };
        // Slices of five seconds show whether the cost is steady or the tail of the count.
        const long ticksBefore = ticks(), switchesBefore = Switches(program.Pid());
        const long programBefore = CpuTicks(std::to_string(program.Pid()));
        const double tick = 1000.0 / double(sysconf(_SC_CLK_TCK));
        std::printf("idle slices of 5 s (ms of CPU, of it the program's, main thread wake-ups):");
        for (int elapsed = 0; elapsed < seconds; elapsed += 5) {
            const long sliceTicks = ticks(), sliceSwitches = Switches(program.Pid());
            const long sliceOwn = CpuTicks(std::to_string(program.Pid()));
            std::this_thread::sleep_for(std::chrono::seconds(std::min(5, seconds - elapsed)));
            std::printf(" %.0f/%.0f/%ld", double(ticks() - sliceTicks) * tick,
                        double(CpuTicks(std::to_string(program.Pid())) - sliceOwn) * tick,
                        Switches(program.Pid()) - sliceSwitches);
            std::fflush(stdout);
        }
        const long total = ticks() - ticksBefore, switches = Switches(program.Pid()) - switchesBefore;
        const long own = CpuTicks(std::to_string(program.Pid())) - programBefore;
        std::printf(
            "\nidle %d s: %.0f ms of CPU (%.2f%% of a core), the program %.0f ms, its web processes %.0f ms; "
            "the main thread woke %ld times\n",
            seconds, double(total) * tick, double(total) * tick / (10.0 * seconds), double(own) * tick,
            double(total - own) * tick, switches);
        return Close(program, window);
    }

    // What starting xdotool for one key costs, part of every time measured.
    long XdotoolCost() {
        const auto start = Clock::now();
        for (int i = 0; i < 10; ++i) Xdotool(m_server.Display(), {"key", "shift"});
        return Milliseconds(start) / 10;
    }

private:
    bool Fail(const char* what) {
        std::fprintf(stderr, "readingtime: %s\n", what);
        return false;
    }

    unsigned long WaitForWindow(CProgramRun& program) {
        unsigned long window = 0;
        WaitFor(
            [&] {
                return (window = FindWindow(m_server.Display(), program.Pid(), "^Quor VelmarkViewer")) != 0;
            },
            kStartTimeout);
        return window;
    }

    bool Close(CProgramRun& program, unsigned long window) {
        return RequestClose(m_server.Display(), window) && program.WaitForExit(kStartTimeout).has_value();
    }

    bool HideFixedLayoutHelp() {
        for (const auto& entry : fs::recursive_directory_iterator(m_environment["VELMARK_DOCUMENTS_DIR"])) {
            if (entry.path().filename() != "Option.xml") continue;
            std::ifstream in(entry.path());
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::string open = "<HelpDlgNeverClose>", close = "</HelpDlgNeverClose>";
            const size_t from = text.find(open), to = text.find(close);
            if (from == std::string::npos || to == std::string::npos || to < from) break;
            text.replace(from + open.size(), to - from - open.size(), "1");
            std::ofstream(entry.path(), std::ios::trunc) << text;
            return true;
        }
        return Fail("no Option.xml");
    }

    bool MeasurePage(unsigned long window) {
        return WaitFor([&] { return FindReadingPage(m_server.Display(), window, m_page); }, kStartTimeout);
    }

    RECT Book() const { return m_page.Book(); }
    bool Counted() { return HasInk(m_page.PageNumber()); }

    Pixels Grab(const RECT& r) { return GrabScreen(m_server.Display(), r); }
    bool HasInk(const RECT& r) { return HasInkOnScreen(m_server.Display(), r); }

    bool WaitForChange(const Pixels& before) {
        return WaitFor([&] { return Grab(Book()) != before; }, kTurnTimeout) && !Steady().empty();
    }

    // Grabs until the picture has stayed the same for a while; the time from start to its first grab.
    long Settle(Clock::time_point start) {
        Pixels last;
        long firstOfLast = -1;
        int same = 0;
        WaitFor(
            [&] {
                const long at = Milliseconds(start);
                Pixels now = Grab(Book());
                if (now == last) {
                    ++same;
                } else {
                    same = 0;
                    firstOfLast = at;
                }
                // A turn shows an empty book area while its pages load: only a picture of pages that stays
                // counts.
                const bool empty =
                    std::all_of(now.begin(), now.end(), [&](COLORREF c) { return c == now[0]; });
                last = std::move(now);
                return !empty && same >= 2 && at - firstOfLast >= kSettledMs;
            },
            kTurnTimeout);
        return firstOfLast;
    }

    // The book once two grabs in a row agree.
    Pixels Steady() {
        Pixels last;
        WaitFor(
            [&] {
                Pixels now = Grab(Book());
                const bool steady = now == last;
                last = std::move(now);
                return steady;
            },
            kTurnTimeout);
        return last;
    }

    void Move(POINT p) {
        Xdotool(m_server.Display(), {"mousemove", std::to_string(p.x), std::to_string(p.y)});
    }
    void Click(POINT p) {
        Move(POINT{p.x - 3, p.y - 3});
        Move(p);
        Xdotool(m_server.Display(), {"click", "1"});
    }

    CXServer m_server{1280, 1024};
    std::string m_book;
    std::string m_timingLog;
    std::string m_bin;
    std::map<std::string, std::string> m_environment;
    PageGeometry m_page;
    Pixels m_saved;
    bool m_bFixed = false;
};

}  // namespace

int main(int argc, char** argv) {
    std::string book;
    int runs = 3, turns = 50, idle = 0, idleAfter = 3;
    bool fixed = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--fixed")
            fixed = true;
        else if (argument == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (argument == "--turns" && i + 1 < argc)
            turns = std::atoi(argv[++i]);
        else if (argument == "--idle" && i + 1 < argc)
            idle = std::atoi(argv[++i]);
        else if (argument == "--idle-after" && i + 1 < argc)
            idleAfter = std::atoi(argv[++i]);
        else
            book = argument;
    }
    if (book.empty())
        book = std::string(VELMARK_CORPUS_DIR) + (fixed ? "/sous-le-vent.epub" : "/moby-dick.epub");
    if (!fs::exists(book)) {
        std::fprintf(stderr, "readingtime: no book %s\n", book.c_str());
        return 1;
    }
    book = fs::canonical(book).string();
    const fs::path home = fs::temp_directory_path() / ("velmark-reading-" + std::to_string(getpid()));
    fs::create_directories(home);
    const std::string bin = fs::canonical("/proc/self/exe").parent_path().string();
    int status = 1;
    {
        ReadingTimer timer(book, home.string(), fixed);
        if (timer.Prepare(bin)) {
            std::printf("%s, xdotool costs %ld ms a call\n", fs::path(book).filename().c_str(),
                        timer.XdotoolCost());
            if (idle > 0 && !timer.MeasureIdle(idle, idleAfter)) runs = 0;
            std::vector<long> opens;
            std::vector<structTurn> allTurns;
            for (int run = 0; run < runs; ++run) {
                std::vector<structTurn> runTurns;
                const long opened = timer.OpenFromLibrary(runTurns, run == 0 ? turns : 0);
                if (opened < 0) break;
                opens.push_back(opened);
                std::printf("open %d: %ld ms from Enter on the cover to the saved page painted\n", run + 1,
                            opened);
                for (size_t i = 0; i < runTurns.size(); ++i) {
                    const structTurn& turn = runTurns[i];
                    if (turn.kind.empty())
                        std::printf("turn %zu: %ld ms\n", i + 1, turn.ms);
                    else
                        std::printf("turn %zu: %ld ms, %s, begun at %.1f ms, ended at %.1f ms\n", i + 1,
                                    turn.ms, turn.kind.c_str(), turn.toBegun, turn.toEnded);
                }
                allTurns.insert(allTurns.end(), runTurns.begin(), runTurns.end());
            }
            if (!opens.empty()) {
                std::printf("median open: %ld ms (%zu runs)\n", Median(opens), opens.size());
                PrintTurns(allTurns, "");
                PrintTurns(allTurns, "turn-inside");
                PrintTurns(allTurns, "turn-across");
                status = 0;
            }
        }
    }
    fs::remove_all(home);
    return status;
}
