// The roads where a player used to be left with no way on, through the app
// launched as on a phone (its deployment's settings point at a Prosody set-up
// of tools/peers playing wayoutroads.json, the session scenario with a
// profile page, and at the web server of wayoutroads_web.json):
// - the player's own profile page over the lobby of a lying window, for each
//   orientation choice: a fixed choice opens it where the player is; in
//   automatic mode the desktop's screen turns upright (as the program's
//   surface does) and the page opens there; a screen that cannot turn lets
//   the player out of "Processing..." after a while;
// - the offline tutorial played before any login (the desktop's first scene)
//   and left: the login screen, not a lobby waiting under "Logged Out";
// - at a table: my own seat with the name and money the server gave it; a
//   refused stand-up gives me my seat and cards back; a refused grouping
//   switch shows the server's refusal and turns the switch back off.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "ServerSetup.h"
#include "ServiceRequests.h"
#include "TableHand.h"
#include "WebServerEnvironment.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/login/LoginScene.h"
#include "Classes/ui/settings/CommonSettingLayer.h"
#include "Classes/ui/settings/SettingLayer.h"
#include "Classes/ui/settings/TableSettingLayer.h"
#include "Classes/ui/table/BackMenuLayer.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/MyPlayerSprite.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "Classes/ui/tutorial/GameRulesLayer.h"
#include "Classes/ui/tutorial/AskForInteractiveTutorialLayer.h"
#include "Classes/ui/tutorial/RummyTutorialGameScene.h"
#include "Classes/ui/tutorial/TutorialGamePlayLayer.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/lifecycle/HostLifecycle.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr char kUser[] = "player";
constexpr char kToken[] = "vtok-session";
constexpr char kArea[] = "wayoutroads";

class WayOutEnvironment : public e2e_client::WebServerEnvironment {
 public:
  WayOutEnvironment()
      : WebServerEnvironment("way-out-roads-e2e", RUMMY_WAY_OUT_ROADS_WEB_SCENARIO,
                             {std::string(kUser) + ":" + kToken}, RUMMY_WAY_OUT_ROADS_SCENARIO, "{{HTTPS_URL}}") {}
};

WayOutEnvironment* g_environment = nullptr;

