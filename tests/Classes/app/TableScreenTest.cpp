// Showing, hiding and switching the table through the screens' hooks: a
// snapshot opens the table, leaving it runs its follow-up once the lobby is
// up, and the screen turns for play.

#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/TableInfoStruct.h"
#include "Classes/app/HideTableEventType.h"
#include "tests/Classes/support/TableScreenRecorder.h"
#include "engine/core/UserDefault.h"

namespace table_screen_test {
namespace {

// Puts recorders in place of three of the app's outward calls. They write to the same log as the
// fixture's lobby, so one vector shows what ran and in which order.
class TableScreenTest : public TableScreenFixture {
 protected:
  void SetUp() override {
    // The base set-up goes first, because app and log come from the base class.
    TableScreenFixture::SetUp();
    RummyApplication::TableSeams seams;
    seams.joinTable = [this](bool flag, const std::string& id, const std::string&, const std::string&) {
      log.push_back("joinTable " + std::to_string(flag) + " " + id);
    };
    seams.showPromotionalGamesView = [this] { log.push_back("promotions"); };
    // The brackets keep an empty event visible in the log, as "[]".
    seams.showAskForTutorial = [this](const std::string& event, const std::string& dialog) {
      log.push_back("ask for tutorial [" + event + "] " + dialog);
    };
    app->setTableSeams(std::move(seams));
  }
};

TEST_F(TableScreenTest, ASnapshotOpensTheTableOnANewScene) {
  // Cleared first, so the true read back below must have been written while the table opened.
  engine::UserDefault::getInstance()->setBoolForKey("FirstTimePlay", false);
  // release() gives up the raw pointer and the test does not delete it, so the second call below
  // needs a snapshot of its own.
  app->OnTableInformationReceived(snapshot().release());
  ASSERT_NE(game(), nullptr);
  ASSERT_NE(app->getTableController(), nullptr);
  EXPECT_FALSE(app->isGameKept());
  EXPECT_TRUE(app->isTableLandscape());
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("FirstTimePlay", false));
  EXPECT_EQ(app->lines("attribution"), std::vector<std::string>{"attribution First Game Played Yes"});
  EXPECT_EQ(logged("make"), std::vector<std::string>{"make table scene"});
  driver->tick();
  EXPECT_EQ(uiQueue(), (std::vector<int>{6, 3}));

