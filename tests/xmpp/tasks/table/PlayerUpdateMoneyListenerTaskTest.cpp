// The money update push.
#include <gtest/gtest.h>

#include "tests/xmpp/support/GameTaskHarness.h"
#include "xmpp/tasks/table/PlayerUpdateMoneyListenerTask.h"

namespace {

using namespace Zuver_Ediriz;
using gametest::GameTaskTest;
using gametest::kNow;
using gametest::ParsePush;

// The query namespace for the pushes in this file; each test varies only the body.
const char kNs[] = "rummy:iq:updatemoney";

TEST_F(GameTaskTest, MoneyUpdateAccount) {
  // One push that fills most of the flat fields at once. Several values are flags given by an
  // empty element, such as "update_force" and "time_bonus", where presence alone means true.
  auto r = ParsePush<PlayerUpdateMoneyListenerTask>(
      kNs,
      "<update><update_url>u</update_url><update_force/><target_version>2.0</target_version></update>"
      "<money>100</money><playable_money>90</playable_money><winningmoney>5</winningmoney>"
      "<depositmoney>6</depositmoney><logintimeout>2</logintimeout><message>m</message><level>4</level>"
      "<enabletournament/><disabletournament/><time_bonus/><table_id>t9</table_id>"
      "<ad_provider><ad_provider_item><ad_provider_saas>s</ad_provider_saas><ad_id>a</ad_id></ad_provider_item>"
      "<item><key>k</key><value>v</value></item></ad_provider><action_key>x</action_key><time_left>1500</time_left>"
      "<kyc_levels_13cards><kyc_level>1</kyc_level></kyc_levels_13cards>");
  ASSERT_TRUE(r);
  // The push has no element of this name; the flag comes out true with the "update" block present.
  EXPECT_TRUE(r->update_info.update_available);
  EXPECT_TRUE(r->update_info.update_force);
  EXPECT_EQ(r->update_info.update_url + r->update_info.target_version, "u2.0");
  EXPECT_EQ(r->money + "|" + r->playable_money + "|" + r->winningmoney + "|" + r->depositmoney, "100|90|5|6");
  // The login timeout counts in hours: 2 * 3600 = 7200 seconds after kNow.
  EXPECT_DOUBLE_EQ(r->login_deadline, kNow + 7200);
  // 1500 milliseconds become 1 second, not 1.5. The declaring timeout keeps its fraction, so the
  // two conversions are not interchangeable.
  EXPECT_DOUBLE_EQ(r->time_left_deadline, kNow + 1);  // the fraction is dropped first
  // The push holds both the enabling and the disabling element, and disabling wins.
  EXPECT_FALSE(r->tournament_enabled);
  EXPECT_TRUE(r->time_bonus);
  EXPECT_FALSE(r->position_top);
  EXPECT_EQ(r->message + r->level + r->table_id + r->action_key, "m4t9x");
  // The ad item names no location, yet its provider and id are still taken and the location stays
  // empty.
  EXPECT_EQ(r->ad_provider_saas + r->ad_id + r->location, "sa");
  ASSERT_EQ(r->ad_items.size(), 1u);
  EXPECT_TRUE(r->kyc_levels_13cards.empty());  // only read inside "validation_data"
  // Without a "pool_levels" element this is a null pointer rather than an empty map, so it must be
  // tested before use.
  EXPECT_EQ(r->pool_levels, nullptr);
  // Without "player_info" this text is empty; the profile test below gets "0" once that block
  // exists.
  EXPECT_EQ(r->player_info.friendsongame, "");
}

TEST_F(GameTaskTest, MoneyUpdateProfile) {
  auto r = ParsePush<PlayerUpdateMoneyListenerTask>(
      kNs,
      "<player_info><player>p</player><wins>3</wins><blocked/><unblocked/>"
      "<achievements2><title>T2</title><achievement><name>n</name><earned/></achievement>"
      "<achievement><name>m</name></achievement></achievements2></player_info>");
  const GamePlayerInfoStruct& p = r->player_info;
  EXPECT_EQ(p.player + p.wins, "p3");
  // Both block elements are present, and "unblocked" decides the result.
  EXPECT_EQ(p.blockStatus, "unblocked");
  // Neither this count nor the first achievements title is in the push, so "0" and "Achievements"
  // are defaults. The second title shows that a given one replaces its default.
  EXPECT_EQ(p.friendsongame, "0");
  EXPECT_EQ(p.achievements1Title, "Achievements");
  EXPECT_EQ(p.achievements2Title, "T2");
  ASSERT_EQ(p.achievements2.size(), 2u);
  // "earned" counts by presence, so the achievement without it reads as false.
  EXPECT_TRUE(p.achievements2[0].earned);
  EXPECT_FALSE(p.achievements2[1].earned);
}

// The pool blocks work in two steps: the "name" elements list keys, and each key is then looked up
// as an element of its own. A repeated name adds nothing new, and a name without an element is
// skipped, so the four names p101, missing, p201 and p101 leave two entries.
TEST_F(GameTaskTest, MoneyUpdateLevelLists) {
  auto r = ParsePush<PlayerUpdateMoneyListenerTask>(
      kNs,
      "<tournament_levels><level><level>1</level><buyin>10</buyin><minmoney>9</minmoney></level>"
      "<level><level>2</level><disable/></level></tournament_levels>"
      "<pool_levels><name>p101</name><name>missing</name><name>p201</name><name>p101</name>"
      "<p101><level><level>a</level><minmoney>5</minmoney></level></p101>"
      "<p201><level><level>b</level></level><level><level>c</level></level></p201></pool_levels>"
      "<pool_info><name>k</name><name>none</name><k>v</k></pool_info>"
      "<public_21_levels><defaultslidervalue>3</defaultslidervalue>"
      "<level><level>7</level><most_played_or_recommended>MostPlayed21Level</most_played_or_recommended>"
      "<unlocked_levels>true</unlocked_levels><multiplier>2x</multiplier></level>"
      "<level><level>8</level><most_played_or_recommended>Other</most_played_or_recommended></level>"
      "</public_21_levels>");
  ASSERT_EQ(r->tournament_levels.levels.size(), 2u);
  EXPECT_EQ(r->tournament_levels.levels[0].buyin, "10");
  EXPECT_EQ(r->tournament_levels.levels[0].minmoney, "");  // not a tournament field
  EXPECT_TRUE(r->tournament_levels.levels[0].enabled);
  // A level is enabled unless it holds "disable".
  EXPECT_FALSE(r->tournament_levels.levels[1].enabled);
  ASSERT_TRUE(r->pool_levels);
  ASSERT_EQ(r->pool_levels->size(), 2u);
  // at() throws on a missing key, where operator[] would quietly insert an empty entry and hide
  // the loss.
  EXPECT_EQ(r->pool_levels->at("p101").levels.at(0).minmoney, "5");
  EXPECT_EQ(r->pool_levels->at("p201").levels.size(), 2u);
  // The extra parentheses keep the commas of the map type and its braces from splitting the macro
  // arguments.
  EXPECT_EQ(r->pool_info, (std::map<std::string, std::string>{{"k", "v"}}));
  ASSERT_EQ(r->public_21_levels.levels.size(), 2u);
  // The sent text "MostPlayed21Level" is shortened to "MostPlayed", while the unknown "Other"
  // becomes empty instead of passing through.
  EXPECT_EQ(r->public_21_levels.levels[0].most_played_or_recommended, "MostPlayed");
  EXPECT_EQ(r->public_21_levels.levels[1].most_played_or_recommended, "");
  EXPECT_TRUE(r->public_21_levels.levels[0].unlocked_levels);
  // The slider value stands once beside the levels, yet the second level carries it too.
  EXPECT_EQ(r->public_21_levels.levels[1].defaultslidervalue, "3");
  // The multipliers are keyed by the level text. Level "8" sends none but still gets an entry, so
  // at("8") does not throw.
  EXPECT_EQ(r->multipliers_21.at("7").multiplier, "2x");
  EXPECT_EQ(r->multipliers_21.at("8").multiplier, "");
}

TEST_F(GameTaskTest, MoneyUpdateValidationData) {
  auto r = ParsePush<PlayerUpdateMoneyListenerTask>(
      kNs,
      "<validation_data><depositor_data><depositor>true</depositor><addfund_msg>add</addfund_msg>"
      "</depositor_data><table_level_money_info_13card><table_level_info_13card>3</table_level_info_13card>"
      "<min_money>80</min_money><money_per_point>1</money_per_point></table_level_money_info_13card>"
      "<max_point_13card>80</max_point_13card><kyc_levels_13cards><kyc_level>1</kyc_level><kyc_level/>"
      "<kyc_level>3</kyc_level><kyc_level>x</kyc_level></kyc_levels_13cards>"
      "<game_count_info><game_count_msg>g</game_count_msg><game_count_levels_21cards>"
      "<game_count_req_level>5</game_count_req_level></game_count_levels_21cards></game_count_info>"
      "<dob_info><dob_url>d</dob_url><dob_info_levels_13cards><dob_level>9</dob_level></dob_info_levels_13cards>"
      "</dob_info></validation_data>");
  EXPECT_TRUE(r->depositor);
  EXPECT_EQ(r->addfund_msg, "add");
  // The key is the text of "table_level_info_13card" inside the block, not its position.
  EXPECT_EQ(r->table_level_money_info_13card.at("3").min_money, "80");
  EXPECT_EQ(r->max_point_13card, "80");
  // An empty "kyc_level" is skipped, but the unreadable "x" is kept as 0, so four elements give
  // three numbers.
  EXPECT_EQ(r->kyc_levels_13cards, (std::vector<int>{1, 3, 0}));
  EXPECT_EQ(r->game_count_msg, "g");
  // Braces make this a vector holding the single value 5; parentheses would make five zeros.
  EXPECT_EQ(r->game_count_levels_21cards, std::vector<int>{5});
  EXPECT_EQ(r->dob_url, "d");
  EXPECT_EQ(r->dob_info_levels_13cards, std::vector<int>{9});
}

}  // namespace
