#pragma once
// The decisions of declaring on the table, as plain functions beside
// GamePlayLayer: the refusals of a tap on the declare deck, whether a drop is
// a declaration and which question confirms it, and the groups a
// declaration carries.

#include <map>
#include <string>
#include <vector>

#include "Classes/model/Card.h"

namespace table_cards {

// Card positions of the declare operations besides a hand index (0 or more).
constexpr int kNoCard = -1;
constexpr int kDeckCard = -2;
constexpr int kFaceupCard = -3;

// What a tap on the declare deck leads to.
enum class DeclareTap { kIgnore, kRefuse, kConfirm };
struct DeclareTapAnswer {
  DeclareTap tap = DeclareTap::kIgnore;
  std::string message;  // the refusal's text
};
// Refused with a message: no game (no hand or at most one player at the
// table), a hand of exactly 13 cards (no card picked yet), or no selected
// card. Ignored while the declaration box is open.
DeclareTapAnswer declareTap(bool declarationBoxOpen, int handCount, int playerCount, int index);

// How a drag onto the declare deck that is not declared is undone.
enum class DeclareUndo {
  kFaceupToHand,     // the face-up card goes on into my hand
  kDeckCardToHand,   // the pending deck card moves into my hand
  kRedrawHand,       // the hand card goes back to its slot
};
DeclareUndo declareUndo(int index, bool deckCardPending);

// The confirmation step's decision.
struct DeclareDrop {
  bool declares = false;   // false: undo the drag (`undo`) and stop
  DeclareUndo undo = DeclareUndo::kRedrawHand;
  std::string question;    // empty: no question, nothing happens
};
// Not a declaration with two or more selected cards, or with a pending deck
// card dropped (-2, -3) beside one selected hand card. Otherwise the question:
// for the deck or face-up card in a throw state "Do you want to declare cards ?",
// for a hand card "Are you ready to declare after throwing the selected card?".
DeclareDrop declareDrop(int index, int selectedCount, bool deckCardPending, bool throwState);

// One card of my hand as the declaration sees it: its group key, or no card.
struct HandGroupCard {
  const Card* card = nullptr;
  int groupKey = -1;
};
// The groups of the hand in hand order, numbered from 0: one group per run of
// equal group keys; cards missing from their sprites are skipped and every
// group on screen is carried, the last one included.
std::map<int, std::vector<Card>> declarationGroups(const std::vector<HandGroupCard>& hand);

// My declaration points as text: empty while none are computed (negative).
std::string declarationPointsText(int points);

}  // namespace table_cards
