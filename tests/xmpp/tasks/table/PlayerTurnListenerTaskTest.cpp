// The in-deal pushes: turn, pick, throw, declaring, declare, invalid declaration.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/xmpp/support/GameTaskHarness.h"
#include "xmpp/tasks/table/PickCardListenerTask.h"
#include "xmpp/tasks/table/PlayerDeclareListenerTask.h"
#include "xmpp/tasks/table/PlayerDeclaringListenerTask.h"
#include "xmpp/tasks/table/PlayerInvalidDeclareListenerTask.h"
#include "xmpp/tasks/table/PlayerTurnListenerTask.h"
#include "xmpp/tasks/table/TableCardListenerTask.h"

namespace {

using namespace Zuver_Ediriz;
using gametest::GameTaskTest;
using gametest::kNow;
using gametest::ParsePush;

// ParsePush takes the namespace and the body of the query, and the result is the record made from
// that push. Times are checked against kNow, the clock value the tests share.
TEST_F(GameTaskTest, TurnPushes) {
  // Inputs are milliseconds, results seconds. For "both", 30000 gives a deadline of kNow + 30, and
  // the extra 10000 is added on top for kNow + 40. For "extra only" there is no turn deadline to
  // build on, so the sum is 0 + 10 = 10. In "junk numbers" the timeout reads as 0 but is present,
  // so the start is still set; 1e999 is too large for a double and counts as 0.
  struct Row {
    const char* name;
    const char* body;
    double start, deadline, extra, extra_deadline;
    const char* joker;
  } rows[] = {
      {"no times", "<player>p</player>", 0, 0, 0, 0, ""},
      {"timeout", "<timeout>30000</timeout>", kNow, kNow + 30, 0, 0, ""},
      {"extra only", "<extratime>10000</extratime>", 0, 0, 10, 10, ""},
      {"both", "<timeout>30000</timeout><extratime>10000</extratime><jokerpickable/>", kNow, kNow + 30, 10, kNow + 40,
       "true"},
      {"junk numbers", "<timeout>later</timeout><extratime>1e999</extratime>", kNow, kNow, 0, kNow, ""},
  };
  for (const Row& row : rows) {
    auto t = ParsePush<PlayerTurnListenerTask>("rummy:iq:broadcast:turn", row.body);
    ASSERT_TRUE(t) << row.name;
    EXPECT_DOUBLE_EQ(t->turn_start_time, row.start) << row.name;
    EXPECT_DOUBLE_EQ(t->turn_deadline, row.deadline) << row.name;
    EXPECT_DOUBLE_EQ(t->extra_time, row.extra) << row.name;
    EXPECT_DOUBLE_EQ(t->extra_time_deadline, row.extra_deadline) << row.name;
    // This field is text, not a bool: "true" when the element is present, and empty otherwise.
    EXPECT_EQ(t->jokerpickable, row.joker) << row.name;
  }
  // The separators show which field a value landed in. The trailing one stands before the empty
  // card, as this push has none.
  auto t = ParsePush<PlayerTurnListenerTask>("rummy:iq:broadcast:turn",
                                             "<player>p2</player><playerindex>2</playerindex><movecount>8</movecount>");
  EXPECT_EQ(t->table_jid + "|" + t->player + "|" + t->playerindex + "|" + t->movecount + "|" + t->card,
            "t1@game.localhost|p2|2|8|");
}

TEST_F(GameTaskTest, PickAndThrowPushes) {
  // Here the table card wins and both flags are set. The reply to the player's own pick behaves
  // the other way round: there the deck card wins and the table flag stays false.
  auto p = ParsePush<PickCardListenerTask>(
      "rummy:iq:broadcast:cardpick",
      "<player>p</player><cardfromdeck>3</cardfromdeck><cardfromtable>9</cardfromtable><cardshash>h</cardshash>");
  EXPECT_EQ(p->card, "9");
  EXPECT_TRUE(p->cardfromdeck);
  EXPECT_TRUE(p->cardfromtable);
  EXPECT_EQ(p->player + p->cardshash + p->table_jid, "pht1@game.localhost");
  // The flag follows the presence of the element, so an empty one is enough to set it.
  p = ParsePush<PickCardListenerTask>("rummy:iq:broadcast:cardpick", "<cardfromdeck/>");
  EXPECT_TRUE(p->cardfromdeck);
  EXPECT_FALSE(p->cardfromtable);

  auto t = ParsePush<TableCardListenerTask>("rummy:iq:broadcast:cardthrow",
                                            "<player>p</player><card>7</card><cardshash>h</cardshash>");
  // The error is joined in to show that it stays empty; any text there would follow the "h".
  EXPECT_EQ(t->player + t->card + t->cardshash + t->error, "p7h");
}

TEST_F(GameTaskTest, DeclaringPush) {
  auto d = ParsePush<PlayerDeclaringListenerTask>(
      "rummy:iq:broadcast:declaring",
      "<card>5</card><timeout>15000</timeout><player>p</player><cardshash>h</cardshash>");
  EXPECT_DOUBLE_EQ(d->declare_deadline, kNow + 15);
  EXPECT_EQ(d->card + d->player + d->cardshash, "5ph");
  // A missing timeout and an unreadable one must stay distinct: the first gives 0, the second
  // counts as zero milliseconds and gives kNow.
  d = ParsePush<PlayerDeclaringListenerTask>("rummy:iq:broadcast:declaring", "");
  EXPECT_DOUBLE_EQ(d->declare_deadline, 0);
  d = ParsePush<PlayerDeclaringListenerTask>("rummy:iq:broadcast:declaring", "<timeout>x</timeout>");
  EXPECT_DOUBLE_EQ(d->declare_deadline, kNow);
}

TEST_F(GameTaskTest, DeclarePush) {
  // "player" has two shapes in this push. With child elements it fills the result and leaves the
  // player name empty; with plain text, as in the second push below, it gives the name.
  auto d = ParsePush<PlayerDeclareListenerTask>(
      "rummy:iq:broadcast:declare",
      "<player><playerid>A</playerid><reason>r</reason><house><card>1</card><card>2</card><card>3</card>"
      "<type>pure</type><points>0</points></house><house/><points>0</points><winloss>win</winloss>"
      "<money_left>100</money_left></player>");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->player, "");  // the element holds children
  // The amount comes from "money_left", and the points are those beside the houses, not those
  // inside one.
  EXPECT_EQ(d->result->playerid + d->result->reason + d->result->points + d->result->winloss + d->result->money,
            "Ar0win100");
  ASSERT_EQ(d->result->houses.size(), 2u);
  EXPECT_EQ(d->result->houses[0].cards.size(), 3u);
  EXPECT_EQ(d->result->houses[0].type, "pure");
  // An empty "house" is kept as an entry without cards, so positions in the list match the push.
  EXPECT_TRUE(d->result->houses[1].cards.empty());
  d = ParsePush<PlayerDeclareListenerTask>("rummy:iq:broadcast:declare", "<player>p9</player>");
  EXPECT_EQ(d->player, "p9");
  // Even an empty query yields a result object, with a deposit of "0" and no houses.
  d = ParsePush<PlayerDeclareListenerTask>("rummy:iq:broadcast:declare", "");
  ASSERT_TRUE(d->result);
  EXPECT_EQ(d->result->deposit_money, "0");
  EXPECT_TRUE(d->result->houses.empty());
}

TEST_F(GameTaskTest, InvalidDeclarePush) {
  // Each "player" element becomes one entry, in the order of the push. The second has only an id,
  // which leaves its other fields empty instead of dropping the entry.
  auto d = ParsePush<PlayerInvalidDeclareListenerTask>(
      "rummy:iq:broadcast:invaliddeclare",
      "<player><playerid>A</playerid><reason>bad</reason><invalid_type>seq</invalid_type>"
      "<house><card>4</card><type>impure</type><points>10</points></house><points>80</points></player>"
      "<player><playerid>B</playerid></player>");
  ASSERT_TRUE(d);
  ASSERT_EQ(d->players.size(), 2u);
  EXPECT_EQ(d->players[0].playerid + d->players[0].reason + d->players[0].invalid_type, "Abadseq");
  ASSERT_EQ(d->players[0].houses.size(), 1u);
  EXPECT_EQ(d->players[0].houses[0].cards, std::vector<std::string>{"4"});
  EXPECT_EQ(d->players[0].points, "");  // not read by this push
  EXPECT_EQ(d->players[1].playerid, "B");
  EXPECT_EQ(d->players[1].reason, "");
}

}  // namespace
