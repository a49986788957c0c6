// Re-keying and reading the hand's groups.

#include <gtest/gtest.h>

#include "Classes/ui/table/HandGroupKeys.h"

namespace {

using hand_keys::Rekeyed;

TEST(HandGroupKeys, RekeyingOrdersByKeyAndClosesTheGaps) {
  struct Case {
    std::vector<int> keys;
    std::vector<size_t> order;
    std::vector<int> rekeyed;
  };
  const Case cases[] = {
      {{4, 4, -1, 2, 2}, {3, 4, 0, 1, 2}, {0, 0, 1, 1, 2}},
      {{-1, -1, -1}, {0, 1, 2}, {0, 0, 0}},            // no grouped card: one group 0
      {{0, 1, 2}, {0, 1, 2}, {0, 1, 2}},
      {{5, 1, 5, 1, -1, 9}, {1, 3, 0, 2, 5, 4}, {0, 0, 1, 1, 2, 3}},  // equal keys keep their order
      {{}, {}, {}},
  };
  for (const Case& c : cases) {
    Rekeyed r = hand_keys::rekey(c.keys);
    EXPECT_EQ(r.order, c.order);
    EXPECT_EQ(r.keys, c.rekeyed);
  }
}

TEST(HandGroupKeys, GroupCountVacantKeyAndWholeGroupTarget) {
  EXPECT_EQ(hand_keys::numberOfGroups({}), 0);
  EXPECT_EQ(hand_keys::numberOfGroups({0, 0, 0}), 1);
  EXPECT_EQ(hand_keys::numberOfGroups({0, 0, 1, 1, 2}), 3);

  const int thirteen = hand_keys::groupLimit(false);
  const int twentyOne = hand_keys::groupLimit(true);
  EXPECT_EQ(thirteen, 13);
  EXPECT_EQ(twentyOne, 22);
  EXPECT_EQ(hand_keys::vacantKey({0, 0, 1}, thirteen), 2);
  EXPECT_EQ(hand_keys::vacantKey({0, 1, 12}, thirteen), -1);   // the last key stands at the limit
  EXPECT_EQ(hand_keys::vacantKey({0, 1, 12}, twentyOne), 13);
  EXPECT_EQ(hand_keys::vacantKey({0, 21}, twentyOne), -1);

  // Keys 0 0 1 1 1 2: selecting all of group 1 (and a card of 0) names 1;
  // all of 0 and 1 names the smaller; no whole group gives -1.
  const std::vector<int> keys = {0, 0, 1, 1, 1, 2};
  EXPECT_EQ(hand_keys::wholeGroupTarget(keys, {0, 2, 3, 4}), 1);
  EXPECT_EQ(hand_keys::wholeGroupTarget(keys, {4, 3, 2, 1, 0}), 0);
  EXPECT_EQ(hand_keys::wholeGroupTarget(keys, {0, 2}), -1);
  EXPECT_EQ(hand_keys::wholeGroupTarget(keys, {}), -1);
}

TEST(HandGroupKeys, HalfOrFewerGroupedCardsCountAsNotGrouped) {
  std::vector<int> keys(13, -1);
  for (int i = 0; i < 6; ++i) keys[static_cast<size_t>(i)] = 0;
  EXPECT_TRUE(hand_keys::hasNoGroupingSet(keys));   // 6 of 13
  keys[6] = 1;
  EXPECT_FALSE(hand_keys::hasNoGroupingSet(keys));  // 7 of 13
  EXPECT_TRUE(hand_keys::hasNoGroupingSet({}));
}

TEST(HandGroupKeys, MovedCardsFollowTheirGroupInTapOrder) {
  // Keys 0 0 1 1 2: cards 4 and 0 (tapped in that order) into group 1 land
  // after its last card; into a new key they lead the hand (no card has it,
  // and re-keying then puts the new group by its key); out-of-hand indices
  // and repeats are skipped.
  const std::vector<int> keys = {0, 0, 1, 1, 2};
  EXPECT_EQ(hand_keys::orderAfterMove(keys, {4, 0}, 1), (std::vector<size_t>{1, 2, 3, 4, 0}));
  EXPECT_EQ(hand_keys::orderAfterMove(keys, {4, 0, 9, -1, 4}, 3), (std::vector<size_t>{4, 0, 1, 2, 3}));
  EXPECT_EQ(hand_keys::orderAfterMove(keys, {}, 1), (std::vector<size_t>{0, 1, 2, 3, 4}));
}

}  // namespace
