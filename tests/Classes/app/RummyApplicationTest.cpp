// The application object's table road: handlers check the table and queue
// events on the model; senders hand their jobs to the XMPP client.

#include <algorithm>

#include "xmpp/records/CPPPickCardReceived.h"
#include "xmpp/records/CPPTableCardReceived.h"
#include "xmpp/records/CPPThrowCard.h"
#include "xmpp/records/CPPThrowCardError.h"
#include "xmpp/records/RummyHandCardsInfoStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "tests/Classes/app/ShippedScripts.h"
#include "tests/Classes/support/TableRecordingApplication.h"
#include "xmpp/records/TableUpdateStruct.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "velmo/GameHelper.h"
#include "velmo/LuaHelper.h"
#include "engine/lua/LuaSandbox.h"

namespace table_test {
namespace {

// The application's own tests reach the recording application whole.
using TableFixture = RecordingTableFixture;

using RummyApplicationTest = TableFixture;

CPPTableCardReceived* broadcast(const std::string& table, const std::string& player, const std::string& card,
                                const std::string& hash) {
  auto* record = new CPPTableCardReceived();
  record->from = table;
  record->player = player;
  record->card = card;
  record->cardshash = hash;
  return record;
}

CPPThrowCard* throwReply(const std::string& card, const std::string& hash) {
  auto* record = new CPPThrowCard();
  record->from = kTable;
  record->card = card;
  record->cardshash = hash;
  return record;
}

// The user holds the 13 clubs and the picked ace of spades (code 40), and must throw.
class ThrowRoadTest : public TableFixture {
 protected:
  void openToThrow() {
    auto info = snapshot("waiting_player_to_throwcard", "1");
    info->seats[0].hand_cards.emplace_back("40", -1);
    open(std::move(info));
  }
};

TEST_F(ThrowRoadTest, ReplyFirstThenBroadcast) {
  openToThrow();
  app->sendCardThrow(kTable, "40", "2");
  EXPECT_EQ(app->getTableController()->gettableState(), CARD_THROWN);
  EXPECT_EQ(app->trace, std::vector<std::string>{"SendCardThrow 40 [1,2,3,4,5,6,7,8,9,10,11,12,13,40] 4 0 2"});
  EXPECT_EQ(game()->getPendingKind(), SEND_CARD_THROW);

  app->OnTableCardReceived(broadcast(kTable, kMe, "40", "819"));  // arrives first, waits behind the reply
  EXPECT_EQ(me()->getCardCount(), 14);
  EXPECT_TRUE(uiQueue().empty());

  app->OnThrowCardSuccess(throwReply("40", "819"));
  EXPECT_EQ(me()->getCardCount(), 13);  // the reply removed the card; the broadcast found 13 and left it
  EXPECT_EQ(game()->getFaceupCard()->getbaseVal(), 40);
  EXPECT_EQ(uiQueue(), (std::vector<int>{ANIMATE_THROW_CARD_SUCCESS, ANIMATE_THROW_CARD_RECEIVED}));
  EXPECT_TRUE(app->lines("refetch").empty());
  EXPECT_EQ(game()->getPendingKind(), 0);
}

TEST_F(ThrowRoadTest, BroadcastFirstWhenTheReplyWasLost) {
  openToThrow();
  app->sendCardThrow(kTable, "40", "");
  clocks.advance(RummyGame::kReplyTimeoutSeconds);
  ASSERT_TRUE(game()->checkPendingRequestTimeout());
  app->clear();
  app->OnTableCardReceived(broadcast(kTable, kMe, "40", "819"));
  EXPECT_EQ(me()->getCardCount(), 13);  // the broadcast removed it
  app->OnThrowCardSuccess(throwReply("40", "819"));
  EXPECT_EQ(me()->getCardCount(), 13);  // nothing left to remove
  EXPECT_EQ(uiQueue(), (std::vector<int>{ANIMATE_THROW_CARD_RECEIVED, ANIMATE_THROW_CARD_SUCCESS}));
  EXPECT_TRUE(app->lines("refetch").empty());
}

TEST_F(ThrowRoadTest, WithATableScreenTheThrowCarriesTheHandStrength) {
  openToThrow();
  app->gameLayer = true;
  content_test::ShippedScripts scripts;
  app->handCardStrengthCalcLua();  // the shipped hand-strength script, built off the main thread
  velmo::LuaHelper* helper = app->getLuaHelperForStrengthCalcObject();
  ASSERT_TRUE(content_test::runMainQueueUntil([helper] { return helper->isLuaInitialized(); }));
  // Handed over to the main thread, which alone uses it from then on.
  ASSERT_NE(helper->ownSandbox(), nullptr);
  EXPECT_TRUE(helper->ownSandbox()->usedOnThisThread());
  EXPECT_TRUE(helper->ownSandbox()->compiledCodeChecked());
  app->sendCardThrow(kTable, "40", "");
  EXPECT_EQ(app->trace,
            std::vector<std::string>{"SendCardThrow 40 [1,2,3,4,5,6,7,8,9,10,11,12,13,40] 4 80  vhandstrength1"});
}

// A throw made while the hand-strength state is still being built carries
// the strength of no script; once it has arrived the script rates.
TEST_F(ThrowRoadTest, BeforeTheHandStrengthStateArrivesTheThrowCarriesNoScriptsStrength) {
  openToThrow();
  app->gameLayer = true;
  content_test::ShippedScripts scripts;
  app->handCardStrengthCalcLua();
  velmo::LuaHelper* helper = app->getLuaHelperForStrengthCalcObject();
  ASSERT_TRUE(helper->isBuildingState());
  EXPECT_FALSE(helper->isLuaInitialized());
  app->sendCardThrow(kTable, "40", "");
  ASSERT_EQ(app->trace.size(), 1u);
  // No script version: the table rates as with no script (this harness stands in for the strength).
  EXPECT_EQ(app->trace[0], "SendCardThrow 40 [1,2,3,4,5,6,7,8,9,10,11,12,13,40] 4 80 ");
  ASSERT_TRUE(content_test::runMainQueueUntil([&] { return app->getHandStrengthLuaVersion() == "handstrength1"; }));
}

// The app ending while the hand-strength state is still being warmed: the
// build is stopped and joined, and its result, posted or not, is dropped
// without reaching the gone application (run under ASan in the sanitizer pass).
TEST_F(ThrowRoadTest, TheAppEndingWhileTheHandStrengthStateIsBuiltIsClean) {
  content_test::ShippedScripts scripts;
  app->handCardStrengthCalcLua();
  ASSERT_TRUE(app->getLuaHelperForStrengthCalcObject()->isBuildingState());
  app->setRummyGame(nullptr);
  app.reset();
  // A result posted before the stop finds no helper on the main thread.
  engine::Director::getInstance()->getScheduler()->runFunctionsToPerform();
  app = std::make_unique<RecordingApplication>();  // for the fixture's tear-down
}

TEST_F(ThrowRoadTest, HashMismatchRefetches) {
  openToThrow();
  app->sendCardThrow(kTable, "40", "");
  app->OnThrowCardSuccess(throwReply("40", "818"));
  EXPECT_EQ(app->lines("refetch"), std::vector<std::string>{"refetch: Card Mismatch Error"});
}

// A re-synchronisation shows the table again from the model on the next
// frame, not inside the caller; two in one frame show it twice.
TEST_F(ThrowRoadTest, AResyncShowsTheTableAgainOnTheNextFrame) {
  openDefault();
  GameHelper* helper = GameHelper::getInstance();
  engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
  scheduler->runFunctionsToPerform();
  helper->clearBreadcrumbsForTesting();
  const auto reshows = [helper] {
    return std::count(helper->breadcrumbs().begin(), helper->breadcrumbs().end(),
                      std::make_pair(std::string("syncRummyTable"), std::string("showRummyTable 1")));
  };
  app->syncRummyTable("x");
  app->syncRummyTable("y");
  EXPECT_EQ(reshows(), 0);
  scheduler->runFunctionsToPerform();
  EXPECT_EQ(reshows(), 2);
}

TEST_F(ThrowRoadTest, ThrowInTheWrongStateIsNotSent) {
  openDefault();  // the user must pick
  app->sendCardThrow(kTable, "5", "");
  EXPECT_EQ(app->trace,
            (std::vector<std::string>{"resync: An error has occured while throwing card.", "stopGroupingTimer"}));
  EXPECT_EQ(game()->getPendingKind(), 0);
}

TEST_F(RummyApplicationTest, RecordsForAnotherTableOrWithoutATableAreDropped) {
  app->OnTableCardReceived(broadcast(kTable, kOther, "5", ""));  // no table: freed
  openDefault();
  app->OnTableCardReceived(broadcast("table2@rummy.test", kOther, "5", ""));
  app->OnPlayerDropCardsSuccess("table2@rummy.test");
  app->OnPlayerLeaveTableSuccess(new std::string("table2@rummy.test"));
  EXPECT_TRUE(uiQueue().empty());
  EXPECT_EQ(game()->getIncomingEventCount(), 0u);
  app->OnTableCardReceived(broadcast(kTable, kOther, "5", ""));
  EXPECT_EQ(uiQueue(), std::vector<int>{ANIMATE_THROW_CARD_RECEIVED});
}

TEST_F(RummyApplicationTest, HandlersThatNeedTheControllerDropWithoutOne) {
  app->setRummyGame(RummyGame::initWithTableInfoStruct(snapshot().get(), app->tableServices()));  // shown: no controller yet
  app->OnTableCardReceived(broadcast(kTable, kOther, "5", ""));
  EXPECT_EQ(game()->getFaceupCard()->getbaseVal(), 40);
  auto* pick = new CPPPickCardReceived();  // needs the game only
  pick->from = kTable;
  pick->player = kMe;
  pick->card = "45";
  app->OnPickCardReceived(pick);
  EXPECT_EQ(me()->getCardCount(), 14);
}

TEST_F(RummyApplicationTest, DealtHandIsQueuedAsAMarkedCopy) {
  openDefault();
  auto* hand = new Zuver_Ediriz::RummyHandCardsInfoStruct();
  hand->table_jid = kTable;
  hand->hand_cards.emplace_back("7", -1);
  app->OnRummyHandCardsReceived(hand);
  auto* queue = app->getTableController()->getanimationArray();
  ASSERT_EQ(queue->size(), 1u);
  const auto* shown = queue->front()->getItemAs<Zuver_Ediriz::RummyHandCardsInfoStruct>();
  EXPECT_TRUE(shown->isNewDeal);
  EXPECT_EQ(me()->getCardCount(), 1);
}

TEST_F(RummyApplicationTest, ResultMoneyIsShownInRupeesExceptAtTournaments) {
  openDefault();
  auto* result = new Zuver_Ediriz::RummyResultStruct();
  result->table_jid = kTable;
  result->players.emplace_back();
  result->players.back().playerid = kMe;
  result->players.back().money = "-1999";
  result->players.back().winning_money = "12345";
  app->OnRummyResultReceived(result);
  const auto* kept = game()->getRummyResultStruct();
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->players[0].money, "-19.99");
  EXPECT_EQ(kept->players[0].winning_money, "123.45");
  EXPECT_EQ(kept->players[0].deposit_money, "0.00");
}

TEST_F(RummyApplicationTest, KilledFromTheTableClosesIt) {
  openDefault();
  auto* kill = new Zuver_Ediriz::TableUpdateStruct();
  kill->table_jid = kTable;
  kill->kill = true;
  kill->seat->kill = "Removed";
  app->OnTableUpdateReceived(kill);
  EXPECT_EQ(game(), nullptr);

  openDefault();
  auto* other = new Zuver_Ediriz::TableUpdateStruct();
  other->table_jid = "table2@rummy.test";
  app->OnTableUpdateReceived(other);
  EXPECT_TRUE(app->isGameKept());
  EXPECT_NE(game(), nullptr);
}

TEST_F(RummyApplicationTest, ErrorRepliesNeedingTheControllerAreQueuedAtTheFront) {
  openDefault();
  game()->setPendingKindForTesting(SEND_CARD_THROW);
  push(TABLE_NOTIFICATION_RECEIVED);
  auto* error = new CPPThrowCardError();
  error->from = kTable;
  error->message = "x";
  app->OnThrowCardError(error);
  EXPECT_EQ(app->lines("resync"), std::vector<std::string>{"resync: Error in throwing card."});
  EXPECT_EQ(uiQueue(), std::vector<int>{ANIMATE_TABLE_NOTIFICATION});
}

}  // namespace
}  // namespace table_test
