// The message-queue contract, as a typed test suite that any queue can run.
//
// A queue joins by providing an adapter type with:
//   void Post(std::function<void()> f, int tag);
//   void PostDelayed(int ms, std::function<void()> f, int tag);
//   void Clear(int tag);           // drops the pending closures of `tag`
//   void Send(std::function<void()> f);  // from another thread; returns
//                                        // once f has run on the queue
//   void Pump();                   // runs what is due, on the test thread
//   void PumpFor(int real_ms);     // pumps, waiting up to real_ms for work
//   void AdvanceMs(int ms);        // moves the queue's virtual clock and pumps
// The closures run on the test thread (the queue's thread), while pumping.
// Then:
//   INSTANTIATE_TYPED_TEST_SUITE_P(MyQueue, MessageQueueContractTest,
//                                  ::testing::Types<MyAdapter>);
#ifndef TESTS_PLATFORM_JINGLE_TALK_BASE_MESSAGEQUEUECONTRACT_H_
#define TESTS_PLATFORM_JINGLE_TALK_BASE_MESSAGEQUEUECONTRACT_H_

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

template <class Adapter>
class MessageQueueContractTest : public ::testing::Test {
 protected:
  std::function<void()> Record(const std::string& what) {
    return [this, what] { log_.push_back(what); };
  }
  std::string Log() const {
    std::string out;
    for (const std::string& s : log_) out += (out.empty() ? "" : " ") + s;
    return out;
  }

  Adapter queue_;
  std::vector<std::string> log_;
};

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

TYPED_TEST_P(MessageQueueContractTest, DelayedPostsRunWhenDueInDueOrder) {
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

TYPED_TEST_P(MessageQueueContractTest, DelayedPostsDueTogetherRunInPostingOrder) {
  for (const char* name : {"p", "q", "r", "s"}) this->queue_.PostDelayed(50, this->Record(name), 1);
  this->queue_.PostDelayed(20, this->Record("early"), 1);
  this->queue_.AdvanceMs(50);
  EXPECT_EQ(this->Log(), "early p q r s");
}

TYPED_TEST_P(MessageQueueContractTest, ZeroDelayRunsAfterEarlierPosts) {
  this->queue_.Post(this->Record("posted"), 1);
  this->queue_.PostDelayed(0, this->Record("zero"), 1);
  this->queue_.Pump();
  EXPECT_EQ(this->Log(), "posted zero");
}

TYPED_TEST_P(MessageQueueContractTest, ClearDropsOnlyTheNamedMessages) {
  this->queue_.Post(this->Record("keep1"), 1);
  this->queue_.Post(this->Record("drop1"), 2);
  this->queue_.PostDelayed(10, this->Record("drop2"), 2);
  this->queue_.PostDelayed(10, this->Record("keep2"), 1);
  this->queue_.Post(this->Record("keep3"), 3);
  this->queue_.Clear(2);
  this->queue_.AdvanceMs(10);
  EXPECT_EQ(this->Log(), "keep1 keep3 keep2");
}

TYPED_TEST_P(MessageQueueContractTest, SendBlocksUntilHandledOnTheQueue) {
  const std::thread::id queue_thread = std::this_thread::get_id();
  std::atomic<bool> ran_on_queue{false};
  std::atomic<bool> returned{false};
  std::thread sender([&] {
    this->queue_.Send([&] { ran_on_queue = std::this_thread::get_id() == queue_thread; });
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

REGISTER_TYPED_TEST_SUITE_P(MessageQueueContractTest, PostsRunInPostingOrderAndNeverInline,
                            PostedWhileHandlingRunsAfterTheCurrentOne,
                            DelayedPostsRunWhenDueInDueOrder,
                            DelayedPostsDueTogetherRunInPostingOrder,
                            ZeroDelayRunsAfterEarlierPosts, ClearDropsOnlyTheNamedMessages,
                            SendBlocksUntilHandledOnTheQueue);

#endif  // TESTS_PLATFORM_JINGLE_TALK_BASE_MESSAGEQUEUECONTRACT_H_
