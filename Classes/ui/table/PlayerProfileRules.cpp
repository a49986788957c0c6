/*
 * Turns the profile's text fields into button choices and display texts, without any state, so
 * equal input gives equal output.
 */
#include "PlayerProfileRules.h"

#include <climits>

#include "Classes/ui/table/MultiLineResultRules.h"

namespace player_profile {

namespace {
// Below 1 gives 0, and fractions are cut off: 12.9 becomes 12.
long long wholeOrZero(const std::string& text) {
  const double value = multiline_results::leadingNumber(text, false);
  return value < 1 ? 0 : static_cast<long long>(value);
}
}  // namespace

Buttons buttons(bool tableModel, bool seated, bool other, const std::string& blockState) {
  Buttons shown;
  // The seat matters only while a table is running.
  if ((tableModel && !seated) || !other) return shown;
  shown.chat = true;
  shown.unblock = blockState == "blocked";
  shown.block = !shown.unblock;
  return shown;
}

Statistics statistics(const std::string& wins, const std::string& games, const std::string& moneyDiff) {
  Statistics s;
  s.hands = std::to_string(wholeOrZero(wins)) + "/" + std::to_string(wholeOrZero(games));
  // The cast cuts towards zero before the sign is tested: -250.75 gives "lost : " and 250, while
  // -0.5 gives "won : " and 0.
  const long long amount = static_cast<long long>(multiline_results::leadingNumber(moneyDiff, false));
  s.wonWord = amount < 0 ? "lost : " : "won : ";
  s.amount = amount < 0 ? -amount : amount;
  return s;
}

std::string friendsText(const std::string& friendsOnGame) {
  return "Friends : " + (friendsOnGame.empty() ? std::string("0") : friendsOnGame);
}

}  // namespace player_profile
