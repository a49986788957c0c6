#pragma once
// Plain decisions of the previously played tables popup: the title, the
// texts of a row's columns and the DATE and STAKE sort orders.

#include <string>
#include <vector>

namespace Zuver_Ediriz {
struct ReplayTableStruct;
}

namespace previously_played {

// The server's title, or "LAST HANDS UPTO 50" when it sends none.
std::string titleText(const std::string& lastHands);
// The start time up to its first blank (the whole text without one).
std::string dateText(const std::string& startTime);
// The table id's node (up to its first "@"), "/", the hand id.
std::string handIdText(const std::string& tableId, const std::string& handId);
// The day of a start time as one number, YYYYMMDD; the time of day is left
// out. A date part shorter than YYYY-MM-DD reads its digits as far as they go
// (never beyond the text).
long long dayNumber(const std::string& startTime);

enum class SortKey { kNone, kDate, kStake };
// Sorts the rows in place by the key: descending when `descending`, else
// ascending; rows with equal keys keep no defined order.
void sortRows(std::vector<Zuver_Ediriz::ReplayTableStruct>& rows, SortKey key, bool descending);

}  // namespace previously_played
