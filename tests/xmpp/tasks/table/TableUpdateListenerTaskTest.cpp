// Seat updates, game start, the dealt hand and the shuffle notice.
#include <gtest/gtest.h>

#include "xmpp/tasks/table/GameStartListenerTask.h"
#include "tests/xmpp/support/GameTaskHarness.h"
#include "xmpp/tasks/table/HandCardsReceivedListenerTask.h"
#include "xmpp/tasks/table/TableShufflePopUpListenerTask.h"
#include "xmpp/tasks/table/TableUpdateListenerTask.h"

namespace {

using namespace Zuver_Ediriz;
using gametest::GameTaskTest;
using gametest::kNow;
using gametest::ParsePush;

const char kSeatNs[] = "rummy:iq:updateseat";

TEST_F(GameTaskTest, SeatUpdateWithSeat) {
  auto u = ParsePush<TableUpdateListenerTask>(
      kSeatNs,
      "<seat index='3' event='join'><player>p</player><name>Ann</name><display_name>A</display_name>"
      "<money>100</money><depositmoney>10</depositmoney><winningmoney>20</winningmoney><level>2</level>"
      "<rank>5</rank><player_image_path>img</player_image_path><poolpoints>77</poolpoints>"
      "<lower_table>lt</lower_table><msg>m</msg><min_money_to_add>50</min_money_to_add>"
      "<header_msg>h</header_msg><positive_btn>yes</positive_btn><negative_btn>no</negative_btn></seat>"
      "<is_final_table>true</is_final_table>");
  ASSERT_TRUE(u);
  const SeatInfoStruct& s = *u->seat;
  EXPECT_EQ(s.index, 3);
  EXPECT_EQ(s.event + s.player + s.name + s.display_name + s.money + s.depositmoney + s.winningmoney + s.level +
                s.rank + s.player_image_path,
            "joinpAnnA100102025img");
  // The push carried 77, but the seat keeps "0" here, unlike in the table snapshot, where the
  // value sent is stored.
  EXPECT_EQ(s.poolpoints, "0");
  EXPECT_TRUE(s.is_pool_highest_scorer);
  // These elements sit inside the seat in the push but are stored on the update itself.
  EXPECT_EQ(u->lower_table + u->msg + u->min_money_to_add + u->header_msg + u->positive_btn + u->negative_btn,
            "ltm50hyesno");
  EXPECT_FALSE(u->kill);
  EXPECT_TRUE(u->is_final_table);
  EXPECT_EQ(u->table_jid, "t1@game.localhost");
}

TEST_F(GameTaskTest, SeatUpdateLeaveAndKill) {
  // A leave element takes precedence: the seat and kill beside it are not read, so the index stays
  // at -1 and kill stays false.
  auto u = ParsePush<TableUpdateListenerTask>(kSeatNs, "<leave>bye</leave><seat index='2'/><kill>k</kill>");
  EXPECT_EQ(u->leave, "bye");
  EXPECT_EQ(u->table_jid, "t1@game.localhost");
  EXPECT_EQ(u->seat->index, -1);
  EXPECT_FALSE(u->kill);
  // The flag is set on the update while the text goes to the seat, so a seat record exists even
  // without a seat element. The "True" with a capital letter does not count as true.
  u = ParsePush<TableUpdateListenerTask>(kSeatNs, "<kill>Removed</kill><is_final_table>True</is_final_table>");
  EXPECT_TRUE(u->kill);
  EXPECT_EQ(u->seat->kill, "Removed");
  EXPECT_EQ(u->seat->index, -1);
  EXPECT_FALSE(u->seat->is_pool_highest_scorer);
  EXPECT_FALSE(u->is_final_table);
}

TEST_F(GameTaskTest, GameStartAndShuffle) {
  auto g = ParsePush<GameStartListenerTask>("rummy:iq:broadcast:gamestart", "<info>i</info><timeout>15</timeout>");
  EXPECT_EQ(g->info, "i");
  EXPECT_DOUBLE_EQ(g->start_deadline, kNow + 15);  // seconds
  // Text that is no number counts as 0 seconds, which makes the deadline the current time. A
  // missing timeout, below, leaves 0 instead, so the two cases can be told apart.
  g = ParsePush<GameStartListenerTask>("rummy:iq:broadcast:gamestart", "<timeout>soon</timeout>");
  EXPECT_DOUBLE_EQ(g->start_deadline, kNow);
  g = ParsePush<GameStartListenerTask>("rummy:iq:broadcast:gamestart", "");
  EXPECT_DOUBLE_EQ(g->start_deadline, 0);
  EXPECT_EQ(g->table_jid, "t1@game.localhost");

  auto s = ParsePush<TableShufflePopUpListenerTask>("rummy:iq:showtableshufflepopup", "<msg>m</msg><header>h</header>");
  EXPECT_EQ(s->msg + s->header + s->table_jid, "mht1@game.localhost");
}

TEST_F(GameTaskTest, DealtHand) {
  // Holds two decoys: deck_count, which loses to deckcount, and a loose card 50, which is left out
  // because groups are present.
  auto h = ParsePush<HandCardsReceivedListenerTask>(
      "rummy:iq:hand",
      "<wildcard>5</wildcard><floorcard>6</floorcard><deckcount>2</deckcount><deck_count>9</deck_count>"
      "<pointvalue>10</pointvalue><roundno>1</roundno><card>50</card>"
      "<group><card>1</card><card>2</card><card>3</card></group><group/>"
      "<group><card>4</card><card>5</card><card>6</card><card>7</card></group>");
  // Reads as 5, 6, 2, 10 and 1 joined together.
  EXPECT_EQ(h->wildcard + h->floorcard + h->deckcount + h->pointvalue + h->roundno, "562101");
  ASSERT_EQ(h->hand_cards.size(), 7u);
  // Groups count from 0 in this push, while the table snapshot counts from 1. The empty group
  // takes no number in either.
  const int groups[] = {0, 0, 0, 1, 1, 1, 1};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(h->hand_cards[i].group, groups[i]) << i;
  EXPECT_EQ(h->hand_cards[3].card, "4");
  // Without groups, the cards directly under the query form the hand, and -1 marks them as
  // ungrouped.
  h = ParsePush<HandCardsReceivedListenerTask>("rummy:iq:hand", "<card>1</card><card>0</card>");
  ASSERT_EQ(h->hand_cards.size(), 2u);
  EXPECT_EQ(h->hand_cards[1].card, "0");
  EXPECT_EQ(h->hand_cards[1].group, -1);
}

}  // namespace
