// The player's money and the table levels, through the screens on the test
// driver's clock: the app launched as on a phone with a stored login, the
// lobby it opens with my balance from the login's money push, and from there
// the server's money pushes as a player meets them (set off by the test's
// peer): balances at their edges in the lobby's header and the stake
// chooser's, a round won and lost with its popup (also two results within
// the popup's second), the initial money of a table at my seat, a result
// over the table and the balance in the lobby after I leave, a forced app
// update, my money dropping while a stake's confirmation is open, a stake
// that needs more games played (the server's confirmation, Confirm, the
// refusal; Cancel), the verifications each stake asks for, new 21-card
// levels while the chooser shows them, a money push forged by another
// player, the home key with a push arriving while away, and a relaunch.
// Each road is a row of steps; rows share the steps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "LoginSession.h"
#include "ServerSetup.h"
#include "WebServerEnvironment.h"
#include "Classes/app/StoreDecisions.h"
#include "Classes/model/RummyGame.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/common/LoadingDialog.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "Classes/ui/login/LoginController.h"
#include "Classes/ui/table/BackMenuLayer.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/lifecycle/HostLifecycle.h"
#include "engine/ui/ScrollView.h"
#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmppTask.h"
#include "host/NativeCallbacks.h"
#include "tests/velmo/HttpPeer.h"
#include "velmo/VHttpClient.h"
#include "velmo/WebManager.h"
#include "xmpp/session/CJabber.h"

namespace {

const char kUser[] = "player";
const char kToken[] = "vtok-session";
const char kPeer[] = "moneypeer";
const char kPeerToken[] = "vtok-moneypeer";
const char kArea[] = "moneyroads";
const char kRupee[] = "\xe2\x82\xb9";
constexpr int kPopupTag = 3211;

e2e_client::WebServerEnvironment* g_environment = nullptr;

std::string rupees(const std::string& text) { return kRupee + text; }

// The answer the peer gets to its iq of that id, as {type, from}: a task
// that peeks at every iq and lets it pass on. Started on the peer's client.
class IqReplyWatcher : public buzz::XmppTask {
 public:
  IqReplyWatcher(buzz::XmppTaskParentInterface* parent, std::string id, std::pair<std::string, std::string>* reply)
      : XmppTask(parent, buzz::XmppEngine::HL_PEEK), id_(std::move(id)), reply_(reply) {}
  bool HandleStanza(const buzz::XmlElement* stanza) override {
    if (stanza->Name() == buzz::QN_IQ && stanza->Attr(buzz::QN_ID) == id_) {
      *reply_ = {stanza->Attr(buzz::QN_TYPE), stanza->Attr(buzz::QN_FROM)};
    }
    return false;
  }
  int ProcessStart() override { return STATE_BLOCKED; }

