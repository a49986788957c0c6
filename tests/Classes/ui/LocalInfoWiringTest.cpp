// The local information file's effects as the running application reaches
// them through the one start-up (Screens::install): its store-confirmation
// texts open the lobby's confirmation popup, and its orientation schedule
// turns the game and reports the orientation to the install tracker.

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "Classes/ui/lobby/MainScene.h"
#include "host/HostClasses.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "velmo/InstallTracker.h"

namespace {

// Today's local date as the file writes it ("day/month/year").
std::string today() {
  std::time_t now = std::time(nullptr);
  std::tm date{};
  localtime_r(&now, &date);
  return std::to_string(date.tm_mday) + "/" + std::to_string(date.tm_mon + 1) + "/" +
         std::to_string(date.tm_year + 1900);
}

class LocalInfoWiringTest : public ScreenHarness {
 protected:
  void TearDown() override {
    if (engine::Node* layer = sceneLayer()) layer->removeAllChildrenWithCleanup(true);
    ScreenHarness::TearDown();
    setFrame(960, 640);
  }
  static void setFrame(float width, float height) {
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(width, height);
    director->setDesignResolutionSize(width, height, engine::ResolutionPolicy::SHOW_ALL);
  }
};

}  // namespace

TEST_F(LocalInfoWiringTest, TheStoreConfirmationTextsOpenTheLobbysPopup) {
  runLobby();
  ASSERT_EQ(child(MainScene::kConfirmationNoticeTag), nullptr);
  app_->parseJsonForSignUp(R"({"GooglePlayConfirmation": [{"title": "Important", "textNew": )"
                           R"("You must be 18 years or older to play. Players from some states may not play for cash.", )"
                           R"("ButtonLabel": "I AGREE", "PermissionDisclosure": "0", "AgeGetting": "1"}]})");
  driver_->tick();
  ASSERT_NE(app_->getGooglePlayConfirmationMsgStruct(), nullptr);
  EXPECT_NE(child(MainScene::kConfirmationNoticeTag), nullptr) << "the lobby shows the confirmation";
  screenshot("lobby", "store_confirmation_popup");
}

// A schedule entry of today that differs from the stored choice turns the
// game (to portrait after any choice but "portrait", whatever the new one)
// and reports the new orientation to the install tracker.
TEST_F(LocalInfoWiringTest, TheOrientationScheduleTurnsTheGameAndReportsIt) {
  setFrame(960, 640);
  engine::UserDefault::getInstance()->setStringForKey("userOrientation", "automode");
  app_->crcCheckForOrientation();  // as the launch reads the choice: the game may turn
  runLobby();
  const std::size_t turnsBefore = phoneHost_->calls(host::classes::kActivity, "setOrientation").size();
  app_->parseJsonForSignUp(R"({"Orientation": [{"date": ")" + today() + R"(", "ori": "landscape"}]})");
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("userOrientation", ""), "landscape");
  const auto asked = phoneHost_->calls(host::classes::kActivity, "setOrientation");
  ASSERT_GT(asked.size(), turnsBefore) << "the game turns";
  EXPECT_EQ(asked.back().args.at(0).asString(), "portrait") << "the target follows the previous choice";
  EXPECT_EQ(velmo::InstallTracker::getInstance()->getOrientation(), "landscape");
  EXPECT_FALSE(phoneHost_->calls(host::classes::kInstallReferrer, "notifyLogin").empty()) << "reported to the tracker";
}
