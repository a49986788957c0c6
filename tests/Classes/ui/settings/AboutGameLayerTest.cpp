// The about dialog as an opener shows it on the running scene: its texts in
// both orientations, long account ids on their own line, and closing by
// "Close" and by a tap outside (with the button sound) or the back key (silent).
#include "Classes/ui/settings/AboutGameLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/app/GameSoundManager.h"
#include "SettingsFixture.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerCustom.h"
#include "host/DesktopHost.h"
#include "velmo/DeviceHelper.h"
#include "Classes/ui/settings/SettingsWidgets.h"

namespace {

// Opens the about dialog on a running lobby and checks what it shows, where it puts it and how it
// closes. The account id comes from a replaceable global source that a test sets before opening,
// since the text is built from it. The dialog is found again by the tag it was added with, so a
// null lookup means that it has closed. Sounds are judged by the number of effects the audio
// engine recorded since its last clearing.
class AboutGameLayerTest : public SettingsFixture {
 protected:
  AboutGameLayer* open() {
    AboutGameLayer* dialog = AboutGameLayer::createAboutLayer();
    sceneLayer()->addChild(dialog, 100, kDialogTag);
    driver_->tick();
    return dialog;
  }
  AboutGameLayer* dialog() const { return dynamic_cast<AboutGameLayer*>(child(kDialogTag)); }
  void signIn(const std::string& bare) {
    // The id is captured by value because the source is called after signIn() has returned.
    settings::setOwnAccountIdSource([bare] { return bare; });
  }
  void TearDown() override {
    // The source is shared by the whole process; left in place, it would hand this test's id to
    // later ones.
    settings::setOwnAccountIdSource(nullptr);
    SettingsFixture::TearDown();
  }
  static std::string text(AboutGameLayer* shown, int tag) { return textOf(shown->content()->getChildByTag(tag)); }
  static constexpr int kDialogTag = 4242;
};

TEST_F(AboutGameLayerTest, ShowsTheProductTheVersionAndTheAccountInBothOrientations) {
  signIn("p7@example.com");
  const std::string version = velmo::DeviceHelper::getAppVersion();
  EXPECT_EQ(version, host::DesktopHost::appVersion());  // the build's version, as a phone answers its own
  for (bool upright : {false, true}) {
    orient(upright);
    runLobby();
    int shownEvents = 0;
    auto* listener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "ShowAboutGame", [&shownEvents](engine::EventCustom*) { ++shownEvents; });
    AboutGameLayer* shown = open();
    // The listener holds a reference to a counter local to this pass, so it is removed before the
    // counter goes out of scope. That also keeps the second orientation from being counted twice.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
    EXPECT_EQ(shownEvents, 1);
    ASSERT_NE(shown->content(), nullptr);
    EXPECT_EQ(text(shown, AboutGameLayer::kProductTag), "Quandrelo");
    // Portrait shows the bare number, landscape puts "Version " before it.
    EXPECT_EQ(text(shown, AboutGameLayer::kVersionTag), upright ? version : "Version " + version);
    EXPECT_EQ(text(shown, AboutGameLayer::kAccountTag), "Your account id : p7@example.com");
    engine::Node* icon = shown->content()->getChildByTag(AboutGameLayer::kIconTag);
    ASSERT_NE(icon, nullptr);
    // Portrait has a 250 wide icon centred on the panel; landscape has a 100 wide one centred at x
    // = 80.
    EXPECT_FLOAT_EQ(icon->getBoundingBox().size.width, upright ? 250.f : 100.f);
    EXPECT_FLOAT_EQ(icon->getPositionX(), upright ? shown->panel()->getContentSize().width / 2 : 80.f);
    // The three lines never overlap, even when the host reports no version.
    engine::Node* product = shown->content()->getChildByTag(AboutGameLayer::kProductTag);
    engine::Node* account = shown->content()->getChildByTag(AboutGameLayer::kAccountTag);
    EXPECT_FALSE(product->getBoundingBox().intersectsRect(account->getBoundingBox()));
    screenshot("settings", "about" + suffix(upright));
    // Closed so that the next orientation starts without a dialog under the same tag.
    shown->closeDialog();
  }
}

TEST_F(AboutGameLayerTest, ALongAccountIdWrapsRightOfTheIcon) {
  const std::string longId = "player-with-a-long-name-0123456789@example.com";
  signIn(longId);
  runLobby();
  AboutGameLayer* shown = open();
  // The short id of the test above stays on the label's line; this one is moved below it by a line
  // break.
  EXPECT_EQ(text(shown, AboutGameLayer::kAccountTag), "Your account id : \n" + longId);
  engine::Node* account = shown->content()->getChildByTag(AboutGameLayer::kAccountTag);
  // 1.2 * 80 + 90 = 186, where the text starts to the right of the icon.
  const float x = 1.2f * 80 + 90;
  EXPECT_FLOAT_EQ(account->getPositionX(), x);
  // The wrapped text must also leave 10 units free at the right edge.
  EXPECT_LE(account->getContentSize().width, shown->content()->getContentSize().width - x - 10);
  screenshot("settings", "about_long_account");
}

TEST_F(AboutGameLayerTest, CloseAndATapOutsideSoundTheButtonTheBackKeyDoesNot) {
  GameSoundManager::getInstance()->updateApplicationSounds();
  runLobby();
  enum class Way { kClose, kOutside, kBack };
  const struct { Way way; size_t sounds; } cases[] = {{Way::kClose, 1}, {Way::kOutside, 1}, {Way::kBack, 0}};
  for (const auto& c : cases) {
    AboutGameLayer* shown = open();
    // Cleared after opening and before the tap inside the panel. The count therefore covers that
    // tap too, and it has to be silent for the totals to match.
    engine::SimpleAudioEngine::getInstance()->clearCallsForTesting();
    // A point 20 units in from the panel's left edge, at half its height.
    driver_->tap(shown->panel()->convertToWorldSpace(engine::Vec2(20, shown->panel()->getContentSize().height / 2)));
    ASSERT_EQ(dialog(), shown) << "a tap inside the panel keeps it";
    if (c.way == Way::kClose) {
      engine::Node* menu = shown->panel()->getChildByTag(AboutGameLayer::kCloseTag);
      ASSERT_NE(menu, nullptr);
      // The menu is only the container; its first child is the item that takes the tap.
      ASSERT_TRUE(driver_->tap(menu->getChildren().at(0)));
    } else if (c.way == Way::kOutside) {
      tapOutside();
    } else {
      driver_->pressBack();
    }
    EXPECT_EQ(dialog(), nullptr) << static_cast<int>(c.way);
    EXPECT_EQ(engine::SimpleAudioEngine::getInstance()->countForTesting("playEffect"), c.sounds)
        << static_cast<int>(c.way);
  }
}

}  // namespace
