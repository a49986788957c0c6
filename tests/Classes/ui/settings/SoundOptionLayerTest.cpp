// The sound options popup as the player meets it: first-run switches, taps
// on each toggle storing its switch, "Disable All" hiding and restoring the
// other rows, and the three ways of closing.
#include "Classes/ui/settings/SoundOptionLayer.h"

#include <gtest/gtest.h>

#include "Classes/app/GameSoundManager.h"
#include "Classes/ui/web/ApplicationWebActions.h"
#include "SettingsFixture.h"
#include "engine/core/UserDefault.h"
#include "engine/ui/MenuItemToggle.h"

namespace {

// The last test finds the popup that the web actions open by this tag, so it has to equal the one
// they add it with.
constexpr int kPopupTag = 1427;

// Opens the popup and looks it up again by tag. popup() searches the lobby's layer each time and
// gives null once the popup has gone, so tests can check for closing without touching the pointer
// they got from open().
class SoundOptionLayerTest : public SettingsFixture {
 protected:
  // Opens the popup on the lobby as the web actions do (placed so its overlay covers the screen).
  SoundOptionLayer* open() {
    SoundOptionLayer* popup = SoundOptionLayer::createSoundOption();
    popup->setPosition(-engine::Director::getInstance()->getVisibleSize().width, 0);
    sceneLayer()->addChild(popup, 50, kPopupTag);
    driver_->tick();
    return popup;
  }
  SoundOptionLayer* popup() const { return dynamic_cast<SoundOptionLayer*>(child(kPopupTag)); }
  // A key that was never written reads as false, so only a true answer proves that something was
  // stored.
  static bool storedKey(const char* key) { return engine::UserDefault::getInstance()->getBoolForKey(key, false); }
};

TEST_F(SoundOptionLayerTest, AfterTheFirstRunDefaultsOnlyDisableAllIsOff) {
  // The first-run defaults have to be stored before the popup is built, because its toggles start
  // from the stored switches.
  GameSoundManager::getInstance()->updateApplicationSounds();
  for (bool upright : {false, true}) {
    orient(upright);
    runLobby();
    SoundOptionLayer* shown = open();
    ASSERT_NE(shown, nullptr);
    for (const settings::SoundRow& row : settings::soundRows()) {
      ASSERT_NE(shown->toggle(row.tag), nullptr) << row.text;
      // Index 1 is the off picture: "Disable All" starts off and the sounds themselves start on.
      EXPECT_EQ(shown->toggle(row.tag)->getSelectedIndex(), row.tag == 10104 ? 1u : 0u) << row.text;
      EXPECT_TRUE(shown->row(row.tag)->isVisible()) << row.text;
    }
    screenshot("settings", "sound_options" + suffix(upright));
    shown->closeDialog();
  }
}

TEST_F(SoundOptionLayerTest, EachTapStoresItsSwitchAndShowsIt) {
  GameSoundManager::getInstance()->updateApplicationSounds();
  runLobby();
  SoundOptionLayer* shown = open();
  for (const settings::SoundRow& row : settings::soundRows()) {
    // The master switch is left out because tapping it would hide the rows that are still to be
    // tapped.
    if (row.tag == 10104) continue;
    // The starting value is asserted so that the false read after the tap is a real change and not
    // an unset key.
    ASSERT_TRUE(storedKey(row.key)) << row.key;
    ASSERT_TRUE(driver_->tap(shown->toggle(row.tag))) << row.text;
    EXPECT_FALSE(storedKey(row.key)) << row.key;
    EXPECT_EQ(shown->toggle(row.tag)->getSelectedIndex(), 1u) << row.text;
    ASSERT_TRUE(driver_->tap(shown->toggle(row.tag)));
    EXPECT_TRUE(storedKey(row.key)) << row.key;
    EXPECT_EQ(shown->toggle(row.tag)->getSelectedIndex(), 0u) << row.text;
  }
  EXPECT_EQ(popup(), shown);  // taps on toggles keep it open
}

TEST_F(SoundOptionLayerTest, DisableAllHidesTheOtherRowsAndRestoresThemUntouched) {
  GameSoundManager::getInstance()->updateApplicationSounds();
  // One switch is moved off its default beforehand. Without it, a popup that turned everything on
  // again would look the same as one that restores what was stored.
  GameSoundManager::getInstance()->setVibrate(false);
  for (bool upright : {false, true}) {
    orient(upright);
    runLobby();
    SoundOptionLayer* shown = open();
    engine::Node* master = shown->row(10104);
    const float placed = master->getPositionY();
    ASSERT_TRUE(driver_->tap(shown->toggle(10104)));
    // This key has the opposite sense to the others: true means that the sounds are disabled, so
    // the toggle shows its on picture, index 0.
    EXPECT_TRUE(storedKey("game_sound"));
    EXPECT_EQ(shown->toggle(10104)->getSelectedIndex(), 0u);
    // Alone in the panel, the master row moves down towards the middle; the position saved before
    // the tap is needed again below, when the row must return to it.
    EXPECT_LT(master->getPositionY(), placed);
    for (int tag : {10106, 10107, 10108, 10109}) EXPECT_FALSE(shown->row(tag)->isVisible()) << tag;
    screenshot("settings", "sound_options_disabled" + suffix(upright));
    ASSERT_TRUE(driver_->tap(shown->toggle(10104)));
    // The second tap also puts the stored state back, so the next orientation starts from the same
    // switches.
    EXPECT_FALSE(storedKey("game_sound"));
    EXPECT_FLOAT_EQ(master->getPositionY(), placed);
    for (int tag : {10106, 10107, 10108, 10109}) EXPECT_TRUE(shown->row(tag)->isVisible()) << tag;
    EXPECT_EQ(shown->toggle(10108)->getSelectedIndex(), 0u);
    EXPECT_EQ(shown->toggle(10109)->getSelectedIndex(), 1u);  // vibration stayed off
    shown->closeDialog();
  }
}

TEST_F(SoundOptionLayerTest, OpenedAfterAStoredDisableAllShowsOnlyTheMasterSwitch) {
  GameSoundManager::getInstance()->updateApplicationSounds();
  // The switch is stored before the popup opens and nothing is tapped, so this covers the layout
  // made at creation and not the one made by a tap.
  GameSoundManager::getInstance()->setDisableAll(true);
  runLobby();
  SoundOptionLayer* shown = open();
  EXPECT_EQ(shown->toggle(10104)->getSelectedIndex(), 0u);
  for (int tag : {10106, 10107, 10108, 10109}) EXPECT_FALSE(shown->row(tag)->isVisible()) << tag;
}

TEST_F(SoundOptionLayerTest, ClosesByTheCrossTheBackKeyOrATapOutsideButNotInside) {
  runLobby();
  enum class Way { kCross, kBack, kOutside };
  // Every way of closing gets a popup of its own, since the one before it has been closed.
  for (Way way : {Way::kCross, Way::kBack, Way::kOutside}) {
    SoundOptionLayer* shown = open();
    engine::Node* panel = shown->panel();
    ASSERT_NE(panel, nullptr);
    // Inside the panel, away from the toggles and the cross: stays open.
    driver_->tap(panel->convertToWorldSpace(engine::Vec2(panel->getContentSize().width / 2, 10)));
    // Asserted before the closing step; otherwise a popup already closed by the inside tap would
    // pass the final check for the wrong reason.
    ASSERT_EQ(popup(), shown);
    if (way == Way::kCross) {
      engine::Node* menu = driver_->findByTagPath("9870/10102", shown);
      ASSERT_NE(menu, nullptr);
      engine::Node* cross = nullptr;
      for (engine::Node* part : menu->getChildren()) {
        // The close tag sits one level below the menu's direct children, so each child is searched
        // for it; the tap then goes to the first child of the node found.
        if (engine::Node* found = part->getChildByTag(SoundOptionLayer::kCloseTag)) cross = found;
      }
      ASSERT_NE(cross, nullptr);
      ASSERT_TRUE(driver_->tap(cross->getChildren().at(0)));
    } else if (way == Way::kBack) {
      driver_->pressBack();
    } else {
      tapOutside();
    }
    EXPECT_EQ(popup(), nullptr) << static_cast<int>(way);
  }
}

}  // namespace

namespace {

// The web actions' "turn_sound_off" on the lobby: "Disable All" is stored on
// and a popup covering the screen shows only the master switch.
TEST_F(SoundOptionLayerTest, TheWebActionsOpenItOnTheLobbyCoveringTheScreen) {
  GameSoundManager::getInstance()->updateApplicationSounds();
  runLobby();
  web::ApplicationWebActions actions;
  // The popup is created by the web action itself here, not by open(), so its tag and placement
  // are the application's own.
  actions.showSoundOptions(true);
  driver_->tick();
  SoundOptionLayer* shown = popup();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(storedKey("game_sound"));
  EXPECT_EQ(shown->toggle(10104)->getSelectedIndex(), 0u);
  engine::Node* overlay = shown->getChildByTag(SoundOptionLayer::kOverlayTag);
  // The overlay's local origin must fall on the screen's origin. The popup node may stand
  // elsewhere, so its own position would prove nothing about what is covered.
  EXPECT_EQ(overlay->convertToWorldSpace(engine::Vec2()), engine::Vec2());
  screenshot("settings", "sound_options_from_web_action");
}

}  // namespace
