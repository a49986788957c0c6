/*
 * Sorts a player's groups into a valid and a red strip in one pass, each strip carrying a label
 * list that runs parallel to its group list.
 */
#include "InvalidDeclareTableRules.h"

#include "Classes/ui/table/MultiLineResultRules.h"
#include "Classes/ui/table/ResultBoardRules.h"
#include "xmpp/records/PlayerResultStruct.h"

namespace invalid_declare_table {

Plan plan(const Zuver_Ediriz::PlayerResultStruct& player, bool multiLine) {
  Plan made;
  const bool allInvalid = player.points == "80";
  // A win/loss without leading digits reads as 0 and so counts as a winner.
  const bool winner = multiline_results::leadingNumber(player.winloss, false) >= 0;
  bool labelled = false;
  for (std::size_t i = 0; i < player.houses.size(); ++i) {
    const auto& house = player.houses[i];
    Strip& strip = allInvalid || house.type == "invalid" ? made.invalid : made.valid;
    strip.groups.push_back(static_cast<int>(i));
    if (!allInvalid) {
      strip.labels.push_back(table_results::groupLabel(house, winner));
    } else if (!labelled) {
      std::string text = multiLine ? "Invalid, -120" : "Invalid, -80";
      if (!player.reason.empty()) text += " " + player.reason;
      strip.labels.push_back(text);
      labelled = true;
    } else {
      // Later groups still take an empty label, so that labels[i] keeps belonging to groups[i].
      strip.labels.emplace_back();
    }
  }
  // No strip label carried the reason here: the points were not "80", or there were no groups.
  if (!labelled) made.reason = player.reason;
  return made;
}

}  // namespace invalid_declare_table
