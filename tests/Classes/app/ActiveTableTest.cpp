// The table still running after a login (the rejoin bound, "shuffling", the
// rejoin's replies), switching tables (never refused for the location),
// leaving for another table, players found by their exact address, and the
// leave confirmation; over the scripted connection.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/app/DialogRules.h"
#include "Classes/app/JoinDecisions.h"
#include "Classes/model/RummyGame.h"
#include "engine/core/EventDispatcher.h"
#include "tests/Classes/app/JoinTestSupport.h"
#include "xmpp/records/CPPCreateTable.h"

namespace join_test {
namespace {

constexpr const char* kService = "game.rummy.test";
constexpr const char* kTable = "t5@game.rummy.test";

class ActiveTableTest : public JoinFixture {
 protected:
  void SetUp() override {
    JoinFixture::SetUp();
    showScreen(appcore::SceneLayerKind::kLobby);
    logIn();
    written();
    log_.clear();
  }
  // The check after login, answered with `table` as the table text.
  void activeTableIs(const std::string& table) {
    app_->getActiveTableData();
    answer(request("game:iq:activetable"), "result", kService,
           "<query xmlns='game:iq:activetable'><table>" + table + "</table></query>");
  }
  // A private table of the player's, shown (model and controller).
  void sitAtTable(const std::string& id) {
    auto created = std::make_unique<CPPCreateTable>();
    created->table_id = id;
    app_->OnCreatePrivateRummyTableSuccess(created.release());
    ASSERT_NE(app_->getRummyGame(), nullptr);
    log_.clear();
  }
  static void lobbyEntered() {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ShowMainScene");
  }
};

TEST_F(ActiveTableTest, AtMostTwoRejoinsAwaitTheirReplies) {
  activeTableIs(kTable);
  Written rejoin = request("game:iq:joinactivetable");
  EXPECT_EQ(rejoin.type, "get");
  EXPECT_EQ(rejoin.to, kTable);
  EXPECT_EQ(rejoin.query, "<query xmlns=\"game:iq:joinactivetable\"><choice>yes</choice></query>");
  EXPECT_EQ(logOf("dialog"), Log{"dialog Retrieving table. Please wait..."});
  EXPECT_EQ(logOf("orientation"), Log{});

  activeTableIs(kTable);
  const Written second = request("game:iq:joinactivetable");
  EXPECT_NE(second.id, "");
  EXPECT_NE(second.id, rejoin.id);
  EXPECT_EQ(app_->getActiveTableJoinAttempts(), 2);

  // A third report sends nothing, takes the dialog down and runs the deep link.
  log_.clear();
  activeTableIs(kTable);
  EXPECT_EQ(request("game:iq:joinactivetable").id, "");
  EXPECT_EQ(app_->getMessageDialog(), nullptr);
  EXPECT_EQ(logOf("deep link"), Log{"deep link"});
  EXPECT_EQ(logOf("referral code"), Log{"referral code"});

  // A handled rejoin reply opens the bound again.
  log_.clear();
  answer(second, "result", kTable + std::string("/table"),
         "<query xmlns='game:iq:joinactivetable'><choice>yes</choice></query>");
  EXPECT_EQ(app_->getActiveTableJoinAttempts(), 0);
  EXPECT_EQ(logOf("dialog"), Log{"dialog Retrieving previous table"});
  EXPECT_EQ(logOf("deep link"), Log{"deep link"});
  activeTableIs(kTable);
  EXPECT_NE(request("game:iq:joinactivetable").id, "");
}

// A first join racing the login's active-table check: the service seated
// the player already, so the check names the table the join is on its way
// to. No rejoin goes while the join is out, nor between its reply and its
// snapshot (which builds the table: one snapshot per join); a join that
// fails rejoins the table the check found, and so does one whose snapshot
// never comes, once its wait is over.
TEST_F(ActiveTableTest, AJoinRacingTheLoginsCheckLoadsTheTableOnce) {
  struct Row {
    const char* name;
    bool joinSucceeds;
    bool checkAfterTheReply;
  };
  for (const Row row : {Row{"join succeeds", true, false}, Row{"join fails", false, false},
                        Row{"check between the join's reply and its snapshot", true, true}}) {
    SCOPED_TRACE(row.name);
    answerLocation(true);
    app_->joinTable(false, "", "10", "Lobby");
    settleLocation();
    last_.clear();
    const Written join = request("rummy:iq:jointable");
    ASSERT_NE(join.id, "");
    ASSERT_TRUE(app_->isRequestedForJoinTable());
    if (!row.checkAfterTheReply) {
      activeTableIs(kTable);
      EXPECT_EQ(request("game:iq:joinactivetable").id, "") << "rejoined while the join was out";
      EXPECT_EQ(app_->getActiveTableJoinAttempts(), 0);
    }
    if (row.joinSucceeds) {
      answer(join, "result", kService, "<query xmlns='rummy:iq:jointable'/>");
    } else {
      answer(join, "error", kService, "<query xmlns='rummy:iq:jointable'><error>no seat</error></query>");
    }
    if (row.checkAfterTheReply) {
      activeTableIs(kTable);
      EXPECT_EQ(request("game:iq:joinactivetable").id, "") << "rejoined before the join's snapshot";
    }
    advance(1.0f);  // the failure's popup comes after its delay
    EXPECT_FALSE(app_->isRequestedForJoinTable());
    Written rejoin = request("game:iq:joinactivetable");
    if (row.joinSucceeds) {
      EXPECT_EQ(rejoin.id, "");
      // No snapshot came within its wait: the check's table is rejoined after all.
      advance(RummyApplication::kOwnJoinSnapshotSeconds);
      rejoin = request("game:iq:joinactivetable");
    }
    ASSERT_NE(rejoin.id, "");
    EXPECT_EQ(rejoin.to, kTable);
    EXPECT_EQ(app_->getActiveTableJoinAttempts(), 1);
    answer(rejoin, "result", kTable + std::string("/table"),
           "<query xmlns='game:iq:joinactivetable'><choice>yes</choice></query>");
    settleLocation();
    EXPECT_EQ(app_->getActiveTableJoinAttempts(), 0);
    removeAllDialogs();
    log_.clear();
  }
}

TEST_F(ActiveTableTest, RejoinsLostWithTheirSessionNoLongerCount) {
  activeTableIs(kTable);
  activeTableIs(kTable);
  ASSERT_EQ(app_->getActiveTableJoinAttempts(), 2);
  // The connection drops before either rejoin is answered; the next session asks again.
  session_->OnXmpp([this] { session_->socket->Close(); });
  session_->OnXmpp([] {});
  driver_->tick();
  ASSERT_NE(session_->jabber()->GetJabberState(), CJabber::kStateOpen);
  logIn();
  written();
  last_.clear();
  activeTableIs(kTable);
  const Written rejoin = request("game:iq:joinactivetable");
  EXPECT_EQ(rejoin.to, kTable);
  EXPECT_EQ(app_->getActiveTableJoinAttempts(), 1);
}

TEST_F(ActiveTableTest, ShufflingShowsItsPopupAndNothingElse) {
  struct Row {
    const char* table;
    Log log;
  };
  const std::vector<Row> rows = {
      {"shuffling", {"shuffle popup Table Shuffling|Please wait, we are shuffling the tables|1.0|6000"}},
      {"tables are shuffling t5@game.rummy.test",
       {"shuffle popup Table Shuffling|Please wait, we are shuffling the tables|1.0|6000"}},
      // No table: the orientation check, then the deep link; a loading dialog stays.
      {"", {"orientation check", "deep link", "referral code"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.table);
    app_->showMessageDialog("Loading...");
    log_.clear();
    activeTableIs(row.table);
    EXPECT_EQ(log_, row.log);
    EXPECT_EQ(request("game:iq:joinactivetable").id, "");
    EXPECT_EQ(app_->getActiveTableJoinAttempts(), 0);
    EXPECT_NE(app_->getMessageDialog(), nullptr);
    removeAllDialogs();
  }
  // Asked again after a hand mismatch, an error reply only logs.
  log_.clear();
  app_->askActiveTableAgain();
  answer(request("game:iq:activetable"), "error", kService,
         "<query xmlns='game:iq:activetable'><error>busy</error></query>");
  EXPECT_EQ(log_, Log{});
}

TEST_F(ActiveTableTest, NoTableWhileTheTableSceneShowsGoesBackToTheLobby) {
  sitAtTable("p1@game.rummy.test");
  showScreen(appcore::SceneLayerKind::kTableScene);
  activeTableIs("");
  EXPECT_EQ(logOf("lobby"), Log{"lobby started"});
  EXPECT_EQ(logOf("deep link"), Log{});
  lobbyEntered();
  EXPECT_EQ(app_->getRummyGame(), nullptr);
  EXPECT_EQ(app_->getTableController(), nullptr);
  EXPECT_EQ(logOf("deep link"), Log{"deep link"});
}

TEST_F(ActiveTableTest, ARefusedRejoinShowsItsTextOnceTheLobbyIsUp) {
  struct Row {
    appcore::SceneLayerKind screen;
    bool lobbyStarted;
  };
  for (const Row& row : {Row{appcore::SceneLayerKind::kTableScene, true}, Row{appcore::SceneLayerKind::kLobby, false}}) {
    SCOPED_TRACE(row.lobbyStarted);
    sitAtTable("p1@game.rummy.test");
    showScreen(row.screen);
    activeTableIs(kTable);
    answer(request("game:iq:joinactivetable"), "error", kTable,
           "<error xmlns='game:iq:joinactivetable'>Table closed</error>");
    EXPECT_EQ(app_->getRummyGame(), nullptr);
    EXPECT_EQ(app_->getActiveTableJoinAttempts(), 0);
    EXPECT_EQ(app_->getMessageDialog(), nullptr);
    EXPECT_EQ(logOf("popup"), Log{});
    if (row.lobbyStarted) {
      EXPECT_EQ(logOf("lobby"), Log{"lobby started"});
      EXPECT_NE(app_->getTableController(), nullptr);
      lobbyEntered();
      EXPECT_EQ(app_->getTableController(), nullptr);
      // On the next frame, after the rest of the lobby's entry (which clears open pop-ups).
      EXPECT_EQ(logOf("popup"), Log{});
      driver_->tick();
      EXPECT_EQ(logOf("popup"), Log{"popup Quandrelo|Table closed|3211"});
    } else {
      EXPECT_EQ(logOf("lobby"), Log{});
    }
    EXPECT_EQ(logOf("deep link"), Log{"deep link"});
    log_.clear();
  }
}

TEST_F(ActiveTableTest, TheSwitchCollectsTheLocationWithoutPromptAndNeverRefuses) {
  struct Row {
    const char* level;
    bool granted;
    std::string query;
  };
  const std::string q = "<query xmlns=\"rummy:iq:switchtable\">";
  const std::vector<Row> rows = {
      {"", false, q + "<latitude/><longitude/><network_type>WIFI</network_type></query>"},
      {"10", true,
       q + "<table_level>10</table_level><latitude>12.5</latitude><longitude>77.25</longitude>"
           "<network_type>WIFI</network_type></query>"},
  };
  configure(true, true, true);  // every kind asks for the location; the switch still goes
  sitAtTable("p1@game.rummy.test");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    answerLocation(row.granted);
    app_->switchRummyTable(row.level);
    EXPECT_EQ(logOf("dialog"), Log{"dialog Switching table..."});
    settleLocation();
    const Written sent = request("rummy:iq:switchtable");
    EXPECT_EQ(sent.to, "p1@game.rummy.test");
    EXPECT_EQ(sent.query, row.query);
    advance(2.5f);
    EXPECT_EQ(logOf("permission denied"), Log{});
    EXPECT_EQ(logOf("popup"), Log{});
    answer(sent, "result", "p1@game.rummy.test/table", "");
    EXPECT_EQ(app_->getMessageDialog(), nullptr);
    EXPECT_EQ(logOf("floating"), Log{"floating button opaque"});
    log_.clear();
  }
}

TEST_F(ActiveTableTest, RefusedSwitchesAndTheServersOrderToSwitch) {
  struct Row {
    std::string body;
    const char* popup;
  };
  const std::vector<Row> rows = {
      {"<error xmlns='rummy:iq:switchtable'>No seat free</error>", "popup Quandrelo|No seat free|3211"},
      {"", "popup Quandrelo|Error occured while switching table. Please try again.|3211"},
  };
  sitAtTable("p1@game.rummy.test");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.popup);
    // The order comes as a push from the game service.
    session_->Push("rummy:iq:broadcast:switchtable", "", kService);
    settleLocation();
    const Written sent = request("rummy:iq:switchtable");
    ASSERT_NE(sent.id, "");
    EXPECT_EQ(sent.query.find("table_level"), std::string::npos);
    answer(sent, "error", "p1@game.rummy.test", row.body);
    EXPECT_EQ(logOf("popup"), Log{row.popup});
    EXPECT_EQ(app_->getMessageDialog(), nullptr);
    log_.clear();
  }
  // Without a table nothing is asked.
  app_->setRummyGame(nullptr);
  app_->switchRummyTable("10");
  settleLocation();
  EXPECT_EQ(request("rummy:iq:switchtable").id, "");
  EXPECT_EQ(logOf("dialog"), Log{});
}

