#include "MessageLoop.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <thread>

#include "Dispatcher.h"

namespace {

// A source that only counts how often the loop woke and looked at its sources.
struct CountingSource {
    GSource base;
    int* prepares;
};

GSourceFuncs kCountingFuncs = {[](GSource* source, gint* timeout) -> gboolean {
                                   ++*reinterpret_cast<CountingSource*>(source)->prepares;
                                   *timeout = -1;
                                   return FALSE;
                               },
                               nullptr,
                               nullptr,
                               nullptr,
                               nullptr,
                               nullptr};

// Sets the flag from the loop's own timer, 300 ms from now.
void SetAfter300Ms(bool& flag) {
    g_timeout_add_full(
        G_PRIORITY_DEFAULT, 300,
        [](gpointer set) -> gboolean {
            *static_cast<bool*>(set) = true;
            return G_SOURCE_REMOVE;
        },
        &flag, nullptr);
}

class MessageLoop : public ::testing::Test {
protected:
    void SetUp() override {
        ui::MarkUiThread();
        GSource* source = g_source_new(&kCountingFuncs, sizeof(CountingSource));
        reinterpret_cast<CountingSource*>(source)->prepares = &m_prepares;
        g_source_attach(source, nullptr);
        m_source = source;
    }
    void TearDown() override {
        g_source_destroy(m_source);
        g_source_unref(m_source);
    }
    int m_prepares = 0;
    GSource* m_source = nullptr;
};

// The program's own loop waits without end: while nothing happens, nothing wakes it.
TEST_F(MessageLoop, LoopWithoutEndSleepsUntilSomethingHappens) {
    bool done = false;
    SetAfter300Ms(done);
    EXPECT_TRUE(RunMessageLoopUntil([&] { return done; }, UINT_MAX));
    // A few turns for the timer itself; a polling tick would have turned the loop some sixty times.
    EXPECT_LT(m_prepares, 10);
}

TEST_F(MessageLoop, WorkerThatPostsWhenDoneEndsLoopWithoutEnd) {
    std::atomic<bool> done{false};
    std::thread worker([&] {
        done = true;
        ui::Post([] {});
    });
    EXPECT_TRUE(RunMessageLoopUntil([&] { return done.load(); }, UINT_MAX));
    worker.join();
}

TEST_F(MessageLoop, BoundedWaitEndsAtItsDeadlineWhenNothingHappens) {
    EXPECT_FALSE(RunMessageLoopUntil([] { return false; }, 50));
}

// A bounded wait on what this thread's loop makes true sleeps as the loop without end does, and still ends
// at its deadline.
TEST_F(MessageLoop, HandledWaitSleepsUntilSomethingHappens) {
    bool done = false;
    SetAfter300Ms(done);
    EXPECT_TRUE(RunMessageLoopUntilHandled([&] { return done; }, 60000));
    EXPECT_LT(m_prepares, 10);
}

TEST_F(MessageLoop, HandledWaitEndsAtItsDeadlineWhenNothingHappens) {
    EXPECT_FALSE(RunMessageLoopUntilHandled([] { return false; }, 50));
    EXPECT_LT(m_prepares, 10);
}

}  // namespace
