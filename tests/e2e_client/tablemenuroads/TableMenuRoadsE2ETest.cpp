// The table's popups of the launched app, through its screens on the test
// driver's clock: the app launched as on a phone with a stored login (its
// deployment's settings point at a fresh Prosody set-up of tools/peers per
// test playing tablemenu.json), joined through the lobby to a 13-card table
// shared with menumeera, and from there the player's steps:
// - the table-shuffle popup pushed over her open information popup: the back
//   key and a tap reach nothing under it, the home key and back leave it up,
//   and the table's removal takes it with the table;
// - a push arriving (her turn, the round's results, my removal from the
//   table) while her information popup, the in-table menu or the settings
//   panel is open, one row each;
// - the home key and back over each of those popups;
// - a player reported three times, the server answering, refusing and
//   saying nothing;
// - the information popups filled from odd and missing server values.
// menumeera is a kit-level login that sets off the scenario's pushes by
// asking the game service in a test namespace, so nothing waits on a delay.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "LoginSession.h"
#include "ServerSetup.h"
#include "ServiceLog.h"
#include "ServiceRequests.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "Classes/ui/settings/TableSettingLayer.h"
#include "Classes/ui/table/BackMenuLayer.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/MyPlayerSprite.h"
#include "Classes/ui/table/PlayerInformationViewLayer.h"
#include "Classes/ui/table/PlayerSprite.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "engine/core/Director.h"
#include "engine/gfx/Label.h"
#include "engine/lifecycle/HostLifecycle.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "host/NativeCallbacks.h"
#include "tests/velmo/HttpPeer.h"

namespace {

constexpr char kUser[] = "menusasha";
constexpr char kToken[] = "vtok-menusasha";
constexpr char kOther[] = "menumeera";
constexpr char kOtherPassword[] = "menumeera-pw";
constexpr char kArea[] = "tablemenuroads";
constexpr int kShufflePopupTag = 6000;
constexpr int kMessageTag = 3211;
constexpr char kRemoval[] = "You were removed from the table for missing three turns.";

// The login web server, once for the program (the login itself is stored).
class TableMenuRoadsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { web = std::make_unique<velmo_test::HttpPeer>(RUMMY_TABLEMENUROADS_WEB_SCENARIO); }
  void TearDown() override { web.reset(); }
  std::unique_ptr<velmo_test::HttpPeer> web;
};
TableMenuRoadsEnvironment* g_environment = nullptr;

// The popups a player opens at the table: her information popup (from her
// seat), the in-table menu (the back button) and the settings panel (the
// settings button).
enum class Popup { kInfo, kMenu, kSettings };

