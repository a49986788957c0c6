// Adding cash from the lobby as a player does it, through the start-up: the
// "+" on the money box opens the add-cash page over the lobby, its cross
// brings the lobby back with nothing left behind, and the page opens again.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "xmpp/records/GameStuffStruct.h"

namespace {

// Seeds the stored preferences before any lobby runs, then drives one lobby through two rounds of
// opening and closing the add-cash page. The plus and the page are looked up by tag on every call
// rather than kept, so each check sees what hangs on the lobby at that moment. The page's state is
// read from both the application and the lobby, and the two must agree after each step.
class LobbyAddCashRoadTest : public ScreenHarness {
 protected:
  void SetUp() override {
    ScreenHarness::SetUp();
    engine::UserDefault::getInstance()->setBoolForKey("importantConfirmation", true);
    engine::UserDefault::getInstance()->setBoolForKey("HasSeenTutorial", true);
    engine::UserDefault::getInstance()->setStringForKey("userOrientation", "landscape");
  }
  // Null when either the money box or the button inside it is absent.
  engine::Node* plus() const {
    engine::Node* box = child(MainScene::kMoneyBoxTag);
    return box ? box->getChildByTag(MainScene::kAddFundsButtonTag) : nullptr;
  }
  WebViewLayer* page() const { return dynamic_cast<WebViewLayer*>(child(MainScene::kWebViewTag)); }
};

TEST_F(LobbyAddCashRoadTest, ThePlusOpensTheAddCashPageAndItsCrossBringsTheLobbyBack) {
  runLobby();
  Zuver_Ediriz::GameStuffStruct config;
  config.add_funds_status = "active";
  config.add_funds_url_deeplink = "https://web.test/add";
  config.add_funds_header = "Add Cash";
  // Sent after runLobby(), so the reply has to add the plus to a lobby already on screen.
  app_->OnGetRummyGameStuffSuccess(&config);
  driver_->tick();
  ASSERT_NE(plus(), nullptr);
  // The second round starts from whatever the first close left, so a stale flag or layer shows up
  // here.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first opening" : "second opening");
    ASSERT_TRUE(driver_->tap(plus()));
    driver_->advance(0.5);
    ASSERT_NE(page(), nullptr) << "the plus opened no page";
    EXPECT_TRUE(app_->isWebPageOpen());
    auto* lobby = dynamic_cast<MainScene*>(sceneLayer());
    ASSERT_NE(lobby, nullptr);
    EXPECT_TRUE(lobby->isShowingWebView());
    if (round == 0) screenshot("lobby", "add_cash_page");

    // Calls the cross's handler directly with no sender; no tap is simulated.
    page()->closeItemPressed(nullptr);
    driver_->advance(0.5);
    EXPECT_EQ(page(), nullptr);
    EXPECT_FALSE(app_->isWebPageOpen()) << "the closed page is still counted open";
    EXPECT_FALSE(lobby->isShowingWebView());
    EXPECT_EQ(app_->getMessageDialog(), nullptr) << "a loading box was left over the lobby";
    if (round == 0) screenshot("lobby", "add_cash_page_closed");
  }
}

}  // namespace
