// A round at a table through the application object, the table controller
// and the table screens' hooks, over the real network stack: a Prosody set-up
// of tools/peers over TLS with the scripted game service (appround.json).
// The player logs in with the stored account login and joins a public table;
// the table's snapshot opens the table (model, controller, table scene), the
// deal and the turns arrive as pushes, and each move leaves from the
// application's senders and comes back as a reply on the main thread. The
// second test loses the throw's reply: after the reply time-out the model
// releases the request, asks for the active table again, rejoins and is
// rebuilt from the table's new snapshot with the hand it had.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Classes/app/PickCardType.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyGame.h"
#include "E2eApp.h"
#include "EngineSandbox.h"
#include "MainThread.h"
#include "OnlineMainApp.h"
#include "ServerEnvironment.h"
#include "ServiceLog.h"
#include "TestTls.h"
#include "tests/Classes/support/TableScreenRecorder.h"
#include "xmpp/records/UtcClock.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "engine/core/Director.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"

namespace {

const char kUser[] = "appround";
const char kToken[] = "vtok-appround-e2e";
const char kTable[] = "tablea@game.rummy.test";

const rummy_test::XmppTestEnv& Env() { return rummy_test::ServerEnv(); }

// The session's UTC clock moved ahead of the system's by a settable offset:
// the model's reply time-out reads it, the network keeps its own time.
std::atomic<double> g_utcAhead{0.0};

class AppRoundE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    RUMMY_E2E_SKIP_WITHOUT_SERVER();
    ASSERT_TRUE(sandbox_.Open("appround-e2e"));
    g_utcAhead = 0.0;
    UtcClock::Set(nullptr);
    const double start = UtcClock::Now();
    const auto since = std::chrono::steady_clock::now();
    UtcClock::Set([start, since] {
      return start + std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count() +
             g_utcAhead.load();
    });
    session_ = rummy_test::OnlineSessionFor(Env());
    app_ = std::make_unique<rummy_test::E2eApp>();
    app_->setScreens(&screens_);
    app_->setTableScreens(&screens_);
    app_->registerWithSession(session_.get());
    session_->StartApp();
    rummy_test::StoreAccountLogin(kUser, kToken);
    session_->DoLoginMainApp();
    ASSERT_TRUE(rummy_test::TickUntil([&] { return session_->GetJabber()->IsLoggedIn() && app_->getMineInfo(); }));
    requestsBefore_ = requests().size();
  }
  void TearDown() override {
    if (app_) app_->setRummyGame(nullptr);
    for (int i = 0; i < 3; ++i) engine::Director::getInstance()->tick();
    app_.reset();
    session_.reset();
    UtcClock::Set(nullptr);
    sandbox_.Close();
  }

  // Joins the table and waits for the deal and the first turn (the user's).
  RummyGame* joinAndDeal() {
    app_->joinTable(false, kTable, "3", "lobby");
    EXPECT_TRUE(app_->isRequestedForJoinTable());
    EXPECT_TRUE(rummy_test::TickUntil([&] {
      RummyGame* game = app_->getRummyGame();
      return game && game->myPlayer() && game->myPlayer()->getCardCount() == 13 &&
             game->getGameState() == RummyGame::GAME_STATE_MY_PICK;
    }));
    EXPECT_TRUE(rummy_test::TickUntil([&] { return !app_->isRequestedForJoinTable(); }));
    return app_->getRummyGame();
  }
  bool answered() {
    return rummy_test::TickUntil([&] { return app_->getRummyGame()->getPendingKind() == 0; });
  }
  static std::vector<int> handOf(const RummyGame* game) {
    std::vector<int> codes;
    for (const auto& card : game->myPlayer()->gethandCards()) codes.push_back(card->getbaseVal());
    std::sort(codes.begin(), codes.end());
    return codes;
  }
  // The namespaces of the requests on the table road the service received,
  // in order: those to the table, the joins and the active table checks (the login's
  // other requests may still be arriving when a test starts).
  std::vector<std::string> requests() const {
    std::vector<std::string> found;
    for (const rummy_test::ServiceLogLine& line : rummy_test::ServiceLog(Env().service_log).Read()) {
      if (line.dir != "in" || line.kind != "iq" || (line.type != "get" && line.type != "set")) continue;
      const bool toTheService = line.ns == "rummy:iq:jointable" || line.ns == "game:iq:activetable";
      if (line.to.rfind(kTable, 0) == 0 || toTheService) found.push_back(line.ns);
    }
    return found;
  }
  // This test's requests on the table road.
  std::vector<std::string> tableRequests() const {
    std::vector<std::string> all = requests();
    return std::vector<std::string>(all.begin() + static_cast<long>(std::min(requestsBefore_, all.size())), all.end());
  }
  bool requestSeen(const std::string& ns) {
    return rummy_test::TickUntil([&] {
      const std::vector<std::string> seen = tableRequests();
      return std::find(seen.begin(), seen.end(), ns) != seen.end();
    });
  }
  std::size_t countLogged(const std::string& line) const {
    return static_cast<std::size_t>(std::count(log_.begin(), log_.end(), line));
  }
  bool queuedForTheScreen(RummyAnimationEvent kind) const {
    RummyViewController* controller = app_->getTableController();
    if (!controller || !controller->getanimationArray()) return false;
    for (const auto& animation : *controller->getanimationArray()) {
      if (animation && animation->getEvent() == kind) return true;
    }
    return false;
  }
  table_screen_test::RecordingTableScene* shownScene() const {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren()) {
      if (auto* table = dynamic_cast<table_screen_test::RecordingTableScene*>(child)) return table;
    }
    return nullptr;
  }

  rummy_test::EngineSandbox sandbox_;
  table_screen_test::Log log_;
  table_screen_test::RecordingScreens screens_{&log_};
  std::unique_ptr<rummy_test::OnlineMainApp> session_;
  std::unique_ptr<rummy_test::E2eApp> app_;
  std::size_t requestsBefore_ = 0;
};

