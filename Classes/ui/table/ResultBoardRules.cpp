/*
 * Turns a result record and the controller's facts into the texts and choices a result board
 * shows. Points arrive as text and are parsed leniently, so unreadable ones count as 0 rather than
 * failing. splitGroups decides whether a hand is spread over two plates or is invalid as a whole,
 * in which case wholeHandInvalidLabel supplies the single label. The functions keep no state
 * between calls.
 */
#include "ResultBoardRules.h"

#include <cmath>
#include <cstdlib>

#include "Classes/app/TableFace.h"
#include "xmpp/records/RummyResultStruct.h"

namespace table_results {

namespace {

bool isDealShow(const Zuver_Ediriz::PlayerResultStruct& player) { return player.reason == kDealShow; }

long long integerOf(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

}  // namespace

Title resultTitle(const TitleFacts& facts) {
  if (!facts.controller) return {"Result", false};
  if (facts.tournamentOrLadder) {
    if (facts.mttKnockout) return {"TOURNAMENT RESULT", true};
    return {"TOURNAMENT RESULT (After Round : " + std::to_string(facts.roundCount) + ")", true};
  }
  if (facts.pool) return {"POOL RESULT (After Round : " + std::to_string(facts.roundCount) + ")", true};
  return {"Result", false};
}

int roundShown(const std::string& roundNum, int roundCount) {
  // At most nine digits keep the sum below within int. "07" gives 7, while "0", "3a" and an empty
  // text fall back to roundCount.
  if (roundNum.empty() || roundNum.size() > 9) return roundCount;
  int round = 0;
  for (char c : roundNum) {
    if (c < '0' || c > '9') return roundCount;
    round = round * 10 + (c - '0');
  }
  return round > 0 ? round : roundCount;
}

int secondsLeft(double deadline, double now) {
  const double left = std::trunc(deadline - now);
  // A difference that is not finite counts as past, since -1 closes the board; the limits below
  // keep the cast to int in range.
  if (!std::isfinite(left)) return -1;
  if (left > 1e9) return 1000000000;
  if (left < -1e9) return -1000000000;
  return static_cast<int>(left);
}

std::string countdownText(int seconds, bool tournament) {
  std::string text = "New round will start in " + std::to_string(seconds);
  if (!tournament) text += " seconds(Seats might be shuffled).";
  return text;
}

std::string pointsText(const Zuver_Ediriz::PlayerResultStruct& player, bool pool) {
  std::string text = (pool ? "Points lost : " : "Points : ") + std::to_string(integerOf(player.points));
  if (isDealShow(player)) text += " (" + player.reason + " )";
  return text;
}

std::string moneyText(double paise) {
  // Zero, negative, infinite and NaN amounts all become 0 here, before the conversion to rupees.
  const long long amount = paise > 0 && std::isfinite(paise) ? std::llround(paise) : 0;
  std::string text = TableFace::convertToRupees(std::to_string(amount));
  TableFace::insertCurrencySymbol(text);
  return text;
}

std::string wonLostText(double amount, bool chips, bool declarer) {
  const bool won = amount > 0 || (amount == 0 && declarer);
  const double size = std::fabs(amount);
  if (chips) {
    // The cast drops the fraction: 12.9 chips show as 12.
    const std::string value = std::to_string(static_cast<long long>(std::isfinite(size) ? size : 0));
    if (won) return "Chips Won : " + value;
    return (amount < 0 ? "Chips Lost: " : "Chips Lost : ") + value;
  }
  return (won ? "Money Won : " : "Money Lost : ") + moneyText(size);
}

std::string leftText(const std::string& money, bool chips) {
  if (chips) {
    const double value = std::strtod(money.c_str(), nullptr);
    return "Chips Left : " + std::to_string(static_cast<long long>(std::isfinite(value) ? value : 0));
  }
  std::string text = money;
  TableFace::insertCurrencySymbol(text);
  return "Money Left : " + text;
}

std::string groupLabel(const Zuver_Ediriz::RummyHouseStruct& group, bool winner) {
  const long long points = integerOf(group.points);
  if (points <= 0) return group.type;
  return group.type + (winner ? ", " : ", -") + std::to_string(points);
}

Plates splitGroups(const Zuver_Ediriz::PlayerResultStruct& player, bool multiLine) {
  Plates plates;
  // When multiLine is false, the exact points text "80" sends the groups to the invalid plate
  // whatever their type.
  const bool allInvalid = !multiLine && player.points == "80";
  for (std::size_t i = 0; i < player.houses.size(); ++i) {
    const bool invalid = allInvalid || player.houses[i].type == "invalid";
    (invalid ? plates.invalid : plates.valid).push_back(static_cast<int>(i));
  }
  // A hand without houses also counts as wholly invalid. A Deal Show at 85 points loses even its
  // valid groups to the invalid plate, while one at 30 with a valid group stays split.
  plates.wholeHandInvalid = plates.valid.empty() || (isDealShow(player) && integerOf(player.points) >= 80);
  if (plates.wholeHandInvalid) {
    plates.invalid.clear();
    plates.valid.clear();
    for (std::size_t i = 0; i < player.houses.size(); ++i) plates.invalid.push_back(static_cast<int>(i));
  }
  return plates;
}

std::string wholeHandInvalidLabel(const Zuver_Ediriz::PlayerResultStruct& player, bool multiLine) {
  // Only a Deal Show quotes the player's own points: "45" gives "Invalid, -45 Deal Show". Other
  // hands get the fixed 120 or 80.
  std::string text = isDealShow(player) ? "Invalid, -" + player.points : (multiLine ? "Invalid, -120" : "Invalid, -80");
  if (!player.reason.empty()) text += " " + player.reason;
  return text;
}

int valuePointsWon(const Zuver_Ediriz::RummyResultStruct& result, int row) {
  // The first player stands for the whole result: without multi-line data there, no row is summed.
  // The -1 keeps that case apart from a real sum of 0.
  if (result.players.empty() || result.players.front().multiline.index.empty()) return -1;
  if (row < 0 || row >= static_cast<int>(result.players.size())) return -1;
  const Zuver_Ediriz::PlayerResultStruct& player = result.players[row];
  if (player.multiline.index.empty()) return -1;
  int sum = 0;
  for (const auto& card : player.multiline.value_cards) {
    if (card.won != "0") sum += std::atoi(card.won.c_str());
  }
  return sum;
}

}  // namespace table_results
