#pragma once
// The decisions of the picks and throws on the table, as plain functions
// beside GamePlayLayer: how long the animation queue waits after each card
// move, where a picked card lands, when the tap-to-play hint shows, and the
// two checks of my hand against the server's.

#include <vector>

#include "Classes/model/Card.h"

namespace table_cards {

// The card moves whose length the animation queue waits for.
enum class CardMove {
  kPickFromTable,   // my pick of the face-up card
  kDeckCardToHand,  // the temporary deck card into my hand
  kThrow,           // a throw by any seated player
  kOtherPick,       // another player's pick
  kMyDrop,          // my drop
  kTapThrow,        // my throw through the tap-to-play hint
};

// The seconds the queue waits after the move: its full length when the move
// ran, its short time when it found nothing to move.
double moveTime(CardMove move, bool moved);
// A throw whose player is seated but whose card is not in my hand.
constexpr double kThrowCardNotInHandTime = 0.5;
// Another player's drop: the seat ring's own time t, plus 0.2 unless I am in
// a turn state of my own (pick, throwing or throw), where the queue waits t.
double otherDropTime(double seatTime, bool inMyTurnState);

// The x of the last slot of a hand of `count` cards over a visible width:
// (count - 1) * trunc(width / count) + 2; 2 (the first slot) for no card.
float lastHandSlotX(int count, float visibleWidth);

// What the tap-to-play hint needs to know of the table.
struct TapToPlayFacts {
  bool throwingOrThrowState = false;
  bool deckCardReceived = false;
  int handCount = 0;
  bool twentyOne = false;
  double now = 0;              // seconds since 1970
  double nextItemProcessTime = 0;
  std::vector<int> selected;   // selected hand indices
};
// True when the hint shows: my throw is due with the deck card received, a
// full hand (14 cards, any count on 21-card tables), no animation still being
// waited for (now in whole seconds not before the next-item time), and
// exactly one selected card inside my hand.
bool showsTapToPlay(const TapToPlayFacts& facts);
// True when the selected card's picture is marked as a joker: its value is the
// wild card's, or on 21-card tables one more or one less. False without a wild card.
bool marksAsJoker(int value, const Card* wild, bool twentyOne);

// Where the hint stands: it fills the gap between the deck and the face-up
// card (each drawn at scale 0.8 of the card picture width).
struct TapToPlayPlace {
  float scale = 0;
  float x = 0;
  bool fits = false;  // false when there is no room (or no hint width)
};
TapToPlayPlace tapToPlayPlace(float deckX, float faceupX, float cardWidth, float hintWidth);

// The hash of a hand: the sum of code x value over the cards, wrapping in
// 32-bit signed arithmetic; null entries count nothing.
int handCardHash(const std::vector<const Card*>& cards);

// True when the two hands hold the same cards (value and suit) in any order,
// each card paired at most once.
bool sameHandCards(const std::vector<Card>& reported, const std::vector<Card>& onScreen);

}  // namespace table_cards
