// The table screen's information requests over a real session: the profile,
// the previous hand and the tournament leaderboard, their stanzas, and where
// their replies go (previous-hand amounts in rupees except on tournament
// tables; a leaderboard whatever its table id; nothing after leaving).

#include <functional>

#include "Classes/model/IncomingNetworkEvent.h"
#include "tests/Classes/app/TournamentTestSupport.h"
#include "xmpp/records/CPPGameError.h"
#include "xmpp/records/GamePlayerInfoStruct.h"

namespace session_test {
namespace {

// Sends the table screen's requests through app_ and plays the server's side over a scripted
// session. A request method writes a stanza, written() hands over the output, requestIn picks out
// the stanza of one namespace, and answer replies to it; the outcome is then read from log_
// through logOf. The sender's address decides whether a previous hand is shown, while a
// leaderboard just needs some table to be open. Rows in a loop share one application object, so
// state left by an earlier row has to be reset or replaced before the next is judged.
constexpr char kResults[] = "rummy:iq:broadcast:results";

class PlayerInfoRequestsTest : public TourneyFixture {
 protected:
  // A previous-hand reply from the table with one player's three amounts.
  std::string previousHandReply(const std::string& money, const std::string& deposit, const std::string& winning) {
    // The amounts go in unescaped and unchecked, so a row can pass an empty or non-numeric text as
    // the server might send it. The player element switches to the results namespace inside a
    // query of another one.
    return std::string("<query xmlns='rummy:iq:previoushandinfo'><player xmlns='") + kResults +
           "'><playerid>me@game.rummy.test</playerid><money>" + money + "</money><depositmoney>" + deposit +
           "</depositmoney><winningmoney>" + winning + "</winningmoney></player></query>";
  }
};

TEST_F(PlayerInfoRequestsTest, EachRequestWritesItsChildrenInOrderToItsAddress) {
  struct Row {
    const char* name;
    std::function<void(RummyApplication&)> send;
    const char* ns;
    const char* to;
    const char* query;
  };
  // An empty table id falls back to the service in both places: the stanza is addressed to
  // kService and its tableid child reads game.rummy.test. The leaderboard goes to the service even
  // when a table id is given; there the id travels just as a child.
  const Row rows[] = {
      {"profile", [](RummyApplication& a) { a.sendPlayerInfoRequest(kTableId, "bob@game.rummy.test"); },
       "rummy:iq:playerinfo", kTableId,
       "<query xmlns=\"rummy:iq:playerinfo\"><player>bob@game.rummy.test</player></query>"},
      {"previous hand", [](RummyApplication& a) { a.getPreviousHandInfo(kTableId, "3"); },
       "rummy:iq:previoushandinfo", kTableId,
       "<query xmlns=\"rummy:iq:previoushandinfo\"><round_num xmlns=\"rummy:iq:broadcast:results\">3</round_num>"
       "<tableid xmlns=\"rummy:iq:broadcast:results\">table1@game.rummy.test</tableid></query>"},
      {"previous hand, no table", [](RummyApplication& a) { a.getPreviousHandInfo("", "1"); },
       "rummy:iq:previoushandinfo", kService,
       "<query xmlns=\"rummy:iq:previoushandinfo\"><round_num xmlns=\"rummy:iq:broadcast:results\">1</round_num>"
       "<tableid xmlns=\"rummy:iq:broadcast:results\">game.rummy.test</tableid></query>"},
      {"leaderboard", [](RummyApplication& a) { a.getLeaderBoardInfo("ev5", kTableId); }, "rummy:iq:mttleaderboard",
       kService,
       "<query xmlns=\"rummy:iq:mttleaderboard\"><eventId xmlns=\"rummy:iq:mttleaderboard\">ev5</eventId>"
       "<tableId xmlns=\"rummy:iq:mttleaderboard\">table1@game.rummy.test</tableId></query>"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.send(*app_);
    const WrittenRequest request = requestIn(written(), row.ns);
    EXPECT_EQ(request.to, row.to);
    // The whole query is compared as text, so a change in child order, namespace or quoting fails
    // here even if the XML would mean the same.
    EXPECT_EQ(request.query, row.query);
  }
}

TEST_F(PlayerInfoRequestsTest, TheTableAsksWithItsOwnRoundEventAndTable) {
  // No arguments are passed to the two calls below, so the round 3 and event ev5 expected in the
  // stanzas must come from the table opened here.
  openTable("MTTTournament");
  app_->getAndShowPreviousHandInfo();
  app_->getAndShowLeaderBoardInfo();
  const std::string out = written();
  EXPECT_NE(requestIn(out, "rummy:iq:previoushandinfo").query.find(">3</round_num>"), std::string::npos) << out;
  // The searched text runs from the end of eventId into the start of tableId, which checks the
  // order of the two children as well as the event.
  EXPECT_NE(requestIn(out, "rummy:iq:mttleaderboard").query.find(">ev5</eventId><tableId"), std::string::npos) << out;

  // A controller that asks by itself is asked instead.
  TournamentHooks hooks = recordingHooks();
  // The other hooks stay as recordingHooks made them; these two replace the application's own
  // requests.
  hooks.getAndShowPreviousHandInfo = [this] { log_.push_back("controller asks previous hand"); };
  hooks.getAndShowLeaderBoardInfo = [this] { log_.push_back("controller asks leaderboard"); };
  app_->setTournamentHooks(hooks);
  app_->getAndShowPreviousHandInfo();
  app_->getAndShowLeaderBoardInfo();
  // The full list is compared, so each hook must run exactly once and in the order of the calls.
  EXPECT_EQ(logOf("controller asks"), (Log{"controller asks previous hand", "controller asks leaderboard"}));
  // The earlier previous-hand request was already taken by the first written() call, so an empty
  // query here means that no second one was sent.
  EXPECT_TRUE(requestIn(written(), "rummy:iq:previoushandinfo").query.empty());
}

TEST_F(PlayerInfoRequestsTest, PreviousHandAmountsAreRupeesExceptOnTournamentTables) {
  struct Row {
    const char* type;
    const char* money;
    const char* deposit;
    const char* winning;
    const char* shown;
  };
  // Amounts arrive in hundredths: 12345 shows as 123.45 and 5 as 0.05. A fraction is cut off, not
  // rounded, so 1999.9 counts as 1999 and gives 19.99 rather than 20.00. Empty and non-numeric
  // texts give 0.00, the sign is kept, and 100000000000 needs more than 32 bits. The two
  // tournament types show the server's text untouched, 1999.9 included.
  const Row rows[] = {
      {"Public", "12345", "5", "1999.9", "previous hand table1@game.rummy.test [123.45 0.05 19.99]"},
      {"Pool201", "-150", "0", "abc", "previous hand table1@game.rummy.test [-1.50 0.00 0.00]"},
      {"Private", "100000000000", "", "7", "previous hand table1@game.rummy.test [1000000000.00 0.00 0.07]"},
      {"Tournament", "12345", "5", "1999.9", "previous hand table1@game.rummy.test [12345 5 1999.9]"},
      {"MTTTournament", "12345", "5", "1999.9", "previous hand table1@game.rummy.test [12345 5 1999.9]"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    openTable(row.type);
    // Raised by hand so that the null check at the end of the row proves the reply closed it.
    app_->showMessageDialog("Loading...");
    app_->getPreviousHandInfo(kTableId, "3");
    // The reply comes from the table's address with a /srv resource, yet the shown line carries
    // the bare address, so the resource must be dropped before the table is matched.
    answer(written(), "rummy:iq:previoushandinfo", "result", std::string(kTableId) + "/srv",
           previousHandReply(row.money, row.deposit, row.winning));
    EXPECT_EQ(logOf("previous hand"), Log{row.shown});
    EXPECT_EQ(app_->getMessageDialog(), nullptr);
  }
}

TEST_F(PlayerInfoRequestsTest, APreviousHandOnlyReachesTheTableItBelongsTo) {
  struct Row {
    const char* name;
    bool table;
    const char* from;
    const char* body;
    Log shown;
  };
  // A reply without players is still shown, as a line with no bracketed amounts. In the second row
  // table1 is asked but table2 answers, and nothing is shown: the sender counts, not the address
  // that was asked.
  const Row rows[] = {
      {"the table, no players", true, kTableId, "<query xmlns='rummy:iq:previoushandinfo'/>",
       {"previous hand table1@game.rummy.test"}},
      {"another table", true, "table2@game.rummy.test", "<query xmlns='rummy:iq:previoushandinfo'/>", {}},
      {"after leaving", false, kTableId, "<query xmlns='rummy:iq:previoushandinfo'/>", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Leaves the table of the previous row first; without this the "after leaving" row would still
    // have a table open.
    app_->setRummyGame(nullptr);
    if (row.table) openTable("Public");
    // Cleared after openTable, so that lines logged while opening do not count as the reply's.
    log_.clear();
    app_->getPreviousHandInfo(kTableId, "3");
    answer(written(), "rummy:iq:previoushandinfo", "result", row.from, row.body);
    EXPECT_EQ(logOf("previous hand"), row.shown);
  }
}

TEST_F(PlayerInfoRequestsTest, TheUnaskedPreviousHandOfTheResultsPushIsShownLikeAReply) {
  openTable("Public");
  // No request precedes this, so the line logged below comes from the push itself.
  session_->Push(kResults,
                 "<last_hand_info/><player><playerid>me@game.rummy.test</playerid><money>250</money></player>",
                 std::string(kTableId) + "/srv");
  // An assertion rather than an expectation, because the next check indexes the first entry.
  ASSERT_EQ(logOf("previous hand").size(), 1u);
  // A prefix match: the push carries just the money, 250 shown as 2.50, and the two amounts it
  // leaves out are not pinned down.
  EXPECT_EQ(logOf("previous hand")[0].rfind("previous hand table1@game.rummy.test [2.50 ", 0), 0u)
      << logOf("previous hand")[0];
}

TEST_F(PlayerInfoRequestsTest, RefusalsReachThePanelThatAsked) {
  openTable("MTTTournament");
  struct Row {
    const char* ns;
    std::function<void(RummyApplication&)> send;
    const char* body;
    const char* shown;
  };
  // Each request is refused twice, once with an error text, which is shown as sent, and once with
  // an empty body, which brings up the general message. That message is compared letter for
  // letter, spelling included.
  const Row rows[] = {
      {"rummy:iq:previoushandinfo", [](RummyApplication& a) { a.getPreviousHandInfo(kTableId, "3"); },
       "<error xmlns='rummy:iq:previoushandinfo'>No hand yet</error>", "previous hand error No hand yet"},
      {"rummy:iq:previoushandinfo", [](RummyApplication& a) { a.getPreviousHandInfo(kTableId, "3"); }, "",
       "previous hand error Some error occured. Please try after some time."},
      {"rummy:iq:mttleaderboard", [](RummyApplication& a) { a.getLeaderBoardInfo("ev5", kTableId); },
       "<error xmlns='rummy:iq:mttleaderboard'>Board closed</error>", "leaderboard error Board closed"},
      {"rummy:iq:mttleaderboard", [](RummyApplication& a) { a.getLeaderBoardInfo("ev5", kTableId); }, "",
       "leaderboard error Some error occured. Please try after some time."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.shown);
    log_.clear();
    app_->showMessageDialog("Loading...");
    row.send(*app_);
    // The refusal comes from the address the request went to: the service for the leaderboard, the
    // table for the previous hand. Making one side a std::string compares the characters rather
    // than two pointers.
    answer(written(), row.ns, "error", row.ns == std::string("rummy:iq:mttleaderboard") ? kService : kTableId,
           row.body);
    EXPECT_EQ(app_->getMessageDialog(), nullptr);
    EXPECT_EQ(logOf(row.ns == std::string("rummy:iq:mttleaderboard") ? "leaderboard" : "previous hand"),
              Log{row.shown});
  }
}

TEST_F(PlayerInfoRequestsTest, TheLeaderboardIsTakenForAnyTableIdWhileATableShows) {
  // The total says 40 while three players are listed, so the 40 in the shown line has to come from
  // total_users and not from counting entries.
  const std::string board =
      "<query xmlns='rummy:iq:mttleaderboard'><total_users>40</total_users>"
      "<leaderboard><rank>1</rank><id>ann@game.rummy.test</id><name>Ann</name><chips>900</chips></leaderboard>"
      "<leaderboard><rank>2</rank><id>me@game.rummy.test</id><name>Me</name><chips>800</chips></leaderboard>"
      "<leaderboard><rank>3</rank><id>bob@game.rummy.test</id><name>Bob</name><chips>700</chips></leaderboard>"
      "</query>";
  struct Row {
    const char* name;
    bool table;
    const char* tableId;
    Log shown;
  };
  const Row rows[] = {
      {"its table", true, kTableId,
       {"leaderboard 40 1:ann@game.rummy.test 2:me@game.rummy.test 3:bob@game.rummy.test"}},
      {"another table", true, "table8@game.rummy.test",
       {"leaderboard 40 1:ann@game.rummy.test 2:me@game.rummy.test 3:bob@game.rummy.test"}},
      {"no table", false, kTableId, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    app_->setRummyGame(nullptr);
    if (row.table) openTable("MTTTournament");
    log_.clear();
    app_->getLeaderBoardInfo("ev5", row.tableId);
    const std::string out = written();
    // The request must carry the id passed in, even when it is not the open table's, as with
    // table8.
    EXPECT_NE(requestIn(out, "rummy:iq:mttleaderboard").query.find(std::string(">") + row.tableId + "</tableId>"),
              std::string::npos);
    // Reuses the saved output, since the request was already taken from the session by the
    // written() call above.
    answer(out, "rummy:iq:mttleaderboard", "result", kService, board);
    EXPECT_EQ(logOf("leaderboard"), row.shown);
  }
}

// Records what reaches the profile handlers.
class ProfileApp : public TourneyApp {
 public:
  // The log is borrowed from the test and must outlive this object.
  explicit ProfileApp(Log* log) : TourneyApp(log), log_(log) {}
  // The handler owns the record: it copies what it needs into the log line, then deletes it. The
  // error handler below does the same.
  void OnGetPlayerInfoSuccess(Zuver_Ediriz::GamePlayerInfoStruct* record) override {
    log_->push_back("profile " + record->from + " " + record->money);
    delete record;
  }
  void OnGetPlayerInfoError(CPPGameError* record) override {
    log_->push_back("profile error " + record->from + " " + record->error);
    delete record;
  }

 private:
  Log* log_;
};

TEST_F(PlayerInfoRequestsTest, AProfileReplyOrRefusalReachesTheProfileHandlers) {
  // The fixture's application is destroyed before its replacement is built, so the two do not
  // exist side by side. The new one then needs its own screens and session registration before it
  // can ask or hear anything.
  app_.reset();
  app_ = std::make_unique<ProfileApp>(&log_);
  app_->setScreens(&screens_);
  app_->registerWithSession(session_->app.get());
  app_->sendPlayerInfoRequest(kTableId, "bob@game.rummy.test");
  answer(written(), "rummy:iq:playerinfo", "result", std::string(kTableId) + "/srv",
         "<query xmlns='rummy:iq:playerinfo'><player>bob@game.rummy.test</player><money>5000</money></query>");
  // A refusal names no table of its own: it is the table that was asked.
  app_->sendPlayerInfoRequest(kTableId, "bob@game.rummy.test");
  answer(written(), "rummy:iq:playerinfo", "error", kTableId,
         "<query xmlns='rummy:iq:playerinfo'/><error xmlns='rummy:iq:playerinfo'>Player left</error>");
  app_->sendPlayerInfoRequest(kTableId, "bob@game.rummy.test");
  answer(written(), "rummy:iq:playerinfo", "error", kTableId, "");
  // The log is not cleared between the three answers, so this checks their order too. The last
  // refusal had an empty body and gets the fallback text, still with the table's address.
  EXPECT_EQ(logOf("profile"), (Log{"profile table1@game.rummy.test 5000",
                                   "profile error table1@game.rummy.test Player left",
                                   "profile error table1@game.rummy.test Error occured while retrieving player info"}));
}

}  // namespace
}  // namespace session_test
