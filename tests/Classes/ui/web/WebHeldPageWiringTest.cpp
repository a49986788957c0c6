// The pages that wait, as the running application reaches them through the
// one start-up (Screens::install): a page held while the game turns to
// portrait opens on the lobby and on the login screen rebuilt after the
// turn, and the server's pushed page asks for the location first and opens
// signed once it is granted (nothing opens when it is refused).

#include <gtest/gtest.h>

#include <string>

#include "Classes/app/LobbySeams.h"
#include "Classes/ui/login/LoginScene.h"
#include "Classes/ui/web/ApplicationWebActions.h"
#include "Classes/ui/web/WebPageCallbacks.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "engine/plugin/DesktopLocation.h"
#include "engine/plugin/PluginManager.h"
#include "engine/ui/WebView.h"
#include "host/HostClasses.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "velmo/AppHooks.h"
#include "velmo/LocationRetriever.h"

namespace {

constexpr const char* kPage = "https://web.rummy.test/offers.php";
// A page of the game's own web site: only those are signed.
constexpr const char* kOwnPage = "https://www.velmorummy.com/offers.php";

class WebHeldPageWiringTest : public ScreenHarness {
 protected:
  void SetUp() override {
    // Hooks other tests of this program left go first: the start-up fills empty ones only.
    velmo::AppHooks::resetForTesting();
    web::setWebActionHooks({});
    web::setWebViewHooks({});
    ScreenHarness::SetUp();
    engine::UserDefault::getInstance()->setBoolForKey("HasSeenTutorial", true);
  }
  void TearDown() override {
    if (engine::Node* layer = sceneLayer()) layer->removeAllChildrenWithCleanup(true);
    ScreenHarness::TearDown();
    setFrame(960, 640);
    web::setWebActionHooks({});
    web::setWebViewHooks({});
    velmo::AppHooks::resetForTesting();
  }
  static void setFrame(float width, float height) {
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(width, height);
    director->setDesignResolutionSize(width, height, engine::ResolutionPolicy::SHOW_ALL);
  }
  // The address loading in the running scene layer's web view; "" without one.
  std::string shownPage() const {
    engine::Node* layer = sceneLayer();
    if (!layer) return "";
    for (engine::Node* node : layer->getChildren()) {
      auto* page = dynamic_cast<WebViewLayer*>(node);
      if (page && page->webView()) return page->webView()->getURL();
    }
    return "";
  }
  // What the lobby's page road does with an address (the fixed-page road, unsigned).
  void openFromLobby(const std::string& address) {
    const appcore::LobbySeams& seams = app_->getLobbySeams();
    ASSERT_TRUE(seams.openPage);
    seams.openPage(address, "Offers", 1, "", false);
    driver_->tick();
  }
};

}  // namespace

// With the choice "automode" a page asked for on a landscape lobby waits:
// the game turns to portrait, and the lobby rebuilt in portrait opens it.
TEST_F(WebHeldPageWiringTest, APageHeldForPortraitOpensOnTheLobbyRebuiltAfterTheTurn) {
  engine::UserDefault::getInstance()->setStringForKey("userOrientation", "automode");
  app_->crcCheckForOrientation();  // as the launch reads the choice: the game may turn
  setFrame(960, 640);
  runLobby();
  const std::size_t turns = phoneHost_->calls(host::classes::kActivity, "setOrientation").size();
  openFromLobby(kPage);
  ASSERT_NE(app_->getPendingWebViewData(), nullptr);
  EXPECT_EQ(app_->getPendingWebViewData()->address, kPage);
  EXPECT_EQ(shownPage(), "") << "the landscape lobby does not open it";
  const auto asked = phoneHost_->calls(host::classes::kActivity, "setOrientation");
  ASSERT_GT(asked.size(), turns);
  EXPECT_EQ(asked.back().args.at(0).asString(), "portrait") << "the game is turned to portrait";

  setFrame(640, 960);  // the phone has turned; the lobby is rebuilt
  runLobby();
  driver_->tick();
  EXPECT_EQ(shownPage().rfind(kPage, 0), 0u) << shownPage();
  screenshot("web", "held_page_on_portrait_lobby");
}

TEST_F(WebHeldPageWiringTest, APageHeldForPortraitOpensOnTheLoginScreenRebuiltAfterTheTurn) {
  engine::UserDefault::getInstance()->setStringForKey("userOrientation", "automode");
  setFrame(960, 640);
  runLogin();
  app_->setPendingWebViewData(kPage, "Offers");  // as openWeb leaves it on the login screen
  setFrame(640, 960);
  runLogin();
  driver_->tick();
  ASSERT_NE(sceneLayer(), nullptr);
  EXPECT_EQ(app_->getSceneLayerKind(), appcore::SceneLayerKind::kLogin);
  EXPECT_NE(sceneLayer()->getChildByTag(LoginScene::kPageViewTag), nullptr) << "the login screen's own page";
}

// The server's "open this page" push (only sent off the table) asks for the
// location first; granted, the page opens signed with it; refused, nothing opens.
TEST_F(WebHeldPageWiringTest, ThePushedPageAsksForTheLocationFirstAndOpensSigned) {
  engine::UserDefault::getInstance()->setStringForKey("userOrientation", "landscape");
  setFrame(960, 640);
  runLobby();
  velmo::LocationRetriever::getInstance();  // loads the phone's location plug-in
  auto* phone = dynamic_cast<plugin::DesktopLocation*>(plugin::PluginManager::getInstance()->loadPlugin("LocationRetriever"));
  ASSERT_NE(phone, nullptr);
  phone->setLocation("12.9716", "77.5946");

  phone->script().set("getLocation", plugin::Outcome::success(0.5f));
  app_->processWebViewOpenLink(kOwnPage);  // as the session's push handler calls it
  driver_->tick();
  EXPECT_EQ(shownPage(), "") << "nothing opens before the location is known";
  driver_->advance(1.0f);
  const std::string shown = shownPage();
  EXPECT_EQ(shown.rfind(std::string(kOwnPage) + "?", 0), 0u) << shown;
  EXPECT_NE(shown.find("latitude=12.9716"), std::string::npos) << "signed with the location: " << shown
      << driver_->printTree(sceneLayer()).substr(0, 1500);

  // Closed again, the page is pushed once more and the location refused.
  sceneLayer()->removeChildByTag(WebViewLayer::kPlainLayerTag);
  phone->script().set("getLocation", plugin::Outcome::refuse(0.5f));
  app_->processWebViewOpenLink(kOwnPage);
  driver_->advance(1.0f);
  EXPECT_EQ(shownPage(), "") << "a refused location opens nothing";

  phone->script().clear();
  velmo::LocationRetriever::destruct();
}
