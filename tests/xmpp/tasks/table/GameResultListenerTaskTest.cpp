// Round results, winners, pool points and the pool auto-split.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "xmpp/tasks/table/AutoSplitListnerTask.h"
#include "xmpp/tasks/table/GameResultListenerTask.h"
#include "tests/xmpp/support/GameTaskHarness.h"
#include "xmpp/tasks/table/MoneyDistributionListenertTask.h"
#include "xmpp/tasks/table/PoolPointsListnerTask.h"

namespace {

using namespace Zuver_Ediriz;
using gametest::ExtractPush;
using gametest::GameTaskTest;
using gametest::kNow;

// Builds a push around a body and returns the parsed record in a unique_ptr. The return type is
// deduced, so one helper serves tasks with different record types.
template <typename Task>
auto Push(const char* ns, const std::string& body) {
  using Record = std::remove_pointer_t<decltype(ExtractPush<Task>(""))>;
  // The call inside decltype is never evaluated; it only supplies the pointer type that
  // ExtractPush returns for this task. The sender carries the resource /d, which the tests expect
  // to be gone from table_jid.
  return std::unique_ptr<Record>(ExtractPush<Task>(std::string("<iq type='set' from='t1@game.localhost/d'>") +
                                                   "<query xmlns='" + ns + "'>" + body + "</query></iq>"));
}

const char kResults[] = "rummy:iq:broadcast:results";

TEST_F(GameTaskTest, ResultFullPush) {
  auto r = Push<GameResultListenerTask>(
      kResults,
      "<lplayer><playerid>L</playerid></lplayer>"
      "<player><playerid>A</playerid><playername>Ann</playername><rank>1</rank><poolpoints>20</poolpoints>"
      "<reason>r</reason><drop/><win_loss_reason>w</win_loss_reason><image_path>i</image_path>"
      "<show_cards>true</show_cards><house><card>1</card><card>2</card><type>pure</type><points>0</points></house>"
      "<house/><points>0</points><winloss>win</winloss><winning_money>900</winning_money><money>+900</money>"
      "<multiline_info><index>2</index><declarer>no</declarer><cards_points>4</cards_points>"
      "<total_points>9</total_points><house><type>Marriage</type><points>3</points><count>1</count></house>"
      "<value_cards><index>1</index><won>2</won></value_cards><point_value>own</point_value></multiline_info>"
      "</player><player><playerid>B</playerid><show_cards/><rake_amount>5</rake_amount>"
      "<multiline_info><point_value>own</point_value></multiline_info></player>"
      "<timeout>9000</timeout><table_reset_time>4000</table_reset_time><wildcard>14</wildcard>"
      "<upperwildcard>x</upperwildcard><last_hand_info>no</last_hand_info><round_num>3</round_num>"
      "<point_value>80</point_value>");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->table_jid, "t1@game.localhost");
  // Deadlines are points in time, not durations: 9000 ms becomes 9 seconds added to the harness
  // clock kNow.
  EXPECT_DOUBLE_EQ(r->result_deadline, kNow + 9);
  // A reset time of its own, 4000 ms, takes precedence over the 9000 ms timeout for this deadline.
  EXPECT_DOUBLE_EQ(r->reset_deadline, kNow + 4);
  EXPECT_EQ(r->wildcard, "14");
  // The wildcard is kept both as text and as a number. The upper one is kept as a number, so the
  // text x becomes 0.
  EXPECT_EQ(r->wildcard_value, 14);
  EXPECT_EQ(r->upperwildcard, 0);
  // Presence alone sets this flag: the element says no and the result is still true.
  EXPECT_TRUE(r->last_hand_info);
  EXPECT_TRUE(r->fresh);
  EXPECT_EQ(r->round_num, "3");
  ASSERT_EQ(r->players.size(), 3u);
  // The lplayer comes first in the message but last in the list, after the players in their own
  // order. Code that relies on positions must allow for this.
  EXPECT_EQ(r->players[0].playerid + r->players[1].playerid + r->players[2].playerid, "ABL");
  const PlayerResultStruct& a = r->players[0];
  EXPECT_EQ(a.playername + a.rank + a.poolpoints + a.reason + a.win_loss_reason + a.image_path, "Ann120rwi");
  EXPECT_TRUE(a.drop);
  EXPECT_FALSE(a.show_cards);
  ASSERT_EQ(a.houses.size(), 2u);
  EXPECT_EQ(a.houses[0].cards, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(a.houses[0].type + a.houses[0].points, "pure0");
  // An empty house element still adds a house, so indexes match the elements in the message.
  EXPECT_TRUE(a.houses[1].cards.empty());
  EXPECT_EQ(a.winloss + a.winning_money + a.money, "win900+900");
  // A has no rake or deposit element, and both amounts then read as the text 0 rather than as an
  // empty string.
  EXPECT_EQ(a.rake_amount, "0");
  EXPECT_EQ(a.deposit_money, "0");
  EXPECT_EQ(a.multiline.index, "2");
  // The declarer is stored as the text true or false and follows the element's presence, not its
  // content: no gives true here, and B, who has no such element, gets false.
  EXPECT_EQ(a.multiline.declarer, "true");
  EXPECT_EQ(a.multiline.point_value, "80");  // the message's value replaces its own
  // Concatenated text again: 4 card points and 9 total points make 49.
  EXPECT_EQ(a.multiline.cards_points + a.multiline.total_points, "49");
  ASSERT_EQ(a.multiline.houses.size(), 1u);
  EXPECT_EQ(a.multiline.houses[0].type + a.multiline.houses[0].points + a.multiline.houses[0].count, "Marriage31");
  ASSERT_EQ(a.multiline.value_cards.size(), 1u);
  // Index 1, won 2 and a lost value that was not sent, which defaults to 0, make 120.
  EXPECT_EQ(a.multiline.value_cards[0].index + a.multiline.value_cards[0].won + a.multiline.value_cards[0].lost, "120");
  const PlayerResultStruct& b = r->players[1];
  EXPECT_TRUE(b.show_cards);
  EXPECT_EQ(b.rake_amount, "5");
  EXPECT_EQ(b.multiline.point_value, "own");  // no index: its own value stays
  EXPECT_EQ(b.multiline.declarer, "false");
}

TEST_F(GameTaskTest, ResultDefaults) {
  auto r = Push<GameResultListenerTask>(kResults,
                                        "<timeout>9000</timeout>"
                                        "<player><multiline_info><index>1</index></multiline_info></player>");
  ASSERT_TRUE(r);
  EXPECT_DOUBLE_EQ(r->result_deadline, kNow + 9);
  // With no table_reset_time the reset deadline falls back to the result timeout, so both lie 9
  // seconds ahead.
  EXPECT_DOUBLE_EQ(r->reset_deadline, kNow + 9);
  EXPECT_FALSE(r->last_hand_info);
  ASSERT_EQ(r->players.size(), 1u);
  // This player has an index, so the message's point value applies, and as the message has none
  // the field becomes 0.
  EXPECT_EQ(r->players[0].multiline.point_value, "0");
  auto empty = Push<GameResultListenerTask>(kResults, "<timeout>soon</timeout>");
  // An unreadable timeout counts as zero seconds, which puts the deadline at the current time, not
  // at 0.
  EXPECT_DOUBLE_EQ(empty->result_deadline, kNow);
  EXPECT_TRUE(empty->players.empty());
}

TEST_F(GameTaskTest, WinnersPush) {
  auto r = Push<MoneyDistributionListenertTask>(
      "rummy:iq:winners",
      "<seat index='3'><amount>500</amount><card>1</card><card>0</card></seat><seat><amount>7</amount></seat>");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->table_jid, "t1@game.localhost");
  ASSERT_EQ(r->seats.size(), 2u);
  // The seat number is an attribute, unlike the amount and the cards, which are child elements. A
  // seat without it gets -1, so check the index before using it to look up a seat.
  EXPECT_EQ(r->seats[0].index, 3);
  EXPECT_EQ(r->seats[0].money, "500");
  ASSERT_EQ(r->seats[0].hand_cards.size(), 2u);
  // Card 0 is kept as an ordinary entry and not dropped. The cards arrive without a group, which
  // is stored as -1.
  EXPECT_EQ(r->seats[0].hand_cards[1].card, "0");
  EXPECT_EQ(r->seats[0].hand_cards[1].group, -1);
  EXPECT_EQ(r->seats[1].index, -1);
  // The amount element fills money, while winningmoney is a separate field that stays at its
  // default of 0.
  EXPECT_EQ(r->seats[1].winningmoney, "0");
}

