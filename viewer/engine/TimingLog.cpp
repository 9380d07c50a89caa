#include "TimingLog.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace timing {

int64_t Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

void Log(const char* what, int64_t begun, int64_t ended) {
    // Opened once; the name comes from whoever started the program to time it.
    static FILE* const log = [] {
        const char* name = std::getenv("VELMARK_TIMING_LOG");
        return name && *name ? std::fopen(name, "a") : nullptr;
    }();
    if (!log) return;
    std::fprintf(log, "%s %lld %lld\n", what, (long long)begun, (long long)ended);
    std::fflush(log);
}

}  // namespace timing
