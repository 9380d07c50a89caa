// A line per event for the timing tools, written only when VELMARK_TIMING_LOG names a file: what the
// program did and when, on the clock the tools read (CLOCK_MONOTONIC, in microseconds).
#pragma once

#include <cstdint>

namespace timing {

// Microseconds on the monotonic clock.
int64_t Now();
// Appends "<what> <begun> <ended>" when the log is on; nothing otherwise.
void Log(const char* what, int64_t begun, int64_t ended);

}  // namespace timing
