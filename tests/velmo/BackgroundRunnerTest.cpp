/*
 * Checks that functions queued for the main thread run when BackgroundRunner flushes them, even if
 * the engine is paused or the flush comes from another thread. The tests post through the
 * scheduler and then flush directly, through the handler callback, through the native callback or
 * through OnMessage. An engine frame drains the same queue, so they also check that a post taken
 * by one is not run again by the other.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "velmo/BackgroundRunner.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TestDriver.h"
#include "host/NativeCallbacks.h"

namespace {

using velmo::BackgroundRunner;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

class BackgroundRunnerTest : public ::testing::Test {
 protected:
  // The scheduler outlives each test. A function left in its queue would run in a later test with
  // references to locals that are gone.
  void SetUp() override { scheduler()->removeAllFunctionsToBePerformed(); }
  engine::TestDriver driver_;
};

TEST_F(BackgroundRunnerTest, FlushRunsForeignPostsInOrderAndOnlyOnce) {
  std::vector<int> ran;
  std::thread poster([&] {
    for (int i = 1; i <= 3; ++i) scheduler()->performFunctionInMainThread([&ran, i] { ran.push_back(i); });
  });
  // Joining first guarantees that all three posts are queued before the engine is paused and the
  // flush begins.
  poster.join();

  engine::Director::getInstance()->pause();  // the app is in the background
  driver_.tick(0.1);
  EXPECT_TRUE(ran.empty()) << "a paused engine drains nothing";

  BackgroundRunner::FlushAllEvents();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));

  engine::Director::getInstance()->resume();
  driver_.tick(0.1);
  BackgroundRunner::FlushAllEvents();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3})) << "nothing runs a second time";
}

TEST_F(BackgroundRunnerTest, WorkQueuedDuringAFlushWaitsForTheNext) {
  std::vector<int> ran;
  scheduler()->performFunctionInMainThread([&] {
    ran.push_back(1);
    // Posted while the flush is running, so it belongs to the next batch: the flush gives 1, 2 and
    // the following frame adds 3. A flush that ran until the queue was empty would never return
    // for a function that keeps posting itself.
    scheduler()->performFunctionInMainThread([&] { ran.push_back(3); });
  });
  scheduler()->performFunctionInMainThread([&] { ran.push_back(2); });
  BackgroundRunner::FlushAllEvents();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  driver_.tick(0.1);  // the engine's next frame takes it
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  BackgroundRunner::FlushAllEvents();  // empty queue: runs nothing
  EXPECT_EQ(ran.size(), 3u);
}

TEST_F(BackgroundRunnerTest, EveryPostRunsExactlyOnceWhilePostsKeepArriving) {
  constexpr int kPosts = 20000;
  std::vector<std::atomic<int>> runs(kPosts);
  // Needs no lock, because only hostSide runs the posts and the test reads the vector after
  // joining that thread.
  std::vector<int> order;  // appended only by the flushing thread
  std::atomic<bool> posting{true};
  std::thread poster([&] {
    for (int i = 0; i < kPosts; ++i) {
      scheduler()->performFunctionInMainThread([&, i] {
        runs[i].fetch_add(1);
        order.push_back(i);
      });
    }
    posting = false;
  });
  // The host's handler: flushes again and again on a thread of its own.
  std::thread hostSide([&] {
    while (posting) BackgroundRunner::HandlerCallback();
    // Picks up posts that arrived after the loop's last flush but before it saw posting turn
    // false.
    BackgroundRunner::HandlerCallback();
  });
  poster.join();
  hostSide.join();
  for (int i = 0; i < kPosts; ++i) ASSERT_EQ(runs[i].load(), 1) << "post " << i;
  ASSERT_EQ(order.size(), static_cast<size_t>(kPosts));
  for (int i = 0; i < kPosts; ++i) ASSERT_EQ(order[i], i);
}

TEST_F(BackgroundRunnerTest, NativeHandlerCallbackFlushesOnTheHostThread) {
  // The function runs on whichever thread flushes, here the host's and not the engine's main
  // thread. The handler is cleared again below so that it does not stay set for other tests.
  host::native::activity::HandlerCallback.setHandler(&BackgroundRunner::HandlerCallback);
  std::thread::id ranOn;
  scheduler()->performFunctionInMainThread([&] { ranOn = std::this_thread::get_id(); });
  std::thread::id hostThread;
  std::thread hostSide([&] {
    hostThread = std::this_thread::get_id();
    host::native::activity::HandlerCallback();
  });
  hostSide.join();
  host::native::activity::HandlerCallback.clearHandler();
  EXPECT_EQ(ranOn, hostThread);
}

TEST_F(BackgroundRunnerTest, StartAndStopWithoutWorkerDoNothing) {
  BackgroundRunner* runner = BackgroundRunner::getInstance();
  EXPECT_EQ(runner, BackgroundRunner::getInstance());
  int ran = 0;
  scheduler()->performFunctionInMainThread([&] { ++ran; });
  runner->Start();
  runner->Stop();
  runner->Stop();
  EXPECT_EQ(ran, 0) << "Start and Stop run nothing themselves";
  // OnMessage flushes; with no worker it re-arms nothing.
  talk_base::Message msg;
  runner->OnMessage(&msg);
  EXPECT_EQ(ran, 1);
}

}  // namespace
