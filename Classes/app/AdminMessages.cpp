/*
 * Sorts an admin message into a dialog kind by its bonuses or a small word table, and settles the
 * title and the close cross from plain strings, keeping no state.
 */
#include "AdminMessages.h"

#include "xmpp/records/CPPAdminMessage.h"

namespace appcore {

AdminKind adminKindOf(const CPPAdminMessage& message) {
  if (!message.loyalty_bonus.bonuses.empty()) return AdminKind::kDailyBonus;
  for (const AdminKindWord& row : kAdminKindWords) {
    if (message.type == row.word) return row.kind;
  }
  return AdminKind::kPlain;
}

std::string adminHeading(AdminKind kind, const std::string& heading) {
  if (kind == AdminKind::kDailyReward || !heading.empty()) return heading;
  return kAdminDefaultHeading;
}

std::string asciiLower(const std::string& text) {
  std::string lower = text;
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// "Close" and "CLOSE" hide the cross; an empty text shows it.
bool moneyAddedShowsCross(const std::string& negativeText) { return asciiLower(negativeText) != "close"; }

}  // namespace appcore