TEST_F(ActiveTableTest, APlayerIsAtTheTableOnlyByTheExactBareAddress) {
  EXPECT_FALSE(app_->checkIfPlayerIsInGame("me@localhost"));
  sitAtTable("p1@game.rummy.test");
  struct Row {
    const char* address;
    bool in;
  };
  const std::vector<Row> rows = {
      {"me@localhost", true},   {"me@localhost/Phone", true}, {"me", false},
      {"e@localhost", false},   {"me@localhos", false},       {"", false},
      {"you@localhost", false}, {"ME@localhost", false},
  };
  for (const Row& row : rows) EXPECT_EQ(app_->checkIfPlayerIsInGame(row.address), row.in) << row.address;
}

TEST_F(ActiveTableTest, LeavingForAnotherTable) {
  app_->leaveCurrentTableAndJoinNewTableWithId("t9@game.rummy.test");
  EXPECT_EQ(log_, Log{});
  sitAtTable("p1@game.rummy.test");
  app_->leaveCurrentTableAndJoinNewTableWithId("t9@game.rummy.test");
  EXPECT_EQ(log_, (Log{"leave p1@game.rummy.test", "hide table 2 t9@game.rummy.test"}));
}

TEST_F(ActiveTableTest, TheLeaveConfirmation) {
  struct Row {
    const char* confirm;
    Log log;
    const char* dialog;
  };
  const std::vector<Row> rows = {
      {"true", {"leave confirmation Leave now?"}, ""},
      {"True", {"leave p1@game.rummy.test"}, "Processing.."},
      {"", {"leave p1@game.rummy.test"}, "Processing.."},
  };
  sitAtTable("p1@game.rummy.test");
  engine::Node* gameLayer = engine::Node::create();
  static_cast<session_test::SessionApp*>(app_.get())->tableLayer = gameLayer;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.confirm);
    app_->askTableLeaveConfirmationNotifier("p1@game.rummy.test");
    const Written sent = request("rummy:iq:leaveconfirm");
    EXPECT_EQ(sent.to, "p1@game.rummy.test");
    answer(sent, "result", "p1@game.rummy.test",
           std::string("<query xmlns='rummy:iq:leaveconfirm'><confirm>") + row.confirm +
               "</confirm><msg>Leave now?</msg></query>");
    EXPECT_EQ(log_, row.log);
    auto* dialog = dynamic_cast<session_test::TestLoadingDialog*>(app_->getMessageDialog());
    EXPECT_EQ(dialog ? dialog->text : std::string(), row.dialog);
    removeAllDialogs();
    log_.clear();
  }
  // A failed question leaves the player where he is.
  app_->askTableLeaveConfirmationNotifier("p1@game.rummy.test");
  answer(request("rummy:iq:leaveconfirm"), "error", "p1@game.rummy.test", "");
  EXPECT_EQ(log_, Log{});
  static_cast<session_test::SessionApp*>(app_.get())->tableLayer = nullptr;
}

class DroppedRejoinTest : public JoinFixture {};

TEST_F(DroppedRejoinTest, ARejoinTheSessionDropsDoesNotCountAgainstTheBound) {
  showScreen(appcore::SceneLayerKind::kLobby);
  for (int i = 0; i < 3; ++i) {
    app_->OnAskForActiveTableSuccess(kTable);
    EXPECT_EQ(app_->getActiveTableJoinAttempts(), 0);
    EXPECT_EQ(app_->getMessageDialog(), nullptr);
  }
  EXPECT_EQ(logOf("popup").size(), 3u);
}

}  // namespace
}  // namespace join_test
