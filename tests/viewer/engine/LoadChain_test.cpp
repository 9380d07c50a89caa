/*
 * Drives CLoadChain through a fake host that writes down each step, so that a whole walk is
 * compared as one list of texts. Start gives a run number and asks for item 0; the test then plays
 * the view by calling ItemLoaded, which reports the item done and asks for the next, until the run
 * is finished. Run numbers count from 1 in each chain, which is why the expected logs can name
 * them.
 */
#include "LoadChain.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Records the walk; items in `broken` cannot load at all.
struct FakeHost {
    std::vector<std::string> log;
    std::set<int> broken;
    std::function<void(int, int)> onDone;

    // The three steps capture this, so the host must outlive the chain; each test declares it
    // first.
    CLoadChain::Steps Steps() {
        return {[this](int run, int index) {
                    log.push_back("load " + std::to_string(run) + ":" + std::to_string(index));
                    // False tells the chain that no view will report this item, so it must go on
                    // by itself.
                    return !broken.count(index);
                },
                [this](int run, int index) {
                    log.push_back("done " + std::to_string(run) + ":" + std::to_string(index));
                    if (onDone) onDone(run, index);
                },
                [this](int run) { log.push_back("finished " + std::to_string(run)); }};
    }
};

}  // namespace

TEST(LoadChain, LoadsOneItemAtATimeToTheEnd) {
    FakeHost host;
    CLoadChain chain(host.Steps());
    const int run = chain.Start(3);
    for (int i = 0; i < 3; ++i) {
        chain.ItemLoaded(run, i);
        chain.ItemLoaded(run, i);  // a second report of the same view changes nothing
    }
    EXPECT_FALSE(chain.IsRunning());
    const std::vector<std::string> expected = {"load 1:0", "done 1:0", "load 1:1",  "done 1:1",
                                               "load 1:2", "done 1:2", "finished 1"};
    EXPECT_EQ(host.log, expected);
}

TEST(LoadChain, ANewWalkEndsTheOldOne) {
    FakeHost host;
    CLoadChain chain(host.Steps());
    const int first = chain.Start(4);
    chain.ItemLoaded(first, 0);
    const int second = chain.Start(2);
    // Run 2 is current by now, so this report must leave no "done 1:1" in the log.
    chain.ItemLoaded(first, 1);  // the old walk's view reports late
    chain.ItemLoaded(second, 0);
    chain.ItemLoaded(second, 1);
    const std::vector<std::string> expected = {"load 1:0", "done 1:0", "load 1:1", "load 2:0",
                                               "done 2:0", "load 2:1", "done 2:1", "finished 2"};
    EXPECT_EQ(host.log, expected);
    chain.Cancel();
    EXPECT_FALSE(chain.IsCurrent(second, 1));
}

// An item that cannot load is still reported done, so the log has "done 1:1" and "done 1:2"
// without any ItemLoaded call for them.
TEST(LoadChain, ItemsThatNeverLoadArePassedOver) {
    FakeHost host;
    host.broken = {1, 2};
    CLoadChain chain(host.Steps());
    const int run = chain.Start(4);
    chain.ItemLoaded(run, 0);  // 1 and 2 cannot load: 3 is next
    EXPECT_TRUE(chain.IsCurrent(run, 3));
    chain.ItemLoaded(run, 3);  // its view gave up
    const std::vector<std::string> expected = {"load 1:0", "done 1:0", "load 1:1", "done 1:1",  "load 1:2",
                                               "done 1:2", "load 1:3", "done 1:3", "finished 1"};
    EXPECT_EQ(host.log, expected);

    FakeHost empty;
    CLoadChain none(empty.Steps());
    // An empty walk finishes inside Start, with no load or done step.
    none.Start(0);
    EXPECT_EQ(empty.log, std::vector<std::string>{"finished 1"});
}

TEST(LoadChain, AWalkStartedFromAReportReplacesTheRunningOne) {
    FakeHost host;
    CLoadChain chain(host.Steps());
    // Start runs here while ItemLoaded(1, 0) is still on the stack; on return the chain must not
    // go on to load 1:1.
    host.onDone = [&](int run, int index) {
        if (run == 1 && index == 0) chain.Start(1);
    };
    const int run = chain.Start(3);
    chain.ItemLoaded(run, 0);
    // The callback dropped the number Start returned; the second walk of a chain is run 2.
    chain.ItemLoaded(2, 0);
    const std::vector<std::string> expected = {"load 1:0", "done 1:0", "load 2:0", "done 2:0", "finished 2"};
    EXPECT_EQ(host.log, expected);
}
