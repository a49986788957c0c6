// The lobby as a player meets it after a login, through the one start-up
// (Screens::install): the game configuration always arrives after the lobby
// has appeared, and its reply turns on the lobby's widgets, offers the
// welcome pages, runs the deep link that waited for the lobby and refreshes
// an open points chooser. The player's own name, the pool chooser's player
// counts and the lobby's own web view are read the same way.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/ui/lobby/CreatePoolTable.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "Classes/ui/web/WebArea.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "tests/Classes/ui/ScreensTestApp.h"
#include "velmo/DeviceHelper.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/PlayerInfoUpdateStruct.h"
#include "xmpp/records/PlayerTableInfo.h"
#include "xmpp/records/WelcomePopupDataStruct.h"

namespace {

class LobbyConfigurationTest : public ScreenHarness {
 protected:
  void SetUp() override {
    ScreenHarness::SetUp();
    // The application records the promotion pictures and avatars the lobby asks for (they would leave the process).
    ScreensTestApp::Hooks& app = useApplication<ScreensTestApp>()->hooks;
    app.downloadImage = [this](const std::string& address, const std::string& action) {
      pictures.emplace_back(address, action);
    };
    app.downloadSpriteForRefreshPlayerAvtar = [this](const std::string& address, engine::Sprite* sprite) {
      avatars.emplace_back(address, sprite);
    };
    engine::UserDefault::getInstance()->setBoolForKey("importantConfirmation", true);
    engine::UserDefault::getInstance()->setBoolForKey("HasSeenTutorial", true);
  }
  MainScene* lobby() const { return dynamic_cast<MainScene*>(sceneLayer()); }

  // What a server that switches everything on answers.
  static Zuver_Ediriz::GameStuffStruct fullConfiguration() {
    Zuver_Ediriz::GameStuffStruct config;
    config.enableRewardsBtn = "true";
    config.notificationUrl_deeplink = "https://web.test/inbox";
    config.unread_notification = "3";
    config.add_funds_status = "show";
    config.vipbtn = true;
    config.image_url = {"https://web.test/promo1.png", "https://web.test/promo2.png"};
    config.action_url_deeplink = {"quandrelo://play_public=true", "https://web.test/offer"};
    Zuver_Ediriz::WelcomePopupData page;
    page.datatype = "text";
    page.text = "Welcome back";
    config.welcome_popup = std::vector<Zuver_Ediriz::WelcomePopupData>{page};
    return config;
  }
  engine::Node* addFundsPlus() const {
    engine::Node* box = child(MainScene::kMoneyBoxTag);
    return box ? box->getChildByTag(MainScene::kAddFundsButtonTag) : nullptr;
  }

