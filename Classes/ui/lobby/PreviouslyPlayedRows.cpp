/*
 * Turns the fields of a played hand into column texts and into whole numbers that can be sorted.
 * The date column and the date sort both start from dateText, so they read the same part of the
 * start time.
 */
#include "PreviouslyPlayedRows.h"

#include <algorithm>

#include "Classes/app/MoneyFormat.h"
#include "xmpp/records/ReplayTableStruct.h"

namespace previously_played {

std::string titleText(const std::string& lastHands) { return lastHands.empty() ? "LAST HANDS UPTO 50" : lastHands; }

std::string dateText(const std::string& startTime) { return startTime.substr(0, startTime.find(' ')); }

std::string handIdText(const std::string& tableId, const std::string& handId) {
  return tableId.substr(0, tableId.find('@')) + "/" + handId;
}

long long dayNumber(const std::string& startTime) {
  const std::string date = dateText(startTime);
  std::string digits;
  // Positions 4 and 7 are skipped as the separators: "2024-03-15 18:30" gives 20240315.
  for (std::string::size_type at : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (at < date.size()) digits += date[at];
  }
  return appcore::readInteger(digits);
}

void sortRows(std::vector<Zuver_Ediriz::ReplayTableStruct>& rows, SortKey key, bool descending) {
  if (key == SortKey::kNone) return;
  auto value = [key](const Zuver_Ediriz::ReplayTableStruct& row) {
    return key == SortKey::kDate ? dayNumber(row.starttime) : appcore::readInteger(row.tablestake);
  };
  // Both orders use a strict comparison, as std::sort needs: equal rows must compare false either
  // way.
  std::sort(rows.begin(), rows.end(), [&](const Zuver_Ediriz::ReplayTableStruct& a, const Zuver_Ediriz::ReplayTableStruct& b) {
    return descending ? value(a) > value(b) : value(a) < value(b);
  });
}

}  // namespace previously_played
