// The UI thread's message queue, on the GLib main loop of the default main context.
//
// Post queues a job for the UI thread from any thread; jobs run in the order they were posted. Send runs a
// job on the UI thread: there it is a direct call, from a worker it is queued behind the earlier posts and
// the worker waits until it has run (no lock of ours is held while it waits). Timers are GLib timeouts
// delivered to a handler.
//
// Synchronous waits: code on the UI thread that must wait for an asynchronous answer (the web engine) runs
// the main context inside a WaitScope. While any wait runs, posted jobs, sends and timer deliveries are held
// back; they run, in their order, once the outermost wait has ended.
#pragma once

#include <functional>

namespace ui {

using Job = std::function<void()>;

// Makes the calling thread the UI thread; its default GMainContext is the loop that runs the jobs.
void MarkUiThread();
bool IsUiThread();

// Any thread. owner tags the job so that CancelPosts(owner) can drop it (a window that goes away).
void Post(Job job, const void* owner = nullptr);
// Any thread. Returns true when the job ran, false when it was cancelled or the dispatcher shut down.
bool Send(Job job, const void* owner = nullptr);
// Drops the queued jobs and timers of owner; senders waiting on such a job get false.
void CancelPosts(const void* owner);

// UI thread. A timer is named by owner and id; setting it again replaces it. While a wait runs, at most one
// delivery per timer is held back. KillTimer returns false when there was no such timer.
void SetTimer(const void* owner, unsigned id, unsigned milliseconds, Job handler);
bool KillTimer(const void* owner, unsigned id);

// Holds back jobs and timer deliveries while it lives; waits nest.
class WaitScope {
public:
    WaitScope();
    ~WaitScope();
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;
};
int WaitDepth();

// UI thread: runs the main context inside a WaitScope until done() is true or the time-out passes.
// Returns done().
bool WaitUntil(const std::function<bool()>& done, unsigned timeoutMilliseconds);

// UI thread: hook run each time the outermost wait has ended (after the held jobs were scheduled again).
// Returns a token for RemoveWaitEndHook.
int AddWaitEndHook(Job hook);
void RemoveWaitEndHook(int token);

// Drops every queued job, releases waiting senders with false and refuses later posts and sends.
void Shutdown();

}  // namespace ui
