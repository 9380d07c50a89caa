// The program's own message loop on the UI thread: runs the main context, posted jobs and timers included,
// until a condition holds. Unlike a synchronous wait (ui::WaitUntil) it holds nothing back.
#pragma once

#include <functional>

// True when done() held before the time-out (milliseconds) passed. A time-out of UINT_MAX waits without
// end and without polling: done() is looked at again only after the loop has handled something.
bool RunMessageLoopUntil(const std::function<bool()>& done, unsigned timeoutMilliseconds);
// Initialises the display; false when there is none.
bool InitDisplay();
