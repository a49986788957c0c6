// Which cards are wild at a table and what the wild-card strip lists, as tables of cases.
#include "Classes/ui/table/WildCardRules.h"

#include <gtest/gtest.h>

namespace {

using table_cards::WildCards;

// Packs value and suit into one number: suit 1 takes 1 to 13, suit 2 takes 14 to 26 and so on, so
// the seven of suit 4 is 7 + 39 = 46. Suits count from 1, which leaves 0 free for the joker.
constexpr int code(int value, int suit) { return value + (suit - 1) * 13; }

TEST(WildCardRulesTest, WildByValueOnEveryTableAndByExactCardForUpperAndLower) {
  const Card fiveOfHearts(code(5, 3)), joker(0), nineOfClubs(code(9, 1));
  const Card sevenOfSpades(code(7, 4)), eightOfSpades(code(8, 4)), sixOfSpades(code(6, 4));
  const WildCards thirteen{&fiveOfHearts, nullptr, nullptr, nullptr, false};
  // When the cut card is the joker, the second card supplies the wild value: the nine of clubs
  // here makes the nine of diamonds wild too. The joker itself, code 0, is wild at this table but
  // not at the one where a five was cut.
  const WildCards thirteenJokerCut{&joker, &nineOfClubs, nullptr, nullptr, false};
  const WildCards twentyOne{&sevenOfSpades, nullptr, &eightOfSpades, &sixOfSpades, true};
  // Upper and lower cards passed to a 13-card table never count.
  const WildCards thirteenWithUpper{&sevenOfSpades, nullptr, &eightOfSpades, &sixOfSpades, false};
  // Without a cut card nothing is wild, whatever the other fields hold: the case below asks about
  // the very nine of clubs set here and expects false.
  const WildCards none{nullptr, &nineOfClubs, &eightOfSpades, &sixOfSpades, true};
  // At the 21-card table the cut card counts by value and its neighbours by exact card: the seven
  // of hearts is wild beside a cut seven of spades, but the eight of hearts is not, though the
  // eight of spades is.
  const struct { const WildCards* cards; int value, suit; bool wild; } cases[] = {
      {&thirteen, 5, 1, true},           {&thirteen, 5, 4, true},
      {&thirteen, 6, 3, false},          {&thirteen, 0, 0, false},
      {&thirteenJokerCut, 0, 0, true},   {&thirteenJokerCut, 9, 2, true},
      {&thirteenJokerCut, 8, 2, false},  {&twentyOne, 7, 3, true},
      {&twentyOne, 8, 4, true},          {&twentyOne, 8, 3, false},
      {&twentyOne, 6, 4, true},          {&twentyOne, 6, 1, false},
      {&thirteenWithUpper, 8, 4, false}, {&none, 9, 1, false},
  };
  for (const auto& c : cases) {
    // The joker needs its own branch, since code(0, 0) would give -13 instead of 0.
    const int cardCode = c.value == 0 ? 0 : code(c.value, c.suit);
    EXPECT_EQ(table_cards::isWildCard(*c.cards, c.value, cardCode), c.wild) << c.value << "/" << c.suit;
  }
}

// Value cards are a narrower set than wild cards: the seven of hearts is wild by value at this
// 21-card table, yet only the seven of spades itself is a value card. A 13-card table has none,
// and without a cut card the upper eight stops counting too.
TEST(WildCardRulesTest, ValueCardsAreTheExactWildCardsOfTwentyOneCardTables) {
  const Card sevenOfSpades(code(7, 4)), eightOfSpades(code(8, 4)), sixOfSpades(code(6, 4));
  const WildCards twentyOne{&sevenOfSpades, nullptr, &eightOfSpades, &sixOfSpades, true};
  const WildCards thirteen{&sevenOfSpades, nullptr, &eightOfSpades, &sixOfSpades, false};
  const WildCards noCut{nullptr, nullptr, &eightOfSpades, &sixOfSpades, true};
  const struct { const WildCards* cards; int value, suit; bool valueCard; } cases[] = {
      {&twentyOne, 7, 4, true},  {&twentyOne, 7, 3, false}, {&twentyOne, 8, 4, true},
      {&twentyOne, 6, 4, true},  {&twentyOne, 8, 1, false}, {&thirteen, 7, 4, false},
      {&noCut, 8, 4, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(table_cards::isValueCard(*c.cards, c.value, code(c.value, c.suit), c.suit), c.valueCard)
        << c.value << "/" << c.suit;
  }
}

TEST(WildCardRulesTest, JokerPickableOnlyForTheExactWord) {
  // The word is compared as it stands, so a version that ignored case or trimmed blanks would fail
  // here.
  const struct { const char* word; bool pickable; } cases[] = {
      {"true", true}, {"TRUE", false}, {"True", false}, {"", false}, {"false", false}, {" true", false},
  };
  for (const auto& c : cases) EXPECT_EQ(table_cards::isJokerPickable(c.word), c.pickable) << c.word;
}

TEST(WildCardRulesTest, StripListsTheJokerThenTheWildCardsInOrder) {
  const Card fiveOfHearts(code(5, 3)), kingOfClubs(code(13, 1)), joker(0), nineOfClubs(code(9, 1));
  const Card sevenOfSpades(code(7, 4)), eightOfSpades(code(8, 4)), sixOfSpades(code(6, 4));
  const Card twoOfDiamonds(code(2, 2));
  const struct {
    const char* name;
    WildCards cards;
    // Order matters, as the vectors are compared element by element. On 13 cards the suits simply
    // ascend, so a cut five of hearts gives 5, 18, 31, 44. On 21 cards the upper card (47) and the
    // lower (45) come first, then the cut card (46), then its other suits ascending (7, 20, 33). A
    // missing neighbour is skipped without leaving a gap.
    std::vector<int> codes;
  } cases[] = {
      {"13 cards, 5 of hearts", {&fiveOfHearts, nullptr, nullptr, nullptr, false}, {0, 5, 18, 31, 44}},
      {"13 cards, a king", {&kingOfClubs, nullptr, nullptr, nullptr, false}, {0, 13, 26, 39, 52}},
      {"13 cards, joker alone", {&joker, nullptr, nullptr, nullptr, false}, {0}},
      {"13 cards, joker and other 9", {&joker, &nineOfClubs, nullptr, nullptr, false}, {0, 9, 22, 35, 48}},
      {"21 cards, 7 of spades", {&sevenOfSpades, nullptr, &eightOfSpades, &sixOfSpades, true},
       {0, 47, 45, 46, 7, 20, 33}},
      {"21 cards, no lower", {&sevenOfSpades, nullptr, &eightOfSpades, nullptr, true}, {0, 47, 46, 7, 20, 33}},
      {"21 cards, joker alone", {&joker, nullptr, nullptr, nullptr, true}, {0}},
      {"21 cards, joker and other 2 of diamonds", {&joker, &twoOfDiamonds, nullptr, nullptr, true},
       {0, 15, 2, 28, 41}},
      {"no wild card", {nullptr, nullptr, nullptr, nullptr, false}, {0}},
  };
  for (const auto& c : cases) EXPECT_EQ(table_cards::wildStripCodes(c.cards), c.codes) << c.name;
}

TEST(WildCardRulesTest, StripWidthAndPicturePlaces) {
  const Card fiveOfHearts(code(5, 3)), joker(0), nineOfClubs(code(9, 1));
  // Beyond the 40 of the button, each picture adds 0.4 of its width of 100: five pictures make
  // 2.0, a lone joker 0.4. A 21-card table with an ordinary cut card is given seven steps, 2.8,
  // even though this case sets no upper or lower card.
  const struct { WildCards cards; float width; } cases[] = {
      {{&fiveOfHearts, nullptr, nullptr, nullptr, false}, 40 + 2.0f * 100},
      {{&joker, nullptr, nullptr, nullptr, false}, 40 + 0.4f * 100},
      {{&joker, &nineOfClubs, nullptr, nullptr, false}, 40 + 2.0f * 100},
      {{&fiveOfHearts, nullptr, nullptr, nullptr, true}, 40 + 2.8f * 100},
      {{&joker, nullptr, nullptr, nullptr, true}, 40 + 0.4f * 100},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(table_cards::wildStripWidth(c.cards, 40, 100), c.width);
  // Each picture 0.4 of a picture width right of the previous one, the joker at the button's edge.
  for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(table_cards::wildStripPictureX(i, 40, 100), 40 + 40.0f * i) << i;
}

}  // namespace
