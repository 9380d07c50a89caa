/*
 * Queues jobs from any thread and runs them on the UI thread from a source on the default main
 * context. Posts, workers' sends and held-back timer deliveries share one queue and so keep one
 * order; DrainCb takes them out singly and RunEntry runs them with the queue's mutex released.
 * Each WaitScope raises depth, which stops the draining until the outermost scope ends and
 * schedules it again. Timers, hooks and depth have no lock and belong to the UI thread.
 * MarkUiThread must have run before anything is delivered.
 */
#include "Dispatcher.h"

#include <glib.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "MainContextWait.h"

namespace ui {
namespace {

// A worker waiting in Send.
struct SendWait {
    std::mutex mutex;
    std::condition_variable cv;
    bool finished = false;
    bool ran = false;

    // Sets both flags under the mutex, so the woken sender sees ran already settled when it sees
    // finished.
    void Finish(bool didRun) {
        std::lock_guard<std::mutex> lock(mutex);
        finished = true;
        ran = didRun;
        cv.notify_all();
    }
};

using TimerKey = std::pair<const void*, unsigned>;

struct Entry {
    Job job;
    // Compared as an address and never followed.
    const void* owner = nullptr;
    std::shared_ptr<SendWait> send;  // set for a worker's send
    bool isTimer = false;            // a held-back timer delivery
    TimerKey timer;
};

struct Timer {
    guint source = 0;
    unsigned milliseconds = 0;
    std::shared_ptr<Job> handler;
    bool held = false;  // a delivery waits in the queue
};

struct State {
    std::mutex mutex;  // guards queue, drainScheduled, shutDown
    std::deque<Entry> queue;
    // True from attaching the source until DrainCb starts, so that a burst of posts attaches one
    // source and not one each.
    bool drainScheduled = false;
    bool shutDown = false;
    GMainContext* context = nullptr;
    std::thread::id uiThread;

    // UI thread only.
    int depth = 0;
    std::map<TimerKey, Timer> timers;
    std::vector<std::pair<int, Job>> waitEndHooks;
    int nextHookToken = 1;
};

// One state for the whole process: the platform layer is one shared library, so the bridge's waits and the
// program's posts meet here. Never destroyed: workers may still post while the process exits.
State& S() {
    static State* state = new State;
    return *state;
}

// An exception must not travel through GLib's C frames. Catching it here also lets RunEntry go on
// to Finish, so a sender whose job threw is still released, with true.
void RunGuarded(const Job& job) {
    try {
        if (job) job();
    } catch (...) {
        g_warning("dispatcher: a job threw an exception; dropped");
    }
}

gboolean DrainCb(gpointer);

// Caller holds the mutex.
void ScheduleDrainLocked(State& s) {
    if (s.drainScheduled || s.queue.empty() || !s.context) return;
    s.drainScheduled = true;
    GSource* source = g_idle_source_new();
    // An idle source starts at a lower priority, where a steady run of events and timeouts could
    // keep the queue waiting.
    g_source_set_priority(source, G_PRIORITY_DEFAULT);
    g_source_set_callback(source, DrainCb, nullptr, nullptr);
    g_source_attach(source, s.context);
    g_source_unref(source);
}

void DeliverTimer(const TimerKey& key) {
    State& s = S();
    auto it = s.timers.find(key);
    if (it == s.timers.end()) return;
    // Cleared before the handler runs: if the handler itself waits, a tick during that wait can
    // queue the next delivery.
    it->second.held = false;
    std::shared_ptr<Job> handler = it->second.handler;  // the handler may kill its own timer
    RunGuarded(*handler);
}

void RunEntry(Entry& entry) {
    if (entry.isTimer) {
        DeliverTimer(entry.timer);
    } else {
        RunGuarded(entry.job);
        if (entry.send) entry.send->Finish(true);
    }
}

// Runs the jobs queued when it started; later ones go to the next round so that input is not starved.
gboolean DrainCb(gpointer) {
    State& s = S();
    size_t budget;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // Cleared before any job runs, so that a job posted meanwhile can schedule a new drain,
        // which a main loop nested in a job needs.
        s.drainScheduled = false;
        budget = s.queue.size();
    }
    // depth is above zero when a wait's own loop dispatched this callback; the entries then stay
    // queued.
    while (budget-- > 0 && s.depth == 0) {
        Entry entry;
        {
            // Locked only while an entry is taken out: the job may call Post or CancelPosts, which
            // lock the same mutex.
            std::lock_guard<std::mutex> lock(s.mutex);
            // An earlier job may have cancelled entries that the budget still counts.
            if (s.queue.empty()) break;
            entry = std::move(s.queue.front());
            s.queue.pop_front();
        }
        RunEntry(entry);
    }
    std::lock_guard<std::mutex> lock(s.mutex);
    // Scheduling again during a wait would make the wait's loop spin without running a job; the
    // end of the outermost WaitScope does it instead.
    if (s.depth == 0) ScheduleDrainLocked(s);
    return G_SOURCE_REMOVE;
}

void Enqueue(Entry entry) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.shutDown) {
        // The entry will never run, so its sender is released here; otherwise it would wait for
        // ever.
        if (entry.send) entry.send->Finish(false);
        return;
    }
    s.queue.push_back(std::move(entry));
    ScheduleDrainLocked(s);
}

