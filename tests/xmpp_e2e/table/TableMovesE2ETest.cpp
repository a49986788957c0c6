// The table's moves through the application object and the table model over
// the real network stack: a Prosody set-up of tools/peers over TLS with the
// scripted game service (table.json). The player logs in with the stored
// account login; the table model is built from a snapshot of a table on the
// game service's domain with the application's services; each move made at
// the application's entry points leaves as a request to the table, and its
// reply reaches the model on the main thread and releases the next move.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/app/PickCardType.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyGame.h"
#include "Classes/model/TableServices.h"
#include "EngineSandbox.h"
#include "MainThread.h"
#include "OnlineMainApp.h"
#include "ServerEnvironment.h"
#include "ServiceLog.h"
#include "TestTls.h"
#include "xmpp/records/TableInfoStruct.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "engine/core/Director.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "tests/support/AppUnderTest.h"

namespace {

const char kUser[] = "tablee2e";
const char kToken[] = "vtok-table-e2e";

const rummy_test::XmppTestEnv& Env() { return rummy_test::ServerEnv(); }

class TableMovesE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    RUMMY_E2E_SKIP_WITHOUT_SERVER();
    ASSERT_TRUE(sandbox_.Open("table-e2e"));
    session_ = rummy_test::OnlineSessionFor(Env());
    app_ = rummy_test::AppUnderTest::make();
    app_->registerWithSession(session_.get());
    session_->StartApp();
    rummy_test::StoreAccountLogin(kUser, kToken);
    session_->DoLoginMainApp();
    ASSERT_TRUE(rummy_test::TickUntil([&] { return session_->GetJabber()->IsLoggedIn() && app_->getMineInfo(); }));
    // A table of its own for each test: the service's log is shared by the program.
    static int next = 8;
    table_ = "table" + std::to_string(next++) + "@" + Env().service_domain;
  }
  void TearDown() override {
    if (app_) app_->setRummyGame(nullptr);
    for (int i = 0; i < 3; ++i) engine::Director::getInstance()->tick();
    app_.reset();
    session_.reset();
    sandbox_.Close();
  }

  // A running points table: the user at seat 1 with clubs 1 to 13 (and the ace
  // of spades, code 40, when it is the user's throw), another player at seat 2.
  RummyGame* openTable(const std::string& state) {
    auto info = std::make_unique<Zuver_Ediriz::TableInfoStruct>();
    info->table_jid = table_;
    info->type = "Public";
    info->maxplayers = "2";
    info->movecount = "4";
    info->floorcard = "27";
    info->wildcard = "14";
    info->tablestate = state;
    info->current_index = "1";
    Zuver_Ediriz::SeatInfoStruct me;
    me.index = 1;
    me.player = std::string(kUser) + "@" + Env().host;
    me.name = kUser;
    me.state = "playing";
    for (int code = 1; code <= 13; ++code) me.hand_cards.emplace_back(std::to_string(code), -1);
    if (state == "waiting_player_to_throwcard") me.hand_cards.emplace_back("40", -1);
    Zuver_Ediriz::SeatInfoStruct other;
    other.index = 2;
    other.player = "meera@" + Env().host;
    other.name = "meera";
    other.state = "playing";
    info->seats = {me, other};
    app_->setRummyGame(RummyGame::initWithTableInfoStruct(info.get(), app_->tableServices()));
    app_->showRummyTable(app_->getRummyGame());
    return app_->getRummyGame();
  }
  // The reply of the move in flight reached the model.
  bool answered() {
    return rummy_test::TickUntil([&] { return app_->getRummyGame()->getPendingKind() == 0; });
  }
  // The namespaces of our requests to the table, in the order the service received them.
  std::vector<std::string> requestsToTheTable() const {
    std::vector<std::string> found;
    for (const rummy_test::ServiceLogLine& line : rummy_test::ServiceLog(Env().service_log).Read()) {
      if (line.dir == "in" && line.kind == "iq" && line.to == table_) found.push_back(line.ns);
    }
    return found;
  }

  rummy_test::EngineSandbox sandbox_;
  std::unique_ptr<rummy_test::OnlineMainApp> session_;
  std::unique_ptr<rummy_test::AppUnderTest> app_;
  std::string table_;
};

TEST_F(TableMovesE2ETest, PickDeclaringDeclareAndLeaveRepliesReachTheModelOneAtATime) {
  RummyGame* game = openTable("waiting_player_to_pickcard");
  ASSERT_EQ(game->getGameState(), RummyGame::GAME_STATE_MY_PICK);

  app_->sendCardPick(table_, "27", PICK_FACEUP_CARD);
  app_->signalDeclaring(table_, "27", "0");  // waits behind the pick
  EXPECT_EQ(game->getPendingKind(), SEND_CARD_PICK);
  EXPECT_EQ(game->getOutgoingEventCount(), 1u);
  ASSERT_TRUE(rummy_test::TickUntil([&] { return game->getPendingKind() == SIGNAL_DECLARING; }));
  EXPECT_EQ(game->myPlayer()->getCardCount(), 14);  // the face-up 27 is in the hand
  EXPECT_EQ(game->getFaceupCard(), nullptr);
  ASSERT_TRUE(answered());
  EXPECT_EQ(game->getGameState(), RummyGame::GAME_STATE_DECLARING);

  auto groups = std::make_unique<CardGroups>(CardGroups{{"1", "2", "3"}, {"4", "5", "6", "7"}});
  app_->sendDeclareCards(table_, std::move(groups));
  EXPECT_EQ(game->getPendingKind(), SEND_DECLARE_CARDS);
  ASSERT_TRUE(answered());

  app_->leaveTable(table_);
  EXPECT_EQ(game->getPendingKind(), LEAVE_TABLE);
  ASSERT_TRUE(answered());

  EXPECT_EQ(requestsToTheTable(), (std::vector<std::string>{"rummy:iq:cardpick", "rummy:iq:declaring",
                                                            "rummy:iq:declare", "rummy:iq:leavetable"}));
}

TEST_F(TableMovesE2ETest, AThrowReplyReachesTheModel) {
  RummyGame* game = openTable("waiting_player_to_throwcard");
  ASSERT_EQ(game->getGameState(), RummyGame::GAME_STATE_MY_THROW);
  app_->sendCardThrow(table_, "40", "");
  EXPECT_EQ(game->getPendingKind(), SEND_CARD_THROW);
  ASSERT_TRUE(answered());
  EXPECT_EQ(game->myPlayer()->getCardCount(), 13);
  ASSERT_NE(game->getFaceupCard(), nullptr);
  EXPECT_EQ(game->getFaceupCard()->getbaseVal(), 40);
  EXPECT_EQ(requestsToTheTable(), std::vector<std::string>{"rummy:iq:cardthrow"});
}

}  // namespace

int main(int argc, char** argv) {
  return rummy_test::runTests(argc, argv,
                              new rummy_test::ServerEnvironment("table-e2e-server", {std::string(kUser) + ":" + kToken},
                                                                std::string(RUMMY_TABLE_E2E_DIR) + "/table.json"));
}
