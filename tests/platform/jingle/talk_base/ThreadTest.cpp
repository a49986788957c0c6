/*
 * Tests talk_base::Thread directly: blocking sends, posted and delayed messages, clearing,
 * quitting and the notion of a current thread. Handlers record what ran and where, while latches
 * hold a handler open so that a test can arrange the queue behind it. Some tests start a real
 * thread and others never start it, pumping the queue with ProcessMessages on the test thread,
 * which makes the order fully predictable. Handlers must outlive the messages sent to them, which
 * is why the tests stop the thread or drain its queue before leaving.
 */
#include "jingle/talk_base/Thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "TestUtil.h"
#include "jingle/talk_base/Clock.h"

namespace {

using talk_base::Message;
using talk_base::MessageList;
using talk_base::Thread;
using talk_base::TypedMessageData;
using talk_base_test::Latch;

// Records "<id>" of each message it handles, and on which thread.
class Recorder : public talk_base::MessageHandler {
 public:
  // Runs on the pumping thread while the test body may be reading, hence the lock shared with the
  // accessors. A handler owns the payload it receives, so it is deleted here; a null pdata is
  // harmless to delete.
  void OnMessage(Message* msg) override {
    std::lock_guard<std::mutex> lock(mutex_);
    ids_.push_back(msg->message_id);
    threads_.push_back(Thread::Current());
    delete msg->pdata;
  }
  std::vector<uint32_t> ids() {
    std::lock_guard<std::mutex> lock(mutex_);
    return ids_;
  }
  Thread* thread(size_t i) {
    std::lock_guard<std::mutex> lock(mutex_);
    return threads_.at(i);
  }

 private:
  std::mutex mutex_;
  std::vector<uint32_t> ids_;
  std::vector<Thread*> threads_;
};

// Runs the closure carried by the message.
class FunctionHandler : public talk_base::MessageHandler {
 public:
  explicit FunctionHandler(std::function<void(Message*)> f) : f_(std::move(f)) {}
  // The payload is not freed here, so post to this handler without one or delete it in the
  // closure.
  void OnMessage(Message* msg) override { f_(msg); }

