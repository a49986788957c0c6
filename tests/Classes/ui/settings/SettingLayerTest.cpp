// The lobby's side menu: its rows, sliding in and out on the virtual clock,
// the ways of closing, the reopen after a lobby rebuild, logout with its
// confirmation, and the drawer sections it opens.
#include "Classes/ui/settings/SettingLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "engine/core/UserDefault.h"
#include "host/DesktopHost.h"
#include "xmpp/records/GameStuffStruct.h"

namespace {

// Drives the side menu through the app's own lobby on a virtual clock, so a slide can be checked
// halfway and at rest. Most tests build the lobby first, add the menu to the scene layer, then let
// the slide finish before tapping rows. The menu shares state beyond its own lifetime: a stored
// open flag, the app's layer state and static hooks. What one case leaves in these reaches the
// next menu unless it is reset.
class SettingLayerTest : public SettingsFixture {
 protected:
  // Hooks are static and tests install lambdas that capture their local vectors by reference, so
  // they must be cleared before another test can call them.
  void TearDown() override {
    SettingLayer::setHooks({});
    SettingsFixture::TearDown();
  }
  // Adds the menu one screen width to the right, out of view. The caller must advance the clock
  // before it reaches its resting place.
  SettingLayer* open() {
    SettingLayer* menu = SettingLayer::createSettingLayer();
    menu->setPosition(engine::Director::getInstance()->getVisibleSize().width, 0);
    sceneLayer()->addChild(menu, 50, SettingLayer::kTag);
    return menu;
  }
  // Null once the menu has left the scene layer, which is how tests detect that it is gone without
  // touching an old pointer.
  SettingLayer* menu() const { return dynamic_cast<SettingLayer*>(child(SettingLayer::kTag)); }
  static bool storedOpen() { return engine::UserDefault::getInstance()->getBoolForKey(SettingLayer::kOpenKey, false); }
  // The ASSERT here only leaves this helper; the calling test runs on, so callers check the effect
  // of the tap themselves.
  void tapRow(SettingLayer* shown, int index) {
    engine::extension::TableViewCell* cell = shown->table()->cellAtIndex(index);
    ASSERT_NE(cell, nullptr);
    engine::Node* background = cell->getChildByTag(SettingLayer::kRowBackgroundTag);
    driver_->tap(background->convertToWorldSpace(engine::Vec2(background->getContentSize().width / 2, 20)));
  }
};

TEST_F(SettingLayerTest, SlidesInFromTheRightAndOutAgainByEachWayOfClosing) {
  enum class Way { kClose, kBack, kLeftOfPanel };
  for (Way way : {Way::kClose, Way::kBack, Way::kLeftOfPanel}) {
    runLobby();
    SettingLayer* shown = open();
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    // At 0.15 s the menu must still be on its way; by 0.45 s it must be at rest, 1.4 widths left
    // of its start.
    driver_->advance(0.15);
    EXPECT_GT(shown->getPositionX(), -0.4f * width);
    driver_->advance(0.3);
    EXPECT_FLOAT_EQ(shown->getPositionX(), -0.4f * width);  // the panel flush with the right edge
    EXPECT_TRUE(storedOpen());
    if (way == Way::kClose) {
      engine::Node* close = driver_->findByTagPath("4536/544/540", shown);
      ASSERT_NE(close, nullptr);
      ASSERT_TRUE(driver_->tap(close->getChildren().at(0)));
    } else if (way == Way::kBack) {
      driver_->pressBack();
    } else {
      driver_->tap(engine::Vec2(20, 300));
    }
    // Closing clears the flag and the dimming at once, while the menu itself stays attached until
    // its slide out ends. Only menu() is checked after that, since shown may no longer be alive.
    EXPECT_FALSE(storedOpen());
    EXPECT_EQ(shown->getChildByTag(SettingLayer::kDimTag), nullptr);
    EXPECT_EQ(menu(), shown);
    driver_->advance(0.35);
    EXPECT_EQ(menu(), nullptr) << static_cast<int>(way);
  }
}

TEST_F(SettingLayerTest, ReopenedAfterALobbyRebuildItShowsAtOnce) {
  runLobby();
  // The flag must be stored before the menu is added: with it set, a single tick is enough for the
  // final position and full dimming, with no slide.
  engine::UserDefault::getInstance()->setBoolForKey(SettingLayer::kOpenKey, true);
  SettingLayer* shown = open();
  driver_->tick();
  EXPECT_FLOAT_EQ(shown->getPositionX(), -0.4f * engine::Director::getInstance()->getVisibleSize().width);
  EXPECT_EQ(shown->getChildByTag(SettingLayer::kDimTag)->getOpacity(), 120);
}

// Covers the case where the foot fits, in both orientations: four rows and no ID_VERSION entry.
// The next test covers the other case.
TEST_F(SettingLayerTest, LandscapeListsTheRowsAndTheIdVersionRowWhenTheFootDoesNotFit) {
  for (bool upright : {false, true}) {
    orient(upright);
    runLobby();
    SettingLayer* shown = open();
    driver_->advance(0.4);
    // 640 - 4 x 80 leaves more than two rows: the foot line shows; portrait likewise.
    EXPECT_EQ(shown->rows(), (std::vector<std::string>{"USER MANUAL", "SETTINGS", "ABOUT", "LOGOUT"}));
    engine::Node* text = shown->table()->cellAtIndex(0)->getChildByTag(SettingLayer::kRowBackgroundTag)->getChildByTag(
        SettingLayer::kRowTextTag);
    EXPECT_EQ(textOf(text), "USER MANUAL");
    // The foot line names the version the host answers: the build's own.
    const std::string version = "App Version: " + std::string(host::DesktopHost::appVersion()).substr(0, 4);
    bool footShown = false;
    for (engine::Node* node : shown->panel()->getChildren()) {
      const std::string line = textOf(node);
      // rfind with position 0 can match only at the start, so this is a prefix test.
      footShown = footShown || (line.rfind("User ID:", 0) == 0 && line.find(version) != std::string::npos);
    }
    EXPECT_TRUE(footShown) << version;
    screenshot("settings", "side_menu" + suffix(upright));
    // Taken off before the next orientation builds its own lobby and menu.
    shown->removeFromParentAndCleanup(true);
  }
}

TEST_F(SettingLayerTest, SixRowsOnALandscapeScreenPutTheIdAndVersionInARowOfTheirOwn) {
  // The channel row (on by default) and the chat row: six rows of 80 leave 160 of 640, not more.
  Zuver_Ediriz::GameStuffStruct config;
  config.chat_enable = true;
  // Delivered before the lobby and menu are built, so the row list already includes the chat row.
  app_->OnGetRummyGameStuffSuccess(&config);
  runLobby();
  SettingLayer* shown = open();
  driver_->advance(0.4);
  ASSERT_EQ(shown->rows(), (std::vector<std::string>{"USER MANUAL", "SETTINGS", "ABOUT", "JOIN TELEGRAM",
                                                     "Table Chat Active", "LOGOUT", "ID_VERSION"}));
  engine::Node* text = shown->table()->cellAtIndex(6)->getChildByTag(SettingLayer::kRowBackgroundTag)->getChildByTag(
      SettingLayer::kRowTextTag);
  const std::string version = std::string(host::DesktopHost::appVersion()).substr(0, 4);
  EXPECT_EQ(textOf(text), "User ID: " + app_->getOwnAccountId() + "\nApp Version: " + version);
  // The id must not appear twice: with the seventh row present, no direct child of the panel may
  // start with it.
  for (engine::Node* node : shown->panel()->getChildren()) EXPECT_NE(textOf(node).rfind("User ID:", 0), 0u);
  screenshot("settings", "side_menu_id_version_row");
}

TEST_F(SettingLayerTest, LogoutAsksFirstAndOnlyConfirmLogsOut) {
  runLobby();
  SettingLayer* shown = open();
  driver_->advance(0.4);
  // Index 3 is LOGOUT only in the four-row list; with the channel and chat rows it would be JOIN
  // TELEGRAM.
  tapRow(shown, 3);  // LOGOUT
  // The row tap alone is recorded, before the player has confirmed anything.
  EXPECT_EQ(app_->journeyEvents, (std::vector<std::string>{"Lobby_Settings_Logout"}));
  ASSERT_NE(child(3211), nullptr);
  screenshot("settings", "side_menu_logout");
  // "Cancel" (the second button) leaves the menu open and the player logged in.
  ASSERT_TRUE(driver_->tap(driver_->findByTagPath("10100/10101/2100/2102", child(3211))));
  EXPECT_EQ(app_->logouts, 0);
  EXPECT_EQ(menu(), shown);
  EXPECT_TRUE(storedOpen());
  // Asking again after a cancel must bring the dialog back; this time the first button, 2101,
  // confirms.
  tapRow(shown, 3);
  ASSERT_TRUE(driver_->tap(driver_->findByTagPath("10100/10101/2100/2101", child(3211))));
  EXPECT_EQ(app_->logouts, 1);
  // A flag left true would make the next menu appear already open.
  EXPECT_FALSE(storedOpen());
  EXPECT_EQ(app_->journeyEvents.back(), "Lobby_Settings_Logout_Confirm");
}

TEST_F(SettingLayerTest, SectionRowsRecordTheSubLayerAndOpenTheDrawer) {
  std::vector<std::string> sections;
  SettingLayer::Hooks hooks;
  hooks.createDrawer = [&sections](const std::string& section) -> engine::Node* {
    sections.push_back(section);
    // A bare node stands in for the drawer, so only the section name passed and the tag it is
    // attached under are tested.
    return engine::Node::create();
  };
  SettingLayer::setHooks(hooks);
  runLobby();
  SettingLayer* shown = open();
  driver_->advance(0.4);
  const struct { int row; const char* section; int code; } cases[] = {
      {0, "User Manual", 7}, {1, "Settings", 8}, {2, "About", 9}};
  for (const auto& c : cases) {
    tapRow(shown, c.row);
    EXPECT_EQ(sections.back(), c.section);
    EXPECT_EQ(app_->getLayerState(), c.code);
    engine::Node* drawer = shown->getChildByTag(SettingLayer::kDrawerTag);
    ASSERT_NE(drawer, nullptr);
    // Without this the next row's lookup by tag could find the previous drawer.
    drawer->removeFromParentAndCleanup(true);
  }
}

}  // namespace

