// The desktop host's own thread: the message-queue contract, and its own
// cases. It offers the contract's core only (post; no delays, Clear or
// Send). For the contract the thread is held parked between pumps, so work
// waits for Pump as on a queue the test thread pumps, and "never inside
// Post" can be seen.
#include <condition_variable>
#include <functional>
#include <mutex>

#include <gtest/gtest.h>

#include "tests/platform/jingle/talk_base/MessageQueueContract.h"
#include "host/HostThread.h"

namespace {

class HostThreadAdapter {
 public:
  static constexpr const char* kName = "HostThread";

  HostThreadAdapter() { hold(); }
  ~HostThreadAdapter() { release(); }  // then the thread runs the rest and joins

  void Post(std::function<void()> f, int) { thread_.post(std::move(f)); }
  void Pump() {
    release();
    EXPECT_TRUE(thread_.waitIdle()) << "the host thread did not run dry";
    hold();
  }
  bool OnQueueThread() const { return thread_.isCurrent(); }

 private:
  // Parks the host thread in a posted closure until release(). Everything
  // posted after it waits behind it.
  void hold() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      held_ = true;
    }
    thread_.post([this] {
      std::unique_lock<std::mutex> lock(mutex_);
      cv_.wait(lock, [this] { return !held_; });
    });
  }
  void release() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      held_ = false;
    }
    cv_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable cv_;
  bool held_ = false;
  host::HostThread thread_;  // declared last: joined before the gate goes
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Host, MessageQueueContractTest, ::testing::Types<HostThreadAdapter>,
                               QueueAdapterName);

TEST(HostThread, EmptyFunctionIsIgnored) {
  host::HostThread thread;
  bool ran = false;
  thread.post(std::function<void()>());
  thread.post([&ran] { ran = true; });
  ASSERT_TRUE(thread.waitIdle());
  EXPECT_TRUE(ran) << "the host thread outlived the empty function";
}