  std::vector<std::pair<std::string, std::string>> pictures;
  std::vector<std::pair<std::string, engine::Sprite*>> avatars;
};

TEST_F(LobbyConfigurationTest, TheConfigurationArrivingAfterTheLobbyTurnsOnItsWidgets) {
  runLobby();
  ASSERT_NE(lobby(), nullptr);
  for (int tag : {MainScene::kRewardsButtonTag, MainScene::kNotificationsButtonTag, MainScene::kVipButtonTag}) {
    EXPECT_EQ(child(tag), nullptr) << tag << " before any configuration";
  }
  EXPECT_EQ(addFundsPlus(), nullptr);
  ASSERT_NE(child(MainScene::kInviteButtonTag), nullptr);
  EXPECT_FALSE(child(MainScene::kInviteButtonTag)->isVisible());

  const Zuver_Ediriz::GameStuffStruct config = fullConfiguration();
  app_->OnGetRummyGameStuffSuccess(&config);
  driver_->tick();
  EXPECT_NE(child(MainScene::kRewardsButtonTag), nullptr);
  ASSERT_NE(child(MainScene::kNotificationsButtonTag), nullptr);
  EXPECT_TRUE(child(MainScene::kNotificationsButtonTag)->getChildByTag(MainScene::kNotificationsBadgeTag)->isVisible());
  EXPECT_NE(child(MainScene::kVipButtonTag), nullptr);
  EXPECT_NE(addFundsPlus(), nullptr);
  EXPECT_TRUE(child(MainScene::kInviteButtonTag)->isVisible());
  EXPECT_EQ(pictures, (std::vector<std::pair<std::string, std::string>>{
                                      {"https://web.test/promo1.png", "quandrelo://play_public=true"},
                                      {"https://web.test/promo2.png", "https://web.test/offer"}}));
  ASSERT_NE(app_->getWelcomePopupDataStruct(), nullptr) << "the welcome pages are offered on the lobby";
  ASSERT_EQ(app_->getWelcomePopupDataStruct()->popups.size(), 1u);
  EXPECT_EQ(app_->getWelcomePopupDataStruct()->popups[0].text, "Welcome back");
  screenshot("lobby", "lobby_after_configuration");

  // A later reply adds no second button of any kind.
  app_->OnGetRummyGameStuffSuccess(&config);
  EXPECT_EQ(countChildren(MainScene::kRewardsButtonTag), 1);
  EXPECT_EQ(countChildren(MainScene::kNotificationsButtonTag), 1);
  EXPECT_EQ(countChildren(MainScene::kVipButtonTag), 1);
}

TEST_F(LobbyConfigurationTest, WhatTheConfigurationLeavesOffStaysOff) {
  runLobby();
  Zuver_Ediriz::GameStuffStruct config;
  config.enableRewardsBtn = "True";  // only the exact "true" turns the rewards on
  config.add_funds_status = "hidden";
  config.unread_notification = "5";  // without the inbox page: no notifications button
  app_->OnGetRummyGameStuffSuccess(&config);
  driver_->tick();
  EXPECT_EQ(child(MainScene::kRewardsButtonTag), nullptr);
  EXPECT_EQ(child(MainScene::kNotificationsButtonTag), nullptr);
  EXPECT_EQ(child(MainScene::kVipButtonTag), nullptr);
  EXPECT_EQ(addFundsPlus(), nullptr);
  // A reply while another screen is recorded open offers no welcome pages.
  EXPECT_NE(app_->getWelcomePopupDataStruct(), nullptr);
  app_->welcomePopupDataInfoRecived(nullptr, false);
  app_->setLayerState(4);
  config.welcome_popup = fullConfiguration().welcome_popup;
  app_->OnGetRummyGameStuffSuccess(&config);
  EXPECT_TRUE(app_->getWelcomePopupDataStruct()->popups.empty());
}

TEST_F(LobbyConfigurationTest, ALinkThatArrivedBeforeTheLobbyRunsWithTheConfiguration) {
  const struct {
    const char* key;
    const char* value;
    int tag;  // what opens on the lobby
  } links[] = {
      {"play_private", "true", MainScene::kPrivateDialogTag},  // the private table dialog
      {"tutorial", "interactive", 7001},                        // the 13-card tutorial offer, 0.3 s later
  };
  for (const auto& link : links) {
    // The phone hands the link over at launch, long before the lobby.
    velmo::DeviceHelper::getInstance()->onMessageFromIntentRecieved({{link.key, link.value}});
    driver_->tick();
    runLobby();
    EXPECT_EQ(child(link.tag), nullptr) << link.key;
    const Zuver_Ediriz::GameStuffStruct config;
    app_->OnGetRummyGameStuffSuccess(&config);
    driver_->advance(0.5);
    EXPECT_NE(child(link.tag), nullptr) << link.key << " opens on the lobby";
    app_->setDeepLinkValue({});
    app_->setInteractiveTutorialStarted(false);
    app_->setLayerState(0);
  }
}

TEST_F(LobbyConfigurationTest, AnOpenPointsChooserShowsTheBalanceAfterADeposit) {
  app_->setMyMoney("150");
  runLobby();
  app_->showPointsTable("", false);
  driver_->tick();
  auto* chooser = dynamic_cast<TableSelectionLayer*>(child(TableSelectionLayer::kTag));
  ASSERT_NE(chooser, nullptr);
  auto balance = [&]() -> std::string {
    engine::Node* root = chooser->getChildByTag(TableSelectionLayer::kBackdropTag);
    engine::Node* box = root ? root->getChildByTag(TableSelectionLayer::kBalanceBoxTag) : nullptr;
    if (!box) return "";
    std::string digits;  // the amount without its symbol and grouping
    for (engine::Node* node : box->getChildren()) {
      if (auto* text = dynamic_cast<engine::Label*>(node)) {
        for (char c : text->getString()) {
          if (c >= '0' && c <= '9') digits += c;
        }
      }
    }
    return digits;
  };
  EXPECT_EQ(balance(), "150");
  // The deposit's money push redraws the lobby's chips.
  app_->setMyMoney("2500");
  app_->updateChips();
  EXPECT_EQ(balance(), "2500");
  // So does a new configuration.
  app_->setMyMoney("4000");
  const Zuver_Ediriz::GameStuffStruct config;
  app_->OnGetRummyGameStuffSuccess(&config);
  EXPECT_EQ(balance(), "4000");
}

TEST_F(LobbyConfigurationTest, ThePoolChooserOffersTheConfiguredPlayerCounts) {
  Zuver_Ediriz::GameStuffStruct config;
  config.pool_player_button["pool101"] = {2, 6};
  app_->OnGetRummyGameStuffSuccess(&config);
  EXPECT_EQ(app_->getNoOfPlayersForPool("pool101"), (std::vector<int>{2, 6}));
  EXPECT_EQ(app_->getNoOfPlayersForPool("pool201"), (std::vector<int>{100})) << "an unlisted kind";
  runLobby();
  CreatePoolTable* picker = CreatePoolTable::createLayer("pool101");
  ASSERT_NE(picker, nullptr);
  lobby()->addChild(picker, CreatePoolTable::kTag, CreatePoolTable::kTag);
  driver_->tick();
  EXPECT_EQ(picker->getPlayerCount(), 2);
  std::vector<std::string> options;
  std::vector<engine::Node*> open = {picker};
  while (!open.empty()) {
    engine::Node* node = open.back();
    open.pop_back();
    if (auto* text = dynamic_cast<engine::Label*>(node)) {
      if (text->getString() == "2" || text->getString() == "4" || text->getString() == "6" ||
          text->getString() == "Any") {
        options.push_back(text->getString());
      }
    }
    for (engine::Node* below : node->getChildren()) open.push_back(below);
  }
  std::sort(options.begin(), options.end());
  EXPECT_EQ(options, (std::vector<std::string>{"2", "6"}));
}

TEST_F(LobbyConfigurationTest, TheLobbyShowsTheNameTheLoginStored) {
  engine::UserDefault::getInstance()->setStringForKey("UserScreenName", "Meera");
  runLobby();
  EXPECT_EQ(app_->getMyName(), "Meera");
  auto* name = dynamic_cast<engine::Label*>(driver_->findByTagPath("102/20", sceneLayer()));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->getString(), "Meera");
  engine::UserDefault::getInstance()->setStringForKey("UserScreenName", "");
  EXPECT_EQ(app_->getMyName(), "Guest");
}

