// The lobby's store and page roads of the launched app, through its screens
// on the test driver's clock: the app launched as on a phone with a stored
// login (its deployment's settings point at a Prosody set-up of tools/peers
// playing storeroads.json and at the web server of storeroads_web.json, which
// also takes the journey events), the lobby with the configuration's pages,
// and each page button's road: the page in the in-app web view with the
// configuration's title and header colours, its journey event at the web
// server, and the close picture back to the lobby with its close event.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "WebServerEnvironment.h"
#include "Classes/app/RummyApplication.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/web/WebPageCallbacks.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/WebView.h"
#include "tests/velmo/HttpPeer.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

namespace {

constexpr char kUser[] = "storeasha";
constexpr char kToken[] = "vtok-storeasha";
constexpr char kArea[] = "storeroads";
constexpr char kEvents[] = "/qndlo_events.php";

e2e_client::WebServerEnvironment* g_environment = nullptr;

class StoreRoadsE2ETest : public e2e_client::LaunchedAppFixture {
 protected:
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web->ok()) << g_environment->web->error();
    if (!g_environment->server.started()) GTEST_SKIP() << g_environment->server.why();
    deployedExtraSettings_ = "[tracking]\nhost = " + g_environment->web->httpsUrl() + "\n";
    launchReady(g_environment->server.env(), *g_environment->web, "storeroads-device-1");
    storeValidLogin();
  }

  static void storeValidLogin() {
    const long long now = static_cast<long long>(CMainApp::GetUTCTimeIntervalSince1970());
    engine::UserDefault* plain = engine::UserDefault::getInstance();
    plain->setStringForKey("LoginKey", "VelmoLogin");
    plain->setStringForKey("", kUser);
    plain->setStringForKey("0", std::to_string(now + 3600));
    plain->setBoolForKey("HasSeenTutorial", true);
    // A player who keeps the game lying, as the window of the desktop host is.
    plain->setStringForKey("userOrientation", "landscape");
    engine::SecureStore::getInstance()->setStringForKey("Velmo_access_token_key", kToken);
  }

  MainScene* lobby() const { return dynamic_cast<MainScene*>(app_->getSceneLayer()); }
  CJabber* jabber() const {
    CMainApp* session = app_->getSession();
    return session ? session->GetJabber() : nullptr;
  }

  // Launched; true once the lobby shows with the configuration's buttons.
  bool launchToLobby() {
    if (!static_cast<engine::Application*>(engine::Application::getInstance())->start()) return false;
    driver_->tick();
    return play(
        [&] {
          MainScene* shown = lobby();
          engine::Node* box = shown ? shown->getChildByTag(MainScene::kMoneyBoxTag) : nullptr;
          return jabber() && jabber()->IsLoggedIn() && app_->getGameStuff() != nullptr && box &&
                 box->getChildByTag(MainScene::kAddFundsButtonTag) != nullptr &&
                 shown->getChildByTag(MainScene::kNotificationsButtonTag) != nullptr;
        },
        40);
  }

  // The journey events the web server received, their names in order.
  std::vector<std::string> events() const {
    std::vector<std::string> names;
    for (const velmo_test::HttpPeer::Record& record : web().records(kEvents)) {
      auto name = record.form.find("event_name");
      if (name != record.form.end()) names.push_back(name->second);
    }
    return names;
  }
  bool eventArrived(const std::string& name) const {
    for (const std::string& seen : events()) {
      if (seen == name) return true;
    }
    return false;
  }
};

// One page button of the lobby and what its page shows.
struct PageRoad {
  const char* name;
  std::function<engine::Node*(MainScene*)> button;
  const char* title;    // the configuration's title of the page
  const char* address;  // the configuration's address the web view is sent to
  const char* opened;   // the journey event of the button
  const char* closed;   // the journey event of the page's close picture
};

engine::Node* child(MainScene* lobby, int tag) { return lobby->getChildByTag(tag); }

