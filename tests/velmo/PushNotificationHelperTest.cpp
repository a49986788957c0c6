/*
 * Follows a push token from the host's answer, through the helper, to its two outlets: a custom
 * event, counted in events_, and the setPushToken hook, recorded in handed_. Automatic host
 * answers are switched off, so each test supplies the token itself and ticks the driver before it
 * checks what was announced. The jabber_ flag decides whether the hook may be given the token.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VelmoHostFixture.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerCustom.h"
#include "host/HostClasses.h"

namespace {

class PushTokenTest : public velmo_host_test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    desktop_->setAutoAnswer(false);
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        velmo::PushNotificationHelper::kPushTokenEvent, [this](engine::EventCustom*) { ++events_; });
    velmo::AppHooks hooks;
    hooks.isJabberInitialised = [this] { return jabber_; };
    hooks.setPushToken = [this](std::string token) { handed_.push_back(token); };
    velmo::AppHooks::install(hooks);
  }
  std::size_t hostAsked() const {
    return desktop_->calls(host::classes::kPushPlugin, "getPushToken").size();
  }
  velmo::PushNotificationHelper* push_ = velmo::PushNotificationHelper::getInstance();
  int events_ = 0;
  bool jabber_ = true;
  std::vector<std::string> handed_;
};

TEST_F(PushTokenTest, EnableWithoutATokenAsksTheHostAndTheAnswerIsAnnounced) {
  push_->EnablePushNotification();
  EXPECT_EQ(hostAsked(), 1u);
  EXPECT_TRUE(handed_.empty());
  // The answer comes in on another thread, so the results are read only after the driver has
  // ticked.
  onForeignThread([] { host::native::pushPlugin::onPushTokenReceived("tok-1"); });
  driver_->tick();
  driver_->tick();
  EXPECT_EQ(push_->getUserPushToken(), "tok-1");
  EXPECT_EQ(events_, 1);
  EXPECT_EQ(handed_, std::vector<std::string>{"tok-1"});
}

TEST_F(PushTokenTest, StoredTokenIsHandedOverAgainWithoutTheHost) {
  jabber_ = false;
  push_->OnPushTokenReceived("tok-2");
  driver_->tick();
  EXPECT_EQ(events_, 1);
  EXPECT_TRUE(handed_.empty());  // no XMPP client yet
  jabber_ = true;
  push_->EnablePushNotification();
  driver_->tick();
  EXPECT_EQ(events_, 2);
  // One entry against two events: the first announcement came while jabber_ was false and skipped
  // the hook.
  EXPECT_EQ(handed_, std::vector<std::string>{"tok-2"});
  EXPECT_EQ(hostAsked(), 0u);
  push_->DisablePushNotification();
  // Disabling hands over an empty token but keeps the stored one.
  EXPECT_EQ(handed_.back(), "");
  EXPECT_EQ(push_->getUserPushToken(), "tok-2");
}

}  // namespace