TEST_F(GameTaskTest, PoolPointsAndAutoSplitPushes) {
  auto p = Push<PoolPointsListnerTask>(
      "rummy:iq:broadcast:poolinfo",
      "<poolplayer><playerid>A</playerid><poolpoints>20</poolpoints></poolplayer><poolplayer/>"
      "<timeout>3000</timeout>");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->table_jid, "t1@game.localhost");
  ASSERT_EQ(p->players.size(), 2u);
  EXPECT_EQ(p->players[0].playerid + p->players[0].poolpoints, "A20");
  EXPECT_DOUBLE_EQ(p->deadline, kNow + 3);
  auto none = Push<PoolPointsListnerTask>("rummy:iq:broadcast:poolinfo", "");
  // Without a timeout the deadline is plain 0, not the current time. A round result treats an
  // unreadable timeout differently and yields kNow.
  EXPECT_DOUBLE_EQ(none->deadline, 0);

  auto s = Push<AutoSplitListnerTask>(
      "rummy:iq:broadcast:poolautosplit",
      "<poolsplitmsg>Split!</poolsplitmsg><player><playerid>A</playerid><playername>Ann</playername>"
      "<splitmoney>50</splitmoney><player_image_path>p</player_image_path></player><player/>");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->poolsplitmsg, "Split!");
  // The empty player element counts too, so the list has two entries.
  ASSERT_EQ(s->players.size(), 2u);
  EXPECT_EQ(
      s->players[0].playerid + s->players[0].playername + s->players[0].splitmoney + s->players[0].player_image_path,
      "AAnn50p");
  // The copy constructor takes a pointer; the source stays owned by the unique_ptr, and the copy
  // must carry the whole player list.
  AutoSplitPlayerResultStruct copy(s.get());
  EXPECT_EQ(copy.players.size(), 2u);
}

}  // namespace
