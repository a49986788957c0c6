// Host callbacks fired on a foreign thread reach the engine's main thread
// through its real queue, in order, at the next tick.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "host/DesktopHost.h"
#include "host/HostClasses.h"
#include "host/NativeCallbacks.h"

namespace host {
namespace {

namespace n = host::native;

// Wires the native callbacks to the real scheduler of the Director singleton, with the test thread
// as the main thread and ticks driven by hand. The tests fire callbacks from another thread, check
// that nothing has run yet, then tick and compare what record() collected. The Director and the
// callbacks outlive a test, so both are reset before and after it.
class HostMainThreadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    director_->resetForTesting();
    director_->setClock(&clock_);
    resetNativeCallbacksForTesting();
    engine::Scheduler* scheduler = director_->getScheduler();
    setMainThreadPoster([scheduler](std::function<void()> fn) { scheduler->performFunctionInMainThread(std::move(fn)); });
  }
  void TearDown() override {
    // Handlers and their closures hold the fixture's address, so they have to go before the
    // fixture does.
    resetNativeCallbacksForTesting();
    director_->resetForTesting();
  }
  void record(const std::string& what) {
    seen_.push_back(what);
    // Kept in step with seen_, one flag per entry. The Director's own idea of the main thread and
    // the real thread id must agree.
    onMain_.push_back(director_->isMainThread() && std::this_thread::get_id() == mainId_);
  }

  engine::Director* director_ = engine::Director::getInstance();
  engine::VirtualClock clock_;
  const std::thread::id mainId_ = std::this_thread::get_id();
  std::vector<std::string> seen_;
  std::vector<bool> onMain_;
};

TEST_F(HostMainThreadTest, ForeignThreadCallbacksRunAtTheNextTickInOrder) {
  n::activity::otpRequestCallback.setHandler([this](std::string code) { record("otp " + code); });
  n::activity::leaveGameRequestCallback.setHandler([this](std::string table) { record("leave " + table); });
  n::smsReceiver::otpRequestCallback.setHandler([this](std::string code) { record("sms " + code); });
  std::thread host([] {
    n::activity::otpRequestCallback("111");
    n::activity::leaveGameRequestCallback("table@game");
    n::smsReceiver::otpRequestCallback("222");
  });
  // Joining first means all three posts are queued before the tick, and seen_ is read with no
  // other thread running.
  host.join();
  EXPECT_TRUE(seen_.empty()) << "nothing runs on the host thread";
  clock_.advance(1.0 / 60);
  director_->tick();
  EXPECT_EQ(seen_, (std::vector<std::string>{"otp 111", "leave table@game", "sms 222"}));
  EXPECT_EQ(onMain_, (std::vector<bool>{true, true, true}));
  director_->tick();
  EXPECT_EQ(seen_.size(), 3u) << "each runs once";
}

TEST_F(HostMainThreadTest, KeptCallbackIsPostedWhenItsHandlerArrives) {
  DesktopHost desktop(HostBridge::getInstance(), "");
  desktop.runOnHostThread([] { n::activity::saveReminderDetails("a", "b", "c", "d"); });
  ASSERT_TRUE(desktop.waitIdleForTesting());
  director_->tick();
  // The tick before this had nothing to deliver, as the call was still held by the callback.
  // Setting the handler passes it to the scheduler, and the next tick runs it.
  n::activity::saveReminderDetails.setHandler(
      [this](std::string a, std::string b, std::string c, std::string d) { record(a + b + c + d); });
  EXPECT_TRUE(seen_.empty()) << "posted, not run inside setHandler";
  director_->tick();
  EXPECT_EQ(seen_, (std::vector<std::string>{"abcd"}));
  EXPECT_EQ(onMain_, (std::vector<bool>{true}));
}

}  // namespace
}  // namespace host