class WayOutRoadsE2ETest : public e2e_client::LaunchedAppFixture {
 protected:
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web->ok()) << g_environment->web->error();
    if (!g_environment->server.started()) GTEST_SKIP() << g_environment->server.why();
    launchReady(g_environment->server.env(), *g_environment->web,
                std::string("wayout-device-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The host's surface reports reach the launched app as on a phone.
    engine::HostLifecycle::install();
  }
  void TearDown() override {
    engine::HostLifecycle::uninstallScreenTurning();
    engine::HostLifecycle::uninstall();
    LaunchedAppFixture::TearDown();
  }

  bool launch() {
    if (!static_cast<engine::Application*>(engine::Application::getInstance())->start()) return false;
    driver_->tick();
    return true;
  }
  // On the lobby with its configuration, the server's tutorial offer (a second
  // after the configuration) closed by its cross.
  bool launchToLobby() {
    if (!launch() || !play([&] { return inLobby(); }, 40)) return false;
    AskForInteractiveTutorialLayer* offer = nullptr;
    play([&] {
      return (offer = dynamic_cast<AskForInteractiveTutorialLayer*>(
                  tagged(scene(), AskForInteractiveTutorialLayer::kTag))) != nullptr;
    }, 3);
    if (!offer) return true;
    e2e_client::playFor(*driver_, 0.5);
    if (engine::Node* close = driver_->findByName("close", offer)) driver_->tap(close);
    return play([&] { return tagged(scene(), AskForInteractiveTutorialLayer::kTag) == nullptr; }, 5);
  }

  engine::Node* lobbyPage() const {
    MainScene* shown = lobby();
    return shown ? shown->getChildByTag(MainScene::kWebViewTag) : nullptr;
  }
  void tapMyAvatar() {
    engine::Node* profile = lobby() ? lobby()->getChildByTag(MainScene::kProfileButtonTag) : nullptr;
    ASSERT_NE(profile, nullptr) << "no profile button";
    ASSERT_TRUE(driver_->tap(profile));
  }
  static engine::Size frame() { return engine::Director::getInstance()->getFrameSize(); }

  // ---- The table ----
  void seatedWithMyHand() {
    ASSERT_TRUE(launchToLobby()) << "no lobby";
    ASSERT_NO_FATAL_FAILURE(joinFromLobby([&](const std::function<bool()>& done) { return play(done); }));
    ASSERT_TRUE(play([&] { return table() && myHand().size() == 13 && !loadingBox(); }, 30)) << "no hand";
    e2e_client::playFor(*driver_, 1.0);
  }
  std::vector<int> myHand() const { return e2e_client::handCodes(table()); }
  MyPlayerSprite* mySeat() const {
    return table() ? e2e_client::findFirst<MyPlayerSprite>(table()->getTableSprite()) : nullptr;
  }
  // The texts of the visible labels under `root`.
  static std::vector<std::string> textsUnder(engine::Node* root) {
    std::vector<std::string> texts;
    e2e_client::findNode(root, [&](engine::Node* node) {
      auto* label = dynamic_cast<engine::Label*>(node);
      if (label && label->isVisible()) texts.push_back(label->getString());
      return false;
    });
    return texts;
  }
  static bool contains(const std::vector<std::string>& texts, const std::string& part) {
    for (const std::string& text : texts) {
      if (text.find(part) != std::string::npos) return true;
    }
    return false;
  }
  TableSettingLayer* settingsPanel() const {
    return table() ? dynamic_cast<TableSettingLayer*>(table()->getChildByTag(TableSettingLayer::kTag)) : nullptr;
  }
  bool settingsOpen() const {
    TableSettingLayer* panel = settingsPanel();
    return panel && panel->getTableSettingOpenStatus() && panel->getNumberOfRunningActions() == 0;
  }
  void openTableSettings() {
    engine::Node* menu = table() ? table()->getChildByTag(GamePlayLayer::kSettingsButtonTag) : nullptr;
    ASSERT_TRUE(menu && !menu->getChildren().empty());
    driver_->tap(menu->getChildren().front());
    ASSERT_TRUE(play([&] { return settingsOpen(); }));
  }
  void tapPositive(engine::Node* dialog) {
    ASSERT_NE(dialog, nullptr);
    engine::Node* yes = tagged(dialog, PopUpDialog::kPositiveButtonTag);
    ASSERT_NE(yes, nullptr) << driver_->printTree(dialog);
    driver_->tap(yes);
  }
};

// ---- The profile page over a lying lobby ----

enum class Turning { kNone, kTurns };
struct PageRoad {
  const char* name;
  const char* orientation;  // the stored choice
  Turning screen;
  bool opensAtOnce;        // on the lying lobby, without a turn
};

class HeldPageE2ETest : public WayOutRoadsE2ETest, public ::testing::WithParamInterface<PageRoad> {};