 private:
  std::string id_;
  std::pair<std::string, std::string>* reply_;
};

// One money push of the scenario and the balance the lobby shows after it.
struct Balance {
  const char* push;
  std::string shown;
};

// In an order where each push changes what is shown.
const std::vector<Balance> kBalances = {
    {"paise", rupees("123.45")},                // 12345 paise
    {"zero", rupees("0")},                      // 0
    {"thousands", rupees("1,500")},             // 150000: grouped, the zero decimals dropped
    {"negative", rupees("0")},                  // -500: nothing below zero is shown
    {"lakhs", rupees("1,23,456")},              // 12345678: six whole digits, no decimals
    {"letters", rupees("0")},                   // abc
    {"blanks", rupees("25")},                   // " 2500 "
    {"missing", rupees("0")},                   // no playable money in the push
    {"fraction", rupees("19.99")},              // 1999.9: cut, not rounded
    {"beyond", rupees("0")},                    // 1e400: no number a double holds
    {"crores", rupees("1,00,00,00,000")},       // 100000000000
    {"initial", rupees("800")},                 // "Initial money" with no table: the balance only
};

enum class Step {
  kLobby,         // the stored login opens the lobby with my ₹500
  kBalances,      // each edge push in turn: the lobby's header shows it
  kStakesMoney,   // the stake chooser's header shows the same balance; the back key closes it
  kWin,           // a push with a higher total and the session popup: "You won ₹100"
  kLoss,          // a lower total: "You lost ₹200"
  kNoPopup,       // the popup flag "True" (not "true"): the balance only
  kTwoResults,    // a loss and a win pushed within the second: one popup, the latest result
  kJoinTable,     // the play-now button, the first stake, Confirm: the deal
  kInitialMoney,  // "Initial money" at the table: my seat's chips
  kResultAtTable, // a round's result pushed at the table: "You lost ₹200" over the table
  kLeaveTable,    // the back menu's Exit: the lobby shows the balance pushed at the table
  kForcedUpdate,  // a forced app update: its screen, and nothing else of the push applied
  kMoneyDrops,    // my money drops while the first stake's confirmation is open: Confirm asks to add 1000.00
  kGamesNeeded,   // the first stake needs more games: Confirm gives the server's reason, no join
  kCancelJoin,    // the confirmation's Cancel: no join, the chooser stays
  kVerifications, // the verifications pushed while the chooser is open: each stake asks for its own
  kForgedPush,    // another player sends me a money push of his own: dropped, my balance stays
  kTwentyOneLevels,  // new 21-card levels pushed while the chooser's 21-card tab is open: its tiles follow
  kAwayPush,      // the home key; a push while away; back: the lobby shows it
  kRelaunch,      // the app ends and is launched again: the login's push sets the balance
};

struct Road {
  const char* name;
  std::vector<Step> steps;
};

const Road kRoads[] = {
    {"edge_balances", {Step::kLobby, Step::kBalances, Step::kStakesMoney}},
    {"won_and_lost", {Step::kLobby, Step::kWin, Step::kLoss, Step::kNoPopup}},
    {"two_results_in_a_second", {Step::kLobby, Step::kTwoResults}},
    {"money_at_the_table",
     {Step::kLobby, Step::kJoinTable, Step::kInitialMoney, Step::kResultAtTable, Step::kLeaveTable}},
    {"forced_update", {Step::kLobby, Step::kForcedUpdate}},
    {"money_drops_before_confirm", {Step::kLobby, Step::kMoneyDrops}},
    {"games_needed", {Step::kLobby, Step::kGamesNeeded, Step::kCancelJoin, Step::kVerifications}},
    {"away_and_relaunched", {Step::kLobby, Step::kAwayPush, Step::kRelaunch}},
    {"forged_push", {Step::kLobby, Step::kForgedPush}},
    {"twenty_one_levels", {Step::kLobby, Step::kTwentyOneLevels}},
};

class MoneyRoadsE2ETest : public e2e_client::LaunchedAppFixture, public ::testing::WithParamInterface<Road> {
 protected:
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web->ok()) << g_environment->web->error();
    if (!g_environment->server.started()) GTEST_SKIP() << g_environment->server.why();
    launchReady(g_environment->server.env(), *g_environment->web, std::string("money-device-") + GetParam().name);
    engine::HostLifecycle::install();
    storeReturningLogin(kUser, kToken);
  }
  void TearDown() override {
    engine::HostLifecycle::uninstall();
    LaunchedAppFixture::TearDown();
  }

  std::string shot(int index, const std::string& what) const {
    return std::string(GetParam().name) + "_" + std::to_string(index) + "_" + what;
  }
  bool launchToLobby() {
    if (!static_cast<engine::Application*>(engine::Application::getInstance())->start()) return false;
    driver_->tick();
    return play([&] { return inLobby() && lobbyBalance() == rupees("500"); }, 40);
  }

  // The test's peer asks the game service in test:iq:moneyroads:<name>; the
  // scenario pushes that money update to me.
  void ask(const std::string& name) {
    ASSERT_NO_FATAL_FAILURE(peerAsks(kPeer, kPeerToken, "test:iq:moneyroads:" + name));
  }

  engine::Node* stakes() const { return tagged(e2e_client::screenLayer(), TableSelectionLayer::kTag); }
  engine::Node* popup() const { return tagged(scene(), kPopupTag); }
  engine::Node* confirmation() const { return tagged(e2e_client::screenLayer(), TableSelectionLayer::kConfirmationTag); }
  // The texts of the labels under `root`, for a failure's message.
  static std::string texts(engine::Node* root) {
    std::string all;
    e2e_client::findNode(root, [&](engine::Node* node) {
      if (auto* label = dynamic_cast<engine::Label*>(node)) all += "[" + label->getString() + "] ";
      return false;
    });
    return all;
  }
  std::size_t logSize() const { return rummy_test::ReadFile(g_environment->server.env().service_log).size(); }
  bool requestedSince(std::size_t from, const std::string& ns) const {
    return rummy_test::ReadFile(g_environment->server.env().service_log).find(ns, from) != std::string::npos;
  }

  void openStakes() {
    ASSERT_NE(lobby(), nullptr);
    auto* scroll = dynamic_cast<engine::ui::ScrollView*>(lobby()->getChildByTag(MainScene::kGameScrollViewTag));
    ASSERT_TRUE(scroll && !scroll->getChildren().empty());
    driver_->tap(scroll->getChildren().front());
    ASSERT_TRUE(play([&] { return stakes() != nullptr; })) << "the play-now button opened no stake chooser";
  }
  // The first stake and the server's join confirmation over the chooser.
  void askForTheFirstStake() {
    engine::Node* stake = driver_->findByName("0", stakes());
    ASSERT_NE(stake, nullptr) << driver_->printTree(stakes());
    driver_->tap(stake);
    ASSERT_TRUE(play([&] { return confirmation() != nullptr; })) << "no confirmation\n" << driver_->printTree(scene());
    e2e_client::playFor(*driver_, 0.3);
  }
  // A win or loss popup saying `text` shows a second after the push.
  void expectChipsPopup(const std::string& text, int index, const std::string& what) {
    ASSERT_TRUE(playWithPeer([&] { return labelSaying(text) != nullptr; }, 20))
        << "no popup saying " << text << "\n" << driver_->printTree(scene());
    e2e_client::playFor(*driver_, 0.5);
    e2e_client::screenshot(kArea, shot(index, what));
    EXPECT_NE(tagged(scene(), appcore::kWinLosePopupTag), nullptr);
    driver_->pressBack();
    ASSERT_TRUE(play([&] { return tagged(scene(), appcore::kWinLosePopupTag) == nullptr; }))
        << "the back key left the popup\n" << driver_->printTree(scene());
  }

  void run(int index, Step step);

  std::string expectedLobby_;  // the balance the lobby shows once I leave the table
};

