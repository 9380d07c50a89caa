// Waiting in a test: runs the main loop as the program does until a condition holds.
#pragma once

#include <functional>

#include "MessageLoop.h"

// Generous, for a loaded machine: a passing test never waits it out.
constexpr unsigned kLoopPatienceMs = 20000;

// True when done() held before the patience ran out.
inline bool RunLoopUntil(const std::function<bool()>& done, unsigned milliseconds = kLoopPatienceMs) {
    return RunMessageLoopUntil(done, milliseconds);
}