TEST_P(HeldPageE2ETest, TheProfilePageOpensOrLetsThePlayerOut) {
  const PageRoad& road = GetParam();
  storeReturningLogin(kUser, kToken);
  engine::UserDefault::getInstance()->setStringForKey("userOrientation", road.orientation);
  // The program's own surface turns when the host is asked to (tools/rummy does the same).
  if (road.screen == Turning::kTurns) engine::HostLifecycle::installScreenTurning(nullptr);
  ASSERT_TRUE(launchToLobby()) << "no lobby";
  e2e_client::playFor(*driver_, 1.0);
  ASSERT_GT(frame().width, frame().height) << "the lobby does not lie";
  ASSERT_NO_FATAL_FAILURE(tapMyAvatar());
  if (road.opensAtOnce) {
    ASSERT_TRUE(play([&] { return lobbyPage() != nullptr && !loadingBox(); }, 5)) << driver_->printTree(scene());
    EXPECT_GT(frame().width, frame().height);
    e2e_client::screenshot(kArea, std::string(road.name) + "_page");
    return;
  }
  if (road.screen == Turning::kTurns) {
    // Upright, the lobby is made again and opens the page it held.
    ASSERT_TRUE(play([&] { return frame().height > frame().width && lobbyPage() != nullptr && !loadingBox(); }, 10))
        << driver_->printTree(scene());
    EXPECT_EQ(frame().width, 640);
    EXPECT_EQ(frame().height, 960);
    e2e_client::screenshot(kArea, std::string(road.name) + "_page");
    return;
  }
  // Nothing turns: "Processing..." waits a while, then lets the player out.
  ASSERT_TRUE(play([&] { return loadingBox() != nullptr; }, 2));
  e2e_client::screenshot(kArea, std::string(road.name) + "_waiting");
  ASSERT_TRUE(play([&] { return loadingBox() == nullptr; }, 15)) << "the lobby stays under Processing...";
  EXPECT_EQ(lobbyPage(), nullptr);
  driver_->pressBack();
  EXPECT_TRUE(play([&] { return !messageShown().empty(); }, 3)) << "the back key does nothing on the lobby";
  e2e_client::screenshot(kArea, std::string(road.name) + "_released");
}

const PageRoad kPageRoads[] = {
    {"portrait_choice", "portrait", Turning::kNone, true},
    {"automode_turning", "automode", Turning::kTurns, false},
    {"automode_fixed_screen", "automode", Turning::kNone, false},
};

INSTANTIATE_TEST_SUITE_P(Pages, HeldPageE2ETest, ::testing::ValuesIn(kPageRoads),
                         [](const ::testing::TestParamInfo<PageRoad>& road) { return std::string(road.param.name); });

// ---- The offline tutorial before any login ----

TEST_F(WayOutRoadsE2ETest, TheOfflineTutorialLeftBeforeAnyLoginEndsOnTheLoginScreen) {
  engine::UserDefault::getInstance()->setStringForKey("userOrientation", "landscape");
  ASSERT_TRUE(launch());
  ASSERT_TRUE(play([&] { return app_->getSignUp_SignIn_view() != nullptr; }, 20)) << "no login screen";
  // The desktop's first scene without a server: the offline tutorial table.
  app_->showInteractiveTutorialGame();
  auto tutorial = [&]() -> TutorialGamePlayLayer* {
    auto* shown = dynamic_cast<RummyTutorialGameScene*>(e2e_client::screenLayer());
    return shown ? dynamic_cast<TutorialGamePlayLayer*>(shown->getGamePlayLayer()) : nullptr;
  };
  ASSERT_TRUE(play([&] { return tutorial() != nullptr; })) << "no tutorial table";
  e2e_client::playFor(*driver_, 1.0);
  // Its welcome closes; BACK asks, and Yes leaves.
  if (engine::Node* welcome = tagged(scene(), TutorialGamePlayLayer::kDialogTag)) {
    engine::Node* close = tagged(welcome, PopUpDialog::kPositiveButtonTag);
    if (!close) close = tagged(welcome, PopUpDialog::kNegativeButtonTag);
    ASSERT_NE(close, nullptr);
    driver_->tap(close);
    e2e_client::playFor(*driver_, 0.5);
  }
  engine::Node* menu = tutorial()->getChildByTag(GamePlayLayer::kBackButtonTag);
  ASSERT_TRUE(menu && !menu->getChildren().empty());
  driver_->tap(menu->getChildren().front());
  e2e_client::playFor(*driver_, 0.3);
  ASSERT_NO_FATAL_FAILURE(tapPositive(tagged(scene(), TutorialGamePlayLayer::kDialogTag)));
  ASSERT_TRUE(play([&] { return app_->getSignUp_SignIn_view() != nullptr; }, 10))
      << "left for " << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 1.0);
  EXPECT_EQ(lobby(), nullptr);
  EXPECT_EQ(loadingBox(), nullptr) << "a box waits over the login screen";
  EXPECT_EQ(app_->getRummyGame(), nullptr);
  e2e_client::screenshot(kArea, "tutorial_left_login");
}

