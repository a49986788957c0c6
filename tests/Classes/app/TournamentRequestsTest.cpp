// Tournament requests of the application object over a real session: the
// stanzas they write (children and their order), the loading texts and the
// popups of their replies, and the location check before a tournament-table join.

#include <functional>

#include "tests/Classes/app/TournamentTestSupport.h"
#include "velmo/LocationRetriever.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/JoinTournamentStruct.h"

namespace session_test {
namespace {

// Calls the application's tournament requests and compares the stanzas, loading dialog and popups
// that follow. A table join takes two steps, because it waits for a location answer before it
// writes, so its tests call answerLocation between the join and the check. The other requests are
// written at once. Replies are fed back under the id cut from the written request, and delayed
// popups are reached by advancing the driver's clock to just before and just after the moment they
// are due.
class TournamentRequestsTest : public TourneyFixture {
 protected:
  // Plays the platform's answer to the location check. The tick after it gives the main thread a
  // turn, so callers can look for the join's outcome straight after the call.
  void answerLocation(bool granted, const std::string& latitude, const std::string& longitude) {
    velmo::LocationRetriever::getInstance()->onLocationUpdated(granted, latitude, longitude);
    driver_->tick();
  }
  // Sets the switch through the same entry point a configuration reply uses, then clears the log
  // so that lines caused by the configuration do not mix with those of the test. Call it before
  // the join whose check it should govern.
  void requireLocationForTournaments(bool required) {
    Zuver_Ediriz::GameStuffStruct config;
    config.enable_location_permission_tournament = required;
    app_->OnGetRummyGameStuffSuccess(&config);
    log_.clear();
  }
  // Gives an empty string when no dialog is up, so it cannot tell a missing dialog from one
  // without text; tests that care about presence ask getMessageDialog() themselves. The cast holds
  // only while the fixture's screens make TestLoadingDialog objects.
  std::string loadingText() const {
    AppLoadingDialog* dialog = app_->getMessageDialog();
    return dialog ? static_cast<TestLoadingDialog*>(dialog)->text : "";
  }
};

TEST_F(TournamentRequestsTest, EachRequestWritesItsChildrenInOrder) {
  struct Row {
    const char* name;
    std::function<void(RummyApplication&)> send;
    const char* ns;
    const char* query;
  };
  // Whole query elements are compared, so child order and namespaces count. Register and withdraw
  // share one namespace and differ only by the empty withdraw element. The children of the
  // multi-table join carry no xmlns of their own, unlike those of the other requests.
  const Row rows[] = {
      {"register", [](RummyApplication& a) { a.registerTournamentFromServer("ev7"); }, "rummy:iq:tournamentregister",
       "<query xmlns=\"rummy:iq:tournamentregister\"><id xmlns=\"rummy:iq:tournamentregister\">ev7</id></query>"},
      {"withdraw", [](RummyApplication& a) { a.withdrawTournamentFromServer("ev7"); }, "rummy:iq:tournamentregister",
       "<query xmlns=\"rummy:iq:tournamentregister\"><id xmlns=\"rummy:iq:tournamentregister\">ev7</id>"
       "<withdraw xmlns=\"rummy:iq:tournamentregister\"/></query>"},
      {"seat answer", [](RummyApplication& a) { a.sendMTTConfirmationToServer("no", "c-19"); },
       "rummy:iq:mttconfirmdata",
       "<query xmlns=\"rummy:iq:mttconfirmdata\"><confirmation xmlns=\"rummy:iq:mttconfirmdata\">no</confirmation>"
       "<id xmlns=\"rummy:iq:mttconfirmdata\">c-19</id></query>"},
      {"multi-table join", [](RummyApplication& a) { a.joinNewTournamentTable("mtt-3"); },
       "rummy:iq:newtournamentjoin",
       "<query xmlns=\"rummy:iq:newtournamentjoin\"><user_id>me@localhost</user_id><mtt_id>mtt-3</mtt_id>"
       "<platform>android</platform></query>"},
      {"reminder set", [](RummyApplication& a) { a.sendMTTIdIfReminderSet("mtt-3"); }, "rummy:iq:devicereminderset",
       "<query xmlns=\"rummy:iq:devicereminderset\"><mtt_id xmlns=\"rummy:iq:devicereminderset\">mtt-3</mtt_id>"
       "</query>"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.send(*app_);
    // Reading the output in each row keeps the rows apart: the withdraw row would otherwise find
    // the register request, which has the same namespace and comes first.
    const WrittenRequest request = requestIn(written(), row.ns);
    EXPECT_EQ(request.to, kService);
    EXPECT_EQ(request.query, row.query);
  }
}

TEST_F(TournamentRequestsTest, ATournamentTableJoinCarriesLevelExtraPositionAndNetwork) {
  app_->setJoinExtra("deep-7");  // goes once, with the first join that leaves
  showScreen(appcore::SceneLayerKind::kLobby);
  // Taken from the same helper the application can ask, so the expected stanza does not depend on
  // the network type of the machine running the test.
  const std::string network = velmo::DeviceHelper::getInstance()->getNetworkType();
  struct Row {
    int level;
    bool granted;
    const char* latitude;
    const char* longitude;
    const char* children;
  };
  // The order of the rows matters: the first one uses up the join extra, so the second must be
  // written without an Extra element. The second also shows that a negative level is sent as it is
  // and that empty coordinates become empty elements inside a position that is still present.
  const Row rows[] = {
      {12, true, "12.5", "77.25",
       "<level xmlns=\"rummy:iq:jointournament\">12</level><Extra xmlns=\"rummy:iq:jointournament\">deep-7</Extra>"
       "<position xmlns=\"rummy:iq:jointournament\"><latitude xmlns=\"rummy:iq:jointournament\">12.5</latitude>"
       "<longitude xmlns=\"rummy:iq:jointournament\">77.25</longitude></position>"},
      // Refused while the configuration does not require it: sent, with what the check gave; the extra went once.
      {-3, false, "", "",
       "<level xmlns=\"rummy:iq:jointournament\">-3</level>"
       "<position xmlns=\"rummy:iq:jointournament\"><latitude xmlns=\"rummy:iq:jointournament\"/>"
       "<longitude xmlns=\"rummy:iq:jointournament\"/></position>"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    app_->JoinTournamentTable(row.level);
    // The flag is raised as soon as the join is asked for, while the location is still awaited.
    EXPECT_TRUE(app_->getIsRequestedForJoinTable());
    EXPECT_EQ(loadingText(), "Joining tournament table...");
    EXPECT_TRUE(requestIn(written(), "rummy:iq:jointournament").query.empty());  // not before the location
    answerLocation(row.granted, row.latitude, row.longitude);
    const WrittenRequest request = requestIn(written(), "rummy:iq:jointournament");
    EXPECT_EQ(request.to, kService);
    EXPECT_EQ(request.query, std::string("<query xmlns=\"rummy:iq:jointournament\">") + row.children +
                                 "<network_type xmlns=\"rummy:iq:jointournament\">" + network + "</network_type></query>");
  }
}

TEST_F(TournamentRequestsTest, ARequiredLocationRefusedSendsNothingAndExplainsTwoSecondsLater) {
  requireLocationForTournaments(true);
  showScreen(appcore::SceneLayerKind::kLobby);
  app_->JoinTournamentTable(4);
  answerLocation(false, "", "");
  // The refusal lowers the flag at once, so the player can ask again, although the explanation is
  // still two seconds away.
  EXPECT_FALSE(app_->getIsRequestedForJoinTable());
  EXPECT_TRUE(requestIn(written(), "rummy:iq:jointournament").query.empty());
  EXPECT_EQ(logOf("permission denied"), Log{"permission denied location_permission"});
  EXPECT_EQ(loadingText(), "Joining tournament table...");  // until the refusal popup takes it
  // 1.9 seconds and then 0.2 more make 2.1, which brackets the two-second delay from both sides.
  driver_->advance(1.9);
  EXPECT_TRUE(logOf("popup").empty());
  driver_->advance(0.2);
  EXPECT_EQ(logOf("popup"), Log{"popup Quan Drelo|This app requires access to your location. Please enable your "
                                "location from mobile settings|3211"});
  // The loading dialog goes when the popup comes, not at the moment of refusal.
  EXPECT_EQ(app_->getMessageDialog(), nullptr);
}

TEST_F(TournamentRequestsTest, ATournamentJoinRefusalShowsItsPopupOnceHalfASecondLater) {
  struct Row {
    const char* name;
    const char* error;
    Log popups;
    Log events;
  };
  // One server text can raise several journey events: this one mentions both KYC and GPS and gives
  // two, in this order. An error without text gives neither popup nor event.
  const Row rows[] = {
      {"a server text", "<error xmlns='rummy:iq:jointournament'>KYC pending, GPS off</error>", {"popup Quandrelo|KYC pending, GPS off|Ok||3211"},
       {"journey Error_Play_Now_Pool_KYC", "journey Error_Location_Banned_State_on_Table"}},
      {"no text", "", {}, {}},
  };
  showScreen(appcore::SceneLayerKind::kLobby);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    log_.clear();
    app_->JoinTournamentTable(2);
    answerLocation(true, "1", "2");
    answer(written(), "rummy:iq:jointournament", "error", kService, row.error);
    EXPECT_FALSE(app_->getIsRequestedForJoinTable());
    // The flag has already fallen, yet popup and dialog wait: at 0.4 seconds nothing has changed,
    // and at 0.6 the dialog is gone, even in the row that shows no popup.
    driver_->advance(0.4);
    EXPECT_TRUE(logOf("popup").empty());
    EXPECT_NE(app_->getMessageDialog(), nullptr);
    driver_->advance(0.2);
    EXPECT_EQ(logOf("popup"), row.popups);
    EXPECT_EQ(logOf("journey"), row.events);
    EXPECT_EQ(app_->getMessageDialog(), nullptr);
    // Two more seconds pass to show that the popup is not repeated.
    driver_->advance(2.0);
    EXPECT_EQ(logOf("popup").size(), row.popups.size());
  }
}

TEST_F(TournamentRequestsTest, AMoneyRefusalOffersAddFundsUnlessHidden) {
  TestScreen* lobby = showScreen(appcore::SceneLayerKind::kLobby);
  (void)lobby;
  // Builds a new record for each call, so the second refusal does not depend on what the
  // application did with the first one.
  auto refusal = [] {
    auto record = new Zuver_Ediriz::JoinTournamentStruct();
    record->buy_chip = true;
    return record;
  };
  // The error handler is called directly, without a request or a stanza, and the popup is there
  // without advancing the clock.
  app_->OnJoinTournamentTableError(0, refusal());
  ASSERT_EQ(screens_.popups.size(), 1u);
  EXPECT_EQ(logOf("popup"), Log{"popup Quandrelo|You don't have sufficient funds to play!|Add Funds||3211"});
  // Value 2 is the first button, which is Add Funds in this popup.
  screens_.popups[0].callback(2);
  // The same line appears in the hidden case below, where no button is pressed, so it belongs to
  // the refusal and not to the Add Funds button.
  EXPECT_EQ(logOf("tableSwitch"), Log{"tableSwitch 0"});
  EXPECT_EQ(logOf("add funds page"), Log{"add funds page"});

  log_.clear();
  Zuver_Ediriz::GameStuffStruct config;
  // With this status the popup keeps its text but loses the button, which leaves no way from it to
  // the add funds page.
  config.add_funds_status = "hidden";
  app_->OnGetRummyGameStuffSuccess(&config);
  log_.clear();
  app_->OnJoinTournamentTableError(0, refusal());
  EXPECT_EQ(logOf("popup"), Log{"popup Quandrelo|You don't have sufficient funds to play!|3211"});
  EXPECT_EQ(logOf("tableSwitch"), Log{"tableSwitch 0"});
}

TEST_F(TournamentRequestsTest, RegisterAndWithdrawShowTheServersTitleMessageOrError) {
  struct Row {
    const char* name;
    bool withdraw;
    const char* type;
    const char* body;
    const char* loading;
    const char* popup;
  };
  // A result shows the server's title and infostr1; an error shows its text under the
  // application's own title. The fallback text is the same for a withdrawal as for a registration.
  const Row rows[] = {
      {"registered", false, "result",
       "<query xmlns='rummy:iq:tournamentregister'><id>ev7</id><title>Registered</title>"
       "<infostr1>See you at 9</infostr1></query>",
       "Joining tournament", "popup Registered|See you at 9|3211"},
      {"withdrawn", true, "result",
       "<query xmlns='rummy:iq:tournamentregister'><title>Withdrawn</title><infostr1>Refunded</infostr1></query>",
       "Withdrawing from tournament", "popup Withdrawn|Refunded|3211"},
      {"refused with a text", false, "error", "<error xmlns='rummy:iq:tournamentregister'>Tournament full</error>", "Joining tournament",
       "popup Quandrelo|Tournament full|3211"},
      {"refused, query without a text", true, "error", "<query xmlns='rummy:iq:tournamentregister'/>",
       "Withdrawing from tournament", "popup Quandrelo|Error occured while registering. Please try again.|3211"},
      // No text anywhere: the task's own text rather than an empty popup.
      {"refused bare", false, "error", "", "Joining tournament",
       "popup Quandrelo|Error occured while registering. Please try again.|3211"},
  };
  showScreen(appcore::SceneLayerKind::kLobby);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    log_.clear();
    if (row.withdraw) {
      app_->withdrawTournamentFromServer("ev7");
    } else {
      app_->registerTournamentFromServer("ev7");
    }
    EXPECT_EQ(loadingText(), row.loading);
    // The reply takes the dialog down and shows the popup within the call; unlike a table join,
    // there is no half-second wait.
    answer(written(), "rummy:iq:tournamentregister", row.type, kService, row.body);
    EXPECT_EQ(app_->getMessageDialog(), nullptr);
    EXPECT_EQ(logOf("popup"), Log{row.popup});
  }
}

TEST_F(TournamentRequestsTest, ARequestWhileTheSessionIsClosedSendsNothingAndTakesTheLoadingDialogDown) {
  showScreen(appcore::SceneLayerKind::kLobby);
  session_->jabber()->SetStateForTesting(CJabber::kStateClosed);
  app_->registerTournamentFromServer("ev7");
  EXPECT_EQ(app_->getMessageDialog(), nullptr);
  // Counted before the join below, so this one popup belongs to the registration.
  EXPECT_EQ(logOf("popup").size(), 1u);
  app_->JoinTournamentTable(1);
  answerLocation(true, "1", "2");
  EXPECT_FALSE(app_->getIsRequestedForJoinTable());
  // The session is opened again before the output is read, which shows that the registration was
  // dropped and not held back until the session opened.
  session_->jabber()->SetStateForTesting(CJabber::kStateOpen);
  EXPECT_TRUE(requestIn(written(), "rummy:iq:tournamentregister").query.empty());
}

TEST_F(TournamentRequestsTest, UnreadRepliesShowNothingAndAMultiTableJoinNeedsTheOwnRecord) {
  showScreen(appcore::SceneLayerKind::kLobby);
  // Put up by hand so that the last check of this part can tell whether one of the three replies
  // took a dialog down.
  app_->showMessageDialog("Loading...");
  app_->sendMTTConfirmationToServer("yes", "c1");
  answer(written(), "rummy:iq:mttconfirmdata", "error", kService, "<error>gone</error>");
  app_->sendMTTIdIfReminderSet("m1");
  answer(written(), "rummy:iq:devicereminderset", "error", kService, "");
  app_->joinNewTournamentTable("mtt-1");
  answer(written(), "rummy:iq:newtournamentjoin", "result", kService, "");
  EXPECT_TRUE(logOf("popup").empty());
  EXPECT_NE(app_->getMessageDialog(), nullptr);

  // The join names the player in its user_id child; without the own record it is not written at
  // all.
  app_->setMineInfo(nullptr);
  app_->joinNewTournamentTable("mtt-1");
  EXPECT_TRUE(requestIn(written(), "rummy:iq:newtournamentjoin").query.empty());
}

}  // namespace
}  // namespace session_test