 private:
  std::function<void(Message*)> f_;
};

// Waits until everything posted to a thread before Wait was handled (Send
// and Invoke are no barrier: sends jump the queue). Declare it before the
// Thread so it outlives the thread's last message.
class PostBarrier : public talk_base::MessageHandler {
 public:
  void OnMessage(Message* msg) override {
    std::lock_guard<std::mutex> lock(mutex_);
    seen_ = msg->message_id;
    cv_.notify_all();
  }
  // The mutex is held from the post until wait_for releases it, so OnMessage cannot slip in
  // between. The first call posts id 1 and returns once seen_ reaches 1, the second waits for 2.
  // Do not call it on the target thread: that would block the very loop that has to deliver the
  // message.
  bool Wait(Thread* thread) {
    std::unique_lock<std::mutex> lock(mutex_);
    const uint32_t target = ++posted_;
    thread->Post(this, target);
    return cv_.wait_for(lock, std::chrono::seconds(20), [&] { return seen_ >= target; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  uint32_t posted_ = 0;
  uint32_t seen_ = 0;
};

// A payload that notes its own destruction.
class Tracked : public talk_base::MessageData {
 public:
  explicit Tracked(int* deaths) : deaths_(deaths) {}
  ~Tracked() override { ++*deaths_; }

 private:
  int* deaths_;
};

TEST(ThreadTest, SendBlocksTheCallerUntilTheThreadHasHandledIt) {
  Thread thread;
  ASSERT_TRUE(thread.Start());
  Latch entered, release;
  std::atomic<bool> send_returned{false};
  std::atomic<Thread*> ran_on{nullptr};
  FunctionHandler slow([&](Message*) {
    ran_on = Thread::Current();
    entered.Set();
    release.Wait();
  });
  std::thread sender([&] {
    thread.Send(&slow);
    send_returned = true;
  });
  ASSERT_TRUE(entered.Wait());
  EXPECT_FALSE(send_returned.load());  // the handler is still running
  release.Set();
  sender.join();
  EXPECT_TRUE(send_returned.load());
  EXPECT_EQ(ran_on.load(), &thread);
  // Locals die in reverse order, so the handler goes before the Thread. Stopping first ensures the
  // loop no longer runs when that happens.
  thread.Stop();
}

TEST(ThreadTest, SendToItselfRunsAtOnce) {
  Thread thread;
  ASSERT_TRUE(thread.Start());
  std::vector<std::string> log;
  FunctionHandler inner([&](Message*) { log.push_back("inner"); });
  FunctionHandler outer([&](Message*) {
    thread.Send(&inner);
    log.push_back("after send");
  });
  thread.Send(&outer);
  EXPECT_EQ(log, (std::vector<std::string>{"inner", "after send"}));
  thread.Stop();
}

TEST(ThreadTest, SendIsHandledBeforeMessagesAlreadyPosted) {
  PostBarrier barrier;
  Recorder recorder;
  Thread thread;
  Latch entered, release;
  FunctionHandler blocker([&](Message*) {
    entered.Set();
    release.Wait();
  });
  // Posted before Start, so the blocker is handled first and ids 1 and 2 are certain to be waiting
  // behind it.
  thread.Post(&blocker);
  thread.Post(&recorder, 1);
  thread.Post(&recorder, 2);
  ASSERT_TRUE(thread.Start());
  ASSERT_TRUE(entered.Wait());
  std::thread sender([&] { thread.Send(&recorder, 3); });
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (thread.PendingSendCountForTesting() == 0 && std::chrono::steady_clock::now() < limit) {
    std::this_thread::yield();
  }
  // Released only once the send is known to be pending. Any earlier, the loop could handle 1 and 2
  // before message 3 arrived, and the expected order 3, 1, 2 would depend on timing.
  release.Set();
  sender.join();
  ASSERT_TRUE(barrier.Wait(&thread));
  EXPECT_EQ(recorder.ids(), (std::vector<uint32_t>{3, 1, 2}));
  thread.Stop();
}

TEST(ThreadTest, ThreadsSendingToEachOtherDoNotDeadlock) {
  Thread a, b;
  ASSERT_TRUE(a.Start());
  ASSERT_TRUE(b.Start());
  std::vector<std::string> log;
  FunctionHandler on_a_again([&](Message*) { log.push_back("a2 on a=" + std::to_string(a.IsCurrent())); });
  FunctionHandler on_b([&](Message*) {
    log.push_back("b");
    a.Send(&on_a_again);  // a is blocked in its Send to b: it must still take this
  });
  FunctionHandler on_a([&](Message*) {
    log.push_back("a");
    b.Send(&on_b);
  });
  // The chain is test thread to a, a to b, then b back to a. Each Send waits for the next, so the
  // log needs no lock. The last entry ends in "1" because IsCurrent() is true and to_string turns
  // it into a number.
  a.Send(&on_a);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a2 on a=1"}));
  a.Stop();
  b.Stop();
}

TEST(ThreadTest, QuitReleasesAWaitingSenderWithoutHandlingIt) {
  Thread thread;
  Latch entered, release;
  FunctionHandler blocker([&](Message*) {
    entered.Set();
    release.Wait();
  });
  Recorder recorder;
  thread.Post(&blocker);
  ASSERT_TRUE(thread.Start());
  ASSERT_TRUE(entered.Wait());
  int deaths = 0;
  std::thread sender([&] { thread.Send(&recorder, 7, new Tracked(&deaths)); });
  while (thread.PendingSendCountForTesting() == 0) std::this_thread::yield();
  // The blocker is still inside its handler, so the loop cannot be what frees the sender. Joining
  // before release.Set() proves that Quit does it; the other way round the test would show
  // nothing.
  thread.Quit();
  sender.join();  // released
  release.Set();
  thread.Stop();
  EXPECT_TRUE(recorder.ids().empty());
  EXPECT_EQ(deaths, 1);  // the payload was not lost
}

TEST(ThreadTest, SendToAStoppedThreadReturnsAndFreesThePayload) {
  Thread thread;
  ASSERT_TRUE(thread.Start());
  thread.Stop();
  Recorder recorder;
  int deaths = 0;
  thread.Send(&recorder, 1, new Tracked(&deaths));
  EXPECT_TRUE(recorder.ids().empty());
  EXPECT_EQ(deaths, 1);
}

TEST(ThreadTest, ClearRemovesOnlyMatchingMessagesAndHandsThemOver) {
  Thread thread;  // never started: pumped below on this thread
  Recorder one, two;
  int deaths = 0;
  thread.Post(&one, 1, new Tracked(&deaths));
  thread.Post(&one, 2);
  thread.PostDelayed(5, &one, 1);
  thread.Post(&two, 1);
  thread.Post(&one, 1);

  MessageList removed;
  thread.Clear(&one, 1, &removed);
  // Three match handler one with id 1: the first post, the delayed one and the last post. Id 2 and
  // the message for two stay queued. Only the first carried a Tracked, so deaths ends at 1.
  ASSERT_EQ(removed.size(), 3u);
  for (const Message& m : removed) {
    EXPECT_EQ(m.phandler, &one);
    EXPECT_EQ(m.message_id, 1u);
    delete m.pdata;  // ours now
  }
  EXPECT_EQ(deaths, 1);

  thread.Clear(&two);  // any id, payloads deleted by Clear
  thread.WrapCurrent();
  thread.ProcessMessages(0);
  thread.UnwrapCurrent();
  EXPECT_EQ(one.ids(), (std::vector<uint32_t>{2}));
  EXPECT_TRUE(two.ids().empty());
}

TEST(ThreadTest, DestroyingAHandlerRemovesItsPendingMessages) {
  Thread thread;
  auto doomed = std::make_unique<Recorder>();
  Recorder survivor;
  int deaths = 0;
  thread.Post(doomed.get(), 1, new Tracked(&deaths));
  // Zero delay still goes through PostDelayed, so the reset below has to remove messages posted
  // either way.
  thread.PostDelayed(0, doomed.get(), 2);
  thread.Post(&survivor, 3);
  doomed.reset();  // must not be called afterwards
  EXPECT_EQ(deaths, 1);
  thread.ProcessMessages(0);
  EXPECT_EQ(survivor.ids(), (std::vector<uint32_t>{3}));
}

TEST(ThreadTest, AWaitingThreadWakesWhenTheFakeClockReachesADelayedMessage) {
  talk_base::FakeClock clock;
  // Installed before the thread starts, so its loop waits on the fake clock from the beginning.
  // Being declared earlier, both clock objects also outlive the thread.
  talk_base::ScopedClockForTesting use(&clock);
  Thread thread;
  ASSERT_TRUE(thread.Start());
  Latch fired;
  FunctionHandler handler([&](Message*) { fired.Set(); });
  thread.PostDelayed(60000, &handler);
  thread.Invoke([] {});  // a round trip: the thread is now waiting
  EXPECT_FALSE(fired.IsSet());
  // One millisecond short of the 60000 asked for: the message must still be waiting after another
  // round trip, and the final step of 1 makes it due.
  clock.AdvanceMs(59999);
  thread.Invoke([] {});
  EXPECT_FALSE(fired.IsSet());
  clock.AdvanceMs(1);
  EXPECT_TRUE(fired.Wait());
  thread.Stop();
}

TEST(ThreadTest, InvokeReturnsTheResultComputedOnTheThread) {
  Thread thread;
  ASSERT_TRUE(thread.Start());
  Thread* seen = thread.Invoke([] { return Thread::Current(); });
  EXPECT_EQ(seen, &thread);
  EXPECT_EQ(thread.Invoke([] { return std::string("forty-two"); }), "forty-two");
  thread.Stop();
}

TEST(ThreadTest, DisposeDeletesOnTheThreadAfterQueuedMessages) {
  struct Doomed {
    explicit Doomed(std::vector<std::string>* log) : log_(log) {}
    ~Doomed() { log_->push_back("disposed"); }
    std::vector<std::string>* log_;
  };
  Thread thread;
  std::vector<std::string> log;
  FunctionHandler first([&](Message*) { log.push_back("first"); });
  thread.Post(&first);
  thread.Dispose(new Doomed(&log));
  thread.ProcessMessages(0);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "disposed"}));
}

TEST(ThreadTest, QuitEndsProcessingAndRestartResumes) {
  Thread thread;
  Recorder recorder;
  thread.Post(&recorder, 1);
  thread.Quit();
  EXPECT_TRUE(thread.IsQuitting());
  // Returns false and handles nothing while quitting, yet message 1 stays queued, as the pump
  // after Restart shows.
  EXPECT_FALSE(thread.ProcessMessages(0));
  EXPECT_TRUE(recorder.ids().empty());
  thread.Restart();
  EXPECT_TRUE(thread.ProcessMessages(0));
  EXPECT_EQ(recorder.ids(), (std::vector<uint32_t>{1}));
}

TEST(ThreadTest, CurrentIsTheThreadOnItsOwnLoopOnly) {
  EXPECT_EQ(Thread::Current(), nullptr);
  Thread thread;
  ASSERT_TRUE(thread.Start());
  EXPECT_FALSE(thread.IsCurrent());
  EXPECT_TRUE(thread.Invoke([&] { return thread.IsCurrent(); }));
  EXPECT_FALSE(thread.Start());  // already running
  thread.Stop();
  {
    talk_base::AutoThread wrapped;
    EXPECT_EQ(Thread::Current(), &wrapped);
  }
  EXPECT_EQ(Thread::Current(), nullptr);
}

TEST(ThreadTest, PostsFromManyThreadsKeepEachSendersOrder) {
  PostBarrier barrier;
  Recorder recorder;
  Thread thread;
  ASSERT_TRUE(thread.Start());
  std::vector<std::thread> posters;
  for (uint32_t t = 0; t < 4; ++t) {
    posters.emplace_back([&, t] {
      // The id carries both sender and position: poster 3's last message is 3 * 1000 + 199 = 3199,
      // which the check below splits into t = 3 and i = 199. This needs fewer than 1000 posts per
      // thread.
      for (uint32_t i = 0; i < 200; ++i) thread.Post(&recorder, t * 1000 + i);
    });
  }
  for (auto& p : posters) p.join();
  ASSERT_TRUE(barrier.Wait(&thread));
  std::vector<uint32_t> ids = recorder.ids();
  ASSERT_EQ(ids.size(), 800u);
  // Starts at -1 so that the first message of each poster must be number 0. Posters may interleave
  // freely, but a gap, repeat or swap within one poster fails.
  std::vector<int> last(4, -1);
  for (uint32_t id : ids) {
    int t = id / 1000, i = id % 1000;
    EXPECT_EQ(i, last[t] + 1);
    last[t] = i;
  }
  thread.Stop();
}

}  // namespace
