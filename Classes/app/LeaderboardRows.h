#pragma once
// Plain decisions of the friends leaderboard (RummyApplication_Leaderboards.cpp):
// the friend id a row's address stands for, and the order and ranks of the rows.
// Main thread.

#include <memory>
#include <string>
#include <vector>

namespace Zuver_Ediriz {
struct LeaderInfoStruct;
}  // namespace Zuver_Ediriz

namespace appcore {

// The text after the address's first "_" up to its first "@" ("_" absent:
// from the start; "@" absent: to the end); when that is empty, the address's
// user part (before its first "@"; empty without one).
std::string leaderboardFriendId(const std::string& address);

using LeaderRows = std::vector<std::unique_ptr<Zuver_Ediriz::LeaderInfoStruct>>;

// The first row whose user equals `ownAddress` gets `money`, or else the first
// whose user names the same account (both taken without their resource);
// false when no row does.
bool setOwnLeaderboardMoney(LeaderRows& rows, const std::string& ownAddress, const std::string& money);
// Largest money first (each money text read as a decimal number and compared
// in single precision, "nan" as 0; equal values keep no guaranteed order), then every
// rank rewritten as the row's position counted from 1.
void sortAndRankLeaderboard(LeaderRows& rows);

}  // namespace appcore