// ---- The stake chooser's rules ----

// The session scenario's rules texts reach the popup: its heading, points and
// table, and no "No Data Found".
TEST_F(WayOutRoadsE2ETest, TheGameRulesPopupShowsTheServersRules) {
  storeReturningLogin(kUser, kToken);
  ASSERT_TRUE(launchToLobby()) << "no lobby";
  engine::ui::ScrollView* buttons = nullptr;
  ASSERT_TRUE(play([&] {
    buttons = dynamic_cast<engine::ui::ScrollView*>(lobby()->getChildByTag(MainScene::kGameScrollViewTag));
    return buttons && !buttons->getChildren().empty();
  }));
  TableSelectionLayer* chooser = nullptr;
  for (int attempt = 0; attempt < 3 && !chooser; ++attempt) {
    driver_->tap(buttons->getChildren().front());
    play([&] {
      return (chooser = dynamic_cast<TableSelectionLayer*>(tagged(scene(), TableSelectionLayer::kTag))) != nullptr;
    }, 5);
  }
  ASSERT_NE(chooser, nullptr) << "no stake chooser";
  e2e_client::playFor(*driver_, 0.5);
  engine::Node* link = driver_->findByName(TableSelectionLayer::kRulesLinkName, chooser);
  ASSERT_NE(link, nullptr);
  driver_->tap(link);
  GameRulesLayer* rules = nullptr;
  ASSERT_TRUE(play([&] { return (rules = e2e_client::findFirst<GameRulesLayer>(scene())) != nullptr; }));
  e2e_client::playFor(*driver_, 0.5);
  const std::vector<std::string> texts = textsUnder(rules);
  EXPECT_FALSE(contains(texts, "No Data Found"));
  EXPECT_TRUE(contains(texts, "Card values.")) << "no heading over the card values";
  EXPECT_TRUE(contains(texts, "Make at least two sequences"));
  EXPECT_TRUE(contains(texts, "Full count"));
  EXPECT_TRUE(contains(texts, "80 points"));
  e2e_client::screenshot(kArea, "game_rules");
}

// ---- At the table ----

// The chat window has no close control: the back key (Escape on the desktop) closes it.
TEST_F(WayOutRoadsE2ETest, TheBackKeyClosesTheTableChat) {
  storeReturningLogin(kUser, kToken);
  ASSERT_NO_FATAL_FAILURE(seatedWithMyHand());
  // Opened as the table's chat button opens it (the button shows once the round allows chat).
  app_->showChatLayerFor(game()->getTableId(), false);
  ASSERT_TRUE(play([&] { return app_->getChatLayer() != nullptr; })) << "no chat window";
  e2e_client::playFor(*driver_, 0.5);
  e2e_client::screenshot(kArea, "table_chat");
  driver_->pressBack();
  ASSERT_TRUE(play([&] { return app_->getChatLayer() == nullptr; }, 3)) << "the back key leaves the chat open";
  EXPECT_NE(table(), nullptr);
}

TEST_F(WayOutRoadsE2ETest, MySeatShowsTheNameAndMoneyTheServerGaveIt) {
  storeReturningLogin(kUser, kToken);
  ASSERT_NO_FATAL_FAILURE(seatedWithMyHand());
  ASSERT_NE(mySeat(), nullptr);
  const std::vector<std::string> texts = textsUnder(mySeat());
  EXPECT_TRUE(contains(texts, "player")) << "my seat has no name";
  // The table's 900 paise, in rupees as every seat shows its money.
  EXPECT_TRUE(contains(texts, "\u20b99")) << "my seat does not hold the 900 paise of the table";
  e2e_client::screenshot(kArea, "my_seat");
}