TEST_F(AppRoundE2ETest, JoinDealPickThrowGroupDeclareResultsAndLeave) {
  // Join and snapshot: the table opens on the table scene, then the deal and the turn.
  RummyGame* game = joinAndDeal();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->getTableId(), kTable);
  EXPECT_EQ(countLogged("make table scene"), 1u);
  ASSERT_NE(app_->getTableController(), nullptr);
  EXPECT_TRUE(rummy_test::TickUntil([&] { return shownScene() != nullptr; }));
  EXPECT_EQ(handOf(game), (std::vector<int>{0, 1, 2, 3, 8, 14, 15, 16, 17, 21, 40, 41, 42}));
  EXPECT_TRUE(queuedForTheScreen(ANIMATE_HAND_CARDS));
  EXPECT_TRUE(queuedForTheScreen(ANIMATE_PLAYER_TURN_RECEIVED));

  // Pick from the deck.
  app_->sendCardPick(kTable, "", PICK_DECK_CARD);
  EXPECT_EQ(game->getPendingKind(), SEND_CARD_PICK);
  ASSERT_TRUE(answered());
  ASSERT_TRUE(rummy_test::TickUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_THROW; }));
  EXPECT_EQ(game->myPlayer()->getCardCount(), 14);
  EXPECT_TRUE(queuedForTheScreen(ANIMATE_PICK_CARD_RECEIVED));

  // Throw; the other player's turn follows and then the user's again.
  app_->sendCardThrow(kTable, "8", "");
  EXPECT_EQ(game->getPendingKind(), SEND_CARD_THROW);
  ASSERT_TRUE(answered());
  ASSERT_TRUE(rummy_test::TickUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
  EXPECT_EQ(game->myPlayer()->getCardCount(), 13);
  ASSERT_NE(game->getFaceupCard(), nullptr);
  EXPECT_EQ(game->getFaceupCard()->getbaseVal(), 30);
  EXPECT_TRUE(queuedForTheScreen(ANIMATE_THROW_CARD_SUCCESS));
  EXPECT_TRUE(queuedForTheScreen(ANIMATE_THROW_CARD_RECEIVED));

  // Group: the groups leave once the one-second debounce has run out.
  app_->setGroupingEnabledOnTable(true);
  if (table_screen_test::RecordingTableScene* scene = shownScene()) {
    if (table_screen_test::RecordingPlayLayer* layer = scene->playLayer()) {
      layer->groups = {{0, {Card(1), Card(2), Card(3)}}, {1, {Card(14), Card(15), Card(16), Card(17)}}};
    }
  }
  app_->startSendCardsGroupingTimer();
  EXPECT_TRUE(requestSeen("rummy:iq:cardsaftergrouping"));
  std::string groupsSent;
  for (const rummy_test::ServiceLogLine& line : rummy_test::ServiceLog(Env().service_log).Read()) {
    if (line.dir == "in" && line.type == "set" && line.ns == "rummy:iq:cardsaftergrouping") groupsSent = line.xml;
  }
  EXPECT_NE(groupsSent.find("<group><card>1</card><card>2</card><card>3</card></group>"
                            "<group><card>14</card><card>15</card><card>16</card><card>17</card></group>"),
            std::string::npos)
      << groupsSent;

  // Pick again, then declaring and the declaration; the results follow.
  app_->sendCardPick(kTable, "", PICK_DECK_CARD);
  ASSERT_TRUE(answered());
  ASSERT_TRUE(rummy_test::TickUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_THROW; }));
  app_->signalDeclaring(kTable, "21", "0");
  EXPECT_EQ(game->getPendingKind(), SIGNAL_DECLARING);
  ASSERT_TRUE(answered());
  EXPECT_EQ(game->getGameState(), RummyGame::GAME_STATE_DECLARING);
  EXPECT_TRUE(queuedForTheScreen(ANIMATE_DECLARING_SUCCESS));
  app_->sendDeclareCards(kTable, std::make_unique<CardGroups>(CardGroups{{"1", "2", "3"}, {"14", "15", "16", "17"}}));
  EXPECT_EQ(game->getPendingKind(), SEND_DECLARE_CARDS);
  ASSERT_TRUE(answered());
  // The results close the round: the model lets the hand go and the screen shows them.
  EXPECT_TRUE(rummy_test::TickUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_ROUND_OVER; }));
  EXPECT_EQ(game->myPlayer()->getCardCount(), 0);
  // The controller queues the results for the table screen's game layer to play.
  EXPECT_TRUE(rummy_test::TickUntil([&] { return queuedForTheScreen(ANIMATE_RESULTS_RECEIVED); }, 5));

  // Leave.
  app_->leaveTable(kTable);
  EXPECT_EQ(game->getPendingKind(), LEAVE_TABLE);
  ASSERT_TRUE(answered());

  std::vector<std::string> road = tableRequests();
  road.erase(std::remove(road.begin(), road.end(), "game:iq:activetable"), road.end());
  EXPECT_EQ(road, (std::vector<std::string>{"rummy:iq:jointable", "rummy:iq:cardpick", "rummy:iq:cardthrow",
                                            "rummy:iq:cardsaftergrouping", "rummy:iq:cardpick",
                                            "rummy:iq:declaring", "rummy:iq:declare", "rummy:iq:leavetable"}));
}