TEST_F(LobbyConfigurationTest, APageOpensInTheLobbysOwnWebView) {
  engine::UserDefault::getInstance()->setStringForKey("userOrientation", "landscape");
  runLobby();
  ASSERT_NE(lobby(), nullptr);
  EXPECT_FALSE(lobby()->isShowingWebView());
  web::WebArea::openWeb("https://web.test/rewards", "Rewards", "0", "0");
  driver_->tick();
  auto* page = dynamic_cast<WebViewLayer*>(child(MainScene::kWebViewTag));
  ASSERT_NE(page, nullptr) << "the page opens over the lobby, tag 9999999";
  EXPECT_EQ(page->getLocalZOrder(), MainScene::kWebViewTag);
  EXPECT_TRUE(lobby()->isShowingWebView());
  EXPECT_EQ(app_->getMessageDialog(), nullptr);
  screenshot("lobby", "lobby_web_view");
}

// A rebuilt lobby (a rotation, a return from the background) opens the
// secondary screen that was recorded open again.
TEST_F(LobbyConfigurationTest, ARebuiltLobbyReopensTheRecordedScreen) {
  const struct {
    SubLayer code;
    int tag;
  } rows[] = {
      {2, TableSelectionLayer::kTag},       // the points chooser
      {30, TableSelectionLayer::kTag},      // its advanced view
      {17, MainScene::kForceUpdateLayerTag},  // the forced update
      {22, 7001},                           // the 13-card tutorial offer
      {24, MainScene::kGuidedOverlayTag},   // the guided mode
  };
  for (const auto& row : rows) {
    app_->setLayerState(row.code);
    runLobby();
    driver_->tick();
    EXPECT_NE(child(row.tag), nullptr) << "code " << row.code;
    if (row.code == 2) screenshot("lobby", "rebuilt_lobby_points_chooser");
    app_->setLayerState(0);
    app_->setInteractiveTutorialStarted(false);
  }
}

