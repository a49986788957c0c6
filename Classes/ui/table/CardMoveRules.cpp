/*
 * Answers timing, placement and hand-check questions from the values passed in, keeping nothing
 * between calls. Waiting times come from one table keyed by the move. The two hand checks differ
 * in strength: the hash is a cheap sum that different hands can share, while the pairing compares
 * card by card.
 */
#include "CardMoveRules.h"

#include <cmath>
#include <cstdint>

namespace table_cards {

namespace {

struct MoveTimes {
  CardMove move;
  double full;
  double shortTime;
};

constexpr MoveTimes kMoveTimes[] = {
    {CardMove::kPickFromTable, 1.2, 0.0}, {CardMove::kDeckCardToHand, 2.2, 0.0},
    {CardMove::kThrow, 1.0, 0.2},         {CardMove::kOtherPick, 0.7, 0.2},
    {CardMove::kMyDrop, 1.2, 0.2},        {CardMove::kTapThrow, 0.7, 0.0},
};

}  // namespace

double moveTime(CardMove move, bool moved) {
  for (const MoveTimes& row : kMoveTimes) {
    if (row.move == move) return moved ? row.full : row.shortTime;
  }
  // Reached only by a move without a row in the table; the queue then has nothing to wait for.
  return 0;
}

double otherDropTime(double seatTime, bool inMyTurnState) {
  return inMyTurnState ? seatTime : seatTime + 0.2;
}

float lastHandSlotX(int count, float visibleWidth) {
  if (count <= 0) return 2;
  // The slot is cut to whole units: 13 cards over 1000 give 76, so the last one stands at 12 * 76
  // + 2 = 914.
  const float slot = std::trunc(visibleWidth / static_cast<float>(count));
  return static_cast<float>(count - 1) * slot + 2;
}

bool showsTapToPlay(const TapToPlayFacts& facts) {
  if (!facts.throwingOrThrowState || !facts.deckCardReceived) return false;
  if (facts.handCount < 14 && !facts.twentyOne) return false;
  // With a next-item time of 100.5, a clock of 100.9 counts as 100 and still hides the hint; it
  // can show from 101.
  if (std::floor(facts.now) < facts.nextItemProcessTime) return false;
  if (facts.selected.size() != 1) return false;
  return facts.selected.front() >= 0 && facts.selected.front() < facts.handCount;
}

bool marksAsJoker(int value, const Card* wild, bool twentyOne) {
  if (!wild) return false;
  const int wildValue = wild->getvalue();
  if (value == wildValue) return true;
  return twentyOne && (value == wildValue + 1 || value == wildValue - 1);
}

TapToPlayPlace tapToPlayPlace(float deckX, float faceupX, float cardWidth, float hintWidth) {
  TapToPlayPlace place;
  const float left = deckX + 0.8f * cardWidth / 2;
  const float gap = faceupX - 0.8f * cardWidth / 2 - left;
  // Card x values are centres. Deck 200, face-up 400 and card width 100 leave a gap from 240 to
  // 360, so x is 300 and a hint 60 wide gets scale 2. Without room, x is still filled in but fits
  // stays false.
  place.x = left + gap / 2;
  if (hintWidth <= 0 || gap <= 0) return place;
  place.scale = gap / hintWidth;
  place.fits = true;
  return place;
}

int handCardHash(const std::vector<const Card*>& cards) {
  // Summed unsigned because signed overflow is undefined in C++; the order of the cards does not
  // matter.
  uint32_t sum = 0;
  for (const Card* card : cards) {
    if (!card) continue;
    sum += static_cast<uint32_t>(card->getbaseVal()) * static_cast<uint32_t>(card->getvalue());
  }
  return static_cast<int>(sum);
}

bool sameHandCards(const std::vector<Card>& reported, const std::vector<Card>& onScreen) {
  if (reported.size() != onScreen.size()) return false;
  // Matches are erased from a copy, so duplicates must match in number: A, A, B against A, B, B
  // fails on the second A. The erase invalidates the iterator, hence the break right after it.
  std::vector<Card> left = onScreen;
  for (auto card = reported.rbegin(); card != reported.rend(); ++card) {
    bool paired = false;
    for (auto other = left.end(); other != left.begin();) {
      --other;
      if (other->isEqualTo(&*card)) {
        left.erase(other);
        paired = true;
        break;
      }
    }
    if (!paired) return false;
  }
  return left.empty();
}

}  // namespace table_cards
