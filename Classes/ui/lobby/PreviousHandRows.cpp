/*
 * Turns the text fields of a player's result into the display lines of a previous hand and decides
 * which card groups are framed as invalid. Numbers pass through readDecimal and lose their
 * fraction when cast to whole ones. isDealShow is shared by pointsLine and frameGroups, so the
 * wording and the framing follow the same test.
 */
#include "PreviousHandRows.h"

#include <cstdlib>

#include "Classes/app/MoneyFormat.h"
#include "Classes/app/LobbyFace.h"
#include "xmpp/records/PlayerResultStruct.h"
#include "xmpp/records/RummyHouseStruct.h"

namespace previous_hand {

long long wholeNumber(const std::string& text) { return static_cast<long long>(appcore::readDecimal(text)); }

bool isDealShow(const std::string& reason) {
  const std::string::size_type at = reason.find("Deal Show");
  // The phrase must have something before it: a reason that begins with "Deal Show" does not
  // count.
  return at != std::string::npos && at >= 1;
}

std::string nameLine(const std::string& name) { return "Name : " + name; }

std::string pointsLine(const std::string& points, const std::string& reason, bool pool) {
  std::string line = (pool ? "Points lost : " : "Points : ") + std::to_string(wholeNumber(points));
  if (isDealShow(reason)) line += " (" + reason + " )";
  return line;
}

std::string wonLostLine(const std::string& winloss, bool tournament) {
  const double value = appcore::readDecimal(winloss);
  const bool lost = value < 0;
  // The sign moves into the wording and the fraction is cut: -12.75 in a tournament reads "Chips
  // Lost: 12". Zero counts as won.
  const long long amount = static_cast<long long>(lost ? -value : value);
  if (tournament) return std::string(lost ? "Chips Lost: " : "Chips Won : ") + std::to_string(amount);
  std::string money = LobbyFace::convertToRupees(std::to_string(amount));
  LobbyFace::insertCurrencySymbol(money);
  return std::string(lost ? "Money Lost : " : "Money Won : ") + money;
}

std::string leftLine(const std::string& money, bool tournament) {
  if (tournament) {
    // Scaled before the cut, so 1.5 becomes 150.
    return "Chips Left : " + std::to_string(static_cast<long long>(appcore::readDecimal(money) * 100));
  }
  return "Money Left : " + LobbyFace::getMoneyInFormat(money);
}

bool showsLeftLine(const std::string& playerId, const std::string& ownBareAddress, bool tournament) {
  return tournament || playerId == ownBareAddress;
}

std::string groupLabel(const Zuver_Ediriz::RummyHouseStruct& group, bool playerLost) {
  const long long points = wholeNumber(group.points);
  // Below one point the group shows its type alone; 25 points of a losing player add ", -25".
  if (points < 1) return group.type;
  return group.type + (playerLost ? ", -" : ", ") + std::to_string(points);
}

Framing frameGroups(const Zuver_Ediriz::PlayerResultStruct& player) {
  Framing framing;
  const bool eighty = player.points == "80";
  // Starts false for a player without groups, who can then turn all red just through the Deal Show
  // rule.
  bool every = !player.houses.empty();
  for (const Zuver_Ediriz::RummyHouseStruct& group : player.houses) {
    const bool bad = eighty || group.type == "invalid";
    framing.invalid.push_back(bad);
    every = every && bad;
  }
  const bool dealShow = isDealShow(player.reason);
  framing.allRed = every || (wholeNumber(player.points) >= 80 && dealShow);
  if (framing.allRed) {
    for (std::vector<bool>::reference bad : framing.invalid) bad = true;
    const std::string tail = player.reason.empty() ? "" : " " + player.reason;
    // A Deal Show prints the player's own points, so "120" gives "Invalid, -120 " and the reason;
    // otherwise the label has a fixed 80, followed by the reason if there is one.
    framing.redLabel = dealShow ? "Invalid, -" + player.points + " " + player.reason : "Invalid, -80" + tail;
  }
  return framing;
}

}  // namespace previous_hand