TEST_F(WayOutRoadsE2ETest, ARefusedStandUpGivesMeMySeatAndCardsBack) {
  storeReturningLogin(kUser, kToken);
  ASSERT_NO_FATAL_FAILURE(seatedWithMyHand());
  const std::vector<int> held = myHand();
  engine::Node* back = table()->getChildByTag(GamePlayLayer::kBackButtonTag);
  ASSERT_TRUE(back && !back->getChildren().empty());
  driver_->tap(back->getChildren().front());
  BackMenuLayer* menu = nullptr;
  ASSERT_TRUE(play([&] {
    menu = dynamic_cast<BackMenuLayer*>(table()->getChildByTag(GamePlayLayer::kBackMenuTag));
    return menu && menu->isVisible();
  }));
  e2e_client::playFor(*driver_, 1.0);
  engine::Node* standUp = tagged(menu, BackMenuLayer::kStandUpTag);
  ASSERT_NE(standUp, nullptr) << driver_->printTree(menu);
  driver_->tap(standUp);
  engine::Node* question = nullptr;
  ASSERT_TRUE(play([&] { return (question = tagged(scene(), BackMenuLayer::kConfirmationTag)) != nullptr; }));
  ASSERT_NO_FATAL_FAILURE(tapPositive(question));
  ASSERT_TRUE(play([&] { return e2e_client::serviceReceived(env().service_log, "rummy:iq:standup"); }));
  ASSERT_TRUE(play([&] { return loadingBox() == nullptr; }, 10)) << "Standing Up... stays";
  // Refused: the server still seats me; the table shows it again at once.
  e2e_client::playFor(*driver_, 0.5);
  EXPECT_TRUE(app_->getTableController() && app_->getTableController()->getMyPlayer()) << "no seat of mine";
  EXPECT_EQ(myHand(), held) << "the table still shows me standing";
  EXPECT_NE(mySeat(), nullptr);
  e2e_client::screenshot(kArea, "stand_up_refused");
}

TEST_F(WayOutRoadsE2ETest, ARefusedGroupingSwitchIsShownAndTurnsBackOff) {
  storeReturningLogin(kUser, kToken);
  ASSERT_NO_FATAL_FAILURE(seatedWithMyHand());
  app_->setGroupingEnabledForUser(false, false);  // the player's grouping off, as the server holds it
  ASSERT_NO_FATAL_FAILURE(openTableSettings());
  auto groupingToggle = [&]() -> engine::Sprite* {
    TableSettingLayer* shown =
        table() ? dynamic_cast<TableSettingLayer*>(table()->getChildByTag(TableSettingLayer::kTag)) : nullptr;
    return shown ? dynamic_cast<engine::Sprite*>(tagged(shown, TableSettingLayer::kGroupingTag)) : nullptr;
  };
  auto toggleShows = [&](const std::string& picture) {
    engine::Sprite* toggle = groupingToggle();
    const std::string path = toggle && toggle->getTexture() ? toggle->getTexture()->getPath() : "";
    return path.size() >= picture.size() && path.compare(path.size() - picture.size(), picture.size(), picture) == 0;
  };
  ASSERT_TRUE(toggleShows("off.png"));
  engine::Sprite* toggle = groupingToggle();
  ASSERT_NE(toggle, nullptr);
  driver_->tap(toggle->getParent());
  ASSERT_TRUE(play([&] { return e2e_client::serviceReceived(env().service_log, "rummy:iq:groupinginfo"); }));
  ASSERT_TRUE(play([&] {
    return messageShown().find("Error occured while sending grouping info. Please try again.") != std::string::npos;
  }, 10)) << "no refusal shown";
  EXPECT_FALSE(app_->isGroupingEnabledOnTable());
  e2e_client::screenshot(kArea, "grouping_refused_message");
  // The switch shows the server's setting: in the panel still open, or in the panel opened again.
  e2e_client::playFor(*driver_, 1.0);
  if (!settingsOpen()) {
    ASSERT_NO_FATAL_FAILURE(openTableSettings());
  }
  ASSERT_TRUE(play([&] { return toggleShows("off.png"); }, 5))
      << "the switch stays on after the refusal: "
      << (groupingToggle() && groupingToggle()->getTexture() ? groupingToggle()->getTexture()->getPath() : "none");
  e2e_client::screenshot(kArea, "grouping_refused");
}

