/*
 * Checks what becomes of a native callback's call: run at once on the caller's thread, posted to
 * the main thread, kept for later, or dropped. FakeMainQueue takes the place of the main thread's
 * queue, so a test decides when posted work runs. The callbacks are global objects shared by the
 * tests, so the fixture resets them around each one. The order of setHandler, plugQueue and the
 * call itself selects the path under test.
 */
#include "host/NativeCallbacks.h"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace host {
namespace {

namespace n = host::native;

// A main-thread queue stand-in: posted functions wait until run().
class FakeMainQueue {
 public:
  void post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(fn));
  }
  void run() {
    std::vector<std::function<void()>> taken;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // The batch is taken under the lock but run without it, so a function that posts again does
      // not deadlock; its new entry waits for the next run().
      taken.swap(queue_);
    }
    for (auto& fn : taken) fn();
  }
  size_t size() {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size();
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

class NativeCallbacksTest : public ::testing::Test {
 protected:
  void SetUp() override { resetNativeCallbacksForTesting(); }
  // The poster holds the fixture's address, so it must be dropped before queue_ is destroyed.
  // Handlers refer to locals of the test body, which are already gone here, so no callback may
  // fire before this reset.
  void TearDown() override { resetNativeCallbacksForTesting(); }
  void plugQueue() {
    setMainThreadPoster([this](std::function<void()> fn) { queue_.post(std::move(fn)); });
  }
  FakeMainQueue queue_;
};

TEST_F(NativeCallbacksTest, AtOnceEntryRunsOnTheCallingThread) {
  std::thread::id ranOn;
  std::string code;
  n::inviteReceiver::setRefer.setHandler([&](std::string c) {
    ranOn = std::this_thread::get_id();
    code = c;
  });
  std::thread host([] { n::inviteReceiver::setRefer("REF42"); });
  // Read before join(), because a joined std::thread reports an empty id.
  const std::thread::id hostId = host.get_id();
  host.join();
  EXPECT_EQ(code, "REF42");
  EXPECT_EQ(ranOn, hostId);
}

TEST_F(NativeCallbacksTest, MainThreadEntryWaitsForTheQueueAndKeepsOrder) {
  plugQueue();
  std::vector<std::string> codes;
  n::activity::otpRequestCallback.setHandler([&](std::string c) { codes.push_back(c); });
  std::thread host([] {
    n::activity::otpRequestCallback("111111");
    // Same callback name, different class: with no handler of its own, this call must not reach
    // the activity handler, so codes ends with two entries.
    n::smsReceiver::otpRequestCallback("ignored: no handler on this class yet");
    n::activity::otpRequestCallback("222222");
  });
  host.join();
  EXPECT_TRUE(codes.empty()) << "posted, not run at once";
  queue_.run();
  EXPECT_EQ(codes, (std::vector<std::string>{"111111", "222222"}));
}

TEST_F(NativeCallbacksTest, KeptCallsReachALaterHandlerInOrder) {
  n::pushPlugin::onPushTokenReceived("t1");
  n::pushPlugin::onPushTokenReceived("t2");
  EXPECT_EQ(n::pushPlugin::onPushTokenReceived.keptCountForTesting(), 2u);
  std::vector<std::string> tokens;
  // No queue is plugged, yet both tokens arrive inside setHandler: kept calls of an at-once entry
  // are replayed on the spot, oldest first, and then forgotten.
  n::pushPlugin::onPushTokenReceived.setHandler([&](std::string t) { tokens.push_back(t); });
  EXPECT_EQ(tokens, (std::vector<std::string>{"t1", "t2"}));
  EXPECT_EQ(n::pushPlugin::onPushTokenReceived.keptCountForTesting(), 0u);
}

TEST_F(NativeCallbacksTest, DroppedCallsNeverReachALaterHandler) {
  n::activity::alertDialogButtonPressed(1);
  int calls = 0;
  n::activity::alertDialogButtonPressed.setHandler([&](int32_t) { ++calls; });
  EXPECT_EQ(n::activity::alertDialogButtonPressed.keptCountForTesting(), 0u);
  // Plugging and running a queue rules out that the call was merely waiting for a poster.
  plugQueue();
  queue_.run();
  EXPECT_EQ(calls, 0);
}

TEST_F(NativeCallbacksTest, MainThreadCallWithoutPosterIsKeptUntilOneIsPlugged) {
  std::vector<std::string> links;
  n::activity::sendPushDetailsToSer.setHandler(
      [&](std::string a, std::string b, std::string c, std::string d) { links.push_back(a + b + c + d); });
  // Here the handler is present and the poster is missing. The call is kept rather than run on the
  // wrong thread, and plugging the queue posts it, which gives size 1.
  n::activity::sendPushDetailsToSer("a", "b", "c", "d");
  EXPECT_TRUE(links.empty()) << "never run on the host thread";
  plugQueue();
  EXPECT_EQ(queue_.size(), 1u);
  queue_.run();
  EXPECT_EQ(links, (std::vector<std::string>{"abcd"}));
}

TEST_F(NativeCallbacksTest, KeptCallsAreBounded) {
  // Without a handler the calls "0" to "99" pile up past kKeptLimit, so the oldest give way and
  // the last one delivered is "99".
  for (int i = 0; i < 100; ++i) n::installReferrer::showMsg(std::to_string(i));
  std::vector<std::string> got;
  n::installReferrer::showMsg.setHandler([&](std::string s) { got.push_back(s); });
  ASSERT_EQ(got.size(), decltype(n::installReferrer::showMsg)::kKeptLimit);
  EXPECT_EQ(got.back(), "99") << "the newest are kept";
}

TEST_F(NativeCallbacksTest, QueryAnswersItsHandlerOrTheFallback) {
  EXPECT_EQ(n::activity::updateOrientation(), "");
  n::activity::updateOrientation.setHandler([] { return std::string("portrait"); });
  EXPECT_EQ(n::activity::updateOrientation(), "portrait");
}

TEST_F(NativeCallbacksTest, HandlerMayReplaceItselfWhileRunning) {
  int first = 0, second = 0;
  n::activity::setSafeArea.setHandler([&](int32_t, int32_t, int32_t, int32_t) {
    ++first;
    // The running handler is the one being replaced, so the callback must neither hold a lock that
    // setHandler needs nor destroy the closure in use. The first call counts in first, the next in
    // second.
    n::activity::setSafeArea.setHandler([&](int32_t, int32_t, int32_t, int32_t) { ++second; });
  });
  n::activity::setSafeArea(1, 2, 3, 4);
  n::activity::setSafeArea(1, 2, 3, 4);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace host
