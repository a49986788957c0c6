// The message-queue contract, as typed test suites that any queue can run.
//
// The contract has a core every queue offers and optional parts; a queue
// joins the parts it really offers, through one adapter type:
//
// Core, MessageQueueContractTest (every queue):
//   static constexpr const char* kName;  // the queue, in test names
//   void Post(std::function<void()> f, int tag);  // tag: for Clear, if any
//   void Pump();  // returns when everything due has run, also what that
//                 // work posted; on the test thread
//   bool OnQueueThread() const;  // called from a closure: on the queue's thread?
//   Posts run in posting order, never inside Post, after the one being
//   handled, and posts from other threads run on the queue's thread in each
//   poster's order.
// Delayed, DelayedMessageQueueContractTest (core plus):
//   void PostDelayed(int ms, std::function<void()> f, int tag);
//   void AdvanceMs(int ms);  // moves the queue's virtual clock and pumps
//   Delayed posts run when due, in due order, those due together in posting
//   order, a zero delay after the earlier posts.
// Clear, ClearMessageQueueContractTest (core and delayed plus):
//   void Clear(int tag);  // drops the pending closures of `tag`
//   Clear drops only the named messages, posted and delayed alike.
// Send, SendMessageQueueContractTest (core plus):
//   void Send(std::function<void()> f);  // from another thread; returns
//                                        // once f has run on the queue
//   void PumpFor(int real_ms);  // pumps, waiting up to real_ms for work
//   Send blocks its caller until the queue has handled it.
//
// Who offers what:
//   talk_base::Thread                  core, delayed, clear, send
//   engine main-thread queue           core (the scheduler's timers do the
//     (Scheduler::performFunctionInMainThread, drained by Director::tick)
//                                      delaying; it has no tagged Clear and
//                                      no Send)
//   host::HostThread                   core (post only)
// Queues with their own OS thread (HostThread) hold it parked between pumps,
// so work waits for Pump as on a queue the test thread pumps; the closures
// then run on that thread and the test reads what they wrote after Pump.
//
// A queue joins with, for each part it offers:
//   INSTANTIATE_TYPED_TEST_SUITE_P(Jingle, MessageQueueContractTest,
//                                  ::testing::Types<MyAdapter>, QueueAdapterName);
#ifndef TESTS_PLATFORM_JINGLE_TALK_BASE_MESSAGEQUEUECONTRACT_H_
#define TESTS_PLATFORM_JINGLE_TALK_BASE_MESSAGEQUEUECONTRACT_H_

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// Names each instantiation after the adapter's kName instead of /0.
struct QueueAdapterName {
  template <class Adapter>
  static std::string GetName(int) {
    return Adapter::kName;
  }
};

// What every part shares: the queue and a log the closures write.
template <class Adapter>
class MessageQueueContractFixture : public ::testing::Test {
 protected:
  std::function<void()> Record(const std::string& what) {
    return [this, what] { log_.push_back(what); };
  }
  std::string Log() const {
    std::string out;
    for (const std::string& s : log_) out += (out.empty() ? "" : " ") + s;
    return out;
  }

  // The log outlives the queue: a queue with its own thread may still run
  // leftover work while it goes.
  std::vector<std::string> log_;  // written on the queue's thread only
  Adapter queue_;
};

// ---- core ------------------------------------------------------------------

template <class Adapter>
class MessageQueueContractTest : public MessageQueueContractFixture<Adapter> {};
TYPED_TEST_SUITE_P(MessageQueueContractTest);

TYPED_TEST_P(MessageQueueContractTest, PostsRunInPostingOrderAndNeverInline) {
  this->queue_.Post(this->Record("a"), 1);
  this->queue_.Post(this->Record("b"), 2);
  this->queue_.Post(this->Record("c"), 1);
  EXPECT_EQ(this->Log(), "");  // deferred, even when posted from the queue's thread
  this->queue_.Pump();
  EXPECT_EQ(this->Log(), "a b c");
}

TYPED_TEST_P(MessageQueueContractTest, PostedWhileHandlingRunsAfterTheCurrentOne) {
  this->queue_.Post(
      [this] {
        this->queue_.Post(this->Record("inner"), 1);
        this->log_.push_back("outer");
      },
      1);
  this->queue_.Post(this->Record("next"), 1);
  this->queue_.Pump();
  EXPECT_EQ(this->Log(), "outer next inner");
}

TYPED_TEST_P(MessageQueueContractTest, PostsFromOtherThreadsRunOnTheQueueInEachPostersOrder) {
  constexpr int kPosters = 4;
  constexpr int kEach = 200;
  std::vector<std::vector<int>> seen(kPosters);
  std::atomic<int> off_queue{0};
  std::vector<std::thread> posters;
  for (int p = 0; p < kPosters; ++p) {
    posters.emplace_back([&, p] {
      for (int i = 0; i < kEach; ++i) {
        this->queue_.Post(
            [&, p, i] {
              if (!this->queue_.OnQueueThread()) off_queue++;
              seen[p].push_back(i);
            },
            1);
      }
    });
  }
  for (std::thread& t : posters) t.join();
  this->queue_.Pump();
  EXPECT_EQ(off_queue.load(), 0) << "closures must run on the queue's thread";
  std::vector<int> expected(kEach);
  for (int i = 0; i < kEach; ++i) expected[i] = i;
  for (int p = 0; p < kPosters; ++p) EXPECT_EQ(seen[p], expected) << "poster " << p;
}