class TableMenuRoadsE2ETest : public e2e_client::LaunchedAppFixture {
 protected:
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web->ok()) << g_environment->web->error();
    if (!server_.Start("table-menu-roads-e2e",
                       {std::string(kUser) + ":" + kToken, std::string(kOther) + ":" + kOtherPassword},
                       RUMMY_TABLEMENUROADS_GAME_SCENARIO)) {
      GTEST_SKIP() << server_.why();
    }
    launchReady(server_.env(), *g_environment->web, "table-menu-device");
    engine::HostLifecycle::install();
    storeReturningLogin(kUser, kToken);
  }
  void TearDown() override {
    if (other_.state() == buzz::XmppEngine::STATE_OPEN) other_.Disconnect();
    engine::HostLifecycle::uninstall();
    LaunchedAppFixture::TearDown();
    server_.Stop();
  }

  // Frames on the driver's clock, menumeera's login pumped too, until `done`.
  bool playUntil(const std::function<bool()>& done, int seconds = 20) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      driver_->tick(1.0 / 60);
      if (other_.state() == buzz::XmppEngine::STATE_OPEN) other_.Pump(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  void playFor(double seconds) { e2e_client::playFor(*driver_, seconds); }
  void shot(const std::string& name) { e2e_client::screenshot(kArea, name); }

  bool tablePlayed() const {
    RummyViewController* controller = app_->getTableController();
    return table() && table()->getTableSprite() && controller && controller->getanimationArray() &&
           controller->getanimationArray()->empty();
  }
  std::string address(const char* user) const { return std::string(user) + "@" + env().host; }

  // Launched to the lobby, then the play-now button, the first stake and
  // Confirm: seated on my pick with the dealt hand, every table event played.
  void seated() {
    ASSERT_TRUE(static_cast<engine::Application*>(engine::Application::getInstance())->start());
    driver_->tick();
    ASSERT_TRUE(playUntil([&] { return inLobby() && app_->getRealMoneyRummyPointsTableInfoStruct(); }, 40));
    ASSERT_NO_FATAL_FAILURE(joinFromLobby([&](const std::function<bool()>& done) { return playUntil(done); }, "0",
                                          [&] { shot("stakes"); }));
    ASSERT_TRUE(playUntil([&] {
      return table() && table()->getRummyCardCount() == 13 && game() &&
             game()->getGameState() == RummyGame::GAME_STATE_MY_PICK && tablePlayed();
    }, 30)) << driver_->printTree(scene());
    playFor(1.0);
  }

  // menumeera (logged in on first use) asks the game service in `ns`: the
  // scenario's pushes after that namespace go out to me now.
  void trigger(const std::string& ns) {
    if (other_.state() != buzz::XmppEngine::STATE_OPEN) {
      ASSERT_EQ(other_.Run(rummy_test::LoginSession::Settings(env(), kOther, kOtherPassword, env().host)),
                buzz::XmppEngine::STATE_OPEN);
    }
    ASSERT_TRUE(other_.AskService(env().service_domain, ns)) << ns;
  }

  PlayerInformationViewLayer* infoPopup() const {
    return table() ? dynamic_cast<PlayerInformationViewLayer*>(table()->getChildByTag(GamePlayLayer::kPlayerInfoDialogTag))
                   : nullptr;
  }
  engine::Node* inPanel(int tag) const {
    engine::Node* panel =
        infoPopup() ? driver_->findByTagPath(std::to_string(PlayerInformationViewLayer::kDialogTag) + "/" +
                                                 std::to_string(PlayerInformationViewLayer::kPanelTag),
                                             infoPopup())
                    : nullptr;
    return panel ? panel->getChildByTag(tag) : nullptr;
  }
  static std::string labelText(engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    return label ? label->getString() : std::string("<none>");
  }
  static bool shown(engine::Node* node) {
    for (engine::Node* up = node; up; up = up->getParent()) {
      if (!up->isVisible()) return false;
    }
    return node != nullptr;
  }
  // Taps a seat and waits for the information popup it opens.
  void openInfoFrom(engine::Node* seat) {
    ASSERT_NE(seat, nullptr);
    ASSERT_TRUE(driver_->tap(seat));
    ASSERT_TRUE(playUntil([&] { return infoPopup() != nullptr; }));
    playFor(0.5);
  }
  PlayerSprite* herSeat() const { return table()->getTableSprite()->getPlayerSpriteForPlayerId(address(kOther)); }
  MyPlayerSprite* mySeat() const { return e2e_client::findFirst<MyPlayerSprite>(table()->getTableSprite()); }

  // The table-shuffle popup anywhere on the running scene, or null.
  engine::Node* shufflePopup() const { return tagged(scene(), kShufflePopupTag); }
  BackMenuLayer* backMenu() const {
    return table() ? dynamic_cast<BackMenuLayer*>(table()->getChildByTag(GamePlayLayer::kBackMenuTag)) : nullptr;
  }
  bool backMenuOpen() const { return backMenu() && backMenu()->isVisible(); }
  void closeMessage() {
    engine::Label* close = shownLabel("Close");
    ASSERT_NE(close, nullptr);
    driver_->tap(e2e_client::centreOf(close));
    ASSERT_TRUE(playUntil([&] { return tagged(scene(), kMessageTag) == nullptr; }));
  }
  std::size_t requests(const std::string& ns) const { return e2e_client::serviceRequestCount(env().service_log, ns); }

  // The home key and back: the host's pause, a while away, its resume.
  void awayAndBack() {
    host::native::engineView::onPause();
    ASSERT_TRUE(playUntil([&] { return app_->IsApplicationRunningInBackground(); }));
    whileAway();
    ASSERT_NO_FATAL_FAILURE(backFromTheBackground());
    playFor(1.0);
  }

  // Her seat's popup: "Report this player", a reason picked, SUBMIT.
  void reportHer(const std::string& reason, int row) {
    ASSERT_NO_FATAL_FAILURE(openInfoFrom(herSeat()));
    engine::Node* report = inPanel(PlayerInformationViewLayer::kReportButtonTag);
    ASSERT_TRUE(shown(report));
    ASSERT_TRUE(driver_->tap(report));
    playFor(0.3);
    engine::Node* list = driver_->findByTagPath(std::to_string(PlayerInformationViewLayer::kReasonListTag),
                                                inPanel(PlayerInformationViewLayer::kDropDownTag));
    ASSERT_TRUE(shown(list));
    ASSERT_TRUE(driver_->tap(e2e_client::findNode(
        list, [row](engine::Node* n) { return n->getTag() == row && dynamic_cast<engine::ui::Button*>(n); })));
    playFor(0.3);
    EXPECT_EQ(labelText(inPanel(PlayerInformationViewLayer::kReasonHeaderTag)
                            ->getChildByTag(PlayerInformationViewLayer::kReasonHeaderLabelTag)),
              "Select reason : " + reason);
    engine::Node* submit = inPanel(PlayerInformationViewLayer::kSubmitTag);
    ASSERT_TRUE(shown(submit));
    ASSERT_TRUE(driver_->tap(submit));
    ASSERT_TRUE(playUntil([&] { return infoPopup() == nullptr; }));
  }

  TableSettingLayer* settingsPanel() const {
    return table() ? dynamic_cast<TableSettingLayer*>(table()->getChildByTag(TableSettingLayer::kTag)) : nullptr;
  }
  bool settingsOpen() const {
    TableSettingLayer* panel = settingsPanel();
    if (!panel || !panel->getTableSettingOpenStatus() || panel->getNumberOfRunningActions() > 0) return false;
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    return std::abs(panel->convertToWorldSpace(engine::Vec2::ZERO).x - 0.62f * width) < 1;
  }
  bool settingsShut() const {
    TableSettingLayer* panel = settingsPanel();
    if (!panel) return true;
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    return !panel->getTableSettingOpenStatus() && panel->getNumberOfRunningActions() == 0 &&
           panel->convertToWorldSpace(engine::Vec2::ZERO).x >= width - 1;
  }
  engine::Node* resultBoard() const {
    auto* gameScene = dynamic_cast<RummyGameScene*>(e2e_client::screenLayer());
    return gameScene ? gameScene->getChildByTag(RummyGameScene::kResultBoardTag) : nullptr;
  }
  bool isOpen(Popup popup) const {
    switch (popup) {
      case Popup::kInfo: return infoPopup() != nullptr;
      case Popup::kMenu: return backMenuOpen();
      case Popup::kSettings: return !settingsShut();
    }
    return false;
  }
  void open(Popup popup) {
    ASSERT_NE(table(), nullptr);
    switch (popup) {
      case Popup::kInfo:
        ASSERT_NO_FATAL_FAILURE(openInfoFrom(herSeat()));
        return;
      case Popup::kMenu: {
        engine::Node* back = table()->getChildByTag(GamePlayLayer::kBackButtonTag);
        ASSERT_TRUE(back && !back->getChildren().empty());
        ASSERT_TRUE(driver_->tap(back->getChildren().front()));
        ASSERT_TRUE(playUntil([&] { return backMenuOpen(); }));
        playFor(1.0);
        return;
      }
      case Popup::kSettings: {
        engine::Node* menu = table()->getChildByTag(GamePlayLayer::kSettingsButtonTag);
        ASSERT_TRUE(menu && !menu->getChildren().empty());
        ASSERT_TRUE(driver_->tap(menu->getChildren().front()));
        ASSERT_TRUE(playUntil([&] { return settingsOpen(); }));
        playFor(0.3);
        return;
      }
    }
  }
  // The player's way out of each: the back key for her popup and the menu,
  // a tap beside the settings panel.
  void close(Popup popup) {
    switch (popup) {
      case Popup::kInfo:
      case Popup::kMenu:
        driver_->pressBack();
        break;
      case Popup::kSettings:
        driver_->tap(engine::Vec2(150, 320));
        break;
    }
    ASSERT_TRUE(playUntil([&] { return !isOpen(popup); })) << driver_->printTree(scene());
  }

  rummy_test::ServerSetup server_;
  rummy_test::LoginSession other_;
};