  // Held to compare addresses after the second snapshot, and to read the state of that same
  // object.
  RummyViewController* controller = app->getTableController();
  app->OnTableInformationReceived(snapshot("wait_for_players").release());  // any snapshot replaces the table
  EXPECT_EQ(app->getTableController(), controller);  // the controller is kept
  EXPECT_EQ(logged("make"), std::vector<std::string>{"make table scene"});  // the scene on screen is reused
  EXPECT_EQ(controller->gettableState(), TABLE_JUST_CREATED);
}

// One hide event, its data and the log lines it must leave, in order. An empty followUp means that
// nothing beyond the lobby's own lines may be logged.
struct HideCase {
  const char* name;
  HideTableEventType type;
  const char* data;
  std::vector<std::string> followUp;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in testing::Test a second
// time, next to the one from TableScreenTest.
class HideTableTest : public TableScreenTest, public ::testing::WithParamInterface<HideCase> {};

TEST_P(HideTableTest, TheFollowUpRunsOnceTheLobbyIsUp) {
  const HideCase& c = GetParam();
  // Needed by the ask_for_tutorial row; with the flag off no tutorial is offered.
  engine::UserDefault::getInstance()->setBoolForKey("interactive_tutorial_complete", true);
  runTableScene();
  openDefault();
  // Opening the table logs lines too. They must go, because the size check at the end counts from
  // here.
  log.clear();
  app->hideRummyTableWithEventTypeAndPerformEventWithData(c.type, c.data);
  // Hiding takes two steps: the game is gone at once, while the controller lasts until the next
  // tick.
  EXPECT_EQ(game(), nullptr);
  EXPECT_NE(app->getTableController(), nullptr);
  driver->tick();
  EXPECT_EQ(app->getTableController(), nullptr);
  std::vector<std::string> followUp;
  for (const auto& line : log) {
    if (line != "make lobby" && line != "lobby entered") followUp.push_back(line);
  }
  EXPECT_EQ(followUp, c.followUp);
  driver->tick();
  // Fires the event once more by hand. A listener still registered would log its follow-up again:
  // for switch_table the log would grow from 3 lines to 4, and 4 - 2 no longer equals 1.
  engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ShowMainScene");
  EXPECT_EQ(followUp.size(), log.size() - 2);  // the listener went with its one run
}

// The twenty_one_now row leaves no log line; its effect is a layer state, checked in a test of its
// own below. The row names become test name suffixes, so they must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Events, HideTableTest,
    ::testing::Values(HideCase{"promotions", SHOW_PROMOTIONS, "", {"promotions"}},
                      HideCase{"switch_table", SWITCH_TABLE, "t2@rummy.test", {"joinTable 0 t2@rummy.test"}},
                      HideCase{"join_table", JOIN_TABLE, "t3@rummy.test", {"joinTable 0 t3@rummy.test"}},
                      HideCase{"private_table", CREATE_PRIVATE_TABLE, "", {"lobby createAPrivateTableCB"}},
                      HideCase{"play_now", PLAY_NOW, "", {"lobby quandreloNowCB"}},
                      HideCase{"tournament", JOIN_TOURNAMENT_TABLE, "", {"lobby joinTournamentTableCB"}},
                      HideCase{"web_view", OPEN_WEB_VIEW, "https://x.test/p", {"make web view https://x.test/p Quandrelo"}},
                      HideCase{"ask_for_tutorial", ASK_FOR_TUTORIAL, "",
                               {"ask for tutorial [] interactive_tutorial_complete"}},
                      HideCase{"twenty_one_now", PLAY_21_CARD_NOW, "", {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TableScreenTest, LeavingInTheBackgroundKeepsTheControllerAndTheTutorialOfferNeedsTheFlag) {
  engine::UserDefault::getInstance()->setBoolForKey("interactive_tutorial_complete", false);
  openDefault();
  // Must hold through both the hide and the tick. In the foreground the same tick drops the
  // controller.
  app->setApplicationRunningInBackground(true);
  app->hideRummyTableWithEventTypeAndPerformEventWithData(ASK_FOR_TUTORIAL, "");
  driver->tick();
  app->setApplicationRunningInBackground(false);
  EXPECT_NE(app->getTableController(), nullptr);
  EXPECT_TRUE(logged("ask for tutorial").empty());
}

TEST_F(TableScreenTest, TournamentSnapshotsAreCountedAtTheirMilestones) {
  // From 0, the first snapshot is number 1 and so the first milestone.
  engine::UserDefault::getInstance()->setIntegerForKey("HowManyTournamentsPlayedAppsflyerCountKey", 0);
  std::vector<std::string> counted;
  for (int snapshotNumber = 1; snapshotNumber <= 101; ++snapshotNumber) {
    auto info = snapshot();
    info->type = "Tournament";
    // Emptied on each round, so the two sizes below are per snapshot, while counted gathers lines
    // over the whole run.
    app->clear();
    app->OnTableInformationReceived(info.release());
    EXPECT_EQ(app->lines("attribution Game Launched").size(), 2u);
    EXPECT_EQ(app->lines("configured gamelaunch").size(), 2u);
    for (const auto& line : app->lines("configured total_tournaments_played")) counted.push_back(line);
  }
  EXPECT_EQ(counted, (std::vector<std::string>{
                         "configured total_tournaments_played 1", "configured total_tournaments_played 5",
                         "configured total_tournaments_played 10", "configured total_tournaments_played 50",
                         "configured total_tournaments_played 100"}));
  // After 101 snapshots the stored count is still 100, so counting stops at the last milestone.
  EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("HowManyTournamentsPlayedAppsflyerCountKey", 0), 100);
}

TEST_F(TableScreenTest, TheServersGroupsAreRestoredWhenGroupingIsOn) {
  for (const bool grouping : {true, false}) {
    // Lives on the stack and stays owned by the test, unlike the released snapshot below.
    Zuver_Ediriz::GameStuffStruct configuration;
    configuration.grouping_status = grouping;
    app->OnGetRummyGameStuffSuccess(&configuration);
    auto info = snapshot();
    // Three cards against the thirteen of the plain hand, so the card count tells which source was
    // used. Grouping off runs second, on the same app, so groups left from the first round would
    // show.
    info->grouped_cards = {{"13", 1}, {"12", 1}, {"11", 2}};
    app->OnTableInformationReceived(info.release());
    EXPECT_EQ(me()->getCardCount(), grouping ? 3 : 13) << grouping;
  }
}

TEST_F(TableScreenTest, TwentyOneCardsNowReopensItsChooser) {
  openDefault();
  app->hideRummyTableWithEventTypeAndPerformEventWithData(PLAY_21_CARD_NOW, "");
  driver->tick();
  EXPECT_EQ(app->getLayerState(), 20);
}

TEST_F(TableScreenTest, TheRotationLockIsReleasedOnlyForAFixedOrientation) {
  struct Row {
    const char* stored;
    bool unlocked;
  };
  // "automode" and an empty value stay locked even though they follow two rows that unlock.
  for (const Row& row : {Row{"portrait", true}, Row{"landscape", true}, Row{"automode", false}, Row{"", false}}) {
    engine::UserDefault::getInstance()->setStringForKey("userOrientation", row.stored);
    app->resetVariableForGamePlay(true);  // back to locked first
    app->resetVariableForGamePlay(false);
    EXPECT_EQ(app->isRotationUnlocked(), row.unlocked) << row.stored;
    app->resetVariableForGamePlay(true);
    EXPECT_FALSE(app->isRotationUnlocked()) << row.stored;
  }
}

TEST_F(TableScreenTest, BackFromTheTableTheLandscapeMarkGoes) {
  app->tableSwitchToLandscape(true);
  EXPECT_TRUE(app->isTableLandscape());
  // With this value resetVariableForGamePlay(false) releases the lock, as the test above shows.
  // Switching back from the table must not.
  engine::UserDefault::getInstance()->setStringForKey("userOrientation", "landscape");
  app->tableSwitchToLandscape(false);
  EXPECT_FALSE(app->isTableLandscape());
  EXPECT_FALSE(app->isRotationUnlocked());  // a stored landscape changes nothing
}

}  // namespace
}  // namespace table_screen_test
