/*
 * Feeds time steps to the scheduler by hand and checks when, in what order and how often callbacks
 * run, so no test waits for real time. Timers are found by target, key and timer space, and one
 * update may fire the same timer several times. The later tests cover the queue that carries
 * functions from other threads to the main thread, first on a bare Scheduler and then through the
 * Director's tick.
 */
#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Node.h"

namespace {

using engine::Scheduler;
using engine::TimerSpace;

int gTarget;  // any address serves as a target
void* const kTarget = &gTarget;

// A timer setup, the size and number of the update steps, and the scheduler times at which it must
// fire.
struct TimerCase {
    const char* name;
    float interval;
    unsigned int repeat;
    float delay;
    float step;
    int steps;
    std::vector<double> expectedTimes;
};

// Test output names the case instead of dumping its bytes.
void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.name; }

class TimerTimes : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerTimes, FiresAtExactVirtualTimes) {
    const TimerCase& c = GetParam();
    Scheduler scheduler;
    std::vector<double> fired;
    // The callback reads the scheduler's clock, which has already moved to the end of the step.
    // That is why the four firings inside one 1 s step all record 1.
    scheduler.schedule([&](float) { fired.push_back(scheduler.getCurrentTime()); }, kTarget, c.interval, c.repeat,
                       c.delay, false, "t");
    for (int i = 0; i < c.steps; ++i) scheduler.update(c.step);
    // The loop below indexes expectedTimes by the firings, so a different count has to stop the
    // test here.
    ASSERT_EQ(fired.size(), c.expectedTimes.size());
    for (std::size_t i = 0; i < fired.size(); ++i) EXPECT_NEAR(fired[i], c.expectedTimes[i], 1e-6) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Scheduler, TimerTimes,
    ::testing::Values(
        // 60 ticks a second: a 1 s timer fires on the 60th tick, not the 61st.
        TimerCase{"second_at_60fps", 1.0f, engine::kRepeatForever, 0.0f, 1.0f / 60, 180, {1.0, 2.0, 3.0}},
        // A large dt fires a short timer several times (no firing lost).
        TimerCase{"large_dt", 0.25f, engine::kRepeatForever, 0.0f, 1.0f, 2, {1, 1, 1, 1, 2, 2, 2, 2}},
        // Delay first, then the interval; repeat 2 means three firings.
        TimerCase{"delay_repeat", 0.5f, 2, 1.0f, 0.25f, 20, {1.0, 1.5, 2.0}},
        // Once after a delay.
        TimerCase{"once", 0.0f, 0, 0.3f, 0.1f, 10, {0.3}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Scheduler, CallbackGetsTheScheduledGap) {
    Scheduler scheduler;
    std::vector<float> gaps;
    // Repeat 1 means two firings, and both fall due in the single 5 s update. Each is given its
    // own scheduled wait, 2.0 and then 0.5, and not the 5 s step.
    scheduler.schedule([&](float dt) { gaps.push_back(dt); }, kTarget, 0.5f, 1, 2.0f, false, "t");
    scheduler.update(5.0f);
    EXPECT_EQ(gaps, (std::vector<float>{2.0f, 0.5f}));
}

TEST(Scheduler, RunOnceByUnschedulingInsideTheCallback) {
    Scheduler scheduler;
    int calls = 0;
    scheduler.schedule(
        [&](float) {
            ++calls;
            // The timer is removed while its own callback runs, and the firings still due in this
            // update must go with it.
            scheduler.unschedule("popup", kTarget);
        },
        kTarget, 1.0f, false, "popup");
    scheduler.update(5.0f);  // would fire five times without the unschedule
    scheduler.update(5.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(scheduler.isScheduled("popup", kTarget));
}

TEST(Scheduler, CallbackMayRescheduleItsOwnKey) {
    Scheduler scheduler;
    int calls = 0;
    // A named std::function, because the callback has to pass itself on. The lambda refers to it
    // by reference, so it must stay alive for as long as the timer can fire.
    std::function<void(float)> again = [&](float) {
        ++calls;
        scheduler.scheduleOnce(again, kTarget, 1.0f, "k");
    };
    scheduler.scheduleOnce(again, kTarget, 1.0f, "k");
    for (int i = 0; i < 30; ++i) scheduler.update(0.1f);
    // Thirty steps of 0.1 s make 3 s, with one firing near each full second. The timer set inside
    // the callback must survive the end of the firing that set it.
    EXPECT_EQ(calls, 3);
}

TEST(Scheduler, TimersScheduledDuringAnUpdateWaitForTheNextOne) {
    Scheduler scheduler;
    int inner = 0;
    scheduler.scheduleOnce(
        [&](float) { scheduler.schedule([&](float) { ++inner; }, kTarget, 0.0f, false, "inner"); }, kTarget, 0.0f,
        "outer");
    scheduler.update(0.1f);
    // An interval of 0 fires in every update, so without the deferral inner would already be 1
    // here.
    EXPECT_EQ(inner, 0);
    scheduler.update(0.1f);
    EXPECT_EQ(inner, 1);
}

TEST(Scheduler, SameKeyAgainOnlyChangesTheInterval) {
    Scheduler scheduler;
    int calls = 0;
    auto fn = [&](float) { ++calls; };
    scheduler.schedule(fn, kTarget, 1.0f, false, "k");
    scheduler.update(1.0f);
    // The timer has just fired at 1 s. With the new interval it is next due at 3 s, so the update
    // to 2 s must leave calls at 1.
    scheduler.schedule(fn, kTarget, 2.0f, false, "k");
    scheduler.update(1.0f);
    EXPECT_EQ(calls, 1);
    scheduler.update(1.0f);
    EXPECT_EQ(calls, 2);
}

TEST(Scheduler, KeySpacesAreSeparate) {
    Scheduler scheduler;
    int game = 0;
    int widget = 0;
    scheduler.schedule([&](float) { ++game; }, kTarget, 1.0f, false, "blink");
    scheduler.schedule([&](float) { ++widget; }, kTarget, 1.0f, false, "blink", TimerSpace::Engine);
    // Target and key are the same for both timers, so the space alone decides that the game timer
    // goes and the widget timer stays.
    scheduler.unscheduleAllForTarget(kTarget);
    scheduler.update(1.0f);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(widget, 1);
    EXPECT_TRUE(scheduler.isScheduled("blink", kTarget, TimerSpace::Engine));
    // This call covers both spaces, so the widget count stays where it was.
    scheduler.unscheduleEverythingForTarget(kTarget);
    scheduler.update(1.0f);
    EXPECT_EQ(widget, 1);
}

TEST(Scheduler, PausedTimeDoesNotCount) {
    Scheduler scheduler;
    std::vector<double> fired;
    scheduler.schedule([&](float) { fired.push_back(scheduler.getCurrentTime()); }, kTarget, 1.0f, false, "t");
    scheduler.update(0.5f);
    scheduler.pauseTarget(kTarget);
    scheduler.update(10.0f);
    scheduler.resumeTarget(kTarget);
    scheduler.update(0.5f);
    // The scheduler's clock runs on through the pause, from 0.5 to 10.5, while the timer keeps its
    // 0.5 s of progress. The missing half second ends at 11.0. These values are exact in binary,
    // so plain equality works.
    EXPECT_EQ(fired, (std::vector<double>{11.0}));
}

TEST(Scheduler, UpdatesRunByPriorityBeforeTimers) {
    Scheduler scheduler;
    // Just the addresses are used, as three separate targets, so the variables need no values.
    int a, b, c;
    std::vector<std::string> order;
    // Registered first but expected last: updates run before timers, and among updates the lower
    // priority number goes first.
    scheduler.schedule([&](float) { order.push_back("timer"); }, &a, 0.0f, false, "t");
    scheduler.scheduleUpdate([&](float) { order.push_back("p5"); }, &b, 5, false);
    scheduler.scheduleUpdate([&](float) { order.push_back("p-1"); }, &c, -1, false);
    scheduler.update(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"p-1", "p5", "timer"}));
}

TEST(Scheduler, UnscheduleAllKeepsTheSystemUpdate) {
    Scheduler scheduler;
    int a, b;
    int system = 0;
    int other = 0;
    // The system priority alone sets this update apart from the other one, and unscheduleAll has
    // to spare it.
    scheduler.scheduleUpdate([&](float) { ++system; }, &a, Scheduler::kPrioritySystem, false);
    scheduler.scheduleUpdate([&](float) { ++other; }, &b, 0, false);
    scheduler.unscheduleAll();
    scheduler.update(0.1f);
    EXPECT_EQ(system, 1);
    EXPECT_EQ(other, 0);
}

TEST(MainThreadQueue, KeepsPostingOrderAndDefersPostsFromADrain) {
    Scheduler scheduler;
    std::vector<int> ran;
    scheduler.performFunctionInMainThread([&] {
        ran.push_back(1);
        scheduler.performFunctionInMainThread([&] { ran.push_back(3); });
    });
    scheduler.performFunctionInMainThread([&] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty());  // never inline
    // The result is the number of functions run; the one posted during the drain is not among
    // them.
    EXPECT_EQ(scheduler.runFunctionsToPerform(), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));  // the inner post waits
    scheduler.runFunctionsToPerform();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadQueue, TakeAllUnderConcurrentPostersLosesNothing) {
    Scheduler scheduler;
    constexpr int kThreads = 4;
    constexpr int kPerThread = 5000;
    // Counts the posters still at work, so the main loop keeps taking batches while they post.
    std::atomic<int> running{kThreads};
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while the thread runs.
        posters.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // The posted function runs on the test thread, not on the poster, so seen needs no
                // lock.
                scheduler.performFunctionInMainThread([&seen, t, i] { seen[t].push_back(i); });
            }
            running--;
        });
    }
    std::size_t taken = 0;
    auto takeAndRun = [&] {
        auto batch = scheduler.takeAllFunctionsToPerform();
        taken += batch.size();
        for (auto& fn : batch) fn();
    };
    while (running.load() > 0) takeAndRun();
    for (auto& p : posters) p.join();
    // Functions posted after the loop's last take are still queued. With the threads joined
    // nothing more can arrive, so this take is complete.
    takeAndRun();
    EXPECT_EQ(taken, static_cast<std::size_t>(kThreads * kPerThread));
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kPerThread));
        // Order is promised for each poster on its own; how the four mix is left open.
        EXPECT_TRUE(std::is_sorted(seen[t].begin(), seen[t].end())) << "poster " << t << " out of order";
    }
}

// Through the Director: a function posted on the main thread runs in the next
// tick, never before.
class DirectorQueue : public engine_test::EngineTest {};

TEST_F(DirectorQueue, PostedFromMainThreadRunsAtTheNextTick) {
    runScene();
    int runs = 0;
    director->getScheduler()->performFunctionInMainThread([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    driver.tick();
    EXPECT_EQ(runs, 1);
}

TEST_F(DirectorQueue, PausedLoopHoldsTheQueueForTakeAll) {
    runScene();
    int runs = 0;
    director->pause();
    director->getScheduler()->performFunctionInMainThread([&] { ++runs; });
    // A paused Director leaves the queue alone even over a whole second of ticks.
    driver.advance(1.0);
    EXPECT_EQ(runs, 0);
    // Taking the functions does not run them; that is left to the caller, here without resuming
    // the Director.
    for (auto& fn : director->getScheduler()->takeAllFunctionsToPerform()) fn();
    EXPECT_EQ(runs, 1);
}

}  // namespace