REGISTER_TYPED_TEST_SUITE_P(MessageQueueContractTest, PostsRunInPostingOrderAndNeverInline,
                            PostedWhileHandlingRunsAfterTheCurrentOne,
                            PostsFromOtherThreadsRunOnTheQueueInEachPostersOrder);

// ---- delayed posts ---------------------------------------------------------

template <class Adapter>
class DelayedMessageQueueContractTest : public MessageQueueContractFixture<Adapter> {};
TYPED_TEST_SUITE_P(DelayedMessageQueueContractTest);
// Optional: queues without it leave it out.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DelayedMessageQueueContractTest);

TYPED_TEST_P(DelayedMessageQueueContractTest, DelayedPostsRunWhenDueInDueOrder) {
  this->queue_.PostDelayed(300, this->Record("300"), 1);
  this->queue_.PostDelayed(100, this->Record("100"), 1);
  this->queue_.PostDelayed(200, this->Record("200"), 1);
  this->queue_.Pump();
  EXPECT_EQ(this->Log(), "");
  this->queue_.AdvanceMs(99);
  EXPECT_EQ(this->Log(), "");
  this->queue_.AdvanceMs(1);
  EXPECT_EQ(this->Log(), "100");
  this->queue_.AdvanceMs(500);
  EXPECT_EQ(this->Log(), "100 200 300");
}

TYPED_TEST_P(DelayedMessageQueueContractTest, DelayedPostsDueTogetherRunInPostingOrder) {
  for (const char* name : {"p", "q", "r", "s"}) this->queue_.PostDelayed(50, this->Record(name), 1);
  this->queue_.PostDelayed(20, this->Record("early"), 1);
  this->queue_.AdvanceMs(50);
  EXPECT_EQ(this->Log(), "early p q r s");
}

TYPED_TEST_P(DelayedMessageQueueContractTest, ZeroDelayRunsAfterEarlierPosts) {
  this->queue_.Post(this->Record("posted"), 1);
  this->queue_.PostDelayed(0, this->Record("zero"), 1);
  this->queue_.Pump();
  EXPECT_EQ(this->Log(), "posted zero");
}

REGISTER_TYPED_TEST_SUITE_P(DelayedMessageQueueContractTest, DelayedPostsRunWhenDueInDueOrder,
                            DelayedPostsDueTogetherRunInPostingOrder,
                            ZeroDelayRunsAfterEarlierPosts);

// ---- clear -----------------------------------------------------------------

template <class Adapter>
class ClearMessageQueueContractTest : public MessageQueueContractFixture<Adapter> {};
TYPED_TEST_SUITE_P(ClearMessageQueueContractTest);
// Optional: queues without it leave it out.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ClearMessageQueueContractTest);

TYPED_TEST_P(ClearMessageQueueContractTest, ClearDropsOnlyTheNamedMessages) {
  this->queue_.Post(this->Record("keep1"), 1);
  this->queue_.Post(this->Record("drop1"), 2);
  this->queue_.PostDelayed(10, this->Record("drop2"), 2);
  this->queue_.PostDelayed(10, this->Record("keep2"), 1);
  this->queue_.Post(this->Record("keep3"), 3);
  this->queue_.Clear(2);
  this->queue_.AdvanceMs(10);
  EXPECT_EQ(this->Log(), "keep1 keep3 keep2");
}

REGISTER_TYPED_TEST_SUITE_P(ClearMessageQueueContractTest, ClearDropsOnlyTheNamedMessages);

// ---- send ------------------------------------------------------------------

template <class Adapter>
class SendMessageQueueContractTest : public MessageQueueContractFixture<Adapter> {};
TYPED_TEST_SUITE_P(SendMessageQueueContractTest);
// Optional: queues without it leave it out.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SendMessageQueueContractTest);

TYPED_TEST_P(SendMessageQueueContractTest, SendBlocksUntilHandledOnTheQueue) {
  std::atomic<bool> ran_on_queue{false};
  std::atomic<bool> returned{false};
  std::thread sender([&] {
    this->queue_.Send([&] { ran_on_queue = this->queue_.OnQueueThread(); });
    // Send has returned: the closure must have run by now.
    EXPECT_TRUE(ran_on_queue.load());
    returned = true;
  });
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!returned && std::chrono::steady_clock::now() < limit) this->queue_.PumpFor(10);
  sender.join();
  EXPECT_TRUE(returned.load());
  EXPECT_TRUE(ran_on_queue.load());
}

REGISTER_TYPED_TEST_SUITE_P(SendMessageQueueContractTest, SendBlocksUntilHandledOnTheQueue);

#endif  // TESTS_PLATFORM_JINGLE_TALK_BASE_MESSAGEQUEUECONTRACT_H_
