// The table snapshot push: a full fixture, then tables of the conversions.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "xmpp/tasks/GameParse_internal.h"
#include "tests/xmpp/support/GameTaskHarness.h"
#include "xmpp/tasks/table/TableInformationListenerTask.h"

namespace {

using namespace Zuver_Ediriz;
using gametest::ExtractPush;
using gametest::GameTaskTest;
using gametest::kNow;

// Feeds table snapshot pushes to TableInformationListenerTask and checks the TableInfoStruct that
// comes out. Snapshot wraps a body in a fixed stanza and hands the record to the caller, who owns
// it; nearly all tests start there. The full fixture shows how elements affect one another, while
// the row table and the schedule test pin single conversions and their defaults. Times arrive in
// milliseconds and are checked in seconds, as deadlines relative to kNow. One test instead starts
// a real listener, to cover the acknowledgement and the callback.
std::unique_ptr<TableInfoStruct> Snapshot(const std::string& body) {
  return std::unique_ptr<TableInfoStruct>(ExtractPush<TableInformationListenerTask>(
      "<iq type='set' id='p' from='T7@game.localhost/dealer'><query xmlns='rummy:iq:tableinfo'>" + body +
      "</query></iq>"));
}

TEST_F(GameTaskTest, TableInfoFullSnapshot) {
  // The fixture sends competing elements on purpose, such as ad_provider with adprovider, groups
  // with handcards, and two buy-in amounts, so the checks below show which one is used.
  auto t = Snapshot(
      "<type>Public</type><minbuy>800</minbuy><maxplayers>6</maxplayers><pointvalue>10</pointvalue>"
      "<roundno>2</roundno><deck_count>2</deck_count><standupnextround/><link>L</link>"
      "<ad_provider><ad_provider_item><ad_provider_saas>saas</ad_provider_saas><location>top</location>"
      "<ad_id>A1</ad_id></ad_provider_item><item><key>k1</key><value>v1</value></item>"
      "<item><key>k2</key></item></ad_provider><adprovider>ignored</adprovider>"
      "<switch_menu/><sync_card_groups_time>2500</sync_card_groups_time><level>3</level>"
      "<seat index='2'><player>p2</player><name>Ann</name><money>900</money><state>playing</state><away/>"
      "<group><card>1</card><card>2</card><card>3</card></group><group/>"
      "<group><card>14</card><card>15</card><card>16</card><card>17</card></group>"
      "<handcards><card>40</card></handcards><poolbuyinamount>5</poolbuyinamount>"
      "<tournamentbuyinamount>9</tournamentbuyinamount><movecount>3</movecount></seat>"
      "<seat index='x'><player>p3</player><handcards><card>0</card></handcards><handcards><card>52</card>"
      "</handcards><poolpoints>41</poolpoints><movecount>5</movecount></seat>"
      "<floorcard>12</floorcard><wildcard>13</wildcard><jokerpickable>no</jokerpickable>"
      "<timeout>30000</timeout><current index='2'><current_timeout>20000</current_timeout>"
      "<extra_current_timeout>1500</extra_current_timeout></current>"
      "<tablestate>playing</tablestate><declaretimeout>4000</declaretimeout><grouping_status>1</grouping_status>"
      "<show_joker_img_status>true</show_joker_img_status>");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->table_jid, "t7@game.localhost");
  EXPECT_EQ(t->type + "|" + t->minbuy + "|" + t->maxplayers + "|" + t->pointvalue + "|" + t->roundno + "|" +
                t->deck_count + "|" + t->link + "|" + t->level,
            "Public|800|6|10|2|2|L|3");
  EXPECT_TRUE(t->standupnextround);
  EXPECT_FALSE(t->declared);
  // The nested ad_provider item supplies all three values, and the plain adprovider text "ignored"
  // does not replace them.
  EXPECT_EQ(t->adprovider + "|" + t->location + "|" + t->ad_id, "saas|top|A1");
  ASSERT_EQ(t->ad_items.size(), 2u);
  // The second item has no value element, so it adds just its key; it is kept, not dropped.
  EXPECT_EQ(t->ad_items[0].key + t->ad_items[0].value + t->ad_items[1].key + t->ad_items[1].value, "k1v1k2");
  EXPECT_TRUE(t->switch_menu);
  // 2500 ms becomes 2 whole seconds; the fraction is cut off, not rounded.
  EXPECT_EQ(t->sync_card_groups_time, 2);

