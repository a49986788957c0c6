// The application object's table event handlers: the table-id check, what
// each handler needs, replies at the front and pushes at the back of the
// model's queue, and the handlers' further effects.

#include <functional>
#include <memory>

#include "xmpp/records/BackOnTableStruct.h"
#include "xmpp/records/GiftInfo.h"
#include "xmpp/records/CPPDeclaringSuccess.h"
#include "xmpp/records/CPPPickCardSuccess.h"
#include "xmpp/records/CPPSelectDesiredSeatError.h"
#include "xmpp/records/CPPSelectDesiredSeatSuccess.h"
#include "xmpp/records/CPPTableCardReceived.h"
#include "xmpp/records/CPPThrowCard.h"
#include "xmpp/records/CPPTournamentInfoStruct.h"
#include "xmpp/records/CPPTurnReceived.h"
#include "xmpp/records/PlayerDeclareStruct.h"
#include "xmpp/records/PoolRummyPointsStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/SeatInfoStruct.h"
#include "xmpp/records/TableMoneyInfoStruct.h"
#include "xmpp/records/TableNotificationStruct.h"
#include "xmpp/records/TableUpdateStruct.h"
#include "tests/Classes/support/TableScreenRecorder.h"
#include "Classes/model/RummyGame.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/app/RummyViewController.h"
#include "engine/core/UserDefault.h"

