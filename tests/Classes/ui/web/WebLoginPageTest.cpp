// The cash game's web login page over the lobby: its address from the game's
// web host, at once on a showing lobby, and, from another screen, once the
// lobby it starts has entered, without taking the other listeners of the
// lobby's "ShowMainScene" away. Screenshots go to screenshots/web/.

#include <gtest/gtest.h>

#include <string>

#include "Classes/app/LoginDecisions.h"
#include "Classes/ui/web/WebPages.h"
#include "Classes/ui/web/WebSettings.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "engine/core/EventDispatcher.h"
#include "engine/gfx/Label.h"
#include "engine/ui/WebView.h"
#include "tests/Classes/support/ScreenHarness.h"

namespace {

const std::string kLoginPage = "https://www.rummy.test/fennolixquandrelo/login/index.html";

}  // namespace

TEST(WebLoginPageAddressTest, TheGameHostOverHttps) {
  const std::pair<std::string, std::string> rows[] = {
      {"https://www.rummy.test", kLoginPage},
      {"http://www.rummy.test/", kLoginPage},
      {"www.rummy.test", kLoginPage},
      {"", ""},
      {"https://", ""},
  };
  for (const auto& [host, page] : rows) EXPECT_EQ(web::webLoginPageAddress(host), page) << host;
}

class WebLoginPageTest : public ScreenHarness {
 protected:
  void SetUp() override {
    ScreenHarness::SetUp();
    web::WebSettings settings;
    settings.webUrl = "https://www.rummy.test";
    web::setWebSettingsForTesting(settings);
  }
  void TearDown() override {
    if (engine::Node* layer = sceneLayer()) layer->removeAllChildrenWithCleanup(true);
    web::setWebSettingsForTesting({});
    ScreenHarness::TearDown();
  }
  int pagesOnLobby() const {
    return app_->getSceneLayerKind() == appcore::SceneLayerKind::kLobby ? countChildren(WebViewLayer::kPlainLayerTag)
                                                                         : -1;
  }
  // The page the login layer loads (the layer adds the package name to its query).
  std::string loaded() const {
    auto* layer = dynamic_cast<WebViewLayer*>(child(WebViewLayer::kPlainLayerTag));
    if (!layer || !layer->webView()) return "<none>";
    const std::string url = layer->webView()->getURL();
    return url.substr(0, url.find('?'));
  }
  void settle() {
    for (int i = 0; i < 3; ++i) driver_->tick();
  }
};

TEST_F(WebLoginPageTest, OnTheShowingLobbyAtOnce) {
  runLobby();
  ASSERT_EQ(pagesOnLobby(), 0);
  web::WebPages::ShowWebLoginPage();
  settle();
  EXPECT_EQ(pagesOnLobby(), 1);
  EXPECT_EQ(loaded(), kLoginPage);
  EXPECT_EQ(child(WebViewLayer::kPlainLayerTag)->getLocalZOrder(), 50);
  screenshot("web", "web_login_page");
}

TEST_F(WebLoginPageTest, FromAnotherScreenOnceTheLobbyHasEntered) {
  runPlainScene();
  int otherListenerCalls = 0;
  engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
  engine::EventListenerCustom* other =
      events->addCustomEventListener(appcore::kShowMainSceneEvent, [&](engine::EventCustom*) { ++otherListenerCalls; });

  web::WebPages::ShowWebLoginPage();
  for (int i = 0; i < 5; ++i) driver_->advance(0.2f);
  ASSERT_EQ(app_->getSceneLayerKind(), appcore::SceneLayerKind::kLobby);
  EXPECT_EQ(pagesOnLobby(), 1);
  EXPECT_EQ(loaded(), kLoginPage);
  EXPECT_EQ(otherListenerCalls, 1);

  // The page's listener went with its one event; the other one stays.
  events->dispatchCustomEvent(appcore::kShowMainSceneEvent, nullptr);
  driver_->tick();
  EXPECT_EQ(pagesOnLobby(), 1);
  EXPECT_EQ(otherListenerCalls, 2);
  events->removeEventListener(other);
}

TEST_F(WebLoginPageTest, NothingWithoutARunningScene) {
  web::WebPages::ShowWebLoginPage();
  driver_->tick();
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
}

TEST_F(WebLoginPageTest, NoPageWithoutTheGameHost) {
  web::setWebSettingsForTesting({});
  runLobby();
  web::WebPages::ShowWebLoginPage();
  settle();
  EXPECT_EQ(pagesOnLobby(), 0);
}