TEST_F(AppRoundE2ETest, ALostThrowReplyTimesOutAndTheTableIsSynchronisedAgain) {
  RummyGame* game = joinAndDeal();
  ASSERT_NE(game, nullptr);
  app_->sendCardPick(kTable, "", PICK_DECK_CARD);
  ASSERT_TRUE(answered());
  ASSERT_TRUE(rummy_test::TickUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_THROW; }));
  const std::vector<int> hand = handOf(game);
  ASSERT_EQ(hand.size(), 14u);

  // The service swallows the throw: no reply, no pushes.
  app_->sendCardThrow(kTable, "8", "");
  ASSERT_TRUE(requestSeen("rummy:iq:cardthrow"));
  rummy_test::TickUntil([] { return false; }, 1);
  EXPECT_EQ(game->getPendingKind(), SEND_CARD_THROW);
  EXPECT_FALSE(game->checkPendingRequestTimeout());  // not yet

  const std::size_t before = tableRequests().size();
  g_utcAhead = 31.0;
  EXPECT_TRUE(game->checkPendingRequestTimeout());
  EXPECT_EQ(game->getPendingKind(), 0);
  EXPECT_EQ(game->getOutgoingEventCount(), 0u);

  // The active table is asked for, the table rejoined and its snapshot rebuilds the model.
  ASSERT_TRUE(requestSeen("game:iq:joinactivetable"));
  // The snapshot rebuilds the model; the table scene already showing is bound to it again.
  ASSERT_TRUE(rummy_test::TickUntil([&] { return countLogged("scene setRummyViewController") == 1; }));
  EXPECT_EQ(countLogged("make table scene"), 1u);
  RummyGame* again = app_->getRummyGame();
  EXPECT_EQ(again->getTableId(), kTable);
  EXPECT_EQ(handOf(again), hand);
  EXPECT_EQ(again->getGameState(), RummyGame::GAME_STATE_MY_THROW);
  EXPECT_EQ(again->getPendingKind(), 0);
  EXPECT_EQ(again->getOutgoingEventCount(), 0u);
  const std::vector<std::string> all = tableRequests();
  EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()),
            (std::vector<std::string>{"game:iq:activetable", "game:iq:joinactivetable"}));
}

}  // namespace

int main(int argc, char** argv) {
  return rummy_test::runTests(
      argc, argv,
      new rummy_test::ServerEnvironment("appround-e2e-server", {std::string(kUser) + ":" + kToken},
                                        std::string(RUMMY_APPROUND_E2E_DIR) + "/appround.json"));
}
