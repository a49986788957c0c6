#pragma once
// Plain decisions of the tournament standings rows (TournamentSlideLeaderBoardLayer).

#include <string>

namespace Zuver_Ediriz {
struct GameStuffStruct;
}

namespace tournament_standings {

// Only a rank text of exactly "1", "2" or "3" is a top rank.
bool isTopRank(const std::string& rank);
// "topPlayerBG.png" for a top rank, else "otherPlayerBG.png".
std::string rowBackground(const std::string& rank);
// The configuration's medal address for a top rank ("" for other ranks or
// without a configuration).
std::string medalAddress(const std::string& rank, const Zuver_Ediriz::GameStuffStruct* config);

}  // namespace tournament_standings
