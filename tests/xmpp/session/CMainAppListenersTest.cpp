// The session object's push listeners: every kind of push, sent by the
// scripted server through a real client session, reaches the handler its
// callback names with what the callback built, copied or read; the edge
// cases of the conditional rows; records freed on every road (ASan); and one
// set of listeners per session, again after a reconnect.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "xmpp/session/CMainAppListener.h"
#include "tests/xmpp/support/PushRecorder.h"
#include "tests/xmpp/support/PushSession.h"

namespace {

using push_testing::PushRecorder;

// The bare address of the table. Pushes are sent from it with the resource "/srv" added, and the
// expected lines show the address without that resource.
constexpr char kTable[] = "t1@game.rummy.test";

// Counts the kit client's tasks when the session listener's hook runs, that
// is just before the game's push listeners are made.
struct HookCounter : CMainAppListener {
  // Runs during login, just before the push listeners are added, so the later task count minus
  // this one is the number of listeners made. The value is overwritten at each login, while the
  // call count keeps adding up.
  void OnInitListeners() override {
    ++calls;
    tasksBefore = CJabber::getXmppClient()->child_count();
  }
  int calls = 0;
  size_t tasksBefore = 0;
};

// The session with a recorder for pushes, a hook counter for the set-up and
// the clock at 1000 s (the parsers' times).
class RecordedSession : public push_testing::PushSession {
 public:
  RecordedSession() {
    // With the clock fixed, times computed from a push can be compared exactly. The setter is
    // static and so outlives this object, which is why the destructor puts null back.
    CMainApp::SetClockForTesting([] { return 1000.0; });
    app->SetListener(&hook);
    app->SetPushListener(&recorder);
  }
  ~RecordedSession() {
    // The session object belongs to the base class, and base members are destroyed after those of
    // the derived class. Without this reset it would still hold pointers to the hook and the
    // recorder after both were gone.
    app.reset();  // before the listeners it points at
    CMainApp::SetClockForTesting(nullptr);
  }
  // Hides the base version of the same name, so the call inside needs the class name to avoid
  // calling itself. The default sender is the test table with a resource.
  void Push(const std::string& ns, const std::string& body, const std::string& from = std::string(kTable) + "/srv") {
    PushSession::Push(ns, body, from);
  }
  HookCounter hook;
  PushRecorder recorder;
};

// One push and the lines it must leave. The row number serves the failure message, and an empty
// list of lines means that the push reaches no recorded handler.
struct PushRow {
  int row;
  const char* ns;
  const char* body;
  std::vector<std::string> lines;  // what the recorder saw, in order
  bool onTableScreen = false;      // the current game is kTable and its table screen shows
};

// Built once and shared by two tests. Rows 4 and 49 use the same namespace, so the 49 rows cover
// 48 namespaces. Timeouts arrive in milliseconds and are added to the fixed clock of 1000 s: in
// row 7, 30000 gives 1030 and the further 10000 gives 1040, in row 10, 120000 gives 1120, and in
// row 20, 5000 gives 1005. Rows 6 and 26 expect two calls from one push, in that order.
const std::vector<PushRow>& Rows() {
  static const std::vector<PushRow> rows = {
      {1, "rummy:iq:tableinfo", "", {"OnTableInformationReceived rec"}},
      {2, "rummy:iq:clubbanner", "<imageurl>http://img/c.png</imageurl>", {"OnBannerImageUrlReceived http://img/c.png"}},
      {3, "rummy:iq:broadcast:rummypublictables", "", {"OnRealMoneyRummyTablePointsInfoListenerTask rec"}},
      // A leave reads no seat: it goes to the leave handler; a seat update to the seat handler.
      {4, "rummy:iq:updateseat", "<leave>bob</leave>", {"OnTableLeaveReceived t1@game.rummy.test"}},
      {5, "rummy:iq:kycverificationdata", "", {"OnKycInformationReceived rec"}},
      {6, "rummy:iq:dobverificationdata", "<dob_status>verified</dob_status>", {"setDobStatus verified", "updateChips"}},
      {7, "rummy:iq:broadcast:turn",
       "<player>bob</player><playerindex>2</playerindex><movecount>5</movecount><jokerpickable/>"
       "<timeout>30000</timeout><extratime>10000</extratime>",
       {"OnPlayerTurnReceived t1@game.rummy.test bob 2 5 true 1000 1030 1040 10"}},
      {8, "rummy:iq:winners", "", {"OnMoneyDistributionReceived t1@game.rummy.test"}},
      {9, "rummy:iq:broadcast:results", "", {"OnRummyResultReceived t1@game.rummy.test"}},
      {10, "rummy:iq:broadcast:declaring",
       "<card>12</card><player>bob</player><cardshash>99</cardshash><timeout>120000</timeout>",
       {"OnPlayerDeclaringReceived t1@game.rummy.test 12 bob 99 1120"}},
      {11, "rummy:iq:broadcast:declare", "<player>bob</player>",
       {"OnPlayerDeclareReceived t1@game.rummy.test bob result"}},
      {12, "rummy:iq:broadcast:leader", "<player>bob</player>", {"OnLeaderPlayerReceived t1@game.rummy.test bob"}},
      {13, "rummy:iq:broadcast:invaliddeclare", "", {"OnPlayerInvalidDeclarationReceived rec"}},
      {14, "rummy:iq:invitation",
       "<tabletype>pool</tabletype><sender>bob</sender><name>Bob</name><pointvalue>10</pointvalue><destroy/>",
       {"OnFriendInvitationReceived t1@game.rummy.test pool bob Bob 10 destroy"}},
      {15, "rummy:iq:invitationreply", "<friend>ann@rummy.test</friend><accepted/>",
       {"OnReplyOfInvitationReceived t1@game.rummy.test ann@rummy.test accepted"}},
      {16, "rummy:iq:updatemoney", "", {"OnPlayerUpdateMoneyReceived rec"}},
      {17, "rummy:iq:hand", "", {"OnRummyHandCardsReceived rec"}},
      {18, "rummy:iq:broadcast:cardthrow", "<player>bob</player><card>7</card><cardshash>55</cardshash>",
       {"OnTableCardReceived t1@game.rummy.test bob 7 55"}},
      {19, "rummy:iq:broadcast:cardpick", "<player>bob</player><cardfromtable>9</cardfromtable><cardshash>56</cardshash>",
       {"OnPickCardReceived t1@game.rummy.test bob 9 56 table"}},
      {20, "rummy:iq:broadcast:tournamentinfo", "<message>hi</message><timeout>5000</timeout><current_cpp>c1</current_cpp>",
       {"OnRummyTournamentInfoReceived t1@game.rummy.test hi 5000 c1 1005"}},
      {21, "velmo:game:message", "", {"OnGameChatMessageReceived rec"}},
      {22, "game:iq:recvgift", "<from_id>a@x</from_id><to_id>b@x</to_id><index>3</index>",
       {"OnGiftItemReceived a@x b@x 3"}},
      {23, "rummy:iq:broadcast:redeemedcouponstatus",
       "<message>ok</message><referee/><friends_name>Ann</friends_name><incentive_chips>50</incentive_chips>",
       {"onRedeemCouponListenerResponseReceived ok Ann 50 referee"}},
      {24, "rummy:iq:broadcast:switchtable", "", {"onSwitchTableListenerResponseReceived null"}},
      {25, "rummy:iq:broadcast:showtutorial", "", {"onShowTutorialViewListenerResponseReceived null"}},
      {26, "rummy:iq:broadcast:buttonorder", "<button/><button/><poolbutton/>",
       {"onButtonOrderSuccess 2", "onPoolButtonOrderSuccess 1"}},
      {27, "rummy:iq:broadcast:back", "", {"onIAmBackRecieved rec"}},
      {28, "rummy:iq:broadcast:poolinfo", "", {"OnPoolPointsReceived rec"}},
      {29, "rummy:iq:broadcast:poolautosplit", "", {"onAutoSplitResultReceived rec"}},
      {30, "rummy:iq:playerinfoupdate", "", {"updatePlayerInfoReceived rec"}},
      {31, "rummy:iq:openwebview", "<url>http://web/page</url>", {"processWebViewOpenLink http://web/page"}},
      {32, "rummy:iq:broadcast:groupinginfo", "<grouping><grouping_status>1</grouping_status></grouping>",
       {"OnGroupingFeatureInfoReceived 1 enabled"}},
      {33, "rummy:iq:web:usernotificationcount", "<count>4</count>", {"modifyUnreadCountLabel 4"}},
      {34, "rummy:iq:web:userpurchaseinfo", "", {"userPurchaseInfoRecived rec"}},
      {35, "rummy:iq:requestnotificationstatus", "<data><showpopup>yes</showpopup></data>",
       {"onNotifRequestReceived rec"}},
      {36, "rummy:iq:requestattstatus", "<data><showpopup>T</showpopup><header>H</header><btn_txt>B</btn_txt></data>",
       {"onAttRequestReceived 1 T H B"}},
      {37, "rummy:iq:welcomepopup", "<welcome_popup><popup><text>hi</text></popup></welcome_popup>",
       {"welcomePopupDataInfoRecived 1 push"}},
      {38, "rummy:iq:broadcast:gamestart", "", {"onGameStartListenerReceived rec"}},
      {39, "rummy:iq:ladderevent", "", {"onNewLadderEvent rec"}},
      {40, "rummy:iq:mtt:winnerpopup", "", {"onTourneyWinnerPopUpReceived rec"}},
      {41, "rummy:iq:mttconfirm", "<heading>h</heading><msg>m</msg><id>7</id>", {"getUserMTTConfirmation m h 7"}},
      {42, "rummy:iq:mttupdatealarm", "", {}},
      {43, "rummy:iq:tablenotification", "", {"onTableNotificationReceived rec"}},
      {44, "rummy:iq:lowmoneynotification", "", {"OnAddCashIndicatorReceived rec"}},
      {45, "rummy:iq:showtableshufflepopup", "<header>Wait</header><msg>Shuffling</msg>",
       {"showTableShufflePopUp Wait Shuffling"}, true},
      {46, "rummy:iq:inappreview", "", {"onShowInAppReviewListenerReceived rec"}},
      {47, "rummy:iq:slidernotification", "<msg>hi</msg>", {"showMTTNotification hi push"}},
      {48, "rummy:iq:adimagelistinmenu", "", {"onBannerDataReceived rec"}},
      {49, "rummy:iq:updateseat", "<seat index='2' event='join'><player>bob</player></seat>",
       {"OnTableUpdateReceived t1@game.rummy.test leave= seat"}},
  };
  return rows;
}

class CMainAppListenersTest : public ::testing::Test {
 protected:
  // The push listeners are made during login, so a push sent before this would have no task to
  // take it.
  void SetUp() override { s.Login(); }
  RecordedSession s;
};

TEST_F(CMainAppListenersTest, EveryPushReachesItsHandlerWithWhatItsCallbackMade) {
  // Guards the table itself: a row lost in an edit would otherwise go unnoticed, because the loop
  // checks just what is there.
  ASSERT_EQ(Rows().size(), 49u);
  for (const PushRow& row : Rows()) {
    s.recorder.lines.clear();
    // The recorder also plays the game's state that some callbacks ask about. It is set for each
    // row, so the table screen turned on for row 45 does not carry over to row 46.
    s.recorder.gamePlayLayer = row.onTableScreen;
    s.recorder.currentTable = row.onTableScreen ? kTable : "";
    s.Push(row.ns, row.body);
    // EXPECT lets the loop go on after a mismatch, so one run shows all the rows that differ. The
    // lines are complete as soon as Push returns.
    EXPECT_EQ(s.recorder.lines, row.lines) << "row " << row.row << " " << row.ns;
  }
}

TEST_F(CMainAppListenersTest, WithoutAPushListenerEveryRecordIsFreed) {
  // Removed after login, so the listener tasks exist and their callbacks still run. They then have
  // a record and nobody to give it to, and must free it themselves.
  s.app->SetPushListener(nullptr);
  for (const PushRow& row : Rows()) s.Push(row.ns, row.body);
  EXPECT_TRUE(s.recorder.lines.empty());  // and ASan finds nothing left
}

// Like the other row type, but with the screen state spelled out, since here the state decides
// whether a push gets through.
struct EdgeRow {
  const char* name;
  const char* ns;
  const char* body;
  bool gamePlayLayer;
  bool shufflingPopup;
  const char* currentTable;
  std::vector<std::string> lines;
};

TEST_F(CMainAppListenersTest, ConditionalRowsAndPushesWithoutARecord) {
  // A shuffle popup needs the table screen, a current game, and a sender that is this game's
  // table. The three shuffle rows each break one of these, while row 45 of the main table meets
  // them all. The rows without data show two different rules: a notification status or welcome
  // popup is passed on as null, but a tracking status is not passed on at all.
  const std::vector<EdgeRow> rows = {
      {"results of the last hand", "rummy:iq:broadcast:results", "<last_hand_info/>", false, false, "",
       {"OnGetPreviousHandInfoSuccess t1@game.rummy.test"}},
      {"web view on the table screen", "rummy:iq:openwebview", "<url>http://web/page</url>", true, false, kTable, {}},
      {"shuffle for another table", "rummy:iq:showtableshufflepopup", "<header>W</header><msg>S</msg>", true, false,
       "t2@game.rummy.test", {}},
      {"shuffle without a table screen", "rummy:iq:showtableshufflepopup", "<header>W</header><msg>S</msg>", false,
       false, kTable, {}},
      {"shuffle without a current game", "rummy:iq:showtableshufflepopup", "<header>W</header><msg>S</msg>", true,
       false, "", {}},
      {"slider while the shuffling popup shows", "rummy:iq:slidernotification", "<msg>hi</msg>", false, true, "", {}},
      {"notification status without data: null passed on", "rummy:iq:requestnotificationstatus", "", false, false,
       "", {"onNotifRequestReceived null"}},
      {"tracking status without data: nothing to copy", "rummy:iq:requestattstatus", "", false, false, "", {}},
      {"welcome popup without popups: null passed on", "rummy:iq:welcomepopup", "", false, false, "",
       {"welcomePopupDataInfoRecived null push"}},
  };
  for (const EdgeRow& row : rows) {
    // The recorder is shared by all rows, so its lines and all three state values are set anew
    // before each push.
    s.recorder.lines.clear();
    s.recorder.gamePlayLayer = row.gamePlayLayer;
    s.recorder.shufflingPopup = row.shufflingPopup;
    s.recorder.currentTable = row.currentTable;
    s.Push(row.ns, row.body);
    EXPECT_EQ(s.recorder.lines, row.lines) << row.name;
  }
}

TEST_F(CMainAppListenersTest, PushesArriveInOrderAndOnlyFromTheGameOrServerDomain) {
  s.Push("rummy:iq:broadcast:leader", "<player>a</player>");
  // The node is that of the real table and just the domain differs, so a check of the node alone
  // would let this push through.
  s.Push("rummy:iq:broadcast:leader", "<player>b</player>", "t1@evil.example/x");
  s.Push("rummy:iq:broadcast:leader", "<player>c</player>", "localhost");
  // The missing "b" shows that the foreign push was dropped, and "c" after "a" shows the order was
  // kept. The last line names localhost because the handler is given the sender's address.
  EXPECT_EQ(s.recorder.lines, (std::vector<std::string>{"OnLeaderPlayerReceived t1@game.rummy.test a",
                                                        "OnLeaderPlayerReceived localhost c"}));
}

TEST(CMainAppListenersSessionTest, APushStillQueuedWhenTheSessionObjectGoesIsFreed) {
  RecordedSession s;
  s.Login();
  s.OnXmpp([&] {
    // Fed straight into the socket instead of through Push, because Push returns with the callback
    // already delivered, and this test needs it still waiting.
    s.socket->Receive(std::string("<iq type='set' id='late' from='") + kTable +
                      "/srv'><query xmlns='rummy:iq:broadcast:turn'><player>bob</player></query></iq>");
  });
  s.OnXmpp([] {});  // the callback now waits in the main-thread queue
  // From here the queued callback outlives the session object, so it must not reach into that
  // object when it runs. The later reset in the destructor finds the pointer already empty, which
  // is harmless.
  s.app.reset();
  s.Tick();  // it finds no listener and frees the record (ASan checks)
  EXPECT_TRUE(s.recorder.lines.empty());
}

TEST(CMainAppListenersSessionTest, ListenersAreMadeOncePerSessionAndAgainAfterAReconnect) {
  RecordedSession s;
  s.Login();
  ASSERT_EQ(s.hook.calls, 1);
  // 48 and not 49, because the two seat rows of the push table share one listener.
  EXPECT_EQ(s.tasksWhileLoggingIn - s.hook.tasksBefore, 48u);
  s.Push("rummy:iq:broadcast:leader", "<player>a</player>");
  // Exactly one line: a listener made twice would record the same push twice.
  EXPECT_EQ(s.recorder.lines.size(), 1u);

  s.Receive("</stream:stream>");  // the server ends the session
  // The reconnect starts from a session that has really closed, so a failure here stops the test
  // before the next steps could mislead.
  ASSERT_EQ(s.jabber()->GetJabberState(), CJabber::kStateClosed);
  s.jabber()->Clear(true);  // a reconnect: new thread, new kit client, new login
  s.OnXmpp([] {});
  s.OpenConnection();
  ASSERT_EQ(s.jabber()->GetJabberState(), CJabber::kStateOpen);
  // The hook's count runs across both logins, so 2 means one call for each.
  EXPECT_EQ(s.hook.calls, 2);
  // The hook took a new starting count at the second login, so the result is 48 again. Listeners
  // set up twice in the new session would give 96.
  EXPECT_EQ(s.tasksWhileLoggingIn - s.hook.tasksBefore, 48u);
  s.recorder.lines.clear();
  s.Push("rummy:iq:broadcast:leader", "<player>b</player>");
  // A single line shows that the new session has its listeners and that none from the first
  // session still answers.
  EXPECT_EQ(s.recorder.lines, std::vector<std::string>{"OnLeaderPlayerReceived t1@game.rummy.test b"});
}

}  // namespace