namespace table_screen_test {
namespace {

using table_test::kTable;
using Call = std::function<void(RummyApplication&, const std::string& tableId)>;

// Makes a heap record with nothing but its sender field set. The handler under test gets the raw
// pointer and nothing here deletes it, so a test should finish filling in the record before it
// hands it over.
template <class T>
T* withFrom(const std::string& id) {
  auto* record = new T();
  record->from = id;
  return record;
}

// The same for records that name their table in table_jid. Which of the two helpers a row uses
// depends on the field its record type has, and that field is the one the table-id check is tested
// through.
template <class T>
T* withTable(const std::string& id) {
  auto* record = new T();
  record->table_jid = id;
  return record;
}

// One row describes one handler for the three parameterized tests below. call builds a fresh
// record for the given table id on each use. needsController is true when the handler must queue
// nothing while only the game exists. answers also decides which end of the queue the event is
// expected at.
struct HandlerCase {
  const char* name;
  Call call;
  bool needsController;
  int answers;  // the request kind a reply answers; 0 for a push
};

// Set as the pending request kind, it keeps events in the queue so that they can be counted. It
// has to differ from each kind used in the answers column, or that row's reply would be applied at
// once and the count would be wrong.
constexpr int kNothingAnswers = 99;

class TableEventsTableTest : public TableScreenFixture, public ::testing::WithParamInterface<HandlerCase> {};

// The wrong ids vary one address: cut short by a character, with a character in front, with a
// longer tail, and empty. A handler that compared only a prefix, a suffix or a substring would
// queue at least one of them.
TEST_P(TableEventsTableTest, OnlyTheOpenTablesExactIdIsQueued) {
  const HandlerCase& c = GetParam();
  openDefault();
  game()->setPendingKindForTesting(kNothingAnswers);  // whatever is queued stays queued
  for (const char* other : {"table1@rummy.tes", "xtable1@rummy.test", "table1@rummy.test.other", ""}) {
    c.call(*app, other);
    EXPECT_EQ(game()->getIncomingEventCount(), 0u) << other;
  }
  // The same call with the right id must add exactly one event. This shows that the zeros above
  // came from the id check and not from a handler that queues nothing at all.
  c.call(*app, kTable);
  EXPECT_EQ(game()->getIncomingEventCount(), 1u);
}

// The game is set on the application directly instead of through openDefault(), so the model is
// there but the table controller is not. Rows with needsController must then leave the queue
// empty, and the others must still queue their event.
TEST_P(TableEventsTableTest, WithoutTheControllerOnlyTheGameOnesAreQueued) {
  const HandlerCase& c = GetParam();
  app->setRummyGame(RummyGame::initWithTableInfoStruct(snapshot().get(), app->tableServices()));  // no controller made yet
  game()->setPendingKindForTesting(kNothingAnswers);
  c.call(*app, kTable);
  EXPECT_EQ(game()->getIncomingEventCount(), c.needsController ? 0u : 1u);
}

// The order in the queue is tested by its effect. For pick_success a notification is queued first,
// then the reply, and the pending kind becomes SEND_CARD_PICK. With the reply in front both events
// apply and the count goes from 2 to 0; with the notification in front the queue would stay
// blocked.
TEST_P(TableEventsTableTest, RepliesGoToTheFrontAndPushesToTheBack) {
  const HandlerCase& c = GetParam();
  openDefault();
  game()->setPendingKindForTesting(kNothingAnswers);
  int resolves = 0;
  if (c.answers) {
    push(TABLE_NOTIFICATION_RECEIVED);  // a push waiting behind the request in flight
    resolves = c.answers;
  } else {
    reply(PICK_CARD_ERROR);  // a reply that answers a pick, not yet awaited
    // For a push row the roles are swapped: the pick error is already queued and is the event that
    // will unblock the queue. The push must land behind it, since a push in front would hold it
    // back.
    resolves = SEND_CARD_PICK;
  }
  c.call(*app, kTable);
  // This has to stop the test on failure, because the final check for an empty queue would also
  // pass if nothing had been queued.
  ASSERT_EQ(game()->getIncomingEventCount(), 2u);
  // Only the awaited reply at the front unblocks the queue: everything then applies.
  game()->setPendingKindForTesting(resolves);
  game()->applyIncomingNetworkEvent();
  EXPECT_EQ(game()->getIncomingEventCount(), 0u);
}

// Each row runs through all three tests above. The last argument turns the row's name into part of
// the test name, so names must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Handlers, TableEventsTableTest,
    ::testing::Values(
        HandlerCase{"seat_success",
                    [](RummyApplication& a, const std::string& id) {
                      a.OnSelectDesiredSeatSuccess(withFrom<CPPSelectDesiredSeatSuccess>(id));
                    },
                    false, SELECT_DESIRED_SEAT},
        HandlerCase{"seat_error",
                    [](RummyApplication& a, const std::string& id) {
                      a.OnSelectDesiredSeatError(withFrom<CPPSelectDesiredSeatError>(id));
                    },
                    false, SELECT_DESIRED_SEAT},
        HandlerCase{"turn_push",
                    [](RummyApplication& a, const std::string& id) {
                      a.OnPlayerTurnReceived(withTable<CPPTurnReceived>(id));
                    },
                    false, 0},
        HandlerCase{"leave_push",
                    [](RummyApplication& a, const std::string& id) {
                      a.OnTableLeaveReceived(withTable<Zuver_Ediriz::TableUpdateStruct>(id));
                    },
                    false, 0},
        HandlerCase{"leave_success",
                    [](RummyApplication& a, const std::string& id) { a.OnPlayerLeaveTableSuccess(new std::string(id)); },
                    false, LEAVE_TABLE},
        HandlerCase{"drop_error", [](RummyApplication& a, const std::string& id) { a.OnPlayerDropCardsError(id); },
                    false, DROP_CARDS},
        HandlerCase{"pick_success",
                    [](RummyApplication& a, const std::string& id) {
                      a.OnPickCardSuccess(withFrom<CPPPickCardSuccess>(id));
                    },
                    false, SEND_CARD_PICK},
        HandlerCase{"throw_broadcast",
                    [](RummyApplication& a, const std::string& id) {
                      a.OnTableCardReceived(withFrom<CPPTableCardReceived>(id));
                    },
                    true, 0},
        HandlerCase{"throw_success",
                    [](RummyApplication& a, const std::string& id) { a.OnThrowCardSuccess(withFrom<CPPThrowCard>(id)); },
                    false, SEND_CARD_THROW},
        HandlerCase{"declaring_success",
                    [](RummyApplication& a, const std::string& id) {
                      a.OnDeclaringSuccess(withFrom<CPPDeclaringSuccess>(id));
                    },
                    true, SIGNAL_DECLARING},
        HandlerCase{"declare_push",
                    [](RummyApplication& a, const std::string& id) {
                      a.OnPlayerDeclareReceived(withTable<Zuver_Ediriz::PlayerDeclareStruct>(id));
                    },
                    true, 0},
        HandlerCase{"round_result",
                    [](RummyApplication& a, const std::string& id) {
                      a.OnRummyResultReceived(withTable<Zuver_Ediriz::RummyResultStruct>(id));
                    },
                    true, 0},
        HandlerCase{"pool_points",
                    [](RummyApplication& a, const std::string& id) {
                      a.OnPoolPointsReceived(withTable<Zuver_Ediriz::PoolRummyPointsStruct>(id));
                    },
                    true, 0},
        HandlerCase{"table_notice",
                    [](RummyApplication& a, const std::string& id) {
                      a.onTableNotificationReceived(withTable<Zuver_Ediriz::TableNotificationStruct>(id));
                    },
                    true, 0},
        HandlerCase{"tournament_info",
                    [](RummyApplication& a, const std::string& id) {
                      auto* record = withFrom<CPPTournamentInfoStruct>(id);
                      // An empty value here raises an alert, which has its own test further down.
                      // A filled one keeps this row to plain queueing.
                      record->current_cpp = "10";
                      a.OnRummyTournamentInfoReceived(record);
                    },
                    false, 0},
        HandlerCase{"gift_bought",
                    [](RummyApplication& a, const std::string& id) {
                      auto* gift = new GiftInfo();
                      // A gift names its table in table_id, so neither helper above fits and the
                      // record is built by hand.
                      gift->table_id = id;
                      a.OnBuyGiftItemSuccess(gift);
                    },
                    true, BUY_GIFT_ITEM},
        HandlerCase{"back_on_table",
                    [](RummyApplication& a, const std::string& id) {
                      a.onIAmBackRecieved(withTable<Zuver_Ediriz::BackOnTableStruct>(id));
                    },
                    false, 0}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- Further effects ----

using TableEventHandlersTest = TableScreenFixture;

TEST_F(TableEventHandlersTest, TheSeatErrorShowsTheServersTextOnlyForTheOpenTable) {
  openDefault();
  // The record for the other table carries the same text as the next one, so the id alone decides
  // whether a popup appears.
  auto* error = withFrom<CPPSelectDesiredSeatError>("table2@rummy.test");
  error->message = "Seat taken";
  app->OnSelectDesiredSeatError(error);
  EXPECT_TRUE(logged("popup").empty());
  error = withFrom<CPPSelectDesiredSeatError>(kTable);
  error->message = "Seat taken";
  app->OnSelectDesiredSeatError(error);
  EXPECT_EQ(logged("popup"), std::vector<std::string>{"popup Quandrelo | Seat taken | 3211"});
  app->OnSelectDesiredSeatError(withFrom<CPPSelectDesiredSeatError>(kTable));  // no text: no popup
  EXPECT_EQ(logged("popup").size(), 1u);
}

// This handler receives only the text and no table id, so the text being empty or not is the one
// condition to test.
TEST_F(TableEventHandlersTest, ARefusedGiftShowsTheServersText) {
  openDefault();
  app->OnBuyGiftItemError("Not enough chips for this gift");
  EXPECT_EQ(logged("popup"), std::vector<std::string>{"popup Quandrelo | Not enough chips for this gift | 3211"});
  app->OnBuyGiftItemError("");  // no text: no popup
  EXPECT_EQ(logged("popup").size(), 1u);
}

TEST_F(TableEventHandlersTest, ARefusedSeatLeavesTheControllerNoFreedRecordOfTheUser) {
  openDefault();
  RummyGame* game = app->getRummyGame();
  RummyViewController* controller = app->getTableController();
  ASSERT_NE(game, nullptr);
  ASSERT_NE(controller, nullptr);
  // Sitting down draws the user at once from a waiting record the model owns.
  game->setmyTemplayer(std::make_unique<RummyPlayerWithCards>("me@localhost", "me", "Me", "", TABLE_TYPE_PUBLIC));
  // The controller keeps a plain pointer to the record the model owns, as the next check shows. It
  // must therefore be reset before or when the model frees that record, or later drawing would
  // read freed memory.
  controller->setMyPlayer(game->getmyTempPlayer());
  EXPECT_EQ(controller->getMyPlayer(), game->getmyTempPlayer());
  app->OnSelectDesiredSeatError(withFrom<CPPSelectDesiredSeatError>(kTable));  // the model frees the record
  EXPECT_EQ(controller->getMyPlayer(), nullptr);
}

TEST_F(TableEventHandlersTest, RemovedFromTheTableTheLobbyComesUpAndTellsWhy) {
  struct Row {
    const char* text;
    std::vector<std::string> popups;
  };
  // The expected popup has two spaces before the bar because the text shown ends in a space of its
  // own. The second row has no reason text: the player still goes to the lobby, but without a
  // popup.
  for (const Row& row : {Row{"You were removed", {"popup Quandrelo | You were removed  | 3211"}}, Row{"", {}}}) {
    runTableScene();
    openDefault();
    log.clear();
    auto* kill = withTable<Zuver_Ediriz::TableUpdateStruct>(kTable);
    kill->kill = true;
    // The reason travels in the seat nested in the update, while the flag that removes the player
    // is on the update itself.
    kill->seat->kill = row.text;
    app->OnTableUpdateReceived(kill);
    EXPECT_EQ(game(), nullptr);
    EXPECT_NE(app->getTableController(), nullptr);  // until the lobby is up
    // Leaving happens in two steps. The game is gone as soon as the handler returns, but the
    // controller stays until this frame brings up the lobby.
    driver->tick();
    EXPECT_EQ(logged("lobby"), std::vector<std::string>{"lobby entered"});
    EXPECT_EQ(app->getTableController(), nullptr);
    EXPECT_EQ(logged("popup"), row.popups) << row.text;
  }
}

TEST_F(TableEventHandlersTest, TheFirstRoundEventsGoOutOnce) {
  // The flag is kept in the user defaults, which outlive a single test, so it is cleared first.
  // Left set by an earlier run, it would suppress both events.
  engine::UserDefault::getInstance()->setBoolForKey("FirstRoundCompletedAppsflyerStatusKey", false);
  openDefault();
  // A result for another table must not use up the one-time event. The exact one-line lists below
  // cover this call and the repeated one together.
  app->OnRummyResultReceived(withTable<Zuver_Ediriz::RummyResultStruct>("table2@rummy.test"));  // not ours
  app->OnRummyResultReceived(withTable<Zuver_Ediriz::RummyResultStruct>(kTable));
  app->OnRummyResultReceived(withTable<Zuver_Ediriz::RummyResultStruct>(kTable));
  EXPECT_EQ(app->lines("attribution"), std::vector<std::string>{"attribution First Round Completed Yes"});
  EXPECT_EQ(app->lines("configured"), std::vector<std::string>{"configured first_round_completed Yes"});
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("FirstRoundCompletedAppsflyerStatusKey", false));
}

TEST_F(TableEventHandlersTest, AnEmptyTournamentBoxAlertsAndIsStillQueued) {
  openDefault();
  game()->setPendingKindForTesting(kNothingAnswers);
  // Only the sender is filled in, so current_cpp stays empty and triggers the alert. The alert
  // does not end the handler: the tournament is still marked as started and the event is still
  // queued.
  app->OnRummyTournamentInfoReceived(withFrom<CPPTournamentInfoStruct>(kTable));
  EXPECT_EQ(app->lines("alert"), std::vector<std::string>{"alert ALERT | CPP BOX-- Now value is empty"});
  EXPECT_TRUE(app->getIstournamentStarted());
  EXPECT_EQ(game()->getIncomingEventCount(), 1u);
}

TEST_F(TableEventHandlersTest, PlayerStatesReachTheTableScreenOnlyInTheForeground) {
  runTableScene();
  openDefault();
  log.clear();
  app->updateStateOfActivePlayersInGamePlay(4);
  app->setApplicationRunningInBackground(true);
  // State 8 arrives in the background and is dropped, not saved up: the log is read after the
  // return to the foreground and still holds only state 4.
  app->updateStateOfActivePlayersInGamePlay(8);
  app->setApplicationRunningInBackground(false);
  EXPECT_EQ(logged("layer updateState"), std::vector<std::string>{"layer updateStateOfPlayersTo 4"});
  EXPECT_NE(app->getGamePlayLayer(), nullptr);
}

TEST_F(TableEventHandlersTest, ThePointsTablesMoneyIsKeptInRupees) {
  auto* info = new Zuver_Ediriz::TableMoneyInfoStruct();
  info->tables.emplace_back();
  info->tables.back().money = "12345";
  info->tables.back().minmoney = "500";
  app->OnRealMoneyRummyTablePointsInfoListenerTask(info);
  const auto* kept = app->getRealMoneyRummyPointsTableInfoStruct();
  // The handler keeps the very record it was given and rewrites its amounts in place. They arrive
  // in hundredths, so 12345 becomes 123.45 and 500 becomes 5.00, with two decimals even for a
  // whole amount.
  ASSERT_EQ(kept, info);
  EXPECT_EQ(kept->tables[0].money, "123.45");
  EXPECT_EQ(kept->tables[0].minmoney, "5.00");
}

}  // namespace
}  // namespace table_screen_test