gboolean TimerCb(gpointer data) {
    State& s = S();
    const TimerKey key = *static_cast<TimerKey*>(data);
    auto it = s.timers.find(key);
    if (it == s.timers.end()) return G_SOURCE_REMOVE;
    bool queueBusy;
    {
        // The lock ends with this block because Enqueue below takes the same mutex.
        std::lock_guard<std::mutex> lock(s.mutex);
        queueBusy = !s.queue.empty();
    }
    // Behind held-back or queued work a delivery waits its turn, once per timer.
    if (s.depth > 0 || queueBusy) {
        // Ticks that come while a delivery is held are dropped: a 100 ms timer during a one-second
        // wait leaves one delivery in the queue, not ten.
        if (!it->second.held) {
            it->second.held = true;
            Entry entry;
            entry.isTimer = true;
            entry.timer = key;
            entry.owner = key.first;
            Enqueue(std::move(entry));
        }
        return G_SOURCE_CONTINUE;
    }
    DeliverTimer(key);
    return G_SOURCE_CONTINUE;
}

// GLib calls this when the source goes away, so each source owns its copy of the key.
void FreeKey(gpointer data) {
    delete static_cast<TimerKey*>(data);
}

}  // namespace

// Jobs posted before this call had no context to run on and are scheduled now. It also lifts an
// earlier Shutdown.
void MarkUiThread() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.uiThread = std::this_thread::get_id();
    s.context = g_main_context_default();
    s.shutDown = false;
    ScheduleDrainLocked(s);
}

bool IsUiThread() {
    return S().context && std::this_thread::get_id() == S().uiThread;
}

void Post(Job job, const void* owner) {
    Entry entry;
    entry.job = std::move(job);
    entry.owner = owner;
    Enqueue(std::move(entry));
}

// On the UI thread the job runs at once, ahead of queued jobs and even during a wait; queueing it
// there and blocking would stop the very thread that has to run it.
bool Send(Job job, const void* owner) {
    if (IsUiThread()) {
        RunGuarded(job);
        return true;
    }
    // Shared with the queue entry, so that it outlives whichever of sender and Finish is done
    // first.
    auto wait = std::make_shared<SendWait>();
    Entry entry;
    entry.job = std::move(job);
    entry.owner = owner;
    entry.send = wait;
    Enqueue(std::move(entry));
    std::unique_lock<std::mutex> lock(wait->mutex);
    // The condition covers a Finish that came before the wait began, as well as wake-ups without
    // cause.
    wait->cv.wait(lock, [&] { return wait->finished; });
    return wait->ran;
}

// A null owner matches the jobs that were posted without one.
void CancelPosts(const void* owner) {
    State& s = S();
    // Declared outside the lock, so the jobs are destroyed after its release; what they captured
    // may call the dispatcher from a destructor.
    std::deque<Entry> dropped;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        std::deque<Entry> kept;
        for (Entry& entry : s.queue) (entry.owner == owner ? dropped : kept).push_back(std::move(entry));
        s.queue.swap(kept);
    }
    for (Entry& entry : dropped)
        if (entry.send) entry.send->Finish(false);
    if (!IsUiThread()) return;
    for (auto it = s.timers.begin(); it != s.timers.end();) {
        if (it->first.first == owner) {
            g_source_remove(it->second.source);
            it = s.timers.erase(it);
        } else {
            ++it;
        }
    }
}

void SetTimer(const void* owner, unsigned id, unsigned milliseconds, Job handler) {
    State& s = S();
    g_return_if_fail(IsUiThread());
    // Without this the old source would go on ticking beside the new one under the same key.
    KillTimer(owner, id);
    Timer& timer = s.timers[{owner, id}];
    timer.milliseconds = milliseconds;
    timer.handler = std::make_shared<Job>(std::move(handler));
    timer.source =
        g_timeout_add_full(G_PRIORITY_DEFAULT, milliseconds, TimerCb, new TimerKey(owner, id), FreeKey);
}

bool KillTimer(const void* owner, unsigned id) {
    State& s = S();
    auto it = s.timers.find({owner, id});
    if (it == s.timers.end()) return false;
    g_source_remove(it->second.source);
    s.timers.erase(it);  // a held delivery finds no timer and is skipped
    return true;
}

WaitScope::WaitScope() {
    ++S().depth;
}

WaitScope::~WaitScope() {
    State& s = S();
    if (--s.depth > 0) return;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        ScheduleDrainLocked(s);
    }
    auto hooks = s.waitEndHooks;  // a hook may remove itself
    // Guarded because an exception leaving a destructor would end the program.
    for (auto& hook : hooks) RunGuarded(hook.second);
}

int WaitDepth() {
    return S().depth;
}

bool WaitUntil(const std::function<bool()>& done, unsigned timeoutMilliseconds) {
    // A condition already met opens no scope, so no wait-end hook runs for it.
    if (done()) return true;
    WaitScope scope;
    return loop::RunUntil(done, timeoutMilliseconds, G_PRIORITY_DEFAULT);
}

int AddWaitEndHook(Job hook) {
    State& s = S();
    const int token = s.nextHookToken++;
    s.waitEndHooks.emplace_back(token, std::move(hook));
    return token;
}

void RemoveWaitEndHook(int token) {
    auto& hooks = S().waitEndHooks;
    for (auto it = hooks.begin(); it != hooks.end(); ++it) {
        if (it->first == token) {
            hooks.erase(it);
            return;
        }
    }
}

void Shutdown() {
    State& s = S();
    std::deque<Entry> dropped;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // The flag and the swap share one lock, so a sender is either released below or refused by
        // Enqueue, and none is left between the two.
        s.shutDown = true;
        dropped.swap(s.queue);
    }
    for (Entry& entry : dropped)
        if (entry.send) entry.send->Finish(false);
}

}  // namespace ui