namespace {

// After a lobby rebuild the application reopens what was recorded: 6 the
// menu, 7 to 9 the menu on its drawer section.
TEST_F(SettingLayerTest, ALobbyRebuildReopensTheMenuOnItsSection) {
  std::vector<std::string> sections;
  runLobby();
  // Code 6 opens the menu alone, so its empty section is never compared; the expected list is
  // empty instead.
  const struct { int code; const char* section; } cases[] = {{6, ""}, {8, "Settings"}, {9, "About"}};
  for (const auto& c : cases) {
    SettingLayer::Hooks hooks = {};
    hooks.createDrawer = [&sections](const std::string& section) -> engine::Node* {
      sections.push_back(section);
      // Returning null also checks that the menu stays up when no drawer is supplied.
      return nullptr;
    };
    SettingLayer::setHooks(hooks);
    sections.clear();
    // Calling an empty std::function would throw, so its presence is asserted first.
    ASSERT_TRUE(app_->getLifeCycleHooks().reopenSubLayer);
    app_->getLifeCycleHooks().reopenSubLayer(c.code, sceneLayer());
    ASSERT_NE(menu(), nullptr) << c.code;
    EXPECT_EQ(sections, c.code == 6 ? std::vector<std::string>{} : std::vector<std::string>{c.section});
    // Removed so that the next code's menu() check cannot pass on this one.
    menu()->removeFromParentAndCleanup(true);
  }
}

}  // namespace
