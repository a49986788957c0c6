// The hand's sorts and their card orders.

#include <gtest/gtest.h>

#include "Classes/ui/table/HandSorts.h"

namespace {

// The sort returns positions in the dealt hand, not card codes, so codes {29, 0, 13} with order
// {1, 2, 0} read back as {0, 13, 29}. The positions are not range-checked.
std::vector<int> codesIn(const std::vector<int>& codes, const std::vector<size_t>& order) {
  std::vector<int> out;
  for (size_t i : order) out.push_back(codes[i]);
  return out;
}

TEST(HandSorts, PlainSortMakesOneGroupPerSuitHeartsLast) {
  struct Case {
    std::vector<int> codes;
    std::vector<int> sorted;
    // Parallel to the sorted cards, not to the dealt ones. Keys count up from 0 without gaps for
    // absent suits: two jokers and a heart get 0, 0, 1.
    std::vector<int> keys;
  };
  const Case cases[] = {
      // 3 of hearts, joker, K of clubs, 2 of diamonds, A of spades.
      {{29, 0, 13, 15, 40}, {0, 13, 15, 40, 29}, {0, 1, 2, 3, 4}},
      // A 2 3 of clubs, 5 6 of hearts: one club group, one heart group.
      {{31, 1, 32, 3, 2}, {1, 2, 3, 31, 32}, {0, 0, 0, 1, 1}},
      {{0, 0, 27}, {0, 0, 27}, {0, 0, 1}},
      {{}, {}, {}},
  };
  for (const Case& c : cases) {
    hand_sorts::Sorted s = hand_sorts::plainSort(c.codes);
    // Comparing codes instead of positions leaves open which of two equal cards comes first.
    EXPECT_EQ(codesIn(c.codes, s.order), c.sorted);
    EXPECT_EQ(s.keys, c.keys);
  }
  // Spades have the higher codes, so a plain numeric comparison would fail here.
  EXPECT_TRUE(hand_sorts::heartsLastBefore(52, 27));   // K of spades before A of hearts
  EXPECT_TRUE(hand_sorts::heartsLastBefore(27, 28));
  EXPECT_FALSE(hand_sorts::heartsLastBefore(27, 0));
}

TEST(HandSorts, DealtHandWithGroupingKeepsTheServersGroups) {
  // Positions 2 and 4 hold key 0, positions 0 and 3 key 2. With no key 1 dealt, key 2 is
  // renumbered to 1, and the card with -1 goes last under its own key. Equal keys keep their dealt
  // order.
  hand_sorts::Sorted s = hand_sorts::dealtSortByKeys({2, -1, 0, 2, 0});
  EXPECT_EQ(s.order, (std::vector<size_t>{2, 4, 0, 3, 1}));
  EXPECT_EQ(s.keys, (std::vector<int>{0, 0, 1, 1, 2}));
}

TEST(HandSorts, GroupedSortOrdersGroupsByTypeAndPoolsTheRest) {
  struct Case {
    const char* why;
    bool twentyOne;
    // types[i] rates groups[i].
    std::vector<std::vector<int>> groups;
    std::vector<std::string> types;
    // Card codes this time, not positions as in the sorts above.
    std::vector<int> order;
    std::vector<int> keys;
  };
  // Pooled cards take new keys after the kept groups, even when the suit matches: in the last case
  // the clubs 5 5 stay apart from the pure clubs 1 2 3.
  const Case cases[] = {
      {"invalid, set, first life, impure: life, set, impure, then the invalid cards by suit", false,
       {{31, 4}, {7, 20, 33}, {3, 1, 2}, {10, 0, 12}},
       {"INVALID", "SET", "FIRST_LIFE", "IMPURE"},
       {1, 2, 3, 7, 20, 33, 0, 10, 12, 4, 31},
       {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 4}},
      {"two invalid groups (4D 9C, 5D KC) merge into clubs, then diamonds", false,
       {{1, 2, 3}, {17, 9}, {18, 13}},
       {"PURE", "INVALID", "INVALID"},
       {1, 2, 3, 9, 13, 17, 18},
       {0, 0, 0, 1, 1, 2, 2}},
      {"21 cards: tunnelas after pure groups, before sets; zivezis after impure", true,
       {{5, 5}, {7, 20, 33}, {9, 9, 9}, {1, 2, 3}, {0, 14, 16}},
       {"ZIVEZI", "SET", "TUNNELA", "PURE", "IMPURE"},
       {1, 2, 3, 9, 9, 9, 7, 20, 33, 0, 14, 16, 5, 5},
       {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4}},
      {"a type the table's order does not know keeps its cards in the pool", false,
       {{1, 2, 3}, {5, 5}},
       {"PURE", "ZIVEZI"},
       {1, 2, 3, 5, 5},
       {0, 0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    hand_sorts::GroupedSort s = hand_sorts::groupedSort(c.groups, c.types, c.twentyOne);
    EXPECT_EQ(s.order, c.order) << c.why;
    EXPECT_EQ(s.keys, c.keys) << c.why;
  }
}

}  // namespace
