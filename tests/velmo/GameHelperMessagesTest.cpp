/*
 * Drives the helper that passes game requests to the host and checks what the desktop host
 * recorded. Notification messages go through a queue that a scheduled tick empties, so those tests
 * move the clock by hand and compare the texts shown so far. The other tests check the arguments
 * handed to the host, the run-once cleanup, and the answers given when hooks or host methods are
 * absent. The helper, the application hooks and the stored defaults are global, so tests clear or
 * reset what they change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VelmoHostFixture.h"
#include "host/HostClasses.h"

namespace {

namespace cls = host::classes;

class GameHelperMessagesTest : public velmo_host_test::HostFixture {
 protected:
  // The helper is a singleton, so messages queued by an earlier test have to be cleared before the
  // first check.
  void SetUp() override {
    HostFixture::SetUp();
    helper_ = GameHelper::getInstance();
    helper_->clearMessagesForTesting();
  }
  // Reads the texts from the recorded host calls, in the order shown; the message is the first
  // argument.
  std::vector<std::string> shown() const {
    std::vector<std::string> texts;
    for (const auto& call : desktop_->calls(cls::kActivity, "showTopAnimatedNotificationWithMessage")) {
      texts.push_back(call.args[0].asString());
    }
    return texts;
  }
  GameHelper* helper_ = nullptr;
};

// The first message shows at once, the second at 3.0 seconds, the third at 6.0, and the queue is
// empty at 9.0. Both method names feed the same queue.
TEST_F(GameHelperMessagesTest, MessagesShowOneAtATimeForThreeSecondsEach) {
  helper_->showMessageNotification("one");
  helper_->showMessageNotification("two");
  helper_->showTopAnimatedNotificationWithMessage("three");
  helper_->showMessageNotification("");  // ignored
  EXPECT_EQ(shown(), std::vector<std::string>{"one"});
  driver_->advance(2.9);
  EXPECT_EQ(shown().size(), 1u);
  driver_->advance(0.1);
  EXPECT_EQ(shown(), (std::vector<std::string>{"one", "two"}));
  driver_->advance(3.0);
  EXPECT_EQ(shown(), (std::vector<std::string>{"one", "two", "three"}));
  // The message on screen stays in the queue until its three seconds are over, so one entry is
  // left while "three" is showing.
  EXPECT_EQ(helper_->messageQueue().size(), 1u);
  driver_->advance(3.0);
  EXPECT_TRUE(helper_->messageQueue().empty());
  // The tick is unscheduled once the queue is empty, so an idle helper costs nothing per frame.
  EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScheduled(GameHelper::kMessageTickKey, helper_));
}

TEST_F(GameHelperMessagesTest, AMessageInTheBackgroundDropsTheWholeQueue) {
  helper_->showMessageNotification("one");
  helper_->showMessageNotification("two");
  velmo::AppHooks hooks;
  hooks.isApplicationRunningInBackground = [] { return true; };
  velmo::AppHooks::install(hooks);
  helper_->showMessageNotification("three");
  EXPECT_TRUE(helper_->messageQueue().empty());
  // Back in the foreground before the clock moves. If "two" had only been held back, these ten
  // seconds would show it.
  velmo::AppHooks::resetForTesting();
  driver_->advance(10.0);
  EXPECT_EQ(shown(), std::vector<std::string>{"one"});
  EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScheduled(GameHelper::kMessageTickKey, helper_));
}

TEST_F(GameHelperMessagesTest, OldVersionDataIsRemovedOncePerInstallation) {
  GameHelper::removeCachedDataFromOldVersion();
  GameHelper::removeCachedDataFromOldVersion();
  EXPECT_EQ(desktop_->calls(cls::kActivity, "removeCachedDataFromOldVersion").size(), 1u);
  // Reloading the defaults shows that the mark was stored and was not just a flag in memory.
  engine::UserDefault::getInstance()->reloadForTesting();  // a restart
  GameHelper::removeCachedDataFromOldVersion();
  EXPECT_EQ(desktop_->calls(cls::kActivity, "removeCachedDataFromOldVersion").size(), 1u);
}

TEST_F(GameHelperMessagesTest, RequestsPassTheirArgumentsInTheHostsOrder) {
  GameHelper::logFirebaseEvent("ev", "p=1", false);
  GameHelper::ShowActionBarNotification("first", true, "second", "third");
  GameHelper::showSupport();
  GameHelper::showEnableLocationPopUp_(false);
  GameHelper::logCrash("Key", "step 1");
  // The host's order and types can differ from the caller's: the flag of logFirebaseEvent arrives
  // as the text "false", while the notification's flag moves from second place to last and stays a
  // bool.
  EXPECT_EQ(desktop_->calls(cls::kActivity, "logFirebaseAnalyticsEvent")[0].args,
            (host::Args{"ev", "p=1", "false"}));
  EXPECT_EQ(desktop_->calls(cls::kActivity, "generateNotification")[0].args,
            (host::Args{"first", "second", "third", true}));
  // The call takes no arguments, but the host method still gets four empty texts.
  EXPECT_EQ(desktop_->calls(cls::kActivity, "showSupport")[0].args, (host::Args{"", "", "", ""}));
  EXPECT_EQ(desktop_->calls(cls::kLocationRetriever, "showEnableLocationPopUp")[0].args, (host::Args{true}));
  EXPECT_EQ(desktop_->calls(cls::kActivity, "logCrash")[0].args, (host::Args{"Key", "step 1"}));
}

TEST_F(GameHelperMessagesTest, HostAnswersAndApplicationFactsPassThrough) {
  bool reported = false;
  velmo::AppHooks hooks;
  hooks.sendNotificationStatusToServer = [&reported](bool enabled) { reported = enabled; };
  hooks.isGooglePlayStoreBuild = [] { return true; };
  velmo::AppHooks::install(hooks);
  GameHelper::sendNotificationStatus();
  EXPECT_TRUE(reported);
  EXPECT_EQ(GameHelper::getPlatformType(), "&appos=playstore_android");
  // With the hooks gone the store check no longer answers true, and the platform falls back to the
  // generic value.
  velmo::AppHooks::resetForTesting();
  EXPECT_EQ(GameHelper::getPlatformType(), "&appos=generic_android");
  // With the host methods removed, the defaults differ: installing packages counts as allowed, and
  // a notch counts as absent.
  desktop_->removeMethod(cls::kActivity, "canRequestPackageInstalls");
  desktop_->removeMethod(cls::kActivity, "getNotchType");
  EXPECT_TRUE(GameHelper::canRequestPackageInstalls());
  EXPECT_FALSE(GameHelper::isNotchType());
  EXPECT_EQ(GameHelper::getDeviceType(), 3);
}

}  // namespace
