/*
 * Exercises the job queue of the UI thread: posts, sends from a worker, timers, nested waits,
 * cancelling and hooks. Jobs and timers carry an owner, usually the fixture, through which they
 * are cancelled or killed. While a wait is open the dispatcher holds its jobs and timers back, but
 * plain GLib sources still run; the tests use these to make things happen inside a wait. Held work
 * is delivered after the outermost wait has ended.
 */
#include "Dispatcher.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "RunLoop.h"

namespace {

// In microseconds, to be added to g_get_monotonic_time.
constexpr gint64 kPatienceUs = 10 * G_USEC_PER_SEC;

// Registers a plain GLib timeout, which the dispatcher does not hold back.
void RawTimeout(unsigned ms, std::function<void()> fn) {
    // GLib carries only a pointer, so the function lives on the heap until the destroy callback
    // deletes it, after its one run.
    auto* heap = new std::function<void()>(std::move(fn));
    g_timeout_add_full(
        G_PRIORITY_DEFAULT, ms,
        [](gpointer data) -> gboolean {
            (*static_cast<std::function<void()>*>(data))();
            return G_SOURCE_REMOVE;
        },
        heap, [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

class Dispatcher : public ::testing::Test {
protected:
    void SetUp() override { ui::MarkUiThread(); }
    void TearDown() override {
        // Jobs left over may refer to the fixture or to locals of the finished test, so they are
        // dropped before the loop runs. Emptying the loop then keeps sources that are already due
        // out of the next test.
        ui::CancelPosts(this);
        RunLoopUntil([] { return !g_main_context_pending(nullptr); });
    }
    std::vector<std::string> m_log;
};

TEST_F(Dispatcher, WorkerSendRunsOnUiThreadInOrderWithPosts) {
    const std::thread::id uiThread = std::this_thread::get_id();
    std::thread::id sendThread;
    // Atomic because the worker sets it while this thread polls it. m_log needs no lock, since
    // only jobs on the UI thread touch it.
    std::atomic<bool> workerDone{false};
    bool sendResult = false;
    std::thread worker([&] {
        ui::Post([&] { m_log.push_back("post 1"); }, this);
        sendResult = ui::Send(
            [&] {
                sendThread = std::this_thread::get_id();
                m_log.push_back("send");
            },
            this);
        ui::Post([&] { m_log.push_back("post 2"); }, this);
        workerDone = true;
    });
    EXPECT_TRUE(RunLoopUntil([&] { return workerDone && m_log.size() == 3; }));
    // Joining before the loop has run would block both threads: the worker waits for its send,
    // which needs this thread.
    worker.join();
    EXPECT_TRUE(sendResult);
    EXPECT_EQ(sendThread, uiThread);
    EXPECT_EQ(m_log, (std::vector<std::string>{"post 1", "send", "post 2"}));
}

TEST_F(Dispatcher, SendOnUiThreadIsDirectEvenAheadOfQueuedPosts) {
    ui::Post([&] { m_log.push_back("post"); }, this);
    EXPECT_TRUE(ui::Send([&] { m_log.push_back("send"); }, this));
    EXPECT_TRUE(RunLoopUntil([&] { return m_log.size() == 2; }));
    EXPECT_EQ(m_log, (std::vector<std::string>{"send", "post"}));
}

TEST_F(Dispatcher, JobsPostedDuringWaitsRunAfterTheOutermostWaitInOrder) {
    std::vector<std::string> seenDuringWait;
    bool outerDone = false;
    ui::Post(
        [&] {
            ui::Post([&] { m_log.push_back("before wait"); }, this);
            bool innerDone = false;
            RawTimeout(1, [&] {
                ui::Post([&] { m_log.push_back("from loop"); }, this);
                // Joining at once puts the worker's post in the queue before innerDone is set,
                // which fixes the order that is checked below.
                std::thread([&] { ui::Post([&] { m_log.push_back("from worker"); }, this); }).join();
                innerDone = true;
            });
            ui::WaitUntil(
                [&] {
                    if (!innerDone) return false;
                    // Nested wait: its end must not release anything yet.
                    bool nestedDone = false;
                    RawTimeout(1, [&] { nestedDone = true; });
                    EXPECT_TRUE(ui::WaitUntil([&] { return nestedDone; }, 10000));
                    return true;
                },
                10000);
            // Copied after the wait has ended but while this job is still running: the held jobs
            // must not run from within WaitUntil either.
            seenDuringWait = m_log;
            outerDone = true;
        },
        this);
    EXPECT_TRUE(RunLoopUntil([&] { return outerDone && m_log.size() == 3; }));
    EXPECT_TRUE(seenDuringWait.empty());
    EXPECT_EQ(m_log, (std::vector<std::string>{"before wait", "from loop", "from worker"}));
    EXPECT_EQ(ui::WaitDepth(), 0);
}

TEST_F(Dispatcher, TimersFireRepeatUntilKilledAndAreHeldDuringWaits) {
    int fired = 0;
    ui::SetTimer(this, 7, 1, [&] {
        // The timer is killed from within its own third call, so the later KillTimer finds nothing
        // and returns false.
        if (++fired == 3) ui::KillTimer(this, 7);
    });
    EXPECT_TRUE(RunLoopUntil([&] { return fired == 3; }));
    EXPECT_FALSE(ui::KillTimer(this, 7));

    // A timer that comes due during a wait is delivered once, after it.
    int heldFired = 0;
    int firedDuringWait = -1;
    ui::SetTimer(this, 8, 1, [&] { ++heldFired; });
    // Due after the timer: when it has run, the timer has come due inside the wait.
    bool timerDue = false;
    RawTimeout(2, [&] { timerDue = true; });
    ui::WaitUntil([&] { return timerDue; }, kLoopPatienceMs);
    firedDuringWait = heldFired;
    // The timer repeats until it is killed, so the count may already be past 1 here.
    EXPECT_TRUE(RunLoopUntil([&] { return heldFired >= 1; }));
    ui::KillTimer(this, 8);
    EXPECT_EQ(firedDuringWait, 0);
}

TEST_F(Dispatcher, KilledTimerLosesItsHeldDelivery) {
    int fired = 0;
    ui::SetTimer(this, 9, 1, [&] { ++fired; });
    bool timerDue = false;
    RawTimeout(2, [&] { timerDue = true; });
    ui::WaitUntil([&] { return timerDue; }, kLoopPatienceMs);
    // The wait is over, but the loop has not turned since, so the delivery is still held and has
    // to go with the timer.
    ui::KillTimer(this, 9);
    bool drained = false;
    // Serves as a marker that the loop has turned, giving a leftover delivery the chance to show
    // itself.
    ui::Post([&] { drained = true; }, this);
    EXPECT_TRUE(RunLoopUntil([&] { return drained; }));
    EXPECT_EQ(fired, 0);
}

TEST_F(Dispatcher, CancelDropsOwnersJobsAndReleasesSenders) {
    int other = 0;
    ui::Post([&] { m_log.push_back("cancelled"); }, this);
    // Owned by another address, so cancelling the fixture's jobs must leave it in place.
    ui::Post([&] { ++other; }, &other);
    // -1 means that Send has not returned, 0 that it was cancelled and 1 that its job ran.
    std::atomic<int> sendResult{-1};
    {
        // Nothing runs while the wait scope lives, so the worker's send can only end by being cancelled.
        ui::WaitScope hold;
        std::thread worker([&] { sendResult = ui::Send([&] { m_log.push_back("cancelled send"); }, this); });
        // Cancelling is repeated because the worker may not have queued its send at the first
        // call. The deadline ends the loop if Send never returns.
        const gint64 deadline = g_get_monotonic_time() + kPatienceUs;
        while (sendResult == -1 && g_get_monotonic_time() < deadline) ui::CancelPosts(this);
        worker.join();
    }
    EXPECT_TRUE(RunLoopUntil([&] { return other == 1; }));
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ(sendResult, 0);
}

TEST_F(Dispatcher, WaitUntilGivesUpAtItsTimeOut) {
    EXPECT_FALSE(ui::WaitUntil([] { return false; }, 20));
    // A depth left above 0 would keep later jobs held back.
    EXPECT_EQ(ui::WaitDepth(), 0);
}

TEST_F(Dispatcher, WaitEndHookRunsOnlyWhenTheOutermostWaitEnds) {
    int runs = 0;
    const int token = ui::AddWaitEndHook([&] { ++runs; });
    {
        ui::WaitScope outer;
        { ui::WaitScope inner; }
        EXPECT_EQ(runs, 0);
    }
    EXPECT_EQ(runs, 1);
    // The hook refers to the local counter, so it must be gone before the test returns.
    ui::RemoveWaitEndHook(token);
    { ui::WaitScope again; }
    EXPECT_EQ(runs, 1);
}

}  // namespace