// The same switch in the lobby's settings drawer, which stays open over the refusal.
TEST_F(WayOutRoadsE2ETest, ARefusedGroupingSwitchInTheLobbyDrawerTurnsBackOff) {
  storeReturningLogin(kUser, kToken);
  ASSERT_TRUE(launchToLobby()) << "no lobby";
  app_->setGroupingEnabledForUser(false, false);  // the player's grouping off, as the server holds it
  auto sideMenu = [&] { return dynamic_cast<SettingLayer*>(tagged(scene(), SettingLayer::kTag)); };
  auto drawer = [&]() -> CommonSettingLayer* {
    SettingLayer* menu = sideMenu();
    return menu ? dynamic_cast<CommonSettingLayer*>(menu->getChildByTag(SettingLayer::kDrawerTag)) : nullptr;
  };
  ASSERT_TRUE(driver_->tap(lobby()->getChildByTag(MainScene::kMenuButtonTag)));
  ASSERT_TRUE(play([&] { return sideMenu() != nullptr; }));
  e2e_client::playFor(*driver_, 0.6);
  ASSERT_NO_FATAL_FAILURE(tapRow(sideMenu()->table(), sideMenu()->rows(), "SETTINGS", SettingLayer::kRowBackgroundTag));
  ASSERT_TRUE(play([&] { return drawer() != nullptr; }));
  e2e_client::playFor(*driver_, 0.6);
  auto groupingSwitch = [&]() -> std::string {
    CommonSettingLayer* shown = drawer();
    for (std::size_t i = 0; shown && i < shown->rows().size(); ++i) {
      if (shown->rows()[i] != "Card Grouping") continue;
      engine::extension::TableViewCell* cell = shown->table()->cellAtIndex(static_cast<int>(i));
      engine::Node* background = cell ? cell->getChildByTag(CommonSettingLayer::kRowBackgroundTag) : nullptr;
      auto* toggle = background ? dynamic_cast<engine::Sprite*>(background->getChildByTag(CommonSettingLayer::kToggleTag))
                                : nullptr;
      return toggle && toggle->getTexture() ? toggle->getTexture()->getPath() : "";
    }
    return "";
  };
  auto endsWith = [](const std::string& path, const std::string& tail) {
    return path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
  };
  ASSERT_TRUE(endsWith(groupingSwitch(), "off.png")) << groupingSwitch();
  ASSERT_NO_FATAL_FAILURE(
      tapRow(drawer()->table(), drawer()->rows(), "Card Grouping", CommonSettingLayer::kRowBackgroundTag));
  ASSERT_TRUE(endsWith(groupingSwitch(), "on.png")) << "the tap did not switch: " << groupingSwitch();
  ASSERT_TRUE(play([&] {
    return messageShown().find("Error occured while sending grouping info. Please try again.") != std::string::npos;
  }, 10)) << "no refusal shown";
  EXPECT_FALSE(app_->isGroupingEnabledOnTable());
  ASSERT_NE(drawer(), nullptr) << "the drawer closed";
  EXPECT_TRUE(endsWith(groupingSwitch(), "off.png")) << "the switch stays on after the refusal";
  e2e_client::screenshot(kArea, "lobby_grouping_refused");
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new WayOutEnvironment();
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
