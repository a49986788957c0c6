/*
 * Checks how DeviceHelper handles facts that the host may deliver late and from a foreign thread.
 * Each test sets what the desktop host returns, makes a request, and then plays the host by
 * calling the native callbacks itself. Device id, storage path, reachability and intent callbacks
 * are queued and run on the main thread at the next driver tick, so the tests look at the results
 * both before and after a tick. Ids that are already known are served from memory or from the
 * stored setting.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "VelmoHostFixture.h"
#include "host/HostClasses.h"

namespace {

namespace cls = host::classes;

class DeviceHelperAsyncTest : public velmo_host_test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    // With automatic answers off, no callback arrives unless the test sends it, so the state
    // between request and answer can be checked.
    desktop_->setAutoAnswer(false);
    // The helper's first use asked the host for the advertising id; let that
    // answer land and forget it, so every test starts with nothing known.
    ASSERT_TRUE(desktop_->waitIdleForTesting());
    driver_->tick();
    helper_ = velmo::DeviceHelper::getInstance();
    helper_->resetForTesting();
  }
  velmo::DeviceHelper* helper_ = nullptr;
  std::vector<std::string> got_;
};

TEST_F(DeviceHelperAsyncTest, WaitersOfAnUnknownIdAreAnsweredOnceInOrderOnTheMainThread) {
  // An empty answer means the id is not known yet: each request returns "" and its callback joins
  // the waiting list.
  desktop_->setAnswer(cls::kDeviceHelper, "getDeviceId", host::Value(""));
  for (const char* name : {"first", "second", "third"}) {
    const std::string who = name;
    EXPECT_EQ(helper_->getUniqueIdentifier(false, [this, who](bool ok, const std::string& id) {
      EXPECT_TRUE(engine::Director::getInstance()->isMainThread());
      got_.push_back(who + ":" + (ok ? "ok:" : "no:") + id);
    }), "");
  }
  // A frame alone must not answer the waiters; only the host's callback does.
  driver_->tick();
  EXPECT_TRUE(got_.empty());
  EXPECT_EQ(helper_->waitingDeviceIdCallbacksForTesting(), 3u);
  onForeignThread([] { host::native::deviceHelper::deviceIdCb(true, "abc123"); });
  EXPECT_TRUE(got_.empty());  // posted, not called on the host thread
  driver_->tick();
  EXPECT_EQ(got_, (std::vector<std::string>{"first:ok:abc123", "second:ok:abc123", "third:ok:abc123"}));
  EXPECT_EQ(helper_->waitingDeviceIdCallbacksForTesting(), 0u);
  // A successful answer is also written to the settings, which is what lets a restarted helper
  // find the id without asking.
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("unique_identifier"), "abc123");
  // A second answer finds nobody waiting.
  host::native::deviceHelper::deviceIdCb(true, "abc123");
  driver_->tick();
  EXPECT_EQ(got_.size(), 3u);
}

TEST_F(DeviceHelperAsyncTest, KnownIdIsDeliveredAfterTheRequestReturns) {
  desktop_->setAnswer(cls::kDeviceHelper, "getDeviceId", host::Value("dev-1"));
  const std::string id = helper_->getUniqueIdentifier(false, [this](bool ok, const std::string& value) {
    got_.push_back(std::string(ok ? "ok:" : "no:") + value);
  });
  EXPECT_EQ(id, "dev-1");
  // Even a known id reaches the callback only on the next frame, so a caller never has its
  // callback run inside its own request.
  EXPECT_TRUE(got_.empty());
  driver_->tick();
  EXPECT_EQ(got_, std::vector<std::string>{"ok:dev-1"});
  // Cached: the host is not asked again, and a restart reads the stored setting.
  helper_->getNormalizedDeviceId();
  EXPECT_EQ(desktop_->calls(cls::kDeviceHelper, "getDeviceId").size(), 1u);
  // Stands in for a restart: the helper forgets what it holds in memory, but the stored setting
  // remains. The count of host calls therefore stays at 1.
  helper_->resetForTesting();
  EXPECT_EQ(helper_->getNormalizedDeviceId(), "dev-1");
  EXPECT_EQ(desktop_->calls(cls::kDeviceHelper, "getDeviceId").size(), 1u);
}

TEST_F(DeviceHelperAsyncTest, FailedAnswerReachesEveryWaiterAndIsNotStored) {
  desktop_->setAnswer(cls::kDeviceHelper, "getDeviceId", host::Value(""));
  helper_->getUniqueIdentifier(false, [this](bool ok, const std::string&) { got_.push_back(ok ? "ok" : "no"); });
  // The failure is passed on to the waiter, but the setting stays empty, so a failed answer cannot
  // later be read back as an id.
  host::native::deviceHelper::deviceIdCb(false, "");
  driver_->tick();
  EXPECT_EQ(got_, std::vector<std::string>{"no"});
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("unique_identifier"), "");
}

// An empty answer is not cached. The Android id is asked for twice, once for "" and once for
// "aid", and the third read comes from memory.
TEST_F(DeviceHelperAsyncTest, CachedFactsAreAskedUntilTheHostAnswers) {
  desktop_->setAnswer(cls::kDeviceHelper, "getAndroidId", host::Value(""));
  EXPECT_EQ(helper_->getAndroidId(), "");
  desktop_->setAnswer(cls::kDeviceHelper, "getAndroidId", host::Value("aid"));
  EXPECT_EQ(helper_->getAndroidId(), "aid");
  EXPECT_EQ(helper_->getAndroidId(), "aid");
  EXPECT_EQ(desktop_->calls(cls::kDeviceHelper, "getAndroidId").size(), 2u);

  // The helper's first use already asked for this id during setup, so the calls are counted from
  // here and not from zero.
  const auto askedBefore = desktop_->calls(cls::kDeviceHelper, "getAdvertisingId").size();
  EXPECT_EQ(helper_->getAdvertisingId(), "");
  EXPECT_EQ(helper_->getAdvertisingId(), "");
  EXPECT_EQ(desktop_->calls(cls::kDeviceHelper, "getAdvertisingId").size(), askedBefore + 2);
  onForeignThread([] { host::native::deviceHelper::advertisingIdReceived("ad-9"); });
  // No tick is needed here: unlike the device id answer, the advertising id can be read as soon as
  // the host thread has delivered it. The call count stays at two more than before, so the value
  // came from memory.
  EXPECT_EQ(helper_->getAdvertisingId(), "ad-9");
  EXPECT_EQ(desktop_->calls(cls::kDeviceHelper, "getAdvertisingId").size(), askedBefore + 2);
}

TEST_F(DeviceHelperAsyncTest, ExternalPathWaitersAndReachabilityListenersRunOnTheMainThread) {
  helper_->saveAndGetImagePathInExternalStorage("/a.png", [this](bool ok, const std::string& path) {
    got_.push_back("path:" + std::string(ok ? "ok:" : "no:") + path);
  });
  // A null listener is ignored. The two after it are both kept, since a later one does not replace
  // an earlier one, and are told in the order they were set.
  helper_->SetNetworkChangeListener(nullptr);
  helper_->SetNetworkChangeListener([this](bool up) { got_.push_back(std::string("one:") + (up ? "up" : "down")); });
  helper_->SetNetworkChangeListener([this](bool up) { got_.push_back(std::string("two:") + (up ? "up" : "down")); });
  onForeignThread([] {
    host::native::deviceHelper::externalStorageImageCb(true, "/ext/a.png");
    host::native::networkChangedReceiver::reachabilityCallback(false);
  });
  EXPECT_TRUE(got_.empty());
  driver_->tick();
  EXPECT_EQ(got_, (std::vector<std::string>{"path:ok:/ext/a.png", "one:down", "two:down"}));
}

TEST_F(DeviceHelperAsyncTest, IntentMessagesReachTheCallbackOnlyWhenSetAndNotEmpty) {
  std::vector<velmo::DeviceHelper::StringMap> received;
  host::native::activity::deepIntegratedMessageRecieved({{"action", "lobby"}});  // no callback yet: dropped
  // Runs the queued message while no callback is set. Without this tick it would still be waiting
  // when the callback is installed below.
  driver_->tick();
  helper_->setIntentMessageCallback([&received](const velmo::DeviceHelper::StringMap& m) { received.push_back(m); });
  onForeignThread([] {
    // The empty map is sent first and must not reach the callback, so only the "table" message is
    // counted.
    host::native::deviceHelper::deepIntegratedMessageRecieved({});
    host::native::activity::deepIntegratedMessageRecieved({{"action", "table"}});
  });
  EXPECT_TRUE(received.empty());
  driver_->tick();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].at("action"), "table");
}

TEST_F(DeviceHelperAsyncTest, UserAndTokenComeFromTheApplication) {
  // Before the application installs its hooks the user id is empty. Afterwards the hooks supply
  // both user id and token.
  EXPECT_EQ(helper_->getUserID(), "");
  velmo::AppHooks hooks;
  hooks.getMyJidNode = [] { return std::string("player7"); };
  hooks.getSettingsPassword = [] { return std::string("s3cret"); };
  velmo::AppHooks::install(hooks);
  EXPECT_EQ(helper_->getUserID(), "player7");
  EXPECT_EQ(helper_->getToken(), "s3cret");
  EXPECT_EQ(helper_->getDeviceIdType(), "androidId");
  EXPECT_EQ(helper_->getAppSource(), "PlayStore");
}

}  // namespace
