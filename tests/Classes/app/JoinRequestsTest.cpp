// The join requests over the scripted connection: what each writes (children
// and their order), the location check of each table kind, refused joins
// shown once 0.5 s later, requests the session drops, the confirmation and
// the private table.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/app/DialogRules.h"
#include "Classes/app/JoinDecisions.h"
#include "Classes/model/RummyGame.h"
#include "tests/Classes/app/JoinTestSupport.h"
#include "xmpp/records/CPPCreateTable.h"
#include "xmpp/records/TableConfirmationStruct.h"
#include "xmpp/session/CFriend.h"

namespace join_test {
namespace {

// The tests drive one application object through its join calls and check what comes out at both
// ends: the iq it writes and the entries left in log_. A typical pass calls a join, settles the
// location answer, reads the iq with request(), feeds a reply to answer(), then steps the virtual
// clock until delayed popups are due. Most tests loop over rows that share the same app_, log_ and
// screens_, so a row has to clear what it leaves behind before the next one runs. The address
// below is where the joins are sent and where most replies come from.
constexpr const char* kService = "game.rummy.test";
// These must stay equal to the coordinates JoinFixture::SetUp gives the desktop location plug-in,
// "12.5" and "77.25", since whole queries are compared as text.
constexpr const char* kPosition =
    "<position><latitude>12.5</latitude><longitude>77.25</longitude></position>";

using Act = std::function<void(RummyApplication&)>;

// Starts each test logged in and on the lobby. configure is made public because the location
// matrix calls it from lambdas through a JoinRequestsTest reference, where a protected member
// could not be reached.
class JoinRequestsTest : public JoinFixture {
 public:
  using JoinFixture::configure;