// The table-shuffle popup takes every key and touch: pushed over her open
// information popup, the back key closes neither, opens no menu and sends
// nothing; the home key and back leave it up; the table's removal takes it
// with the table, and the lobby shows the server's reason.
TEST_F(TableMenuRoadsE2ETest, TheShufflePopupTakesTheBackKeyAndGoesWithTheTable) {
  ASSERT_NO_FATAL_FAILURE(seated());
  ASSERT_NO_FATAL_FAILURE(openInfoFrom(herSeat()));
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:shuffle"));
  ASSERT_TRUE(playUntil([&] { return shufflePopup() != nullptr; }));
  playFor(0.5);
  EXPECT_TRUE(app_->isTableShufflingPopupShowing());
  EXPECT_NE(shownLabel("Please wait, we are shuffling the tables"), nullptr);
  shot("shuffle_over_info");

  const std::size_t leaves = requests("rummy:iq:leavetable") + requests("rummy:iq:leaveconfirm");
  driver_->pressBack();
  playFor(0.6);
  EXPECT_NE(shufflePopup(), nullptr) << "the back key took the shuffle popup away";
  EXPECT_NE(infoPopup(), nullptr) << "the back key reached the information popup under the shuffle popup";
  EXPECT_FALSE(backMenuOpen());
  EXPECT_EQ(tagged(scene(), MainScene::kExitDialogTag), nullptr);
  EXPECT_EQ(requests("rummy:iq:leavetable") + requests("rummy:iq:leaveconfirm"), leaves);
  // A tap on her seat's popup under it reaches nothing either.
  driver_->tap(e2e_client::centreOf(shufflePopup()));
  playFor(0.5);
  EXPECT_NE(infoPopup(), nullptr);
  shot("shuffle_back_key");

  ASSERT_NO_FATAL_FAILURE(awayAndBack());
  ASSERT_NE(table(), nullptr);
  EXPECT_NE(shufflePopup(), nullptr);
  shot("shuffle_back_from_background");

  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:kill"));
  ASSERT_TRUE(playUntil([&] { return lobby() != nullptr && table() == nullptr; }, 30)) << driver_->printTree(scene());
  ASSERT_TRUE(playUntil([&] { return messageShown().find(kRemoval) != std::string::npos; })) << messageShown();
  playFor(0.5);
  EXPECT_EQ(shufflePopup(), nullptr);
  EXPECT_FALSE(app_->isTableShufflingPopupShowing());
  shot("shuffle_table_gone");
}

