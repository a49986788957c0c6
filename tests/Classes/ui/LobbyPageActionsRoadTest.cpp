// The lobby's in-app page as a player meets its links, through the start-up:
// each link of the game's own scheme that a page follows does what it names
// on the lobby (the coupon entry, the sound options, the side menu, closing);
// the page closes, except for a download, which leaves it under what it shows.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/settings/SettingLayer.h"
#include "Classes/ui/settings/SoundOptionLayer.h"
#include "Classes/ui/social/RedeemCouponCodeLayer.h"
#include "Classes/ui/web/WebArea.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "engine/ui/WebView.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "xmpp/records/GameStuffStruct.h"

namespace {

// The first node under the root (the root included) of the type, or null.
template <typename T>
T* findUnder(engine::Node* root) {
  if (!root) return nullptr;
  if (auto* found = dynamic_cast<T*>(root)) return found;
  for (engine::Node* child : root->getChildren()) {
    if (T* found = findUnder<T>(child)) return found;
  }
  return nullptr;
}

class LobbyPageActionsRoadTest : public ScreenHarness {
 protected:
  void SetUp() override {
    ScreenHarness::SetUp();
    engine::UserDefault::getInstance()->setBoolForKey("importantConfirmation", true);
    engine::UserDefault::getInstance()->setBoolForKey("HasSeenTutorial", true);
    engine::UserDefault::getInstance()->setStringForKey("userOrientation", "landscape");
  }
  WebViewLayer* page() const { return dynamic_cast<WebViewLayer*>(child(MainScene::kWebViewTag)); }
};

TEST_F(LobbyPageActionsRoadTest, EachOwnLinkAPageFollowsActsOnTheLobby) {
  struct Case {
    const char* name;
    std::string link;
    bool pageStays;
    // What the link put on the lobby (the lobby itself when it shows nothing new).
    std::function<engine::Node*(engine::Node* lobby)> shown;
  };
  const Case cases[] = {
      {"coupon_entry", "fennolixquandrelo://open?redeem_coupon=", false,
       [](engine::Node* lobby) -> engine::Node* { return findUnder<RedeemCouponCodeLayer>(lobby); }},
      {"sound_options", "fennolixquandrelo://open?turn_sound_off=1", false,
       [](engine::Node* lobby) -> engine::Node* { return findUnder<SoundOptionLayer>(lobby); }},
      {"side_menu", "fennolixquandrelo://open?open_setting=1", false,
       [](engine::Node* lobby) { return lobby->getChildByTag(MainScene::kSettingMenuTag); }},
      {"back_to_the_game", "fennolixquandrelo://open?game=1", false, [](engine::Node* lobby) { return lobby; }},
      {"download", "fennolixquandrelo://open?download_file=https://web.test/rules.pdf&file_name=rules.pdf", true,
       [](engine::Node* lobby) { return lobby; }},
  };
  runLobby();
  Zuver_Ediriz::GameStuffStruct config;
  app_->OnGetRummyGameStuffSuccess(&config);
  driver_->tick();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    web::WebArea::openWeb("https://web.test/offers", "Offers", "0", "0");
    driver_->advance(0.5);
    ASSERT_NE(page(), nullptr);
    ASSERT_NE(page()->webView(), nullptr);
    page()->webView()->simulateNavigationForTesting(c.link);
    driver_->advance(0.5);
    EXPECT_EQ(page() != nullptr, c.pageStays);
    engine::Node* shown = c.shown(sceneLayer());
    EXPECT_NE(shown, nullptr) << "the link showed nothing";
    EXPECT_EQ(app_->getMessageDialog(), nullptr) << "a loading box was left";
    screenshot("web", std::string("lobby_page_link_") + c.name);
    // What this link showed goes before the next one.
    if (shown && shown != sceneLayer()) shown->removeFromParent();
    if (page()) page()->closeItemPressed(nullptr);
    driver_->advance(0.5);
  }
}

}  // namespace
