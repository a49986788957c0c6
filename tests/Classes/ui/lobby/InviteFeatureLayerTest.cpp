// The invite-a-friend popup as the application opens it: empty without the
// game configuration, otherwise the shade, the panel and the two share
// buttons with their journey events; a tap outside the panel, the back key
// and the application's hide close it, a tap inside keeps it; in landscape
// and portrait. A WhatsApp share the phone refuses (no WhatsApp) says so.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/InviteFeatureLayer.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/plugin/DesktopShare.h"
#include "engine/plugin/PluginManager.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "velmo/ShareViaHandler.h"
#include "xmpp/records/GameStuffStruct.h"

namespace {

constexpr int kInviteFeatureTag = 1314;
constexpr int kInviteFeatureZOrder = 50;

class InviteFeatureLayerTest : public ScreenHarness {
 protected:
  void TearDown() override {
    orient(false);
    if (engine::Node* layer = sceneLayer()) layer->removeAllChildrenWithCleanup(true);
    ShareViaHandler::destruct();
    plugin::PluginManager::getInstance()->resetForTesting();
    ScreenHarness::TearDown();
  }
  InviteFeatureLayer* popup() const { return dynamic_cast<InviteFeatureLayer*>(child(kInviteFeatureTag)); }
  engine::Node* part(const std::string& path) const { return popup() ? driver_->findByTagPath(path, popup()) : nullptr; }
  void configure() {
    Zuver_Ediriz::GameStuffStruct config;
    config.invite_feature_info.enabled = true;
    app_->OnGetRummyGameStuffSuccess(&config);
  }
};

TEST_F(InviteFeatureLayerTest, WithoutTheConfigurationThePopupStaysEmpty) {
  runLobby();
  app_->showInviteFeatureLayer();
  driver_->tick();
  ASSERT_NE(popup(), nullptr);
  EXPECT_FALSE(popup()->isBuilt());
  EXPECT_EQ(popup()->getChildrenCount(), 0u);
  driver_->pressBack();  // no key listener: the popup stays
  EXPECT_NE(popup(), nullptr);
  app_->hideInviteFeatureLayer();
  EXPECT_EQ(popup(), nullptr);
}

TEST_F(InviteFeatureLayerTest, TheShareButtonsAndClosingInBothOrientations) {
  configure();
  for (bool upright : {false, true}) {
    orient(upright);
    runLobby();
    app_->showInviteFeatureLayer();
    driver_->tick();
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->getLocalZOrder(), kInviteFeatureZOrder);
    EXPECT_TRUE(popup()->isBuilt());
    engine::Node* panel = part("1/2");
    ASSERT_NE(panel, nullptr);
    if (upright) {
      EXPECT_FLOAT_EQ(panel->getContentSize().width, 0.93f * 640);
      EXPECT_FLOAT_EQ(panel->getContentSize().height, 0.45f * 960);
    }
    engine::Node* whatsApp = part("1/2/3/4");
    engine::Node* others = part("1/2/3/5");
    ASSERT_NE(whatsApp, nullptr);
    ASSERT_NE(others, nullptr);
    EXPECT_FLOAT_EQ(whatsApp->getScale(), upright ? 1.2f : 0.9f);
    screenshot("lobby/invite", "share" + suffix(upright));

    app_->journeyEvents.clear();
    driver_->tap(whatsApp);
    driver_->tap(others);
    EXPECT_EQ(app_->journeyEvents, (std::vector<std::string>{"Lobby_Share_Whatsapp", "Lobby_Share_Others"}));
    // A tap inside the panel away from the buttons keeps the popup.
    const engine::Rect box = panel->getBoundingBox();
    driver_->tap(engine::Vec2(box.getMinX() + 5, box.getMinY() + 5));
    ASSERT_NE(popup(), nullptr);
    // A tap on the shade closes it and clears its recorded sub-layer.
    app_->setLayerState(InviteFeatureLayer::kInviteSubLayer);
    driver_->tap(engine::Vec2(3, 3));
    driver_->tick();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(app_->getLayerState(), appcore::kNoSubLayer);

    // The back key closes it too, and leaves another recorded sub-layer alone.
    app_->showInviteFeatureLayer();
    driver_->tick();
    app_->setLayerState(17);
    driver_->pressBack();
    driver_->tick();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(app_->getLayerState(), 17);
  }
}

// The phone refuses a share when the app is not there: only a WhatsApp share
// the popup started says "Please install WhatsApp to invite friends.", once.
TEST_F(InviteFeatureLayerTest, ARefusedWhatsAppShareAsksToInstallWhatsApp) {
  configure();
  runLobby();
  app_->showInviteFeatureLayer();
  driver_->tick();
  ASSERT_NE(popup(), nullptr);
  ShareViaHandler::getInstance()->initShare();
  auto* share = dynamic_cast<plugin::DesktopShare*>(
      plugin::PluginManager::getInstance()->loadPlugin(ShareViaHandler::kPluginName));
  ASSERT_NE(share, nullptr);
  share->script().set("shareViaWhatsApp", plugin::Outcome::refuse());
  share->script().set("share", plugin::Outcome::refuse());
  auto messages = [this] {
    int count = 0;
    for (engine::Node* node : sceneLayer()->getChildren()) {
      auto* dialog = dynamic_cast<PopUpDialog*>(node);
      if (!dialog) continue;
      std::vector<engine::Node*> open{dialog};
      while (!open.empty()) {
        engine::Node* at = open.back();
        open.pop_back();
        auto* label = dynamic_cast<engine::Label*>(at);
        if (label && label->getString() == "Please install WhatsApp to invite friends.") ++count;
        for (engine::Node* kid : at->getChildren()) open.push_back(kid);
      }
    }
    return count;
  };

  driver_->tap(part("1/2/3/5"));  // Others: refused, but not a WhatsApp share
  driver_->advance(0.1);
  EXPECT_EQ(messages(), 0);
  driver_->tap(part("1/2/3/4"));
  EXPECT_TRUE(popup()->isWhatsAppPending());
  driver_->advance(0.1);
  EXPECT_EQ(messages(), 1);
  EXPECT_FALSE(popup()->isWhatsAppPending());
  screenshot("lobby/invite", "install_whatsapp");
}

}  // namespace