  ASSERT_EQ(t->seats.size(), 2u);
  const SeatInfoStruct& s = t->seats[0];
  EXPECT_EQ(s.index, 2);
  EXPECT_EQ(s.player + s.name + s.money + s.state, "p2Ann900playing");
  EXPECT_TRUE(s.away);
  EXPECT_TRUE(s.has_cards);
  EXPECT_EQ(s.buyin_amount, "5");  // the pool element wins
  // This seat sends neither poolpoints nor winningmoney, and both default to the text "0", not to
  // an empty string.
  EXPECT_EQ(s.poolpoints, "0");
  EXPECT_EQ(s.winningmoney, "0");
  ASSERT_EQ(s.hand_cards.size(), 7u);  // from the groups; the handcards are ignored
  // The seat's own copy of the cards carries no group, marked by -1. The group numbers are found
  // in grouped_cards on the table.
  for (const CardInfoStruct& c : s.hand_cards) EXPECT_EQ(c.group, -1);
  ASSERT_EQ(t->grouped_cards.size(), 7u);
  EXPECT_EQ(t->grouped_cards[0].card, "1");
  // Groups count from 1 here: entries 0 to 2 belong to the first group and entries 3 to 6 to the
  // second.
  EXPECT_EQ(t->grouped_cards[2].group, 1);
  EXPECT_EQ(t->grouped_cards[3].card, "14");
  EXPECT_EQ(t->grouped_cards[6].group, 2);  // the empty group takes no number
  const SeatInfoStruct& s2 = t->seats[1];
  // The index 'x' is not a number and becomes 0, so the seat is kept.
  EXPECT_EQ(s2.index, 0);
  // Without groups the cards come from handcards, and the two handcards elements are joined into
  // one list.
  ASSERT_EQ(s2.hand_cards.size(), 2u);
  EXPECT_EQ(s2.hand_cards[1].card, "52");
  EXPECT_EQ(s2.poolpoints, "41");
  // The move count is sent inside a seat but stored on the table, so the second seat's 5 replaces
  // the first seat's 3.
  EXPECT_EQ(t->movecount, "5");

  // The element's text was "no", yet the field reads "true": its content is not copied.
  EXPECT_EQ(t->floorcard + "|" + t->wildcard + "|" + t->jokerpickable, "12|13|true");
  EXPECT_EQ(t->current_index, "2");
  // With 20000 ms left of a 30000 ms turn, the deadline is kNow + 20 and the start is 30 seconds
  // before that, kNow - 10. The extra 1500 ms are added after the deadline, giving kNow + 21.5.
  EXPECT_DOUBLE_EQ(t->turn_deadline, kNow + 20);
  EXPECT_DOUBLE_EQ(t->turn_start_time, kNow - 10);
  EXPECT_DOUBLE_EQ(t->extra_time, 1.5);
  EXPECT_DOUBLE_EQ(t->extra_time_deadline, kNow + 21.5);
  EXPECT_EQ(t->tablestate, "playing");
  EXPECT_DOUBLE_EQ(t->declare_deadline, kNow + 4);
  EXPECT_TRUE(t->grouping_status);
  EXPECT_TRUE(t->show_joker_img_status);
  EXPECT_FALSE(t->new_zivezi_rule);
  // No mtt_timeout was sent, and this deadline then equals the current time instead of 0.
  EXPECT_DOUBLE_EQ(t->mtt_deadline, kNow);
}

TEST_F(GameTaskTest, TableInfoEmptyPushGivesDefaults) {
  auto t = Snapshot("");
  ASSERT_TRUE(t);
  // A missing element gives 5, while text that is no number gives 0, as a row of the conversion
  // test shows.
  EXPECT_EQ(t->sync_card_groups_time, 5);
  EXPECT_EQ(t->movecount, "-1");
  EXPECT_DOUBLE_EQ(t->mtt_deadline, kNow);
  // Zero means that no such deadline was sent. It differs from mtt_deadline above, which is kNow
  // when absent, so the two kinds can't be tested for absence in the same way.
  EXPECT_DOUBLE_EQ(t->declare_deadline, 0);
  EXPECT_DOUBLE_EQ(t->turn_deadline, 0);
  EXPECT_EQ(t->adprovider, "");
  EXPECT_TRUE(t->seats.empty());
  // The cpp_info record exists even when none of its elements arrive; its schedule is simply
  // empty.
  ASSERT_TRUE(t->cpp_info);
  EXPECT_TRUE(t->cpp_info->cpp_config.empty());
}

