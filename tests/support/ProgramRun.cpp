/*
 * Starts and ends the child processes of a test, an Xvfb server and the programs that draw on it,
 * and reaches their windows through xdotool and Xlib. CXServer tries display numbers until a
 * server confirms its own over a pipe; CProgramRun merges environments, spawns the program and
 * collects its exit status. Each object owns its child process and must reap it just once, because
 * a reaped pid can be reused by the system. WaitFor is the polling loop behind WaitForExit and is
 * open to tests as well.
 */
#include "ProgramRun.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <random>
#include <sstream>
#include <thread>

extern char** environ;

namespace {

pid_t Spawn(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
    std::vector<char*> argv;
    // The pointers borrow from the caller's strings, which outlive the spawn call. Both arrays
    // must end with a null pointer.
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = -1;
    // The error comes back as the return value. The pid is then set to -1, which CProgramRun
    // treats as never started.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    return pid;
}

std::vector<std::string> CurrentEnvironment() {
    std::vector<std::string> environment;
    for (char** e = environ; e && *e; ++e) environment.emplace_back(*e);
    return environment;
}

// Starts Xvfb on the display; the server is ended with the test's process even when that is killed. It
// writes the display's number to readyFd once it takes clients, and exits at once when another server
// holds the display.
pid_t StartServer(int display, const std::string& screen, int readyFd) {
    // Taken before the fork so that the child can tell whether its parent is still the same
    // process.
    const pid_t parent = getpid();
    // These strings are built before the fork because a child forked from a process with threads
    // should not allocate memory before exec.
    const std::string name = ":" + std::to_string(display);
    const std::string fd = std::to_string(readyFd);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // If the parent died before prctl took effect, the signal would never come; the changed parent
    // pid reveals that.
    if (getppid() != parent) _exit(1);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
        dup2(null, 1);
        dup2(null, 2);
    }
    execlp("Xvfb", "Xvfb", name.c_str(), "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
           "-nolisten", "tcp", nullptr);
    // Reached only when execlp fails. _exit skips the exit handlers and stream buffers copied from
    // the test process.
    _exit(127);
}

