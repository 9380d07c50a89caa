// The real program under a display server of its own, driven as a user drives it: xdotool for keys and
// clicks, the window manager's close request, and screenshots of that server's screen.
#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "WinTypes.h"

// An Xvfb server on a free display number, ended with the object.
class CXServer {
public:
    CXServer(int width, int height);
    ~CXServer();
    CXServer(const CXServer&) = delete;
    CXServer& operator=(const CXServer&) = delete;

    bool IsRunning() const { return !m_display.empty(); }
    const std::string& Display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

// A program started with its own environment; killed with the object when still running.
class CProgramRun {
public:
    CProgramRun(const std::string& program, const std::vector<std::string>& arguments,
                const std::map<std::string, std::string>& environment);
    ~CProgramRun();
    CProgramRun(const CProgramRun&) = delete;
    CProgramRun& operator=(const CProgramRun&) = delete;

    pid_t Pid() const { return m_pid; }
    // The exit status once the program has ended within the time; none while it still runs.
    std::optional<int> WaitForExit(unsigned milliseconds);

private:
    pid_t m_pid = -1;
    std::optional<int> m_status;
};

// Polls until done() holds or the time has passed; true when it held.
bool WaitFor(const std::function<bool()>& done, unsigned milliseconds);
// Runs xdotool on the display; its standard output.
std::string Xdotool(const std::string& display, const std::vector<std::string>& arguments);
// The first visible window of the process whose name matches the pattern; 0 when none.
unsigned long FindWindow(const std::string& display, pid_t pid, const std::string& namePattern);
// The window's client area on the screen.
RECT WindowRect(const std::string& display, unsigned long window);
// Asks the window to close, as a window manager does when the user clicks its close button.
bool RequestClose(const std::string& display, unsigned long window);
