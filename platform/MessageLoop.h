// The program's own message loop on the UI thread: runs the main context, posted jobs and timers included,
// until a condition holds. Unlike a synchronous wait (ui::WaitUntil) it holds nothing back.
#pragma once

#include <functional>

// True when done() held before the time-out (milliseconds) passed. A time-out of UINT_MAX waits without
// end and without polling: done() is looked at again only after the loop has handled something.
bool RunMessageLoopUntil(const std::function<bool()>& done, unsigned timeoutMilliseconds);
// The same for a condition that only this thread's loop makes true (a web view's callback, a posted job):
// done() is looked at after each turn and nothing polls; the loop wakes by itself only at the time-out.
// Every turn walks every source of the main context, each live web view's timers among them, so a tick
// would cost a turn over all of them for nothing.
bool RunMessageLoopUntilHandled(const std::function<bool()>& done, unsigned timeoutMilliseconds);
// Initialises the display; false when there is none.
bool InitDisplay();