// What the server wrote to the pipe before it ended its line or closed it; empty after the time.
std::string ReadLine(int fd, int milliseconds) {
    std::string line;
    // The time applies to each byte anew, so a line cut short by it is returned as far as it came.
    pollfd wait{fd, POLLIN, 0};
    char c = 0;
    while (poll(&wait, 1, milliseconds) == 1 && read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

}  // namespace

CXServer::CXServer(int width, int height) {
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // Each server names its own display number, and one that finds the number taken exits, so the next one
    // is tried; tests started together begin at random numbers. (-displayfd without a number is not used:
    // servers started together that way were seen to take over each other's socket.)
    constexpr int kFirst = 100, kCount = 3000;
    // The search wraps around: with start 2999 the first display is 100 + 2999 = 3099 and the
    // second 100 + 3000 % 3000 = 100.
    const int start = int(std::random_device{}() % kCount);
    for (int tried = 0; tried < kCount && m_display.empty(); ++tried) {
        const int display = kFirst + (start + tried) % kCount;
        int ready[2];
        if (pipe(ready) != 0) return;
        m_pid = StartServer(display, screen, ready[1]);
        // The parent's copy of the write end must be closed before reading; otherwise a server
        // that exits would not end the pipe, and ReadLine would wait out its 10 seconds.
        close(ready[1]);
        const std::string answer = m_pid > 0 ? ReadLine(ready[0], 10000) : std::string();
        close(ready[0]);
        // Nothing was forked, so another number would not help; m_display stays empty and
        // IsRunning() reports false.
        if (m_pid <= 0) return;
        if (answer == std::to_string(display)) {
            m_display = ":" + answer;
        } else {
            // The failed server is killed and reaped before the next try, and m_pid is reset so
            // that the destructor does not signal a stale pid.
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }
}

CXServer::~CXServer() {
    if (m_pid <= 0) return;
    // SIGTERM, unlike SIGKILL, lets Xvfb remove its socket and lock file, which frees the display
    // number.
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
}

CProgramRun::CProgramRun(const std::string& program, const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment) {
    std::vector<std::string> command{program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env;
    // Inherited entries are compared by the part before "=": "HOME=/x" is dropped when the map has
    // HOME, so the child sees that name once, with the map's value.
    for (const std::string& e : CurrentEnvironment())
        if (!environment.count(e.substr(0, e.find('=')))) env.push_back(e);
    for (const auto& [name, value] : environment) env.push_back(name + "=" + value);
    m_pid = Spawn(command, env);
}

CProgramRun::~CProgramRun() {
    // With a status stored the child is already reaped, and its pid could belong to another
    // process.
    if (m_pid <= 0 || m_status) return;
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
}

std::optional<int> CProgramRun::WaitForExit(unsigned milliseconds) {
    WaitFor(
        [this] {
            // A stored status answers later calls at once, and a program that never started ends
            // the wait at once with no status.
            if (m_status || m_pid <= 0) return true;
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) != m_pid) return false;
            // Follows the shell's convention: exit code 3 gives 3, an end by signal 9 gives 128 +
            // 9 = 137.
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return true;
        },
        milliseconds);
    return m_status;
}

bool WaitFor(const std::function<bool()>& done, unsigned milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!done()) {
        // One last check after the deadline catches a condition that came true during the sleep.
        // Even with 0 milliseconds done() is called at least once.
        if (std::chrono::steady_clock::now() > end) return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::string Xdotool(const std::string& display, const std::vector<std::string>& arguments) {
    std::string command = "DISPLAY=" + display + " xdotool";
    // Single quotes keep spaces and pattern characters such as "^" from the shell; an argument
    // must not contain a single quote itself.
    for (const std::string& a : arguments) command += " '" + a + "'";
    std::string out;
    // The exit status is not looked at, so a failed xdotool and a search without matches both give
    // an empty string.
    if (FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
        std::array<char, 256> buffer;
        size_t n = 0;
        while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
        pclose(pipe);
    }
    return out;
}

unsigned long FindWindow(const std::string& display, pid_t pid, const std::string& namePattern) {
    const std::string found = Xdotool(
        display, {"search", "--all", "--onlyvisible", "--pid", std::to_string(pid), "--name", namePattern});
    // stoul stops at the first line break, so only the first of several ids is used.
    return found.empty() ? 0 : std::stoul(found);
}

RECT WindowRect(const std::string& display, unsigned long window) {
    // "X=..", "Y=..", "WIDTH=..", "HEIGHT=.." lines
    std::istringstream lines(Xdotool(display, {"getwindowgeometry", "--shell", std::to_string(window)}));
    // Missing keys read as 0, so without output the rectangle is empty. X=10 with WIDTH=1000 gives
    // left 10 and right 1010.
    std::map<std::string, long> values;
    for (std::string line; std::getline(lines, line);) {
        const size_t eq = line.find('=');
        if (eq != std::string::npos) values[line.substr(0, eq)] = std::stol(line.substr(eq + 1));
    }
    RECT rect;
    rect.left = values["X"];
    rect.top = values["Y"];
    rect.right = rect.left + values["WIDTH"];
    rect.bottom = rect.top + values["HEIGHT"];
    return rect;
}

bool RequestClose(const std::string& display, unsigned long window) {
    Display* x = XOpenDisplay(display.c_str());
    if (!x) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    // Format 32 selects the data.l array, which carries the protocol's atom and a timestamp.
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the X server delivers the event to the client that created the
    // window.
    const bool sent = XSendEvent(x, window, False, NoEventMask, &event) != 0;
    // Closing the connection also flushes the queued event to the server.
    XCloseDisplay(x);
    return sent;
}