TEST_F(GameTaskTest, TableInfoConversions) {
  // Each row brings its own check, since the rows look at different fields of the record.
  struct Row {
    const char* name;
    const char* body;
    std::function<void(const TableInfoStruct&)> check;
  };
  // Neighbouring rows mark the edges of a rule. Just the exact text "0" turns grouping off, so
  // "00" and an empty element leave it on, while is_final_table needs "true" in lower case.
  const Row rows[] = {
      {"sync 1500", "<sync_card_groups_time>1500</sync_card_groups_time>",
       [](const TableInfoStruct& t) { EXPECT_EQ(t.sync_card_groups_time, 1); }},
      {"sync 999", "<sync_card_groups_time>999</sync_card_groups_time>",
       [](const TableInfoStruct& t) { EXPECT_EQ(t.sync_card_groups_time, 0); }},
      {"sync junk", "<sync_card_groups_time>abc</sync_card_groups_time>",
       [](const TableInfoStruct& t) { EXPECT_EQ(t.sync_card_groups_time, 0); }},
      {"mtt 60000", "<mtt_timeout>60000</mtt_timeout>",
       [](const TableInfoStruct& t) { EXPECT_DOUBLE_EQ(t.mtt_deadline, kNow + 60); }},
      {"grouping 0", "<grouping_status>0</grouping_status>",
       [](const TableInfoStruct& t) { EXPECT_FALSE(t.grouping_status); }},
      {"grouping 00", "<grouping_status>00</grouping_status>",
       [](const TableInfoStruct& t) { EXPECT_TRUE(t.grouping_status); }},
      {"grouping empty", "<grouping_status/>", [](const TableInfoStruct& t) { EXPECT_TRUE(t.grouping_status); }},
      {"final True", "<is_final_table>True</is_final_table>",
       [](const TableInfoStruct& t) { EXPECT_FALSE(t.is_final_table); }},
      {"final true", "<is_final_table>true</is_final_table>",
       [](const TableInfoStruct& t) { EXPECT_TRUE(t.is_final_table); }},
      {"adprovider fallback", "<adprovider1>one</adprovider1>",
       [](const TableInfoStruct& t) { EXPECT_EQ(t.adprovider, "one"); }},
      {"adprovider first", "<adprovider1>one</adprovider1><adprovider>zero</adprovider>",
       [](const TableInfoStruct& t) { EXPECT_EQ(t.adprovider, "zero"); }},
      {"dfp without item", "<ad_provider/>", [](const TableInfoStruct& t) { EXPECT_EQ(t.adprovider, "dfp"); }},
      {"turn without total", "<current index='1'><current_timeout>20000</current_timeout></current>",
       [](const TableInfoStruct& t) {
         // The start is worked out from the total turn time. Without a timeout element it stays 0,
         // although the deadline is still known.
         EXPECT_DOUBLE_EQ(t.turn_start_time, 0);
         EXPECT_DOUBLE_EQ(t.turn_deadline, kNow + 20);
         EXPECT_DOUBLE_EQ(t.extra_time_deadline, 0);
       }},
      {"report problem", "<open_report_problem>1</open_report_problem><add_cash_button/>",
       [](const TableInfoStruct& t) {
         // The two flags follow different rules: add_cash_button is set by an empty element, while
         // open_report_problem stays false when its element is empty, as the next row shows.
         EXPECT_TRUE(t.open_report_problem);
         EXPECT_TRUE(t.add_cash_button);
       }},
      {"report problem empty", "<open_report_problem/>",
       [](const TableInfoStruct& t) { EXPECT_FALSE(t.open_report_problem); }},
      {"tournament box",
       "<init_mtt_time>1700000000999</init_mtt_time><init_cpp_mtt>12</init_cpp_mtt><current_cpp>3</current_cpp>",
       [](const TableInfoStruct& t) {
         // Milliseconds are cut to whole seconds, so the trailing 999 disappears. Of the two
         // values below, init_cpp_mtt is turned into a number and current_cpp stays text.
         EXPECT_EQ(t.cpp_info->init_mtt_time, 1700000000);
         EXPECT_EQ(t.cpp_info->init_cpp_mtt, 12);
         EXPECT_EQ(t.cpp_info->current_cpp, "3");
       }},
  };
  for (const Row& row : rows) {
    auto t = Snapshot(row.body);
    ASSERT_TRUE(t) << row.name;
    // The check functions don't know their row, so the trace adds its name to failures raised
    // inside them.
    SCOPED_TRACE(row.name);
    row.check(*t);
  }
}

