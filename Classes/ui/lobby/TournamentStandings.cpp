/*
 * Picks the background and medal for a standings row from its rank text, without keeping state.
 */
#include "TournamentStandings.h"

#include "xmpp/records/GameStuffStruct.h"

namespace tournament_standings {

bool isTopRank(const std::string& rank) { return rank == "1" || rank == "2" || rank == "3"; }

std::string rowBackground(const std::string& rank) { return isTopRank(rank) ? "topPlayerBG.png" : "otherPlayerBG.png"; }

std::string medalAddress(const std::string& rank, const Zuver_Ediriz::GameStuffStruct* config) {
  if (!config || !isTopRank(rank)) return std::string();
  const std::string* medals[] = {&config->goldMedal, &config->silverMedal, &config->bronzeMedal};
  // isTopRank has limited the character to '1' to '3', so "2" gives index 1, the silver medal.
  return *medals[rank[0] - '1'];
}

}  // namespace tournament_standings