const PageRoad kPages[] = {
    {"add_cash",
     [](MainScene* lobby) {
       engine::Node* box = lobby->getChildByTag(MainScene::kMoneyBoxTag);
       return box ? box->getChildByTag(MainScene::kAddFundsButtonTag) : nullptr;
     },
     "Add Cash", "https://pages.rummy.test/addcash.php", "Lobby_Add_Money", "Add_Cash_Cancel"},
    {"my_account", [](MainScene* lobby) { return child(lobby, MainScene::kMyAccountButtonTag); }, "My Account",
     "https://pages.rummy.test/account.php", "Lobby_My_Account", "My_Account_Cancel"},
    {"profile", [](MainScene* lobby) { return child(lobby, MainScene::kProfileButtonTag); }, "My Profile",
     "https://pages.rummy.test/profile.php", "Lobby_Profile", "My_Profile_Cancel"},
    {"rewards", [](MainScene* lobby) { return child(lobby, MainScene::kRewardsButtonTag); }, "Rewards",
     "https://pages.rummy.test/rewards.php", "Lobby_Rewards", "Rewards_Cancel"},
    {"notifications", [](MainScene* lobby) { return child(lobby, MainScene::kNotificationsButtonTag); },
     "Notifications", "https://pages.rummy.test/notices.php", "Lobby_Inbox", "Notifications_Cancel"},
};

TEST_F(StoreRoadsE2ETest, EveryLobbyPageOpensWithItsTitleAndColoursAndClosesBackToTheLobby) {
  ASSERT_TRUE(launchToLobby()) << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 1.0);
  e2e_client::screenshot(kArea, "lobby");
  for (const PageRoad& road : kPages) {
    SCOPED_TRACE(road.name);
    MainScene* shown = lobby();
    ASSERT_NE(shown, nullptr);
    engine::Node* button = road.button(shown);
    ASSERT_NE(button, nullptr) << driver_->printTree(shown);
    ASSERT_TRUE(driver_->tap(button));
    WebViewLayer* page = nullptr;
    ASSERT_TRUE(play([&] {
      page = web::getRunninWebView();
      return page && page->webView() && !page->webView()->getURL().empty();
    })) << "the button opened no page\n"
        << driver_->printTree(scene());
    e2e_client::playFor(*driver_, 0.5);
    e2e_client::screenshot(kArea, std::string(road.name) + "_page");
    EXPECT_EQ(page->webView()->getURL().rfind(road.address, 0), 0u) << page->webView()->getURL();
    auto* bar = dynamic_cast<engine::LayerColor*>(page->header());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getColor(), engine::Color3B(200, 30, 40));
    auto* title = dynamic_cast<engine::Label*>(bar->getChildByTag(WebViewLayer::kTitleTag));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), road.title);
    EXPECT_EQ(title->getTextColor(), engine::Color4B(0, 0, 0, 255));
    EXPECT_TRUE(play([&] { return eventArrived(road.opened); }))
        << road.opened << " never reached the web server";

    engine::Node* close = bar->getChildByTag(WebViewLayer::kCloseTag);
    ASSERT_NE(close, nullptr) << driver_->printTree(bar);
    ASSERT_TRUE(driver_->tap(close));
    ASSERT_TRUE(play([&] { return web::getRunninWebView() == nullptr; })) << "the close picture left the page up";
    EXPECT_NE(lobby(), nullptr);
    EXPECT_TRUE(play([&] { return eventArrived(road.closed); })) << road.closed << " never reached the web server";
    e2e_client::playFor(*driver_, 0.3);
  }
  e2e_client::screenshot(kArea, "lobby_after_pages");
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new e2e_client::WebServerEnvironment("storeroads-e2e", RUMMY_STOREROADS_WEB_SCENARIO,
                                                        {std::string(kUser) + ":" + kToken},
                                                        RUMMY_STOREROADS_GAME_SCENARIO);
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