// A push arriving while a popup is open: the table plays it; after her
// turn the popup still closes and gives the table back, the results board
// comes over it, and my removal takes it with the table.
struct PushRow {
  const char* name;
  Popup popup;
  const char* trigger;
};
class PushWhilePopupOpen : public TableMenuRoadsE2ETest, public ::testing::WithParamInterface<PushRow> {};

TEST_P(PushWhilePopupOpen, TheTablePlaysItAndThePopupStillCloses) {
  const PushRow& row = GetParam();
  const std::string name = row.name;
  ASSERT_NO_FATAL_FAILURE(seated());
  ASSERT_NO_FATAL_FAILURE(open(row.popup));
  shot(name + "_open");
  ASSERT_NO_FATAL_FAILURE(trigger(row.trigger));
  const std::string push = row.trigger;
  if (push == "test:iq:kill") {
    ASSERT_TRUE(playUntil([&] { return lobby() != nullptr && table() == nullptr; }, 30));
    ASSERT_TRUE(playUntil([&] { return messageShown().find(kRemoval) != std::string::npos; })) << messageShown();
    playFor(0.5);
    shot(name + "_pushed");
    EXPECT_EQ(tagged(scene(), GamePlayLayer::kPlayerInfoDialogTag), nullptr);
    EXPECT_EQ(tagged(scene(), GamePlayLayer::kBackMenuTag), nullptr);
    ASSERT_NO_FATAL_FAILURE(closeMessage());
    EXPECT_TRUE(inLobby());
    return;
  }
  if (push == "test:iq:turn") {
    ASSERT_TRUE(playUntil([&] { return game()->getGameState() != RummyGame::GAME_STATE_MY_PICK && tablePlayed(); }));
  } else {
    // The results board comes over the table and whatever is open on it,
    // and takes the back key itself: the table stays under it.
    ASSERT_TRUE(playUntil([&] { return resultBoard() != nullptr; }, 30)) << driver_->printTree(scene());
    playFor(1.0);
    shot(name + "_pushed");
    driver_->pressBack();
    playFor(0.5);
    EXPECT_NE(resultBoard(), nullptr);
    EXPECT_NE(table(), nullptr);
    return;
  }
  playFor(1.0);
  shot(name + "_pushed");
  ASSERT_NO_FATAL_FAILURE(close(row.popup));
  playFor(0.5);
  ASSERT_NE(table(), nullptr);
  shot(name + "_closed");
  if (push == "test:iq:turn") {
    // The table still takes my touches: her seat opens her popup.
    ASSERT_NO_FATAL_FAILURE(open(row.popup == Popup::kInfo ? Popup::kMenu : Popup::kInfo));
  }
}