void MoneyRoadsE2ETest::run(int index, Step step) {
  switch (step) {
    case Step::kLobby:
      ASSERT_TRUE(launchToLobby()) << lobbyBalance() << "\n" << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "lobby"));
      EXPECT_EQ(app_->getMyTotatlMoney(), "500.00");
      return;
    case Step::kBalances:
      for (const Balance& balance : kBalances) {
        SCOPED_TRACE(balance.push);
        ASSERT_NO_FATAL_FAILURE(ask(balance.push));
        const bool shown = playWithPeer([&] { return lobbyBalance() == balance.shown; });
        e2e_client::playFor(*driver_, 0.3);
        e2e_client::screenshot(kArea, shot(index, std::string("balance_") + balance.push));
        ASSERT_TRUE(shown) << balance.push << " shows " << lobbyBalance();
        EXPECT_EQ(popup(), nullptr) << driver_->printTree(scene());
        EXPECT_TRUE(inLobby());
      }
      return;
    case Step::kStakesMoney: {
      const std::string shown = lobbyBalance();
      ASSERT_NO_FATAL_FAILURE(openStakes());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "stakes_balance"));
      EXPECT_NE(labelSaying(shown, stakes()), nullptr) << shown << "\n" << driver_->printTree(stakes());
      // Pushes while the chooser is open: its balance and what the dearest
      // stake (a minimum of 1000) allows follow them.
      const std::pair<const char*, const char*> pushes[] = {{"zero", "0"}, {"crores", "1,00,00,00,000"}};
      for (const auto& push : pushes) {
        SCOPED_TRACE(push.first);
        ASSERT_NO_FATAL_FAILURE(ask(push.first));
        ASSERT_TRUE(playWithPeer([&] { return stakes() && labelSaying(rupees(push.second), stakes()) != nullptr; }))
            << driver_->printTree(stakes());
        e2e_client::playFor(*driver_, 0.5);
        e2e_client::screenshot(kArea, shot(index, std::string("stakes_after_") + push.first));
        engine::Node* dearest = driver_->findByName("2", stakes());
        ASSERT_NE(dearest, nullptr) << driver_->printTree(stakes());
        const bool affordable = std::string(push.first) != "zero";
        EXPECT_EQ(labelSaying("Play Now", dearest->getParent()) != nullptr, affordable)
            << driver_->printTree(dearest->getParent());
        EXPECT_EQ(labelSaying("Add Cash", dearest->getParent()) != nullptr, !affordable)
            << driver_->printTree(dearest->getParent());
      }
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return stakes() == nullptr; }));
      EXPECT_EQ(lobbyBalance(), rupees("1,00,00,00,000"));
      return;
    }
    case Step::kWin:
      ASSERT_NO_FATAL_FAILURE(ask("win"));
      ASSERT_NO_FATAL_FAILURE(expectChipsPopup("You won " + rupees("100"), index, "won"));
      EXPECT_EQ(lobbyBalance(), rupees("600"));
      return;
    case Step::kLoss:
      ASSERT_NO_FATAL_FAILURE(ask("loss"));
      ASSERT_NO_FATAL_FAILURE(expectChipsPopup("You lost " + rupees("200"), index, "lost"));
      EXPECT_EQ(lobbyBalance(), rupees("400"));
      return;
    case Step::kNoPopup:
      ASSERT_NO_FATAL_FAILURE(ask("nopopup"));
      ASSERT_TRUE(playWithPeer([&] { return lobbyBalance() == rupees("900"); })) << lobbyBalance();
      e2e_client::playFor(*driver_, 2.0);
      e2e_client::screenshot(kArea, shot(index, "no_popup"));
      EXPECT_EQ(tagged(scene(), appcore::kWinLosePopupTag), nullptr) << driver_->printTree(scene());
      return;
    case Step::kTwoResults: {
      // From 500: 400 (a loss of 100), then 600 (a win of 200), both before
      // the first popup's second is up.
      ASSERT_NO_FATAL_FAILURE(ask("loss"));
      ASSERT_NO_FATAL_FAILURE(ask("win"));
      ASSERT_TRUE(playWithPeer([&] { return lobbyBalance() == rupees("600"); }, 0.9)) << lobbyBalance();
      ASSERT_TRUE(playWithPeer([&] { return tagged(scene(), appcore::kWinLosePopupTag) != nullptr; }))
          << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 2.0);
      e2e_client::screenshot(kArea, shot(index, "latest_result"));
      std::vector<std::string> shown;
      e2e_client::findNode(scene(), [&](engine::Node* node) {
        if (node->getTag() == appcore::kWinLosePopupTag) shown.push_back(texts(node));
        return false;
      });
      ASSERT_EQ(shown.size(), 1u) << ::testing::PrintToString(shown);
      EXPECT_NE(shown[0].find("[CONGRATULATIONS] "), std::string::npos) << shown[0];
      EXPECT_NE(shown[0].find("[You won " + rupees("200") + "] "), std::string::npos) << shown[0];
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return tagged(scene(), appcore::kWinLosePopupTag) == nullptr; }));
      e2e_client::playFor(*driver_, 2.0);
      EXPECT_EQ(tagged(scene(), appcore::kWinLosePopupTag), nullptr) << "a second popup came";
      return;
    }
    case Step::kJoinTable: {
      ASSERT_NO_FATAL_FAILURE(openStakes());
      ASSERT_NO_FATAL_FAILURE(askForTheFirstStake());
      driver_->tap(tagged(confirmation(), PopUpDialog::kPositiveButtonTag));
      ASSERT_TRUE(play([&] { return table() != nullptr && table()->getRummyCardCount() == 13; }, 30))
          << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 1.0);
      e2e_client::screenshot(kArea, shot(index, "table"));
      return;
    }
    case Step::kInitialMoney: {
      ASSERT_NO_FATAL_FAILURE(ask("initial"));
      auto myChips = [&]() -> double {
        RummyGame* game = app_->getRummyGame();
        RummyPlayerWithCards* me = game ? game->myPlayer() : nullptr;
        return me ? me->getChipsForGamePlay() : -1;
      };
      ASSERT_TRUE(playWithPeer([&] { return myChips() == 80000; })) << "my chips " << myChips();
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "table_initial_money"));
      EXPECT_EQ(app_->getMyMoney(), "800.00");
      EXPECT_NE(table(), nullptr);
      expectedLobby_ = rupees("800");
      return;
    }
    case Step::kResultAtTable:
      // A total of 600 after 800: the lose popup over the table, a second later.
      ASSERT_NO_FATAL_FAILURE(ask("win"));
      ASSERT_NO_FATAL_FAILURE(expectChipsPopup("You lost " + rupees("200"), index, "table_lost"));
      EXPECT_NE(table(), nullptr) << "the popup's back key left the table";
      EXPECT_EQ(app_->getMyMoney(), "600.00");
      expectedLobby_ = rupees("600");
      return;
    case Step::kForcedUpdate: {
      ASSERT_NO_FATAL_FAILURE(ask("forced"));
      ASSERT_TRUE(playWithPeer([&] { return lobby() && lobby()->getForceUpdateLayer() != nullptr; }))
          << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "forced_update"));
      EXPECT_EQ(lobbyBalance(), rupees("500"));
      EXPECT_EQ(app_->getMyTotatlMoney(), "500.00");
      // The next push without the forced update is applied again.
      ASSERT_NO_FATAL_FAILURE(ask("paise"));
      ASSERT_TRUE(playWithPeer([&] { return lobbyBalance() == rupees("123.45"); })) << lobbyBalance();
      return;
    }
    case Step::kMoneyDrops: {
      ASSERT_NO_FATAL_FAILURE(ask("dear_rich"));
      ASSERT_TRUE(playWithPeer([&] { return lobbyBalance() == rupees("50,000"); })) << lobbyBalance();
      ASSERT_NO_FATAL_FAILURE(openStakes());
      const std::size_t before = logSize();
      ASSERT_NO_FATAL_FAILURE(askForTheFirstStake());
      ASSERT_NO_FATAL_FAILURE(ask("dear_broke"));
      ASSERT_TRUE(playWithPeer([&] { return stakes() && labelSaying(rupees("400"), stakes()) != nullptr; }))
          << driver_->printTree(stakes());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "question_after_the_drop"));
      ASSERT_NE(confirmation(), nullptr) << "the push took the question away";
      driver_->tap(tagged(confirmation(), PopUpDialog::kPositiveButtonTag));
      const bool asked = play([&] { return labelSaying("Add 1000.00 to play this table.") != nullptr; });
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "add_funds_asked"));
      ASSERT_TRUE(asked) << texts(popup());
      EXPECT_NE(labelSaying("Quandrelo", popup()), nullptr) << driver_->printTree(popup());
      EXPECT_EQ(app_->getPendingDepositValue(), "1000.00");
      engine::Node* add = tagged(popup(), PopUpDialog::kPositiveButtonTag);
      ASSERT_NE(add, nullptr) << driver_->printTree(popup());
      driver_->tap(add);
      ASSERT_TRUE(play([&] { return labelSaying("Adding cash is paused for now.") != nullptr; }))
          << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "add_cash_paused"));
      EXPECT_FALSE(requestedSince(before, "rummy:iq:jointable")) << "a table was joined";
      EXPECT_EQ(table(), nullptr);
      EXPECT_EQ(loadingBox(), nullptr);
      return;
    }
    case Step::kLeaveTable: {
      ASSERT_NE(table(), nullptr);
      engine::Node* back = table()->getChildByTag(GamePlayLayer::kBackButtonTag);
      ASSERT_NE(back, nullptr);
      driver_->tap(back->getChildren().empty() ? back : back->getChildren().front());
      engine::Node* menu = nullptr;
      ASSERT_TRUE(play([&] { return (menu = tagged(scene(), BackMenuLayer::kTag)) != nullptr && menu->isVisible(); }))
          << "no back menu";
      e2e_client::playFor(*driver_, 0.6);
      engine::Node* exit = tagged(menu, BackMenuLayer::kExitTag);
      ASSERT_NE(exit, nullptr) << driver_->printTree(menu);
      driver_->tap(exit);
      if (engine::Node* sure = tagged(scene(), BackMenuLayer::kConfirmationTag)) {
        driver_->tap(tagged(sure, PopUpDialog::kPositiveButtonTag));
      }
      ASSERT_TRUE(play([&] { return inLobby() && table() == nullptr; }, 30)) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "lobby_after_table"));
      EXPECT_EQ(lobbyBalance(), expectedLobby_);
      return;
    }
    case Step::kGamesNeeded: {
      ASSERT_NO_FATAL_FAILURE(ask("games"));
      ASSERT_TRUE(playWithPeer([&] {
        return app_->checkCurrntLvlGamesCountStatus13Cards(1);
      })) << "the push with the games needed did not come";
      ASSERT_NO_FATAL_FAILURE(openStakes());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "stakes_games_needed"));
      // The games count is told only once the join is confirmed: the tile plays.
      engine::Node* stake = driver_->findByName("0", stakes());
      ASSERT_NE(stake, nullptr);
      EXPECT_NE(labelSaying("Play Now", stake->getParent()), nullptr) << driver_->printTree(stake->getParent());
      const std::size_t before = logSize();
      ASSERT_NO_FATAL_FAILURE(askForTheFirstStake());
      e2e_client::screenshot(kArea, shot(index, "join_question"));
      driver_->tap(tagged(confirmation(), PopUpDialog::kPositiveButtonTag));
      ASSERT_TRUE(play([&] { return labelSaying("Play 5 more games to unlock this table.") != nullptr; }))
          << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "games_needed"));
      EXPECT_NE(labelSaying("Quandrelo", popup()), nullptr) << driver_->printTree(popup());
      EXPECT_EQ(confirmation(), nullptr);
      engine::Node* ok = tagged(popup(), PopUpDialog::kPositiveButtonTag);
      ASSERT_NE(ok, nullptr) << driver_->printTree(popup());
      driver_->tap(ok);
      ASSERT_TRUE(play([&] { return popup() == nullptr; })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 1.0);
      EXPECT_FALSE(requestedSince(before, "rummy:iq:jointable")) << "a table was joined";
      EXPECT_EQ(table(), nullptr);
      EXPECT_NE(stakes(), nullptr) << "the refusal closed the chooser";
      EXPECT_EQ(loadingBox(), nullptr);
      return;
    }
    case Step::kCancelJoin: {
      ASSERT_NE(stakes(), nullptr);
      const std::size_t before = logSize();
      ASSERT_NO_FATAL_FAILURE(askForTheFirstStake());
      engine::Node* cancel = tagged(confirmation(), PopUpDialog::kNegativeButtonTag);
      ASSERT_NE(cancel, nullptr) << driver_->printTree(confirmation());
      driver_->tap(cancel);
      ASSERT_TRUE(play([&] { return confirmation() == nullptr; }));
      e2e_client::playFor(*driver_, 1.0);
      e2e_client::screenshot(kArea, shot(index, "join_cancelled"));
      EXPECT_EQ(popup(), nullptr) << driver_->printTree(scene());
      EXPECT_FALSE(requestedSince(before, "rummy:iq:jointable"));
      EXPECT_NE(stakes(), nullptr);
      EXPECT_EQ(loadingBox(), nullptr);
      return;
    }
    case Step::kForgedPush: {
      // The peer's own iq straight to my full address, as any player could
      // send it: the server passes it on with the peer's address as sender.
      ASSERT_NO_FATAL_FAILURE(ask("zero"));  // connects the peer; my balance goes to 0 by the service
      ASSERT_TRUE(playWithPeer([&] { return lobbyBalance() == rupees("0"); })) << lobbyBalance();
      const std::string me = jabber()->GetMyJid().Str();
      std::pair<std::string, std::string> reply;
      (new IqReplyWatcher(peer_->client(), "forged-money", &reply))->Start();
      ASSERT_EQ(peer_->client()->SendRaw("<iq type='set' id='forged-money' to='" + me +
                                         "'><query xmlns='rummy:iq:updatemoney'><money>9999900</money>"
                                         "<playable_money>9999900</playable_money><show_session_popup>true"
                                         "</show_session_popup><win_msg>You won ~s</win_msg></query></iq>"),
                buzz::XMPP_RETURN_OK);
      // My client refuses it: the error comes from my own address, so it reached me.
      ASSERT_TRUE(playWithPeer([&] { return !reply.first.empty(); })) << "no answer to the forged push";
      EXPECT_EQ(reply.first, "error");
      EXPECT_EQ(reply.second, me);
      e2e_client::playFor(*driver_, 1.5);
      e2e_client::screenshot(kArea, shot(index, "forged_push"));
      EXPECT_EQ(lobbyBalance(), rupees("0"));
      EXPECT_EQ(app_->getMyTotatlMoney(), "0.00");
      EXPECT_EQ(tagged(scene(), appcore::kWinLosePopupTag), nullptr) << driver_->printTree(scene());
      // The service's next push is taken as before.
      ASSERT_NO_FATAL_FAILURE(ask("paise"));
      ASSERT_TRUE(playWithPeer([&] { return lobbyBalance() == rupees("123.45"); })) << lobbyBalance();
      return;
    }
    case Step::kVerifications: {
      ASSERT_NE(stakes(), nullptr);
      ASSERT_NO_FATAL_FAILURE(ask("verify"));
      ASSERT_TRUE(playWithPeer([&] {
        engine::Node* first = stakes() ? driver_->findByName("0", stakes()) : nullptr;
        return first && labelSaying("KYC Verify", first->getParent()) != nullptr;
      })) << driver_->printTree(stakes());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "verifications"));
      const char* asked[] = {"KYC Verify", "Verify Profile", "Verify Profile"};
      for (int row = 0; row < 3; ++row) {
        engine::Node* button = driver_->findByName(std::to_string(row), stakes());
        ASSERT_NE(button, nullptr) << row;
        EXPECT_NE(labelSaying(asked[row], button->getParent()), nullptr) << row << "\n" << texts(button->getParent());
        EXPECT_EQ(labelSaying("Play Now", button->getParent()), nullptr) << row;
      }
      EXPECT_TRUE(app_->checkCurrntLvlKycStaus13Cards(1));
      EXPECT_FALSE(app_->checkCurrntLvlKycStaus21Cards(1));
      EXPECT_FALSE(app_->checkCurrntLvlGamesCountStatus13Cards(1)) << "each push replaces the games list whole";
      return;
    }
    case Step::kTwentyOneLevels: {
      ASSERT_NO_FATAL_FAILURE(openStakes());
      engine::Node* tab = tagged(stakes(), TableSelectionLayer::k21OffTag);
      ASSERT_NE(tab, nullptr) << driver_->printTree(stakes());
      ASSERT_TRUE(driver_->tap(tab));
      ASSERT_TRUE(play([&] { return stakes() && labelSaying("21 Card Rummy", stakes()) != nullptr; }));
      // The login's two levels, 0.01 and 0.25 per point.
      auto tiles = [&] {
        std::vector<std::string> shown;
        for (int row = 0; row < 5; ++row) {
          engine::Node* button = stakes() ? driver_->findByName(std::to_string(row), stakes()) : nullptr;
          if (button) shown.push_back(texts(button->getParent()));
        }
        return shown;
      };
      ASSERT_EQ(tiles().size(), 2u) << ::testing::PrintToString(tiles());
      ASSERT_NO_FATAL_FAILURE(ask("levels21"));
      const bool followed = playWithPeer([&] { return tiles().size() == 3; });
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "new_twenty_one_levels"));
      ASSERT_TRUE(followed) << ::testing::PrintToString(tiles());
      const char* perPoint[] = {"[₹2] ", "[₹5] ", "[₹10] "};
      for (int row = 0; row < 3; ++row) {
        EXPECT_NE(tiles()[row].find(perPoint[row]), std::string::npos) << row << ": " << tiles()[row];
      }
      EXPECT_EQ(loadingBox(), nullptr);
      return;
    }
    case Step::kAwayPush: {
      ASSERT_NO_FATAL_FAILURE(ask("paise"));
      ASSERT_TRUE(playWithPeer([&] { return lobbyBalance() == rupees("123.45"); })) << lobbyBalance();
      MainScene* before = lobby();
      host::native::engineView::onPause();
      ASSERT_TRUE(play([&] { return app_->IsApplicationRunningInBackground(); }));
      ASSERT_NO_FATAL_FAILURE(ask("thousands"));
      for (int i = 0; i < 40 && app_->getMyMoney() != "1500.00"; ++i) {
        peer_->Pump(5);
        whileAway();
      }
      EXPECT_EQ(app_->getMyMoney(), "1500.00") << "the push while away was not taken";
      ASSERT_NO_FATAL_FAILURE(backFromTheBackground());
      ASSERT_TRUE(play([&] { return lobby() != nullptr && lobby() != before && inLobby(); }))
          << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "back_from_away"));
      EXPECT_EQ(lobbyBalance(), rupees("1,500"));
      return;
    }
    case Step::kRelaunch:
      dropPeer();
      ASSERT_NO_FATAL_FAILURE(endAndMakeAgain());
      ASSERT_TRUE(launchToLobby()) << lobbyBalance() << "\n" << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "relaunched"));
      EXPECT_EQ(app_->getMyTotatlMoney(), "500.00");
      return;
  }
}

TEST_P(MoneyRoadsE2ETest, Road) {
  int index = 0;
  for (Step step : GetParam().steps) {
    SCOPED_TRACE(index);
    ASSERT_NO_FATAL_FAILURE(run(index, step));
    ++index;
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, MoneyRoadsE2ETest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& road) { return std::string(road.param.name); });

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new e2e_client::WebServerEnvironment(
      "money-roads-e2e", RUMMY_MONEY_ROADS_WEB_SCENARIO,
      {std::string(kUser) + ":" + kToken, std::string(kPeer) + ":" + kPeerToken}, RUMMY_MONEY_ROADS_SCENARIO);
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
