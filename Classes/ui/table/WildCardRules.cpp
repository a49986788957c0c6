/*
 * Answers whether a card is wild and lays out the wild-card strip, all from the borrowed WildCards
 * of one call. The code list, the width and the picture positions describe the same strip, so a
 * change to the number or spacing of the pictures has to reach all three.
 */
#include "WildCardRules.h"

namespace table_cards {

namespace {

constexpr float kCardScale = 0.8f;

bool sameCode(const Card* card, int code) { return card && card->getbaseVal() == code; }

// A joker cut card with no other wild card: the strip shows the joker alone.
bool jokerOnly(const WildCards& cards) {
  // A value of 0 marks a joker.
  return cards.wild && cards.wild->getvalue() == 0 && !cards.other;
}

// The card whose value fills the strip: the cut card, or the other wild card
// when the cut card is a joker; none when neither applies.
const Card* valueSource(const WildCards& cards) {
  if (!cards.wild) return nullptr;
  if (cards.wild->getvalue() != 0) return cards.wild;
  return cards.other;
}

}  // namespace

bool isWildCard(const WildCards& cards, int value, int code) {
  if (!cards.wild) return false;
  if (value == cards.wild->getvalue()) return true;
  if (cards.other && value == cards.other->getvalue()) return true;
  if (!cards.twentyOne) return false;
  return sameCode(cards.upper, code) || sameCode(cards.lower, code);
}

bool isValueCard(const WildCards& cards, int value, int code, int suit) {
  // Narrower than isWildCard: a card that shares only the cut card's value is wild but does not
  // pass here.
  if (!cards.twentyOne || !cards.wild) return false;
  if (value == cards.wild->getvalue() && suit == cards.wild->getsuit()) return true;
  const auto exact = [code, suit](const Card* card) {
    return card && card->getbaseVal() == code && card->getsuit() == suit;
  };
  return exact(cards.upper) || exact(cards.lower);
}

bool isJokerPickable(const std::string& word) { return word == "true"; }

int valueOfCode(int code) {
  // Code 18 gives 5; code 26 leaves 0 and so gives 13.
  const int rest = code % 13;
  return rest == 0 ? 13 : rest;
}

std::vector<int> wildStripCodes(const WildCards& cards) {
  std::vector<int> codes{0};
  const Card* source = valueSource(cards);
  if (!source) return codes;
  const int value = valueOfCode(source->getbaseVal());
  if (!cards.twentyOne) {
    // A cut card of code 18 has value 5, so the strip becomes 0, 5, 18, 31, 44.
    for (int suit = 0; suit < 4; ++suit) codes.push_back(value + 13 * suit);
    return codes;
  }
  if (cards.upper) codes.push_back(cards.upper->getbaseVal());
  if (cards.lower) codes.push_back(cards.lower->getbaseVal());
  codes.push_back(source->getbaseVal());
  for (int suit = 0; suit < 4; ++suit) {
    const int code = value + 13 * suit;
    // The source card was already added above, so it is skipped here.
    if (code != source->getbaseVal()) codes.push_back(code);
  }
  return codes;
}

float wildStripWidth(const WildCards& cards, float button, float card) {
  if (jokerOnly(cards) || !cards.wild) return button + 0.5f * kCardScale * card;
  // Half a scaled card per picture: five pictures make 2.5, and seven, with upper and lower both
  // present, make 3.5.
  return button + (cards.twentyOne ? 3.5f : 2.5f) * kCardScale * card;
}

float wildStripPictureX(int index, float button, float picture) {
  return button + kCardScale * (static_cast<float>(index) * 0.5f * picture);
}

}  // namespace table_cards
