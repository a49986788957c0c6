// Incoming codes 22 to 51: declaration, round result and the table's extras.

#include "xmpp/records/BackOnTableStruct.h"
#include "xmpp/records/CPPDeclareSuccess.h"
#include "xmpp/records/CPPDeclaringSuccess.h"
#include "xmpp/records/CPPGiftReceived.h"
#include "xmpp/records/CPPLeaderReceived.h"
#include "xmpp/records/InvalidDeclareResult.h"
#include "xmpp/records/PlayerDeclareStruct.h"
#include "xmpp/records/PoolRummyPointsStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "tests/Classes/support/TableHarness.h"

namespace table_test {
namespace {

using RummyGameDeclareTest = TableFixture;

// Two independent halves: another seat's declaration arrives as a push, then the user's own as two
// replies. Opening the table again in between gives an empty UI queue, so the final list holds
// only the second half's events.
TEST_F(RummyGameDeclareTest, DeclaringRunsFromElevenToTwelve) {
  openDefault();
  auto* other = new CPPDeclaringSuccess();
  other->player = kOther;
  other->deadline = 1120;
  push(PLAYER_DECLARING_RECEIVED, makeTableEventItem(other));
  EXPECT_EQ(game()->getGameState(), RummyGame::GAME_STATE_DECLARING);
  EXPECT_EQ(game()->getDeclarePlayer(), kOther);
  EXPECT_TRUE(game()->getPlayerAtIndex(2)->getisDeclarer());
  EXPECT_DOUBLE_EQ(game()->getDeclareTimeoutTime(), 1120);

  openDefault();
  auto* mine = new CPPDeclaringSuccess();
  // The card discarded with the declaration. It leaves the hand, 13 cards down to 12, and becomes
  // the face-up card.
  mine->card = "13";
  // 819 - 169 = 650, the hash expected once the king has gone. If the game compared before
  // removing the card, it would hold 819 and ask for a refetch.
  mine->cardshash = std::to_string(819 - 169);  // the hand without the king of clubs
  // A reply is applied only while its own kind is pending, and applying it clears that kind, so
  // the second reply below needs its own call.
  game()->setPendingKindForTesting(SIGNAL_DECLARING);
  reply(DECLARING_SUCCESS, makeTableEventItem(mine));
  EXPECT_EQ(me()->getCardCount(), 12);
  EXPECT_TRUE(me()->getisDeclarer());
  EXPECT_EQ(game()->getFaceupCard()->getbaseVal(), 13);
  EXPECT_TRUE(app->lines("refetch").empty());
  auto* sent = new CPPDeclareSuccess(kTable, nullptr);
  sent->ad_info->link = "https://ads.test/x";
  game()->setPendingKindForTesting(SEND_DECLARE_CARDS);
  reply(SEND_DECLARE_CARDS_SUCCESS, makeTableEventItem(sent));
  EXPECT_EQ(game()->getGameState(), RummyGame::GAME_STATE_MY_DECLARATION_SENT);
  EXPECT_EQ(game()->getAdLink(), "https://ads.test/x");
  EXPECT_EQ(uiQueue(), (std::vector<int>{ANIMATE_DECLARING_SUCCESS, ANIMATE_DECLARE_SUCCESS}));
}

// The two errors differ in reach: a refused start of declaring puts the state back to running,
// while refused declare cards also throw away every request still queued.
TEST_F(RummyGameDeclareTest, DeclaringErrorReturnsToRunningAndDeclareErrorDropsTheQueue) {
  openDefault();
  game()->setPendingKindForTesting(SIGNAL_DECLARING);
  reply(DECLARING_ERROR);
  EXPECT_EQ(game()->getGameState(), RummyGame::GAME_STATE_RUNNING);

  // Nothing is pending after the error, so this request leaves at once and the two after it have
  // to wait in the queue.
  game()->sendDeclareCardsWithCards(std::make_unique<CardGroups>());
  game()->getPlayerInfo("x@rummy.test");
  game()->startGame();
  reply(SEND_DECLARE_CARDS_ERROR);
  EXPECT_EQ(game()->getOutgoingEventCount(), 0u);
  // An empty queue alone could also mean that the requests were sent. The missing trace line shows
  // that they were dropped.
  EXPECT_TRUE(app->lines("GetPlayerInfo").empty());
}

TEST_F(RummyGameDeclareTest, DeclaredCrownAndInvalidDeclaration) {
  openDefault();
  auto* declare = new Zuver_Ediriz::PlayerDeclareStruct();
  declare->player = kOther;
  push(DECLARE_RECEIVED, makeTableEventItem(declare));
  EXPECT_TRUE(game()->getPlayerAtIndex(2)->hasDeclared());
  EXPECT_EQ(game()->getPlayerAtIndex(2)->getSubstate(), "declare");

  auto* crown = new CPPLeaderReceived();
  crown->player = kOther;
  push(LEADER_RECEIVED, makeTableEventItem(crown));
  EXPECT_TRUE(game()->getPlayerAtIndex(2)->getisLeader());
  EXPECT_FALSE(me()->getisLeader());
  // An id that matches no seat still takes the crown from its holder, so at most the named player
  // is leader after each push. The UI event is raised here too.
  auto* nobody = new CPPLeaderReceived();
  nobody->player = "ghost@rummy.test";
  push(LEADER_RECEIVED, makeTableEventItem(nobody));
  EXPECT_FALSE(game()->getPlayerAtIndex(2)->getisLeader());

  auto* invalid = new Zuver_Ediriz::InvalidDeclareResult();
  invalid->players.emplace_back();
  // Only the user is listed, yet seat 2 loses its "declare" substate and plays again: an invalid
  // declaration resets seats beyond those in the record.
  invalid->players.back().playerid = kMe;
  // Sending the groups traces just its own line, so the one stopGroupingTimer line expected below
  // comes from the invalid declaration.
  game()->sendGroupedCards();
  push(INVALID_DECLARATION_RECEIVED, makeTableEventItem(invalid));
  EXPECT_TRUE(game()->getPlayerAtIndex(2)->isPlaying());
  EXPECT_TRUE(game()->getPlayerAtIndex(2)->getSubstate().empty());
  EXPECT_EQ(app->lines("stopGroupingTimer").size(), 1u);
  EXPECT_EQ(uiQueue(), (std::vector<int>{ANIMATE_DECLARE_RECEIVED, ANIMATE_LEADER_RECEIVED, ANIMATE_LEADER_RECEIVED,
                                         ANIMATE_INVALID_DECLARATION_RECEIVED}));
}

TEST_F(RummyGameDeclareTest, RoundResultKeepsACopyAndTheScreenGetsAnother) {
  openDefault();
  me()->setChipsForGamePlay(100);
  game()->getPlayerAtIndex(2)->setChipsForGamePlay(100);
  // Seat 2 is out of the round before the result comes, to show that the result clears cards and
  // table but doesn't put such a seat back in play.
  game()->getPlayerAtIndex(2)->setNotPlaying();
  auto* result = new Zuver_Ediriz::RummyResultStruct();
  result->table_jid = kTable;
  result->players.emplace_back();
  result->players.back().playerid = kMe;
  // 100 + 25.5 = 125.5. Adding the money field instead would give 1036, which is why the two
  // values differ so much here.
  result->players.back().winloss = "25.5";
  result->players.back().money = "936";  // the money left, in rupees: not the seat's gain
  result->players.emplace_back();
  result->players.back().playerid = kOther;
  result->players.back().winloss = "-40";
  result->players.back().money = "-40";
  result->players.emplace_back();
  result->players.back().playerid = "gone@rummy.test";  // already left: skipped
  result->players.back().winloss = "10";
  push(RUMMY_RESULT_RECEIVED, makeTableEventItem(result));

  // Each seat gains its win/loss, as the table screen's seats do.
  EXPECT_DOUBLE_EQ(me()->getChipsForGamePlay(), 125.5);
  EXPECT_DOUBLE_EQ(game()->getPlayerAtIndex(2)->getChipsForGamePlay(), 60);
  EXPECT_EQ(game()->getGameState(), RummyGame::GAME_STATE_ROUND_OVER);
  EXPECT_EQ(game()->getFaceupCard(), nullptr);
  EXPECT_EQ(game()->getWildCard(), nullptr);
  EXPECT_EQ(me()->getCardCount(), 0);
  EXPECT_TRUE(me()->isPlaying());
  EXPECT_TRUE(game()->getPlayerAtIndex(2)->isNotPlaying());
  ASSERT_NE(game()->getRummyResultStruct(), nullptr);  // survives the pushed record
  // The player who left is skipped when chips are paid out but stays in the stored record, so the
  // list still has three entries.
  EXPECT_EQ(game()->getRummyResultStruct()->players.size(), 3u);
  auto* queue = app->getTableController()->getanimationArray();
  ASSERT_EQ(queue->size(), 1u);
  const auto* shown = queue->front()->getItemAs<Zuver_Ediriz::RummyResultStruct>();
  // Two separate objects: the screen's event can be freed without touching the result that the
  // game keeps.
  EXPECT_NE(shown, game()->getRummyResultStruct());
  EXPECT_EQ(shown->players[1].money, "-40");
}

TEST_F(RummyGameDeclareTest, GiftsAndThemes) {
  auto info = snapshot();
  info->seats.push_back(seatRecord(3, "carol@rummy.test", "playing"));
  open(std::move(info));
  me()->setChipsForPurchases(100);
  auto* gift = new GiftInfo();
  // The cost is charged for each recipient, the user included: 3 x 5 = 15, so 100 chips become 85.
  gift->friend_id = {kMe, kOther, "carol@rummy.test"};
  gift->index = "6";
  gift->cost = "5";
  game()->setPendingKindForTesting(BUY_GIFT_ITEM);
  reply(BUY_GIFT_SUCCESS, makeTableEventItem(gift));
  EXPECT_FLOAT_EQ(me()->getChipsForPurchases(), 85);
  EXPECT_EQ(game()->getPlayerAtIndex(3)->getGiftIndex(), 6);

  auto* received = new CPPGiftReceived();
  received->to_id = "stranger@rummy.test";
  push(GIFT_RECEIVED, makeTableEventItem(received));
  EXPECT_EQ(uiQueue(), std::vector<int>{ANIMATE_BUY_GIFT_SUCCESS});  // nobody found: no UI event

  game()->setPendingKindForTesting(PURCHASE_THEME);
  // The payload is the price as text. A seated user pays from the seat's purchase chips: 85 - 30 =
  // 55.
  reply(PURCHASE_THEME_SUCCESS, makeTableEventItem(new std::string("30")));
  EXPECT_FLOAT_EQ(me()->getChipsForPurchases(), 55);

  auto info2 = snapshot();
  // Removes the user's own seat. Without one the price comes off the account's money instead, and
  // 20 - 30 stops at "0".
  info2->seats.erase(info2->seats.begin());
  open(std::move(info2));
  app->setMyMoney("20");
  game()->setPendingKindForTesting(PURCHASE_THEME);
  reply(PURCHASE_THEME_SUCCESS, makeTableEventItem(new std::string("30")));
  EXPECT_EQ(app->getMyMoney(), "0");  // never wraps below zero
}

TEST_F(RummyGameDeclareTest, PoolPointsMarkTheLowest) {
  auto info = snapshot();
  info->seats.push_back(seatRecord(3, "carol@rummy.test", "playing"));
  info->seats.push_back(seatRecord(4, "dave@rummy.test", "playing"));
  open(std::move(info));
  auto* points = new Zuver_Ediriz::PoolRummyPointsStruct();
  // The lowest total is 12 and two seats share it, so both get the flag. The user with 35 doesn't.
  points->players = {{kMe, "35"}, {kOther, "12"}, {"carol@rummy.test", "12"}, {"dave@rummy.test", "60"}};
  push(POOL_POINTS_RECEIVED, makeTableEventItem(points));
  EXPECT_FALSE(me()->getIsPoolHeighestScorer());
  EXPECT_TRUE(game()->getPlayerAtIndex(2)->getIsPoolHeighestScorer());
  EXPECT_TRUE(game()->getPlayerAtIndex(3)->getIsPoolHeighestScorer());
  EXPECT_EQ(game()->getPlayerAtIndex(4)->getpoolPoints(), "60");
  // With no players there is no minimum to look for, but the UI event is still raised, which makes
  // two.
  push(POOL_POINTS_RECEIVED, makeTableEventItem(new Zuver_Ediriz::PoolRummyPointsStruct()));  // empty: no crash
  EXPECT_EQ(uiQueue().size(), 2u);
}

TEST_F(RummyGameDeclareTest, BackOnTableAndGroupedCardsReplies) {
  openDefault();
  // Seat 2 has to be away first, otherwise the checks after the push would hold without it doing
  // anything.
  game()->getPlayerAtIndex(2)->setAway();
  auto* back = new Zuver_Ediriz::BackOnTableStruct();
  back->player = kOther;
  push(I_AM_BACK_RECEIVED, makeTableEventItem(back));
  EXPECT_FALSE(game()->getPlayerAtIndex(2)->isAway());
  EXPECT_TRUE(game()->getPlayerAtIndex(2)->isPlaying());

  // This reply raises no UI event. Its effect is the single call that updates the app's stored
  // grouping.
  game()->setPendingKindForTesting(SEND_GROUPED_CARDS);
  reply(SEND_GROUPED_CARDS_SUCCESS);
  EXPECT_EQ(app->lines("updateGroupingCardsStructInGame").size(), 1u);
}

}  // namespace
}  // namespace table_test
