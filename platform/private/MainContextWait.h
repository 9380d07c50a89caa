// Running the UI thread's main context until a condition holds or a deadline passes: the one loop under
// the program's message loop and the synchronous waits, which differ in what they hold back around it.
#pragma once

#include <functional>

namespace loop {

// Iterates the default main context, blocking between turns, until done() holds or a deadline source of
// the priority has fired after the time-out (milliseconds); nothing else wakes it. Returns done().
bool RunUntil(const std::function<bool()>& done, unsigned timeoutMilliseconds, int deadlinePriority);

}  // namespace loop
