// The picks' and throws' decisions: the queue's waits, the landing slot, the
// tap-to-play hint and the checks of my hand, as tables of cases.
#include "Classes/ui/table/CardMoveRules.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using table_cards::CardMove;

// The second argument of moveTime chooses between the move's full time (true) and its short time
// (false). Three of the moves have a short time of zero, so the queue does not wait for them at
// all then.
TEST(CardMoveRulesTest, TheQueueWaitsTheMoveOrItsShortTime) {
  const struct { CardMove move; double full, shortTime; } cases[] = {
      {CardMove::kPickFromTable, 1.2, 0.0}, {CardMove::kDeckCardToHand, 2.2, 0.0}, {CardMove::kThrow, 1.0, 0.2},
      {CardMove::kOtherPick, 0.7, 0.2},     {CardMove::kMyDrop, 1.2, 0.2},         {CardMove::kTapThrow, 0.7, 0.0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(table_cards::moveTime(c.move, true), c.full) << static_cast<int>(c.move);
    EXPECT_DOUBLE_EQ(table_cards::moveTime(c.move, false), c.shortTime) << static_cast<int>(c.move);
  }
  // With the flag set the given time comes back unchanged; without it 0.8 becomes 1.0.
  EXPECT_DOUBLE_EQ(table_cards::otherDropTime(0.8, false), 1.0);
  EXPECT_DOUBLE_EQ(table_cards::otherDropTime(0.8, true), 0.8);
}

TEST(CardMoveRulesTest, LastHandSlot) {
  // The expected values follow from whole-number slots: 960 / 14 is cut to 68 and 960 / 13 to 73,
  // and the last card sits count - 1 slots along, plus a margin of 2. Counts of zero and below get
  // the first slot, since a count of zero cannot be divided by.
  const struct { int count; float width, x; } cases[] = {
      {14, 960, 13 * 68 + 2}, {13, 960, 12 * 73 + 2}, {1, 960, 2}, {0, 960, 2}, {-1, 960, 2},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(table_cards::lastHandSlotX(c.count, c.width), c.x) << c.count;
}

TEST(CardMoveRulesTest, TapToPlayShowsOnlyForOneSelectedCardWhenNothingIsAwaited) {
  using Facts = table_cards::TapToPlayFacts;
  // The base case in which the hint shows. The variants below copy it and change what their row
  // names, so a failing row points at the fact that was ignored.
  const Facts due{true, true, 14, false, 100.4, 100, {3}};
  Facts waiting = due;
  waiting.nextItemProcessTime = 100.7;  // 100.4 s is 100 whole seconds: still earlier
  Facts twoSelected = due;
  twoSelected.selected = {3, 4};
  Facts none = due;
  none.selected = {};
  Facts outside = due;
  // Indices are zero-based, so 13 is the last valid one in a hand of 14.
  outside.selected = {14};
  Facts negative = due;
  negative.selected = {-1};
  // The hint needs the hand with the extra card still to be thrown: 14 cards here, 22 on a 21-card
  // table.
  Facts thirteen = due;
  thirteen.handCount = 13;
  Facts twentyOne = thirteen;
  twentyOne.twentyOne = true;
  twentyOne.handCount = 22;
  Facts faceupPicked = due;
  faceupPicked.deckCardReceived = false;
  Facts notMyThrow = due;
  notMyThrow.throwingOrThrowState = false;
  const struct { const char* name; const Facts* facts; bool shows; } cases[] = {
      {"due", &due, true},
      {"animation awaited", &waiting, false},
      {"two selected", &twoSelected, false},
      {"none selected", &none, false},
      {"index past the hand", &outside, false},
      {"negative index", &negative, false},
      {"13 cards", &thirteen, false},
      {"21-card table", &twentyOne, true},
      {"no deck card", &faceupPicked, false},
      {"not my throw", &notMyThrow, false},
  };
  for (const auto& c : cases) EXPECT_EQ(table_cards::showsTapToPlay(*c.facts), c.shows) << c.name;
}

TEST(CardMoveRulesTest, SelectedCardMarkedAsJokerAgainstTheWildCard) {
  const Card sevenOfSpades(7 + 39);
  // Ordinarily the value must equal the wild card's. On a 21-card table the values next to it
  // count too, so 6 and 8 are marked around a 7 but 9 is not. Without a wild card nothing is
  // marked.
  const struct { int value; const Card* wild; bool twentyOne, marked; } cases[] = {
      {7, &sevenOfSpades, false, true},  {8, &sevenOfSpades, false, false}, {8, &sevenOfSpades, true, true},
      {6, &sevenOfSpades, true, true},   {9, &sevenOfSpades, true, false},  {7, nullptr, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(table_cards::marksAsJoker(c.value, c.wild, c.twentyOne), c.marked) << c.value << c.twentyOne;
  }
}

TEST(CardMoveRulesTest, TapToPlayFillsTheGapBetweenDeckAndFaceup) {
  const auto place = table_cards::tapToPlayPlace(300, 660, 100, 200);
  // left = 340, gap = 660 - 40 - 340 = 280
  EXPECT_TRUE(place.fits);
  // The picture is stretched to the gap, 280 / 200 = 1.4, and centred in it, 340 + 280 / 2 = 480.
  EXPECT_FLOAT_EQ(place.scale, 1.4f);
  EXPECT_FLOAT_EQ(place.x, 480);
  // Here the gap comes out at 340 - 40 - 340 = -40, so there is no room to place anything.
  EXPECT_FALSE(table_cards::tapToPlayPlace(300, 340, 100, 200).fits);  // cards overlap
  // The width of the picture divides the gap, so zero has to be caught before the scale is worked
  // out.
  EXPECT_FALSE(table_cards::tapToPlayPlace(300, 660, 100, 0).fits);    // no picture
}

TEST(CardMoveRulesTest, HandHashSumsCodeTimesValueAndWraps) {
  const Card fiveOfHearts(31), joker(0), kingOfSpades(52);
  EXPECT_EQ(table_cards::handCardHash({}), 0);
  // 31 * 5 = 155, and the joker's code 0 adds nothing. The next line shows that a null entry is
  // skipped.
  EXPECT_EQ(table_cards::handCardHash({&fiveOfHearts, &joker}), 155);
  EXPECT_EQ(table_cards::handCardHash({&fiveOfHearts, nullptr, &kingOfSpades}), 155 + 52 * 13);
  // A card with an outsized code wraps like 32-bit signed arithmetic instead of overflowing.
  Card huge(1);
  // The setters force a code no real card has: INT_MAX * 2 is 2^32 - 2, which wraps to -2 in 32
  // bits.
  huge.setbaseVal(INT_MAX);
  huge.setvalue(CardValue(2));
  EXPECT_EQ(table_cards::handCardHash({&huge}), -2);
}

TEST(CardMoveRulesTest, HandsMatchInAnyOrderPairingEachCardOnce) {
  const auto cards = [](std::vector<int> codes) {
    std::vector<Card> list;
    for (int c : codes) list.emplace_back(c);
    return list;
  };
  // Pairing uses up a card once it is matched. In the fourth row both screen cards are found in
  // the reported hand, so a plain search would accept it, but the second 33 has only 46 left to
  // pair with, the same value in another suit.
  const struct { const char* name; std::vector<int> reported, screen; bool same; } cases[] = {
      {"same order", {1, 20, 33}, {1, 20, 33}, true},
      {"other order", {1, 20, 33}, {33, 1, 20}, true},
      {"two jokers", {0, 0, 5}, {0, 5, 0}, true},
      {"twice the 7 of hearts", {33, 46}, {33, 33}, false},
      {"lengths differ", {1, 2}, {1, 2, 3}, false},
      {"empty", {}, {}, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(table_cards::sameHandCards(cards(c.reported), cards(c.screen)), c.same) << c.name;
  }
}

}  // namespace