const PushRow kPushRows[] = {
    {"info_her_turn", Popup::kInfo, "test:iq:turn"},
    {"info_results", Popup::kInfo, "test:iq:results"},
    {"info_removed", Popup::kInfo, "test:iq:kill"},
    {"menu_her_turn", Popup::kMenu, "test:iq:turn"},
    {"menu_results", Popup::kMenu, "test:iq:results"},
    {"menu_removed", Popup::kMenu, "test:iq:kill"},
    {"settings_her_turn", Popup::kSettings, "test:iq:turn"},
    {"settings_results", Popup::kSettings, "test:iq:results"},
    {"settings_removed", Popup::kSettings, "test:iq:kill"},
};
INSTANTIATE_TEST_SUITE_P(Pushes, PushWhilePopupOpen, ::testing::ValuesIn(kPushRows),
                         [](const ::testing::TestParamInfo<PushRow>& row) { return std::string(row.param.name); });

// The home key and back over each popup: the table comes back with the
// popup open or closed, never half there, and the table takes touches.
struct AwayRow {
  const char* name;
  Popup popup;
};
class AwayWithPopupOpen : public TableMenuRoadsE2ETest, public ::testing::WithParamInterface<AwayRow> {};

TEST_P(AwayWithPopupOpen, TheTableComesBackAndThePopupCloses) {
  const AwayRow& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(seated());
  ASSERT_NO_FATAL_FAILURE(open(row.popup));
  ASSERT_NO_FATAL_FAILURE(awayAndBack());
  ASSERT_TRUE(playUntil([&] { return tablePlayed(); }));
  playFor(1.0);
  shot(std::string(row.name) + "_back_from_background");
  if (isOpen(row.popup)) {
    ASSERT_NO_FATAL_FAILURE(close(row.popup));
  }
  playFor(0.5);
  EXPECT_EQ(game()->getGameState(), RummyGame::GAME_STATE_MY_PICK);
  ASSERT_NO_FATAL_FAILURE(open(row.popup));
  ASSERT_NO_FATAL_FAILURE(close(row.popup));
}

