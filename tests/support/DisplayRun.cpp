// display_run COMMAND [ARGUMENT...]: runs the command on a display server of its own, so that tests run side
// by side never see each other's windows, pointer or grabs. Exits as the command does.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "ProgramRun.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: display_run COMMAND [ARGUMENT...]\n");
        return 2;
    }
    const CXServer server(1600, 1200);
    if (!server.IsRunning()) {
        std::fprintf(stderr, "display_run: no display server could be started\n");
        return 2;
    }
    setenv("DISPLAY", server.Display().c_str(), 1);
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    // A stop asked of the runner (CTest's time-out) reaches the command; the server ends with the runner.
    static pid_t s_child = child;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) signal(sig, [](int s) { kill(s_child, s); });
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
