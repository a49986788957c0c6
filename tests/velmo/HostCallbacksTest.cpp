/*
 * Checks the path from the host's native callbacks to the application's hooks. SetUp installs
 * hooks that note their call as a short text, together with whether it ran on the main thread; a
 * test then sends callbacks in and compares the recorded list, order included. Some callbacks are
 * queued and reach their hook only when the driver ticks, while others run the hook before they
 * return, and the tests pin down which does which.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VelmoHostFixture.h"

namespace {

namespace native = host::native;

class HostCallbacksTest : public velmo_host_test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    // Keeps the desktop host's own answers out of calls_, which the tests compare as a whole.
    desktop_->setAutoAnswer(false);
    velmo::AppHooks hooks;
    // Each hook holds a copy of this lambda and with it the fixture pointer, so the installed
    // hooks are usable only while the fixture lives. calls_ and onMain_ grow together: entry i of
    // one belongs to entry i of the other.
    auto note = [this](std::string what) {
      calls_.push_back(what);
      onMain_.push_back(engine::Director::getInstance()->isMainThread());
    };
    hooks.otpRecieve = [note](std::string code) { note("otp:" + code); };
    hooks.afterLogInLeaveTable = [note](std::string id) { note("leave:" + id); };
    hooks.onVPNConnectionDetected = [note](bool vpn) { note(vpn ? "vpn:yes" : "vpn:no"); };
    hooks.setSafeArea = [note](float a, float b, float c, float d) {
      // The cast to int keeps the text short: 30.0f becomes "30" and not "30.000000".
      note("safe:" + std::to_string(int(a)) + "," + std::to_string(int(b)) + "," + std::to_string(int(c)) + "," +
           std::to_string(int(d)));
    };
    hooks.showStoragePermissionPopup = [note](float) { note("storagePopup"); };
    hooks.showLocationPermissionPopup = [note](float) { note("locationPopup"); };
    hooks.showTelephonePermissionPopup = [note](float) { note("telephonePopup"); };
    hooks.showErrMsg = [note](float, std::string text) { note("err:" + text); };
    hooks.notifyPermissionDenied = [note](std::string p) { note("denied:" + p); };
    hooks.sendUserJourneyEvent = [note](std::string e) { note("journey:" + e); };
    hooks.onLaunchedFromPush = [note](std::string a, std::string b, std::string c, std::string d) {
      note("push:" + a + b + c + d);
    };
    hooks.deletedReminderDetails = [note](std::string t, bool flag) { note("deleted:" + t + (flag ? "1" : "0")); };
    hooks.callfunctionOfSystemAlert = [note](int b) { note("alert:" + std::to_string(b)); };
    // The one hook that answers a value; it notes nothing and is seen through updateOrientation().
    hooks.androidFocusChnaged = [] { return std::string("landscape"); };
    hooks.replyInvitation = [note](std::string id, bool ok) { note("invite:" + id + (ok ? "1" : "0")); };
    hooks.saveDeepLinkReferralCodeString = [note](std::string c) { note("refer:" + c); };
    velmo::AppHooks::install(hooks);
  }
  std::vector<std::string> calls_;
  std::vector<bool> onMain_;
};

TEST_F(HostCallbacksTest, PostedCallbacksFromAForeignThreadArriveOnTheMainThreadInOrder) {
  onForeignThread([] {
    native::smsReceiver::otpRequestCallback("1111");
    native::activity::otpRequestCallback("2222");
    native::activity::leaveGameRequestCallback("T9");
    native::activity::sendPushDetailsToSer("a", "b", "c", "d");
    native::activity::deletedReminderDetails("r1");
    native::activity::alertDialogButtonPressed(2);
    native::activity::onShowStoragePermission();
    native::locationRetriever::onShowLocationPermission();
    native::activity::onShowTelephonePermission();
  });
  // Nothing may have run yet: the foreign thread only queued the calls, and the tick below
  // delivers them.
  EXPECT_TRUE(calls_.empty());
  driver_->tick();
  // "deleted:r10" is the id "r1" followed by the flag 0, which the callback supplies itself.
  EXPECT_EQ(calls_, (std::vector<std::string>{"otp:1111", "otp:2222", "leave:T9", "push:abcd", "deleted:r10",
                                              "alert:2", "storagePopup", "locationPopup", "telephonePopup"}));
  for (bool main : onMain_) EXPECT_TRUE(main);
}

TEST_F(HostCallbacksTest, AtOnceCallbacksActOnTheCallingThread) {
  onForeignThread([] {
    native::activity::setSafeArea(10, 20, 30, 40);
    native::activity::gameRequestCallback("inv1", true);
    native::inviteReceiver::setRefer("REF");
    native::activity::sendAppKillEvent("ignored");
    native::activity::sendAlarmPermissionStatus("Alarm_Granted");
  });
  // No tick comes before this check. The safe area arrives reordered: 10, 20, 30, 40 reaches the
  // hook as third, first, fourth, second. The kill event drops its argument and sends a fixed
  // name, while the alarm status is passed on as the event.
  EXPECT_EQ(calls_, (std::vector<std::string>{"safe:30,10,40,20", "invite:inv11", "refer:REF", "journey:App_Kill",
                                              "journey:Alarm_Granted"}));
  for (bool main : onMain_) EXPECT_FALSE(main);
  EXPECT_EQ(native::activity::updateOrientation(), "landscape");
}

TEST_F(HostCallbacksTest, OnlyTheExactLowerCaseTrueReportsAVpn) {
  const std::pair<const char*, const char*> cases[] = {
      {"true", "vpn:yes"}, {"TRUE", "vpn:no"}, {"True", "vpn:no"}, {"1", "vpn:no"}, {"", "vpn:no"}, {"false", "vpn:no"}};
  for (const auto& [text, expected] : cases) {
    // All cases share one fixture, so the previous case's entry has to go first.
    calls_.clear();
    native::networkMonitor::onnetworkChangeReceived(text);
    EXPECT_EQ(calls_, std::vector<std::string>{expected}) << text;
  }
}

TEST_F(HostCallbacksTest, PermissionReportsNameTheirPermission) {
  native::deviceHelper::showLocationPermissionError(true);
  native::deviceHelper::showTelephonePermission(true);
  native::webViewScript::checkGalleryPermission(true);  // granted: nothing
  native::webViewScript::checkGalleryPermission(false);
  driver_->tick();
  EXPECT_EQ(calls_, (std::vector<std::string>{"err:Enable location permission", "telephonePopup", "storagePopup"}));
}

TEST_F(HostCallbacksTest, GalleryPermissionErrorShowsItsPopupTwoSecondsLater) {
  native::webViewScript::showPermissionError();
  driver_->tick();
  EXPECT_EQ(calls_, std::vector<std::string>{"denied:storage_permission"});
  // 1.9 seconds stays just short of the delay; the further 0.2 makes 2.1 and crosses it.
  driver_->advance(1.9);
  EXPECT_EQ(calls_.size(), 1u);
  driver_->advance(0.2);
  EXPECT_EQ(calls_, (std::vector<std::string>{"denied:storage_permission",
                                              "err:Please enable gallery and storage permission"}));
  driver_->advance(5.0);
  EXPECT_EQ(calls_.size(), 2u);  // once
}

TEST_F(HostCallbacksTest, CallbacksBeforeTheApplicationHooksDoNothing) {
  // Undoes the install from SetUp. One callback of the queued kind and one of the immediate kind
  // follow, so both paths are tried without hooks.
  velmo::AppHooks::resetForTesting();
  native::activity::otpRequestCallback("3333");
  native::activity::setSafeArea(1, 2, 3, 4);
  driver_->tick();
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(native::activity::updateOrientation(), "");
}

}  // namespace
