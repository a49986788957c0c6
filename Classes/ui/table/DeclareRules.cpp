/*
 * Answers the declare questions from plain numbers and flags, keeping no state between calls.
 * declareDrop asks declareUndo first, so its answer names an undo even when the drop declares.
 * declarationGroups copies the cards it is pointed to, so its result does not depend on the hand
 * staying alive.
 */
#include "DeclareRules.h"

namespace table_cards {

namespace {

bool fromTable(int index) { return index == kDeckCard || index == kFaceupCard; }

}  // namespace

DeclareTapAnswer declareTap(bool declarationBoxOpen, int handCount, int playerCount, int index) {
  DeclareTapAnswer answer;
  if (declarationBoxOpen) return answer;
  answer.tap = DeclareTap::kRefuse;
  if (handCount <= 0 || playerCount <= 1) {
    answer.message = "Can't declare. No game is running.";
  } else if (handCount == 13) {
    answer.message = "Please pick a card by tapping on the deck or tap on floor card.";
  } else if (index == kNoCard) {
    answer.message = "Please select a card to throw and then tap here.";
  } else {
    answer.tap = DeclareTap::kConfirm;
  }
  return answer;
}

DeclareUndo declareUndo(int index, bool deckCardPending) {
  if (index == kFaceupCard) return DeclareUndo::kFaceupToHand;
  if (index == kDeckCard && deckCardPending) return DeclareUndo::kDeckCardToHand;
  return DeclareUndo::kRedrawHand;
}

DeclareDrop declareDrop(int index, int selectedCount, bool deckCardPending, bool throwState) {
  DeclareDrop drop;
  drop.undo = declareUndo(index, deckCardPending);
  if (selectedCount >= 2 || (deckCardPending && fromTable(index) && selectedCount == 1)) return drop;
  drop.declares = true;
  // Outside a throw state a deck or face-up card matches neither branch, and neither does kNoCard
  // (-1): `declares` stays true while the question stays empty.
  if (throwState && fromTable(index)) {
    drop.question = "Do you want to declare cards ?";
  } else if (index >= 0) {
    drop.question = "Are you ready to declare after throwing the selected card?";
  }
  return drop;
}

std::map<int, std::vector<Card>> declarationGroups(const std::vector<HandGroupCard>& hand) {
  std::map<int, std::vector<Card>> groups;
  std::vector<Card> current;
  int key = 0;
  int number = 0;
  for (const HandGroupCard& entry : hand) {
    if (!entry.card) continue;
    // A change of key closes the run, so keys 4, 4, 7, 4 give groups 0, 1 and 2 with 2, 1 and 1
    // cards. A skipped entry leaves `key` alone and does not split a run.
    if (!current.empty() && entry.groupKey != key) {
      groups[number++] = std::move(current);
      current.clear();
    }
    key = entry.groupKey;
    current.push_back(*entry.card);
  }
  if (!current.empty()) groups[number] = std::move(current);
  return groups;
}

std::string declarationPointsText(int points) { return points < 0 ? std::string() : std::to_string(points); }

}  // namespace table_cards
