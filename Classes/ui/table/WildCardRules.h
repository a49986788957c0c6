#pragma once
// Which cards count as wild at a table, and what the wild-card strip shows:
// plain functions over the table's wild cards, beside GamePlayLayer, which
// holds the cards and draws the strip.

#include <string>
#include <vector>

#include "Classes/model/Card.h"

namespace table_cards {

// The wild cards a table holds, borrowed for one call (any of them may be none).
struct WildCards {
  const Card* wild = nullptr;   // the cut wild card
  const Card* other = nullptr;  // a card whose value also counts as wild
  const Card* upper = nullptr;  // 21-card tables: wild by exact card
  const Card* lower = nullptr;  // 21-card tables: wild by exact card
  bool twentyOne = false;       // table type 5
};

// The table type of the 21-card variant.
constexpr int kTwentyOneCardsTable = 5;

// True when a card of that value and code is wild: the cut and the other
// wild card count by value; on 21-card tables the upper and lower wild cards
// count by their exact code. False without a cut wild card.
bool isWildCard(const WildCards& cards, int value, int code);

// True only on 21-card tables with a cut wild card: the card is the cut wild
// card itself (value and suit), or the upper or lower wild card (code and suit).
bool isValueCard(const WildCards& cards, int value, int code, int suit);

// True when the player-turn word lets jokers be taken from the face-up place.
bool isJokerPickable(const std::string& word);

// The value whose four cards the strip shows: code mod 13, 13 for a remainder of 0.
int valueOfCode(int code);

// The card codes of the strip, left to right. 13-card tables: the joker, then
// the four cards of the cut card's value in suit order (of the other wild
// card's value when the cut card is a joker). 21-card tables: the joker, the
// upper and the lower wild card, the cut card, then the other cards of its
// value in suit order. A joker cut card without another wild card: the joker alone.
std::vector<int> wildStripCodes(const WildCards& cards);

// The strip's width for a closing button of width `button` and a wild card
// sprite of content width `card` (each picture shows at scale 0.8).
float wildStripWidth(const WildCards& cards, float button, float card);

// The x of the strip picture at `index` for a closing button of width
// `button` and a picture of content width `picture`: each picture half a
// (scaled) picture to the right of the one before.
float wildStripPictureX(int index, float button, float picture);

}  // namespace table_cards