TEST_F(GameTaskTest, TableInfoChipsPerPointSchedule) {
  // Covers the forms of time_range: "5-15" sets both ends, ">30" sets the start and leaves the end
  // open, and a bare "30" matches neither form and leaves both at 0.
  auto t = Snapshot(
      "<cpp_config_mtt><time_range>5-15</time_range><in_every_xmin>2</in_every_xmin><inc_cpp_by>3</inc_cpp_by>"
      "</cpp_config_mtt><cpp_config_mtt><time_range>&gt;30</time_range></cpp_config_mtt>"
      "<cpp_config_mtt><time_range>30</time_range><in_every_xmin>x</in_every_xmin></cpp_config_mtt>"
      "<cpp_config_mtt/>");
  ASSERT_TRUE(t);
  const auto& steps = t->cpp_info->cpp_config;
  // Each element makes a step, even the empty one, so positions in the list match the order in the
  // push.
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps[0].range_start, 5);
  EXPECT_EQ(steps[0].range_end, 15);
  EXPECT_EQ(steps[0].in_every_xmin, 2);
  EXPECT_EQ(steps[0].inc_cpp_by, 3);
  EXPECT_EQ(steps[1].range_start, 30);
  // An open range ends at the largest int64_t, so code that compares a time with range_end needs
  // no special case.
  EXPECT_EQ(steps[1].range_end, std::numeric_limits<int64_t>::max());
  EXPECT_EQ(steps[2].range_start, 0);
  EXPECT_EQ(steps[2].range_end, 0);
  EXPECT_EQ(steps[2].in_every_xmin, 0);
  EXPECT_EQ(steps[3].range_end, 0);
}

TEST_F(GameTaskTest, TableInfoPushThroughTheClient) {
  std::string table;
  auto* listener = new TableInformationListenerTask();
  // The callback receives a record it must delete, so the table id is copied out first.
  listener->callback = [&table](TableInfoStruct* record) {
    table = record->table_jid;
    delete record;
  };
  listener->Start();
  // Lets the listener get going before the push is fed in.
  Pump();
  Feed("<iq type='set' id='t1' from='t5@game.localhost/d'><query xmlns='rummy:iq:tableinfo'/></iq>");
  // The push is an iq of type set, which XMPP requires to be answered; the reply shows up in the
  // text that Pump returns.
  EXPECT_NE(Pump().find("type=\"result\""), std::string::npos);
  // One queued item is run here, the callback, so the captured table id is read after this call.
  EXPECT_EQ(RunMain(), 1u);
  EXPECT_EQ(table, "t5@game.localhost");
}

}  // namespace

namespace {

// Card lists keep only codes 0 to 52; group numbers still follow the elements.
TEST_F(GameTaskTest, CardListsRefuseUnknownCodes) {
  // Of the six codes in the first group just "0" is kept. "052" is refused although its number
  // would be in range, so the rule looks at the text and not just at the value.
  auto t = Snapshot(
      "<seat index='1'><group><card>0</card><card>53</card><card>-1</card><card>x</card><card/><card>052</card>"
      "</group><group><card>52</card></group></seat>");
  ASSERT_TRUE(t);
  ASSERT_EQ(t->grouped_cards.size(), 2u);
  EXPECT_EQ(t->grouped_cards[0].card, "0");
  EXPECT_EQ(t->grouped_cards[1].card, "52");
  // The lone card of the second group still has group 2, even though five cards before it were
  // dropped.
  EXPECT_EQ(t->grouped_cards[1].group, 2);
  ASSERT_EQ(t->seats.size(), 1u);
  EXPECT_EQ(t->seats[0].hand_cards.size(), 2u);
  // Checks the rule on its own: signs, a leading space, a trailing dot and an empty text are
  // refused, as are numbers above 52.
  for (const char* code : {"0", "1", "13", "52"}) EXPECT_TRUE(Zuver_Ediriz::internal::IsCardCode(code)) << code;
  for (const char* code : {"", "53", "99", "-0", "+1", "1.", " 1", "abc"}) {
    EXPECT_FALSE(Zuver_Ediriz::internal::IsCardCode(code)) << code;
  }
}

}  // namespace
