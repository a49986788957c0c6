// The lobby's side menu as the running application opens it, through the
// one start-up (Screens::install): its notch and safe-area layout in both
// orientations, and the menu's own actions that no row is bound to (the game
// update, the store page, the responsible-gaming page).
#include "Classes/ui/settings/SettingLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/ui/settings/SettingsWidgets.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "SettingsFixture.h"
#include "engine/gfx/Label.h"
#include "engine/ui/WebView.h"
#include "host/HostClasses.h"
#include "velmo/AppHooks.h"
#include "velmo/DeviceHelper.h"
#include "xmpp/records/UpdateGameVersionStruct.h"
#include "tests/Classes/ui/settings/SettingsTestApp.h"

namespace {

class SettingLayerWiringTest : public SettingsFixture {
 protected:
  void SetUp() override {
    velmo::AppHooks::resetForTesting();
    SettingsFixture::SetUp();
    // The application counts the update downloads it is asked for.
    useApplication<SettingsTestApp>()->hooks.updateForGame = [this] { ++updates; };
    engine::UserDefault::getInstance()->setBoolForKey("HasSeenTutorial", true);
  }
  void TearDown() override {
    SettingsFixture::TearDown();
    velmo::AppHooks::resetForTesting();
  }
  // The menu as the lobby opens it (sub-layer 6, as the settings button and a rebuild do).
  SettingLayer* openMenu() {
    runLobby();
    const LifeCycleHooks& life = app_->getLifeCycleHooks();
    if (!life.reopenSubLayer) return nullptr;
    life.reopenSubLayer(6, sceneLayer());
    driver_->advance(0.5f);
    return dynamic_cast<SettingLayer*>(child(SettingLayer::kTag));
  }
  void phoneWithNotch(float topInset) {
    phoneHost_->setAnswer(host::classes::kActivity, "getNotchType", host::Value(true));
    app_->setSafeArea(topInset, 0, 0, 0);  // as the host's safe-area report leaves it
  }
  static engine::Node* header(SettingLayer* menu) { return menu->panel()->getChildByTag(SettingLayer::kHeaderTag); }
  static engine::Label* title(SettingLayer* menu) {
    for (engine::Node* node : header(menu)->getChildren()) {
      if (auto* label = dynamic_cast<engine::Label*>(node)) return label;
    }
    return nullptr;
  }
  static engine::Node* closeItem(SettingLayer* menu) {
    engine::Node* close = header(menu)->getChildByTag(SettingLayer::kCloseTag);
    return close && !close->getChildren().empty() ? close->getChildren().front() : nullptr;
  }

  int updates = 0;
};

}  // namespace

// Below a notch (portrait) the header grows by the top inset, its title is
// larger and sits lower, and the close button hugs the panel's right edge;
// in landscape the notch changes nothing.
TEST_F(SettingLayerWiringTest, TheHeaderMakesRoomForTheNotchInPortraitOnly) {
  struct Case {
    bool upright;
    float headerHeight, titleScale;
  };
  for (const Case& c : {Case{true, 60 + 140, 1.2f}, Case{false, 80, 1.0f}}) {
    orient(c.upright);
    phoneWithNotch(60);
    SettingLayer* menu = openMenu();
    ASSERT_NE(menu, nullptr) << c.upright;
    const float hh = header(menu)->getContentSize().height;
    EXPECT_FLOAT_EQ(hh, c.headerHeight) << c.upright;
    ASSERT_NE(title(menu), nullptr);
    EXPECT_FLOAT_EQ(title(menu)->getFontSize(), c.titleScale * settings::headingSize()) << c.upright;
    engine::Node* close = closeItem(menu);
    ASSERT_NE(close, nullptr);
    const float panelWidth = static_cast<float>(static_cast<int>(menu->panel()->getContentSize().width));
    if (c.upright) {
      EXPECT_FLOAT_EQ(title(menu)->getPositionY(), hh / 2 - title(menu)->getContentSize().height / 2);
      EXPECT_FLOAT_EQ(close->getPositionX(), panelWidth - close->getContentSize().width);
      EXPECT_FLOAT_EQ(close->getPositionY(), hh / 2 - close->getContentSize().height / 2);
    } else {
      EXPECT_FLOAT_EQ(close->getPositionY(), hh / 2);
    }
    // The rows fill what the header leaves.
    EXPECT_LE(menu->table()->getPositionY() + menu->table()->getViewSize().height,
              engine::Director::getInstance()->getVisibleSize().height - hh + 1);
    screenshot("settings", std::string("side_menu_notch") + suffix(c.upright));
    sceneLayer()->removeAllChildrenWithCleanup(true);
  }
}

// Without a notch the portrait header keeps its 160 and the close button its place.
TEST_F(SettingLayerWiringTest, WithoutANotchThePortraitHeaderKeepsItsHeight) {
  orient(true);
  app_->setSafeArea(60, 0, 0, 0);
  SettingLayer* menu = openMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_FLOAT_EQ(header(menu)->getContentSize().height, 160);
  engine::Node* close = closeItem(menu);
  ASSERT_NE(close, nullptr);
  const float panelWidth = static_cast<float>(static_cast<int>(menu->panel()->getContentSize().width));
  EXPECT_FLOAT_EQ(close->getPositionX(), panelWidth - 1.2f * close->getContentSize().width);
}

TEST_F(SettingLayerWiringTest, GameUpdateSaysNoUpdateOrStartsIt) {
  SettingLayer* menu = openMenu();
  ASSERT_NE(menu, nullptr);
  menu->game_update(nullptr);
  driver_->tick();
  EXPECT_NE(child(3211), nullptr) << "\"No update Available\"";
  EXPECT_EQ(updates, 0);
  if (engine::Node* popup = child(3211)) popup->removeFromParentAndCleanup(true);

  Zuver_Ediriz::UpdateGameVersionStruct update;
  update.update_available = true;
  update.update_url = "https://download.rummy.test/rummy.apk";
  update.target_version = "9.9";
  app_->setGameUpdateRelatedInfo(update);
  menu->game_update(nullptr);
  EXPECT_EQ(updates, 1) << "the download starts (not the store build)";
  EXPECT_EQ(child(3211), nullptr);
  const std::vector<std::string>& events = app_->journeyEvents;
  EXPECT_EQ(std::count(events.begin(), events.end(), "Lobby_Settings_Game_Update"), 2);

  // The store build opens the update's page outside the app instead.
  phoneHost_->setAnswer(host::classes::kDeviceHelper, "getPackageName", host::Value("com.fennolix.quandrelopro"));
  velmo::DeviceHelper::getInstance()->resetForTesting();  // the package name is read afresh
  menu->updateForGame();
  EXPECT_EQ(updates, 1);
  const std::vector<std::string> opened = phoneHost_->openedAddresses();
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), update.update_url);
  velmo::DeviceHelper::getInstance()->resetForTesting();
}

TEST_F(SettingLayerWiringTest, ResponsibleGamingOpensItsPageOnTheLobby) {
  engine::UserDefault::getInstance()->setStringForKey("userOrientation", "landscape");
  SettingLayer* menu = openMenu();
  ASSERT_NE(menu, nullptr);
  menu->responsibleGaming(nullptr);
  driver_->tick();
  std::string shown;
  for (engine::Node* node : sceneLayer()->getChildren()) {
    if (auto* page = dynamic_cast<WebViewLayer*>(node); page && page->webView()) shown = page->webView()->getURL();
  }
  EXPECT_NE(shown.find("/responsible-gaming.php?os=android"), std::string::npos) << shown;
  EXPECT_EQ(shown.rfind("https://", 0), 0u) << shown;
}