const AwayRow kAwayRows[] = {{"info", Popup::kInfo}, {"menu", Popup::kMenu}, {"settings", Popup::kSettings}};
INSTANTIATE_TEST_SUITE_P(Away, AwayWithPopupOpen, ::testing::ValuesIn(kAwayRows),
                         [](const ::testing::TestParamInfo<AwayRow>& row) { return std::string(row.param.name); });

// Her report sent three times: the server's answer shows it submitted, its
// refusal shows the error, and no answer leaves the table playable.
TEST_F(TableMenuRoadsE2ETest, AReportShowsTheServersAnswerAndNoAnswerLeavesTheTablePlayable) {
  ASSERT_NO_FATAL_FAILURE(seated());
  ASSERT_NO_FATAL_FAILURE(reportHer("Colluding", 1));
  ASSERT_TRUE(playUntil([&] { return messageShown().find("Your issue is successfully submitted") != std::string::npos; }));
  playFor(0.3);
  shot("report_answered");
  ASSERT_NO_FATAL_FAILURE(closeMessage());

  ASSERT_NO_FATAL_FAILURE(reportHer("Abusive chat", 0));
  ASSERT_TRUE(playUntil([&] { return messageShown().find("Some Error has occurred") != std::string::npos; }))
      << messageShown();
  playFor(0.3);
  shot("report_refused");
  ASSERT_NO_FATAL_FAILURE(closeMessage());

  ASSERT_NO_FATAL_FAILURE(reportHer("Colluding", 1));
  ASSERT_TRUE(playUntil([&] { return requests("rummy:iq:supportmessage") == 3; }));
  playFor(2.0);
  EXPECT_EQ(messageShown(), "");
  // The table still takes my touches: her seat opens her popup again.
  ASSERT_NO_FATAL_FAILURE(openInfoFrom(herSeat()));
  shot("report_unanswered");
  driver_->pressBack();
  ASSERT_TRUE(playUntil([&] { return infoPopup() == nullptr; }));
  EXPECT_EQ(game()->getGameState(), RummyGame::GAME_STATE_MY_PICK);
}

// The popups filled from odd server values: her own reply first, then for
// my seat a reply with words for numbers, a negative count and an empty
// total, then a reply naming no player at all.
TEST_F(TableMenuRoadsE2ETest, OddServerValuesFillThePopupsSanely) {
  ASSERT_NO_FATAL_FAILURE(seated());
  ASSERT_NO_FATAL_FAILURE(openInfoFrom(herSeat()));
  EXPECT_EQ(labelText(inPanel(PlayerInformationViewLayer::kNameTag)), kOther);
  driver_->pressBack();
  ASSERT_TRUE(playUntil([&] { return infoPopup() == nullptr; }));

  ASSERT_NO_FATAL_FAILURE(openInfoFrom(mySeat()));
  ASSERT_TRUE(playUntil([&] { return !shown(inPanel(PlayerInformationViewLayer::kSpinnerTag)); }, 10));
  playFor(0.5);
  shot("odd_values_mine");
  const std::string won = labelText(inPanel(PlayerInformationViewLayer::kHandsWonTag));
  const std::string lost = labelText(inPanel(PlayerInformationViewLayer::kLostTag));
  EXPECT_EQ(won.find('-'), std::string::npos) << won;
  EXPECT_EQ(lost.find("inf"), std::string::npos) << lost;
  EXPECT_EQ(lost.find("nan"), std::string::npos) << lost;
  driver_->pressBack();
  ASSERT_TRUE(playUntil([&] { return infoPopup() == nullptr; }));

  ASSERT_NO_FATAL_FAILURE(openInfoFrom(herSeat()));
  playFor(1.0);
  shot("odd_values_no_player");
  EXPECT_EQ(labelText(inPanel(PlayerInformationViewLayer::kNameTag)), kOther);
  driver_->pressBack();
  ASSERT_TRUE(playUntil([&] { return infoPopup() == nullptr; }));
  EXPECT_NE(table(), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new TableMenuRoadsEnvironment();
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