TEST_F(LobbyConfigurationTest, ThePlayedTablesButtonAsksForThePlayedHands) {
  runLobby();
  engine::Node* button = child(MainScene::kPlayedVideosFirstTag);
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->isVisible()) << "hidden until the configuration asks for it";
  Zuver_Ediriz::GameStuffStruct config;
  config.show_video = true;
  app_->OnGetRummyGameStuffSuccess(&config);
  driver_->tick();
  EXPECT_TRUE(button->isVisible());
  EXPECT_TRUE(child(MainScene::kPlayedVideosSecondTag)->isVisible());
  screenshot("lobby", "lobby_played_tables_button");
  // Without a session the request is refused and the loading dialog goes again.
  ASSERT_TRUE(driver_->tap(button));
  driver_->advance(0.1);
  EXPECT_EQ(app_->getMessageDialog(), nullptr);
}

TEST_F(LobbyConfigurationTest, TheLeaderboardWaitsForItsList) {
  runLobby();
  lobby()->showLeaderboardList();
  EXPECT_EQ(lobby()->getLeaderboardLayer(), nullptr);
  EXPECT_NE(app_->getMessageDialog(), nullptr) << "Getting Leaderboard...";
  driver_->advance(2.5);
  EXPECT_EQ(lobby()->getLeaderboardLayer(), nullptr) << "still no list";
  // Refreshes reach no popup when none is open, and change nothing.
  app_->refreshLeaderboard();
  app_->OnGetLeaderboardFriendInfoSuccess(nullptr);
}

// The player's own picture, once a player update names it, is fetched onto
// the header's avatar instead of the default picture.
TEST_F(LobbyConfigurationTest, TheAvatarTakesThePlayersOwnPicture) {
  runLobby();
  EXPECT_TRUE(avatars.empty()) << "no update: the default picture";
  auto* update = new Zuver_Ediriz::PlayerInfoUpdateStruct();
  update->name = "Meera";
  update->image = "https://web.test/meera.png";
  update->imageChanged = true;
  app_->updatePlayerInfoReceived(update);
  driver_->tick();
  ASSERT_FALSE(avatars.empty());
  EXPECT_EQ(avatars.back().first, "https://web.test/meera.png");
  EXPECT_EQ(avatars.back().second, lobby()->getplayerAvtarSprite());
  // A rebuilt lobby asks for it again.
  avatars.clear();
  runLobby();
  ASSERT_FALSE(avatars.empty());
  EXPECT_EQ(avatars.back().second, lobby()->getplayerAvtarSprite());
}

}  // namespace
