// The snapshot replay: a table shown mid-game is redrawn from a fixed series
// of UI events, on the scene on screen at once or on a new scene once it runs.

#include "xmpp/records/AddCashStruct.h"
#include "xmpp/records/CPPAdminMessage.h"
#include "xmpp/records/CPPDeclaringSuccess.h"
#include "xmpp/records/CPPTurnReceived.h"
#include "xmpp/records/RummyHandCardsInfoStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/TableUpdateStruct.h"
#include "Classes/app/TutorialAddresses.h"
#include "tests/Classes/support/TableScreenRecorder.h"

namespace table_screen_test {
namespace {

using table_test::kMe;
using table_test::kOther;
using table_test::kTable;

struct ReplayCase {
  const char* name;
  const char* word;
  const char* turn;
  bool declared;
  RummyTableState state;
  std::vector<int> events;
};

class SnapshotReplayTableTest : public TableScreenFixture, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(SnapshotReplayTableTest, EachTableStateReplaysItsSeries) {
  const ReplayCase& c = GetParam();
  runTableScene();
  auto info = snapshot(c.word, c.turn);
  info->declared = c.declared;
  open(std::move(info));  // the scene on screen: replayed at once
  EXPECT_EQ(app->getTableController()->gettableState(), c.state);
  EXPECT_EQ(uiQueue(), c.events);
}

INSTANTIATE_TEST_SUITE_P(
    States, SnapshotReplayTableTest,
    ::testing::Values(
        ReplayCase{"my_pick", "waiting_player_to_pickcard", "1", false, MY_TURN, {6, 3}},
        ReplayCase{"other_players_turn", "waiting_player_to_pickcard", "2", false, OTHER_PLAYER_TURN, {6, 3}},
        ReplayCase{"my_throw", "waiting_player_to_throwcard", "1", false, DECK_CARD_RECEIVED, {6, 3}},
        ReplayCase{"declaring", "declare", "2", false, DECLARING, {6, 20}},
        ReplayCase{"declared", "declare", "2", true, DECLARED, {6, 20}},
        ReplayCase{"turn_on_an_empty_seat", "waiting_player_to_pickcard", "4", false, OTHER_PLAYER_TURN, {6}},
        ReplayCase{"dealing_is_not_running_yet", "dealing_cards", "1", false, DEALING_HAND_CARDS, {}},
        ReplayCase{"waiting_for_players", "wait_for_players", "1", false, TABLE_JUST_CREATED, {}}),
    [](const auto& p) { return std::string(p.param.name); });

using SnapshotReplayTest = TableScreenFixture;

TEST_F(SnapshotReplayTest, TheHandAndTurnRecordsCarryTheModelsFacts) {
  runTableScene();
  openDefault();
  auto* queue = app->getTableController()->getanimationArray();
  ASSERT_EQ(queue->size(), 2u);
  const auto* hand = queue->at(0)->getItemAs<Zuver_Ediriz::RummyHandCardsInfoStruct>();
  EXPECT_TRUE(hand->isRebuilt);
  EXPECT_EQ(hand->table_jid, kTable);
  ASSERT_EQ(hand->hand_cards.size(), 13u);
  EXPECT_EQ(hand->hand_cards[0].card, "1");
  EXPECT_EQ(hand->wildcard, "27");
  EXPECT_EQ(hand->floorcard, "40");
  EXPECT_EQ(hand->newwildcard, "");  // the model has none
  EXPECT_EQ(hand->pointvalue, "0");
  EXPECT_EQ(hand->roundno, std::to_string(game()->getRoundCount()));
  ASSERT_NE(app->getTableController()->getWildCard(), nullptr);
  EXPECT_EQ(app->getTableController()->getWildCard()->getbaseVal(), 27);
  const auto* turn = queue->at(1)->getItemAs<CPPTurnReceived>();
  EXPECT_EQ(turn->player, kMe);
  EXPECT_EQ(turn->movecount, "4");
}

TEST_F(SnapshotReplayTest, AResultStillRunningThreeSecondsIsReplayedWithoutPayingOut) {
  struct Row {
    double secondsLeft;
    bool replayed;
  };
  for (const Row row : {Row{5.0, true}, Row{3.0, true}, Row{2.5, false}, Row{-1.0, false}}) {
    runTableScene();
    openDefault();
    Zuver_Ediriz::RummyResultStruct result;
    result.table_jid = kTable;
    result.players.emplace_back();
    result.players.back().playerid = kMe;
    result.result_deadline = clocks.utcNow() + row.secondsLeft;
    game()->setRummyResultStruct(&result);
    app->getTableController()->setRummyGame(game());
    const std::vector<int> expected = row.replayed ? std::vector<int>{6, 3, 19} : std::vector<int>{6, 3};
    EXPECT_EQ(uiQueue(), expected) << row.secondsLeft;
    RummyViewController* controller = app->getTableController();
    EXPECT_DOUBLE_EQ(controller->getdialogTimeoutTime(), row.replayed ? result.result_deadline : 0.0);
    if (row.replayed) {
      const auto* shown = controller->getanimationArray()->back()->getItemAs<Zuver_Ediriz::RummyResultStruct>();
      EXPECT_FALSE(shown->fresh);
      EXPECT_NE(shown, controller->getRummyResultStruct());  // its own copy
    }
  }
}

TEST_F(SnapshotReplayTest, NoticesFollowInTheirOrderAndTheChipsPromptOutlivesTheModelsRecord) {
  runTableScene();
  openDefault();
  auto admin = std::make_shared<CPPAdminMessage>();
  game()->setAdminMsgDataToGame(admin);
  game()->setPlayerMoneyUpdatedData("money");
  Zuver_Ediriz::TableUpdateStruct chips;
  chips.msg = "add chips";
  game()->setUpdateSeatGetChipsData(&chips);
  app->getTableController()->setRummyGame(game());
  EXPECT_EQ(uiQueue(), (std::vector<int>{6, 3, 44, 30, 1}));
  auto* queue = app->getTableController()->getanimationArray();
  EXPECT_EQ(queue->at(2)->getItem(), admin.get());
  const auto* prompt = queue->at(4)->getItemAs<Zuver_Ediriz::AddCashStruct>();
  EXPECT_NE(prompt, game()->getUpdateSeatChipsData());  // the event's own copy
  queue->clear();  // the events go; the model's records stay
  EXPECT_EQ(game()->getUpdateSeatChipsData()->msg, "add chips");
  // A seat update that comes before the queue plays the prompt frees the
  // model's record, never the one the prompt reads.
  app->getTableController()->setRummyGame(game());
  prompt = app->getTableController()->getanimationArray()->at(4)->getItemAs<Zuver_Ediriz::AddCashStruct>();
  game()->setUpdateSeatGetChipsData(nullptr);
  EXPECT_EQ(prompt->msg, "add chips");
}

TEST_F(SnapshotReplayTest, WithoutATableSceneANewSceneReplaysOnceItRuns) {
  openDefault();
  EXPECT_EQ(logged("make"), std::vector<std::string>{"make table scene"});
  EXPECT_TRUE(uiQueue().empty());
  driver->tick();
  ASSERT_NE(shownScene(), nullptr);
  EXPECT_EQ(shownScene()->controller(), app->getTableController());
  EXPECT_EQ(uiQueue(), (std::vector<int>{6, 3}));
}

// Pushes that reach the table before its new scene runs are queued ahead of
// the replay: a live deal or turn among them is not dealt or shown twice (the
// second deal would undo the groups the player made meanwhile).
struct PushedBeforeTheScene {
  const char* name;
  std::vector<int> pushed;
  std::vector<int> queued;
};

void PrintTo(const PushedBeforeTheScene& row, std::ostream* out) { *out << row.name; }

class DeferredReplayTest : public TableScreenFixture, public ::testing::WithParamInterface<PushedBeforeTheScene> {};

TEST_P(DeferredReplayTest, LeavesOutTheDealAndTurnPushedBeforeTheSceneRan) {
  openDefault();
  for (int event : GetParam().pushed) {
    app->getTableController()->updateUIOnNetworkEvent(
        std::make_unique<RummyAnimations>(static_cast<RummyAnimationEvent>(event), nullptr));
  }
  driver->tick();
  EXPECT_EQ(uiQueue(), GetParam().queued);
}

INSTANTIATE_TEST_SUITE_P(
    Pushes, DeferredReplayTest,
    ::testing::Values(PushedBeforeTheScene{"nothing", {}, {6, 3}},
                      PushedBeforeTheScene{"the_deal", {ANIMATE_HAND_CARDS}, {5, 3}},
                      PushedBeforeTheScene{"the_turn", {ANIMATE_PLAYER_TURN_RECEIVED}, {2, 6}},
                      PushedBeforeTheScene{"the_deal_and_the_turn",
                                           {ANIMATE_HAND_CARDS, ANIMATE_PLAYER_TURN_RECEIVED},
                                           {5, 2}},
                      PushedBeforeTheScene{"a_notice", {ANIMATE_TABLE_NOTIFICATION}, {ANIMATE_TABLE_NOTIFICATION, 6, 3}}),
    [](const auto& p) { return std::string(p.param.name); });

// The model moved on before the new scene ran (my declaring accepted while
// the old scene still showed the declare screen): the replay draws the model's
// state then, the declaration (20) rather than the turn (3).
TEST_F(SnapshotReplayTest, ADeferredReplayFollowsTheStateTheModelReachedMeanwhile) {
  openDefault();
  EXPECT_EQ(app->getTableController()->gettableState(), MY_TURN);
  auto* accepted = new CPPDeclaringSuccess();
  accepted->card = "13";
  game()->setPendingKindForTesting(SIGNAL_DECLARING);
  reply(DECLARING_SUCCESS, makeTableEventItem(accepted));
  ASSERT_EQ(game()->getGameState(), RummyGame::GAME_STATE_DECLARING);
  driver->tick();
  EXPECT_EQ(app->getTableController()->gettableState(), DECLARING);
  EXPECT_EQ(uiQueue(), (std::vector<int>{ANIMATE_DECLARING_SUCCESS, 6, 20}));
}

TEST_F(SnapshotReplayTest, ADeferredReplayOfATableReplacedMeanwhileIsDropped) {
  openDefault();
  open(snapshot());  // the second snapshot replaces the first game before the scene ran
  driver->tick();
  driver->tick();
  EXPECT_EQ(uiQueue(), (std::vector<int>{6, 3}));  // one series, for the game held now
}

TEST_F(SnapshotReplayTest, TheSceneOnScreenIsClearedAndBoundAgain) {
  runTableScene();
  openDefault();
  EXPECT_EQ(logged("scene"), (std::vector<std::string>{"scene hideDeclareLayer", "scene hideDeclarationStatusLayer",
                                                        "scene hideResultLayer", "scene deleteGamePlayLayer",
                                                        "scene setRummyViewController"}));
  EXPECT_TRUE(logged("make").empty());
}

TEST_F(SnapshotReplayTest, AScreenSizeChangeMakesANewSceneAndClearsTheMark) {
  runTableScene();
  app->setValueIfScreenSizeChanged(true);
  openDefault();
  EXPECT_EQ(logged("make"), std::vector<std::string>{"make table scene"});
  EXPECT_FALSE(app->isApplicationScreenSizeChanged());
}

TEST_F(SnapshotReplayTest, ATutorialSceneOnScreenIsBoundAndReplayedAtOnce) {
  runTableScene(true);
  auto info = snapshot();
  info->table_jid = appcore::kTutorialTableAddress;
  open(std::move(info));
  EXPECT_TRUE(logged("make").empty());
  EXPECT_EQ(logged("scene setRummyViewController").size(), 1u);
  EXPECT_EQ(uiQueue(), (std::vector<int>{6, 3}));
}

TEST_F(SnapshotReplayTest, ALiveTableIsNotShownOnTheTutorialsScene) {
  runTableScene(true);
  openDefault();
  EXPECT_EQ(logged("make"), std::vector<std::string>{"make table scene"});
  EXPECT_TRUE(logged("scene setRummyViewController").empty());
}

TEST_F(SnapshotReplayTest, InTheBackgroundNothingChanges) {
  runTableScene();
  openDefault();
  app->setApplicationRunningInBackground(true);
  open(snapshot("wait_for_players"));
  EXPECT_EQ(app->getTableController()->gettableState(), MY_TURN);
  EXPECT_EQ(uiQueue(), (std::vector<int>{6, 3}));
  app->setApplicationRunningInBackground(false);
}

TEST_F(SnapshotReplayTest, JokerPickableStaysSetAndAdsFollowTheModel) {
  runTableScene();
  auto info = snapshot();
  info->jokerpickable = "true";
  open(std::move(info));
  EXPECT_TRUE(app->getTableController()->isJokerPickable());
  game()->disableAdsOnTable();
  app->getTableController()->setRummyGame(game());
  EXPECT_FALSE(app->getTableController()->areAdsEnabledOnTable());
  open(snapshot());  // "" after "true"
  EXPECT_TRUE(app->getTableController()->isJokerPickable());
  EXPECT_TRUE(app->getTableController()->areAdsEnabledOnTable());
}

TEST_F(SnapshotReplayTest, TheTwoRowLayoutNeedsA21CardTableAndTheDoubleTier) {
  struct Row {
    const char* type;
    bool fromLink;
    bool twoRows;
  };
  app->setTierType("single_tier");  // the layout chosen: one row, unless the tutorial link asks for two
  for (const Row row : {Row{"TwentyOneCards", true, true}, Row{"TwentyOneCards", false, false},
                        Row{"Public", true, false}}) {
    runTableScene();
    app->setInteractive21TutorialFromLink(row.fromLink);
    auto info = snapshot();
    info->type = row.type;
    open(std::move(info));
    EXPECT_EQ(app->getTableController()->isItMultiLineCardsRummy(), row.twoRows) << row.type << row.fromLink;
  }
}

TEST_F(SnapshotReplayTest, DeclaringAgainAfterReturningShowsTheDeclareScreen) {
  RecordingTableScene* scene = runTableScene();
  auto info = snapshot("declare", "2");
  info->declaring_status_message = "declaring...";
  open(std::move(info));
  scene->playLayer()->hand.emplace_back(5, 0);
  log.clear();
  app->getTableController()->checkIfDeclaringOrWaitingForResults();
  EXPECT_EQ(log, (std::vector<std::string>{"scene showDeclareLayer", "layer stopAnimatingPlayers"}));
  app->getTableController()->settableState(DECLARED);
  log.clear();
  app->getTableController()->checkIfDeclaringOrWaitingForResults();
  EXPECT_EQ(log, (std::vector<std::string>{"scene statusLayer []", "layer stopAnimatingPlayers",
                                           "layer showDeclareMsg declaring..."}));
}

}  // namespace
}  // namespace table_screen_test
