// Defaults and copy depth of the protocol records the table model takes.

#include <gtest/gtest.h>

#include "xmpp/records/GamePlayerInfoStruct.h"
#include "xmpp/records/GroupingCardsStruct.h"
#include "xmpp/records/MultiLineResultStruct.h"
#include "xmpp/records/PlayerDeclareStruct.h"
#include "xmpp/records/RummyHandCardsInfoStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/TableInfoStruct.h"
#include "xmpp/records/TableUpdateStruct.h"
#include "xmpp/records/ValueCardsPointStruct.h"

namespace {

TEST(XmppRecordsTest, TableInfoDefaultsNeverHoldNull) {
  const Zuver_Ediriz::TableInfoStruct info;
  ASSERT_NE(info.cpp_info, nullptr);
  EXPECT_TRUE(info.seats.empty());
  EXPECT_TRUE(info.ad_items.empty());
  EXPECT_EQ(info.sync_card_groups_time, 0);
  EXPECT_EQ(info.turn_deadline, 0);
  const Zuver_Ediriz::SeatInfoStruct seat;
  EXPECT_EQ(seat.index, -1);
  EXPECT_EQ(seat.winningmoney, "0");
  EXPECT_EQ(seat.depositmoney, "0");
}

TEST(XmppRecordsTest, ResultDefaults) {
  const Zuver_Ediriz::MultiLineResultStruct multiline;
  EXPECT_EQ(multiline.point_value, "0");
  EXPECT_EQ(multiline.index, "");
  EXPECT_EQ(multiline.declarer, "false");
  EXPECT_EQ(multiline.cards_points, "0");
  EXPECT_EQ(multiline.total_points, "0");
  const Zuver_Ediriz::ValueCardsPointStruct row;
  EXPECT_EQ(row.index + row.won + row.lost, "000");
  const Zuver_Ediriz::PlayerResultStruct player;
  EXPECT_TRUE(player.show_cards);
  const Zuver_Ediriz::RummyResultStruct result;
  EXPECT_TRUE(result.fresh);
}

// Each copy must survive the deletion of its source.
TEST(XmppRecordsTest, PointerCopiesAreDeep) {
  auto hand = std::make_unique<Zuver_Ediriz::RummyHandCardsInfoStruct>();
  hand->hand_cards = {{"1", 0}, {"2", 0}, {"40", 1}};
  const Zuver_Ediriz::RummyHandCardsInfoStruct handCopy(hand.get());
  hand.reset();
  ASSERT_EQ(handCopy.hand_cards.size(), 3u);
  EXPECT_EQ(handCopy.hand_cards[2].card, "40");
  EXPECT_EQ(handCopy.hand_cards[2].group, 1);

  auto groups = std::make_unique<Zuver_Ediriz::GroupingCardsStruct>();
  groups->tableId = "t";
  groups->error = "e";
  groups->group = {{"1", "2"}, {"3"}};
  const Zuver_Ediriz::GroupingCardsStruct groupsCopy(groups.get());
  groups.reset();
  EXPECT_EQ(groupsCopy.tableId, "t");
  EXPECT_EQ(groupsCopy.group[1][0], "3");

  auto update = std::make_unique<Zuver_Ediriz::TableUpdateStruct>();
  update->seat->player = "p@x";
  update->kill = true;
  const Zuver_Ediriz::TableUpdateStruct updateCopy(update.get());
  EXPECT_NE(updateCopy.seat.get(), update->seat.get());
  update.reset();
  EXPECT_EQ(updateCopy.seat->player, "p@x");
  EXPECT_TRUE(updateCopy.kill);
  auto seatless = std::make_unique<Zuver_Ediriz::TableUpdateStruct>();
  seatless->seat.reset();
  const Zuver_Ediriz::TableUpdateStruct fromSeatless(seatless.get());
  ASSERT_NE(fromSeatless.seat, nullptr);  // a new default seat
  EXPECT_EQ(fromSeatless.seat->index, -1);

  auto declare = std::make_unique<Zuver_Ediriz::PlayerDeclareStruct>();
  declare->result->houses.push_back({{"1", "2", "3"}, "pure", "0", ""});
  const Zuver_Ediriz::PlayerDeclareStruct declareCopy(declare.get());
  declare.reset();
  EXPECT_EQ(declareCopy.result->houses[0].cards.size(), 3u);

  auto info = std::make_unique<Zuver_Ediriz::GamePlayerInfoStruct>();
  info->achievements1.emplace_back();
  info->achievements1.back().name = "first win";
  const Zuver_Ediriz::GamePlayerInfoStruct infoCopy(info.get());
  info.reset();
  EXPECT_EQ(infoCopy.achievements1[0].name, "first win");

  auto result = std::make_unique<Zuver_Ediriz::RummyResultStruct>();
  result->players.emplace_back();
  result->players[0].multiline.value_cards.emplace_back();
  const Zuver_Ediriz::RummyResultStruct resultCopy(result.get());
  result.reset();
  EXPECT_EQ(resultCopy.players[0].multiline.value_cards.size(), 1u);
}

}  // namespace
