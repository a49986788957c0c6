/*
 * Pure helpers that turn the record's texts and a column unit into what the board draws; with
 * equal units, the dividers of the head row and the player rows fall on the same x.
 */
#include "PoolResultRules.h"

#include <cctype>

namespace pool_results {

std::string spacedPoolType(const std::string& poolType) {
  for (std::size_t i = 0; i < poolType.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(poolType[i]))) return poolType.substr(0, i) + " " + poolType.substr(i);
  }
  return poolType;
}

std::string title(bool controller, const std::string& poolType, int roundCount) {
  if (!controller) return "Result";
  return "Game Result:" + spacedPoolType(poolType) + " / Round-" + std::to_string(roundCount);
}

std::string rankText(const std::string& rank) { return rank.empty() ? "Lost" : "#1"; }

std::string cardHolderPicture(const std::string& rank) {
  return rank.empty() ? "pool_looser_card_holder.png" : "pool_winner_card_holder.png";
}

// The boundaries share ten units as 1, 2, 4, 1 and 2. With a unit of 60.8 they are 60, 181 (cut
// from 181.6), 424 and 484. The head flag shifts only the hand and points centres, never the
// dividers.
Columns columns(float unit, bool head) {
  const float b1 = static_cast<float>(static_cast<int>(unit));
  const float b2 = static_cast<float>(static_cast<int>(b1 + 2 * unit));
  const float b3 = static_cast<float>(static_cast<int>(b2 + 4 * unit));
  const float b4 = static_cast<float>(static_cast<int>(b3 + unit));
  Columns c;
  c.rank = 0.5f * unit;
  c.name = b1 + 0.1f * unit;
  c.hand = b2 + 2 * unit - (head ? 0 : 8);
  c.points = b3 + 0.5f * unit + (head ? 20 : 10);
  c.total = b4 + unit + 10;
  c.dividers[0] = b1;
  c.dividers[1] = b2 - 20;
  c.dividers[2] = b3 + 20;
  c.dividers[3] = b4 + 20;
  return c;
}

}  // namespace pool_results

namespace pool_results {
std::string countdownText(int seconds) { return "New round will start in " + std::to_string(seconds) + " seconds."; }
}  // namespace pool_results
