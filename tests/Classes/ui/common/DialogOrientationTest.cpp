// The shared dialogs beside PopUpDialog in both orientations: the loading
// box (its side 230 in landscape, 290 in portrait), a notice banner, the
// forced popup, the compulsory update and the inbox, each photographed.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/app/ChatSqliteHelper.h"
#include "Classes/app/NotificationHelper.h"
#include "Classes/app/SessionSeams.h"
#include "Classes/ui/common/ForceUpdateLayer.h"
#include "Classes/ui/common/MessagePopupLayer.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "engine/core/Director.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/records/GameStuffStruct.h"

namespace {

// Adds a tear-down that undoes what these tests leave behind in the scene, the notification helper
// and the screen's orientation.
class DialogOrientationTest : public ScreenHarness {
 protected:
  void TearDown() override {
    // The scene's children go first, while the application and the harness are still up; the base
    // tear-down comes last for the same reason.
    if (engine::Node* layer = sceneLayer()) layer->removeAllChildrenWithCleanup(true);
    // The helper is a singleton and outlives the test, so a banner still scheduled would carry
    // over into the next one.
    NotificationHelper::getInstance()->unscheduleShowingNotifications();
    orient(false);
    ScreenHarness::TearDown();
  }
};

TEST_F(DialogOrientationTest, EachSharedDialogInBothOrientations) {
  Zuver_Ediriz::GameStuffStruct config;
  config.show_mission_popup = true;
  // The field holds JSON as text, a list of lists of ids, hence the escaped quotes.
  config.mission_id = "{\"mission_id\":[[\"m1\"]]}";
  config.amount = "50";
  appcore::SessionSeams seams;
  seams.gameConfiguration = [&config]() -> const Zuver_Ediriz::GameStuffStruct* { return &config; };
  app_->setSessionSeams(seams);
  // The screen is turned before the lobby runs, so the scene and its dialogs are laid out for that
  // orientation. Each dialog is cleared away before the next one appears, which keeps it out of
  // the next picture.
  for (bool upright : {false, true}) {
    orient(upright);
    runLobby();

    app_->showMessageDialog("Connecting to rummy tables...");
    // The path names one tag per level, starting below the scene layer, so a change in how the
    // loading dialog nests its nodes breaks this lookup.
    engine::Node* box = driver_->findByTagPath("3001/3001/3002", sceneLayer());
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->getContentSize().width, upright ? 290 : 230);
    screenshot("common/kinds", "loading" + suffix(upright));
    app_->removeMessageDialog();

    app_->showTopAnimatedNotificationWithMessage("Asha joined the table");
    driver_->advance(0.9);
    screenshot("common/kinds", "banner" + suffix(upright));
    // The banner is not removed by hand; the clock runs on to 2.9 seconds in all before the next
    // dialog is shown.
    driver_->advance(2.0);

    app_->parseJsonforForceUpdate(
        "{\"mission_body\":\"Missions:#Play three cash games#Claim now\",\"claim_box_text\":\"CLAIM\","
        "\"claim_cta\":\"https://claims.quandrelo.test/claim\"}");
    app_->showForcePopupLayer();
    driver_->tick();
    ASSERT_NE(child(2101), nullptr);
    screenshot("common/kinds", "force_popup" + suffix(upright));
    app_->removeForcePopupLayer();

    ForceUpdateLayer* update = ForceUpdateLayer::showForceUpdateLayer();
    sceneLayer()->addChild(update, 51, 26);
    driver_->tick();
    update->startDownloadApk();
    // Sets the percentage by hand so that the picture shows a download part way through.
    update->updateDownloadPercentagelabel(42);
    screenshot("common/kinds", "force_update" + suffix(upright));
    update->removeFromParentAndCleanup(true);

    auto store = std::make_unique<ChatSqliteHelper>();
    for (const char* line : {"Asha says: Join my table?", "Ravi says: Good game!"}) {
      auto record = std::make_unique<Zuver_Ediriz::GameMessageStruct>();
      record->sender = "friend@quandrelo.test";
      record->text = line;
      record->msgType = 1;
      // Ownership passes to the store, so each message needs a record of its own.
      store->pushIncomingMessageInList(std::move(record));
    }
    MessagePopupLayer* inbox = MessagePopupLayer::createGameMessagepopup();
    inbox->setChatStore(store.get());
    sceneLayer()->addChild(inbox, 1050, 1050);
    inbox->refreshMessageLayer();
    driver_->tick();
    screenshot("common/kinds", "inbox" + suffix(upright));
    // The inbox holds a plain pointer to the store, which this test owns, so the inbox must go
    // before the store is reset.
    inbox->removeFromParentAndCleanup(true);
    store.reset();
  }
}

// The custom dialog's close cross (the add-cash choice on the table): in
// portrait it stands further in from the corner and is drawn larger.
TEST_F(DialogOrientationTest, TheCloseCrossIsPlacedForEachOrientation) {
  for (bool upright : {false, true}) {
    orient(upright);
    runLobby();
    PopUpDialog::createAndShowCustomPopUpDialog("Add Cash", "", "Your balance is low.", "Add Cash", "Exit Table",
                                                nullptr, nullptr, 6001, true, true);
    // The cast gives null both for a missing child and for one of another type, so the single
    // check below covers both.
    auto* dialog = dynamic_cast<PopUpDialog*>(child(6001));
    ASSERT_NE(dialog, nullptr);
    engine::Node* panel = driver_->findByTagPath("10100/10101", dialog);
    engine::Node* cross = driver_->findByTagPath("10100/10101/2120/" + std::to_string(PopUpDialog::kCrossButtonTag), dialog);
    // This covers the panel too, since the cross's path runs through the panel's two tags.
    ASSERT_NE(cross, nullptr);
    const engine::Size size = cross->getContentSize();
    const engine::Size box = panel->getContentSize();
    if (upright) {
      EXPECT_FLOAT_EQ(cross->getScale(), 1.4f);
      // Portrait is checked for direction only: the cross must stand left of its landscape place,
      // by any distance.
      EXPECT_LT(cross->getPositionX(), box.width - 0.7f * size.width);
    } else {
      EXPECT_FLOAT_EQ(cross->getScale(), 1.0f);
      // The offsets follow the cross's own size. A cross 40 wide on a panel 500 wide stands at 500
      // - 28 = 472.
      EXPECT_FLOAT_EQ(cross->getPositionX(), box.width - 0.7f * size.width);
      EXPECT_FLOAT_EQ(cross->getPositionY(), box.height - 0.55f * size.height);
    }
    screenshot("common/kinds", "custom_cross" + suffix(upright));
    dialog->removeFromParent();
  }
}

}  // namespace

namespace {

// A low landscape screen: half its height is under 160, so the box keeps 160.
TEST_F(DialogOrientationTest, OnALowScreenTheLoadingBoxKeepsItsSmallestSide) {
  engine::Director* director = engine::Director::getInstance();
  director->setFrameSize(960, 300);
  // Both sizes are set before the scene runs, so the box is worked out from a height of 300: half
  // is 150, which the lower limit raises to 160.
  director->setDesignResolutionSize(960, 300, engine::ResolutionPolicy::SHOW_ALL);
  runPlainScene();
  app_->showMessageDialog("Loading...");
  engine::Node* box = driver_->findByTagPath("3001/3001/3002", sceneLayer());
  ASSERT_NE(box, nullptr);
  EXPECT_FLOAT_EQ(box->getContentSize().width, 160);
  EXPECT_FLOAT_EQ(box->getContentSize().height, 160);
  screenshot("common/kinds", "loading_low_screen");
  app_->removeMessageDialog();
}

}  // namespace