 protected:
  void SetUp() override {
    JoinFixture::SetUp();
    showScreen(appcore::SceneLayerKind::kLobby);
    logIn();
    // Takes the login's output away, so request() does not collect it into last_ and search it
    // later.
    written();
    log_.clear();
  }
};

// Compares the complete query text, so a missing, extra or reordered child fails the row. The
// requests are never answered: each row also shows that a request goes out while the earlier ones
// are still open.
TEST_F(JoinRequestsTest, EachRequestWritesItsChildrenInOrder) {
  struct Row {
    const char* name;
    Act act;
    const char* ns;
    const char* type;
    std::string to;
    std::string query;
  };
  const std::string q = "<query xmlns=\"";
  const std::vector<Row> rows = {
      {"13-card public join with a level and the deep link's extra",
       [](RummyApplication& a) {
         // The extra is set before the join and comes out as the first child here. The tournament
         // join below writes it after the level instead, so the two orders are not
         // interchangeable.
         a.setJoinExtra("campaign7");
         a.joinTable(false, "", "10", "Lobby");
       },
       "rummy:iq:jointable", "set", kService,
       q + "rummy:iq:jointable\"><Extra>campaign7</Extra><level>10</level>" + kPosition +
           "<network_type>WIFI</network_type></query>"},
      {"21-card public join",
       [](RummyApplication& a) { a.joinTable(true, "", "10", "Chooser"); },
       "rummy:iq:jointable", "set", kService,
       q + "rummy:iq:jointable\"><level>10</level><tabletype>TwentyOneCards</tabletype>" + kPosition +
           "<network_type>WIFI</network_type></query>"},
      {"public join by table id",
       [](RummyApplication& a) { a.joinTable(false, "t7@game.rummy.test", "", ""); },
       "rummy:iq:jointable", "set", kService,
       q + "rummy:iq:jointable\"><tableid>t7@game.rummy.test</tableid>" + kPosition +
           "<network_type>WIFI</network_type></query>"},
      {"join confirmation",
       [](RummyApplication& a) { a.tableJoinConfirmation("Public", "5", "10"); },
       "rummy:iq:tablejoinconfirm", "set", kService,
       q + "rummy:iq:tablejoinconfirm\"><tabletype>Public</tabletype><point>5</point><level>10</level></query>"},
      {"pool join",
       [](RummyApplication& a) { a.joinPoolRummyTable("101", "Pool101", "6", "Chooser"); },
       "rummy:iq:joinpool", "set", kService,
       q + "rummy:iq:joinpool\"><level>101</level><pool_type>Pool101</pool_type><no_of_player>6</no_of_player>" +
           kPosition + "<network_type>WIFI</network_type></query>"},
      {"tournament join with the deep link's extra",
       [](RummyApplication& a) {
         a.setJoinExtra("x1");
         a.JoinTournamentTable(3);
       },
       "rummy:iq:jointournament", "set", kService,
       q + "rummy:iq:jointournament\"><level>3</level><Extra>x1</Extra>" + kPosition +
           "<network_type>WIFI</network_type></query>"},
      {"private table",
       [](RummyApplication& a) {
         // The money child is taken from the application's state, not from an argument: "500" set
         // here comes out as <money>500</money>.
         a.setMyMoney("500");
         a.CreatePrivareTable("2", true);
       },
       "rummy:iq:createtable", "set", kService,
       q + "rummy:iq:createtable\"><pointvalue>2</pointvalue><money>500</money><maxplayers>5</maxplayers></query>"},
      {"multi-table tournament join",
       [](RummyApplication& a) { a.joinNewTournamentTable("mtt9"); },
       "rummy:iq:newtournamentjoin", "set", kService,
       q + "rummy:iq:newtournamentjoin\"><user_id>me@localhost</user_id><mtt_id>mtt9</mtt_id>"
           "<platform>android</platform></query>"},
      {"active table", [](RummyApplication& a) { a.getActiveTableData(); }, "game:iq:activetable", "get", kService,
       q + "game:iq:activetable\"/>"},
      {"played hands (the argument is not sent)",
       [](RummyApplication& a) { a.requestPreviouslyPlayedTablesInfo("ignored"); }, "rummy:iq:replaytableinfo",
       "set", kService, q + "rummy:iq:replaytableinfo\"/>"},
      {"replay of a hand", [](RummyApplication& a) { a.replayTable("t1", "h1"); }, "rummy:iq:replaytable", "set",
       kService, q + "rummy:iq:replaytable\"><handid>h1</handid><tableid>t1</tableid></query>"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.act(*app_);
    // Joins that carry a position are written only after the location answer, so the queue has to
    // run before the request is read. For the other requests this wait changes nothing.
    settleLocation();
    // request() finds the last query of the namespace and drops the text up to its end, so several
    // rows can use "rummy:iq:jointable" without reading each other's request.
    const Written sent = request(row.ns);
    EXPECT_EQ(sent.type, row.type);
    EXPECT_EQ(sent.to, row.to);
    // The text runs from the query tag up to the closing iq tag, with namespaces repeated on
    // children removed. That is why the expected strings name the namespace once.
    EXPECT_EQ(sent.query, row.query);
    // The deep link's extra went with the first request only.
    EXPECT_EQ(app_->getJoinExtra(), "");
  }
  // A second public join sends no "Extra".
  app_->joinTable(false, "", "10", "");
  settleLocation();
  EXPECT_EQ(request("rummy:iq:jointable").query.find("Extra"), std::string::npos);
}

// Runs three kinds with the flag off and on and the location granted and refused, twelve cases in
// all. Only flag on with a refusal stops the join; the other three combinations send it.
TEST_F(JoinRequestsTest, LocationMatrixOfEachTableKind) {
  struct Kind {
    const char* name;
    const char* ns;
    Act join;
    // Sets this kind's flag and turns the other two off. A join that looked at another kind's flag
    // would then be sent in the refused case and fail the test.
    std::function<void(JoinRequestsTest&, bool)> flag;
  };
  const std::vector<Kind> kinds = {
      {"public", "rummy:iq:jointable", [](RummyApplication& a) { a.joinTable(false, "", "10", "Lobby"); },
       [](JoinRequestsTest& t, bool on) { t.configure(on, false, false); }},
      {"pool", "rummy:iq:joinpool", [](RummyApplication& a) { a.joinPoolRummyTable("101", "Pool101", "6", ""); },
       [](JoinRequestsTest& t, bool on) { t.configure(false, on, false); }},
      {"tournament", "rummy:iq:jointournament", [](RummyApplication& a) { a.JoinTournamentTable(3); },
       [](JoinRequestsTest& t, bool on) { t.configure(false, false, on); }},
  };
  // The title is written with a space here, unlike the popups for joins the server refuses. The
  // comparison is exact, so the two spellings cannot be swapped.
  const std::string refusal =
      std::string("popup Quan Drelo|") + appcore::kLocationRequiredText + "|3211";
  for (const Kind& kind : kinds) {
    for (bool flag : {false, true}) {
      for (bool granted : {true, false}) {
        SCOPED_TRACE(std::string(kind.name) + (flag ? " flag on" : " flag off") + (granted ? " granted" : " refused"));
        kind.flag(*this, flag);
        // Has to come before the join, because the join asks for the location and this scripts the
        // answer it gets.
        answerLocation(granted);
        kind.join(*app_);
        // The flag goes up with the call itself, before the location is known and before anything
        // is written.
        EXPECT_TRUE(app_->isRequestedForJoinTable());
        settleLocation();
        const Written sent = request(kind.ns);
        if (!granted && flag) {
          // request() returns an empty record when it finds no query, so an empty id means nothing
          // was written. Requests of earlier combinations cannot be mistaken for this one, as
          // reading them removed them.
          EXPECT_EQ(sent.id, "");
          EXPECT_FALSE(app_->isRequestedForJoinTable());
          EXPECT_EQ(logOf("permission denied"), Log{"permission denied location_permission"});
          EXPECT_TRUE(app_->isKeyScheduled("error_popup"));
          // The popup comes about 2 s after the refusal: none at 1.9 s, one at 2.1 s. The further
          // 3 s below show that it does not repeat.
          advance(1.9f);
          EXPECT_EQ(logOf("popup"), Log{});
          advance(0.2f);
          EXPECT_EQ(logOf("popup"), Log{refusal});
          advance(3.0f);
          EXPECT_EQ(logOf("popup").size(), 1u);
          EXPECT_EQ(app_->getMessageDialog(), nullptr);
        } else {
          // Stops the test here if nothing was written, since the reply at the end of this branch
          // needs the id.
          ASSERT_NE(sent.id, "");
          // A refusal with the flag off still sends the join, with both coordinate elements
          // present but empty.
          const std::string position =
              granted ? kPosition : "<position><latitude/><longitude/></position>";
          EXPECT_NE(sent.query.find(position), std::string::npos) << sent.query;
          EXPECT_EQ(logOf("permission denied"), Log{});
          // Waits longer than the 2.1 s by which a refusal's popup would have appeared, so a popup
          // scheduled by mistake would be seen.
          advance(2.5f);
          EXPECT_EQ(logOf("popup"), Log{});
          answer(sent, "result", kService, std::string("<query xmlns='") + kind.ns + "'/>");
        }
        removeAllDialogs();
        log_.clear();
      }
    }
  }
}

// Every refusal follows the same timing, whatever its text: the dialog stays up until the 0.5 s
// are over, then it goes and the popup, if there is one, appears. Even the reply with an empty
// body, which shows no popup, takes the dialog down and clears the join flag.
TEST_F(JoinRequestsTest, RefusedJoinsShowTheirPopupOnceHalfASecondLater) {
  struct Row {
    const char* name;
    Act join;
    const char* ns;
    // Decides the popup of a join refused for lack of money. "shown" gives the Add Funds button;
    // "hidden" leaves the button out and shows the server's text if it sent one, otherwise the
    // built-in text.
    const char* fundsStatus;
    std::string errorBody;
    Log popups;
    // A text with both GPS and KYC sends two events, and their order depends on the table: the
    // public join reports the location first, the pool join the KYC first.
    Log events;
  };
  const std::string funds = appcore::kNoFundsText;
  const std::vector<Row> rows = {
      {"public, no money, add funds offered", [](RummyApplication& a) { a.joinTable(false, "", "10", ""); },
       "rummy:iq:jointable", "shown", "<query xmlns='rummy:iq:jointable'><buy_chips/></query>",
       {"popup Quandrelo|" + funds + "|Add Funds||3211"}, {}},
      {"public, no money, add funds hidden", [](RummyApplication& a) { a.joinTable(false, "", "10", ""); },
       "rummy:iq:jointable", "hidden",
       "<query xmlns='rummy:iq:jointable'><buy_chips/></query><error xmlns='rummy:iq:jointable'>Top up</error>",
       {"popup Quandrelo|Top up|3211"}, {}},
      {"public, GPS and KYC", [](RummyApplication& a) { a.joinTable(false, "", "10", ""); }, "rummy:iq:jointable",
       "shown", "<error xmlns='rummy:iq:jointable'>GPS off, KYC due</error>",
       {"popup Quandrelo|GPS off, KYC due|Ok||3211"},
       {"journey Error_Location_Banned_State_on_Table", "journey Error_Play_Now_Pool_KYC"}},
      {"public, no text", [](RummyApplication& a) { a.joinTable(false, "", "10", ""); }, "rummy:iq:jointable",
       "shown", "", {}, {}},
      {"pool, no money, add funds hidden",
       [](RummyApplication& a) { a.joinPoolRummyTable("101", "Pool101", "6", ""); }, "rummy:iq:joinpool", "hidden",
       "<query xmlns='rummy:iq:joinpool'><buy_chip/></query>", {"popup Quandrelo|" + funds + "|3211"}, {}},
      {"pool, GPS and KYC", [](RummyApplication& a) { a.joinPoolRummyTable("101", "Pool101", "6", ""); },
       "rummy:iq:joinpool", "shown", "<error xmlns='rummy:iq:joinpool'>GPS off, KYC due</error>",
       {"popup Quandrelo|GPS off, KYC due|Ok||3211"},
       {"journey Error_Play_Now_Pool_KYC", "journey Error_Location_Banned_State_on_Table"}},
      {"tournament, server text", [](RummyApplication& a) { a.JoinTournamentTable(2); }, "rummy:iq:jointournament",
       "shown", "<error xmlns='rummy:iq:jointournament'>Registration closed</error>",
       {"popup Quandrelo|Registration closed|Ok||3211"}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Leaves all three location flags off, so the location check cannot stop the join before the
    // server refuses it. It also empties log_.
    configure(false, false, false, row.fundsStatus);
    row.join(*app_);
    settleLocation();
    const Written sent = request(row.ns);
    ASSERT_NE(sent.id, "");
    answer(sent, "error", kService, row.errorBody);
    // The pool and tournament joins share one schedule key, while the public join has its own.
    EXPECT_TRUE(app_->isKeyScheduled(std::string(row.ns) == "rummy:iq:jointable" ? "tableError" : "tournamentTableError"));
    advance(0.4f);
    EXPECT_EQ(logOf("popup"), Log{});
    EXPECT_NE(app_->getMessageDialog(), nullptr);
    // Brings the total to 0.5 s, the moment the popup is due; at 0.4 s nothing had been shown.
    advance(0.1f);
    EXPECT_EQ(logOf("popup"), row.popups);
    EXPECT_EQ(logOf("journey"), row.events);
    EXPECT_EQ(app_->getMessageDialog(), nullptr);
    EXPECT_FALSE(app_->isRequestedForJoinTable());
    // The popup list must be unchanged 2 s later, which rules out a repeating schedule.
    advance(2.0f);
    EXPECT_EQ(logOf("popup"), row.popups);
    log_.clear();
    // The recorded popups are kept apart from log_ and have to be emptied separately.
    screens_.popups.clear();
  }
}

// Value 2 is the Add Funds button; 0 and 1 both count as cancelling. Each press first logs
// "tableSwitch 0", and the page opens only for value 2 on the lobby.
TEST_F(JoinRequestsTest, TheAddFundsButtonOpensThePageOnlyFromTheLobby) {
  struct Row {
    appcore::SceneLayerKind screen;
    int value;
    Log after;
  };
  const std::vector<Row> rows = {
      {appcore::SceneLayerKind::kLobby, 2,
       {"tableSwitch 0", "journey Point_Table_Insufficient_Funds", "add funds page"}},
      {appcore::SceneLayerKind::kTableScene, 2, {"tableSwitch 0"}},
      {appcore::SceneLayerKind::kLobby, 0, {"tableSwitch 0", "journey Point_Table_Insufficient_Funds_Cancel"}},
      {appcore::SceneLayerKind::kLobby, 1, {"tableSwitch 0", "journey Point_Table_Insufficient_Funds_Cancel"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    configure(false, false, false);  // a record whose status is not "hidden"
    app_->joinTable(false, "", "10", "");
    settleLocation();
    answer(request("rummy:iq:jointable"), "error", kService, "<query xmlns='rummy:iq:jointable'><buy_chips/></query>");
    advance(0.5f);
    // The callback is taken from popups[0] below, so the test must stop here if no popup was
    // recorded.
    ASSERT_EQ(screens_.popups.size(), 1u);
    // The screen changes while the popup is already up, so the row tests where the player is when
    // pressing the button, not where the join began.
    showScreen(row.screen);
    // Cleared after the screen change, so the comparison below, which covers the whole log in
    // order, sees only what the callback did.
    log_.clear();
    screens_.popups[0].callback(row.value);
    EXPECT_EQ(log_, row.after);
    screens_.popups.clear();
    // The next row has to start its join from the lobby again.
    showScreen(appcore::SceneLayerKind::kLobby);
  }
}

TEST_F(JoinRequestsTest, TheAddFundsPopupAlone) {
  // Calls the popup directly from a schedule, without a join or a reply, so the text is the one
  // passed in rather than a server's or the built-in one.
  app_->scheduleOnceUnderKey("AddFunds", 0.5f, [this] { app_->showAddFundsPopUp(0, "Add money to play"); });
  advance(0.5f);
  EXPECT_EQ(logOf("popup"), Log{"popup Quandrelo|Add money to play|Add Funds||3211"});
  // The key is released once the callback has run.
  EXPECT_FALSE(app_->isKeyScheduled("AddFunds"));
}

TEST_F(JoinRequestsTest, AReplacedErrorScheduleFreesItsRecordAndShowsOnce) {
  // Two refusals within half a second: one popup, for the later one.
  for (const char* text : {"first", "second"}) {
    app_->joinTable(false, "", "10", "");
    settleLocation();
    answer(request("rummy:iq:jointable"), "error", kService,
           std::string("<error xmlns='rummy:iq:jointable'>") + text + "</error>");
    // The second refusal arrives while the first popup is still waiting, about 0.2 s into its 0.5
    // s. Both use the key "tableError", so the later schedule takes the place of the earlier one.
    advance(0.2f);
  }
  // With the loop's last 0.2 s this makes 0.7 s after the second refusal, past the due time of
  // both popups. A first popup that had survived would be in the log too.
  advance(0.5f);
  EXPECT_EQ(logOf("popup"), Log{"popup Quandrelo|second|Ok||3211"});
}

// The event name is built from the table kind and the source passed to the join: "Lobby" with the
// 21-card flag gives 21_Point_Table_Lobby. A join with an empty source sends none, and neither
// does the tournament join, which takes no source.
TEST_F(JoinRequestsTest, ASuccessfulJoinClearsTheFlagAndSendsItsEvent) {
  struct Row {
    Act join;
    const char* ns;
    Log events;
  };
  const std::vector<Row> rows = {
      {[](RummyApplication& a) { a.joinTable(false, "", "10", "Lobby"); }, "rummy:iq:jointable",
       {"journey Point_Table_Lobby"}},
      {[](RummyApplication& a) { a.joinTable(true, "", "10", "Lobby"); }, "rummy:iq:jointable",
       {"journey 21_Point_Table_Lobby"}},
      {[](RummyApplication& a) { a.joinTable(false, "t7@game.rummy.test", "", ""); }, "rummy:iq:jointable", {}},
      {[](RummyApplication& a) { a.joinPoolRummyTable("101", "Pool101", "6", "Chooser"); }, "rummy:iq:joinpool",
       {"journey Pool_Table_Chooser"}},
      {[](RummyApplication& a) { a.JoinTournamentTable(3); }, "rummy:iq:jointournament", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.ns);
    // Gives the layer state a value beforehand, so that the reset to kNoSubLayer by the reply can
    // be noticed.
    app_->setLayerState(7);
    row.join(*app_);
    settleLocation();
    const Written sent = request(row.ns);
    EXPECT_TRUE(app_->isRequestedForJoinTable());
    // The reply comes from a table's address with a resource, not from the service the request
    // went to, and is still matched to the join.
    answer(sent, "result", "t7@game.rummy.test/x", std::string("<query xmlns='") + row.ns + "'/>");
    EXPECT_FALSE(app_->isRequestedForJoinTable());
    EXPECT_EQ(logOf("journey"), row.events);
    // The layer state is checked for public and pool joins only.
    if (std::string(row.ns) != "rummy:iq:jointournament") {
      EXPECT_EQ(app_->getLayerState(), appcore::kNoSubLayer);
    }
    log_.clear();
  }
}

// The reply reaches a chooser only if the one showing suits its table type. In the last two rows
// the wrong chooser is up, so nothing is shown and no confirmation is kept.
TEST_F(JoinRequestsTest, ConfirmationRepliesGoToTheShowingChooserAndAreKept) {
  struct Row {
    const char* type;
    bool points;
    bool pool;
    // The choosers take their last two values in opposite order: level then point for points
    // ("10|5"), point then level for pool ("5|10").
    Log shown;
  };
  const std::vector<Row> rows = {
      {"Public", true, false, {"points chooser Join?|Sure|10|5"}},
      {"TwentyOneCards", true, false, {"points chooser Join?|Sure|10|5"}},
      {"Pool201", false, true, {"pool chooser Join?|Sure|5|10"}},
      {"Pool201", true, false, {}},
      {"Public", false, true, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    // Removes the record kept by the previous row; otherwise the null check for the mismatched
    // rows would find it.
    app_->clearTableConfirmation();
    pointsChooser_ = row.points;
    poolChooser_ = row.pool;
    app_->tableJoinConfirmation(row.type, "5", "10");
    answer(request("rummy:iq:tablejoinconfirm"), "result", kService,
           std::string("<query xmlns='rummy:iq:tablejoinconfirm'><heading>Join?</heading><msg>Sure</msg><tabletype>") +
               row.type + "</tabletype><level>10</level></query>");
    EXPECT_EQ(log_, row.shown);
    if (row.shown.empty()) {
      EXPECT_EQ(app_->getTableConfirmation(), nullptr);
    } else {
      ASSERT_NE(app_->getTableConfirmation(), nullptr);
      EXPECT_EQ(app_->getTableConfirmation()->heading, "Join?");
      // The reply carries no point, so the "5" must come from the request that was made.
      EXPECT_EQ(app_->getTableConfirmation()->point, "5");
    }
    log_.clear();
  }
}

TEST_F(JoinRequestsTest, ACreatedPrivateTableIsShownFromItsReply) {
  app_->CreatePrivareTable("2", false);
  answer(request("rummy:iq:createtable"), "result", "p1@game.rummy.test/table",
         "<query xmlns='rummy:iq:createtable'><pointvalue>2</pointvalue><maxplayers>5</maxplayers>"
         "<sync_card_groups_time>4000</sync_card_groups_time></query>");
  ASSERT_NE(app_->getRummyGame(), nullptr);
  EXPECT_EQ(app_->getRummyGame()->getTableId(), "p1@game.rummy.test");
  // The reply gives milliseconds and the game keeps seconds, so 4000 becomes 4.
  EXPECT_EQ(app_->getRummyGame()->getGroupingDelay(), 4);
  EXPECT_NE(app_->getTableController(), nullptr);
  ASSERT_NE(app_->getRummyGame()->myPlayer(), nullptr);
  EXPECT_EQ(app_->getRummyGame()->myPlayer()->getPlayerId(), "me@localhost");

  app_->CreatePrivareTable("2", false);
  answer(request("rummy:iq:createtable"), "error", kService, "<query xmlns='rummy:iq:createtable'/>");
  // An error reply shows this fixed text straight away, with no clock step in between as the
  // refused joins need.
  EXPECT_EQ(logOf("popup"), Log{"popup Quandrelo|Unable To Create Private table!|3211"});
}

TEST_F(JoinRequestsTest, APrivateTableCreatedBeforeTheOwnRecordWaitsForIt) {
  CPPCreateTable older;
  older.table_id = "old@game.rummy.test";
  app_->OnCreatePrivateRummyTableSuccess(new CPPCreateTable(older));
  ASSERT_NE(app_->getRummyGame(), nullptr);

  // The id is copied out first, because the next line drops the record it is read from.
  const std::string mineJid = app_->getMineInfo()->GetJid().Str();
  app_->setMineInfo(nullptr);
  auto created = std::make_unique<CPPCreateTable>();
  created->table_id = "p2@game.rummy.test";
  // After release() the test no longer owns the record, so it must not touch created again.
  app_->OnCreatePrivateRummyTableSuccess(created.release());
  // The current table is kept; the created one waits.
  ASSERT_NE(app_->getRummyGame(), nullptr);
  EXPECT_EQ(app_->getRummyGame()->getTableId(), "old@game.rummy.test");
  EXPECT_TRUE(app_->hasPendingPrivateTable());
  // The wait goes on while the own record is missing; a whole second without it neither shows the
  // table nor gives it up.
  advance(1.0f);
  EXPECT_TRUE(app_->hasPendingPrivateTable());

  app_->setMineInfo(std::make_unique<CFriend>("", "", mineJid, "offline"));
  // Half a second after the record is back, the waiting table has replaced the old one and its own
  // player is filled in.
  advance(0.5f);
  EXPECT_FALSE(app_->hasPendingPrivateTable());
  ASSERT_NE(app_->getRummyGame(), nullptr);
  EXPECT_EQ(app_->getRummyGame()->getTableId(), "p2@game.rummy.test");
  ASSERT_NE(app_->getRummyGame()->myPlayer(), nullptr);
  EXPECT_EQ(app_->getRummyGame()->myPlayer()->getPlayerId(), "me@localhost");
}

TEST_F(JoinRequestsTest, WithoutALocationPlugInTheCheckAnswersNotGiven) {
  velmo::LocationRetriever::destruct();  // lets go of its plug-in first
  plugin::PluginManager::getInstance()->unregisterPlugin("LocationRetriever");
  // getInstance() is called again after destruct(), and this confirms that the retriever now in
  // use has no plug-in, without which the rows below would prove nothing.
  ASSERT_FALSE(velmo::LocationRetriever::getInstance()->hasPlugin());
  struct Row {
    bool flag;
    bool sent;
  };
  // Having no plug-in counts as a refusal: with the flag off the join goes out with empty
  // coordinates, with it on the join stops and the missing permission is reported.
  for (const Row& row : {Row{false, true}, Row{true, false}}) {
    SCOPED_TRACE(row.flag);
    configure(row.flag, false, false);
    app_->joinTable(false, "", "10", "");
    driver_->tick();
    const Written sent = request("rummy:iq:jointable");
    EXPECT_EQ(sent.id != "", row.sent);
    EXPECT_EQ(logOf("permission denied").size(), row.sent ? 0u : 1u);
    if (row.sent) {
      EXPECT_NE(sent.query.find("<position><latitude/><longitude/></position>"), std::string::npos);
      answer(sent, "result", kService, "<query xmlns='rummy:iq:jointable'/>");
    }
    // The flag is down in both rows, once through the reply and once through the stopped join.
    EXPECT_FALSE(app_->isRequestedForJoinTable());
    log_.clear();
  }
  // The switch goes without coordinates rather than waiting for ever.
  auto created = std::make_unique<CPPCreateTable>();
  created->table_id = "p1@game.rummy.test";
  app_->OnCreatePrivateRummyTableSuccess(created.release());
  app_->switchRummyTable("");
  // The switch is addressed to the current table, not to the service, and is already written when
  // the call returns.
  EXPECT_EQ(request("rummy:iq:switchtable").to, "p1@game.rummy.test");
  // The plug-in manager is shared by all tests of the process. The fixture's SetUp loads this
  // plug-in and calls it through the returned pointer, so it has to be registered again before the
  // next test.
  plugin::PluginManager::getInstance()->registerPlugin(
      plugin::DesktopLocation::kName, [] { return std::make_unique<plugin::DesktopLocation>(); });
}

// Built on JoinFixture directly, so no login takes place and the session is not open when the
// joins are made.
class DroppedJoinTest : public JoinFixture {};

TEST_F(DroppedJoinTest, AJoinTheClosedSessionDropsTakesItsDialogDownAndTellsThePlayer) {
  struct Row {
    const char* name;
    Act join;
  };
  const std::vector<Row> rows = {
      {"public", [](RummyApplication& a) { a.joinTable(false, "", "10", ""); }},
      {"pool", [](RummyApplication& a) { a.joinPoolRummyTable("101", "Pool101", "6", ""); }},
      {"tournament", [](RummyApplication& a) { a.JoinTournamentTable(3); }},
  };
  showScreen(appcore::SceneLayerKind::kLobby);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Set again for each row, so that every join starts with an extra that it could lose.
    app_->setJoinExtra("deep");
    row.join(*app_);
    settleLocation();
    // The dialog is gone and the popup is there without moving the clock: a dropped join has no
    // delay, unlike one refused by the server.
    EXPECT_EQ(app_->getMessageDialog(), nullptr);
    EXPECT_EQ(logOf("popup"), Log{std::string("popup Network Issue|") + appcore::kRequestDroppedText + "|3211"});
    EXPECT_FALSE(app_->isRequestedForJoinTable());
    // The deep link's extra waits for a join that leaves (the pool join sends none).
    EXPECT_EQ(app_->getJoinExtra(), "deep");
    log_.clear();
  }
}

}  // namespace
}  // namespace join_test
