/*
 * Ranks the seated players and formats the texts for the tournament ranking popup; every function
 * works on its arguments alone and keeps no state.
 */
#include "TournamentRankingRows.h"

#include <algorithm>
#include <cstdint>

#include "Classes/app/LobbyFace.h"
#include "Classes/app/TextFormats.h"
#include "Classes/model/RummyPlayer.h"
#include "velmo/GameHelper.h"

namespace tournament_ranking {

std::vector<const RummyPlayer*> rankPlayers(std::vector<const RummyPlayer*> seated) {
  // The empty seats go first because the comparison below reads through both pointers.
  seated.erase(std::remove(seated.begin(), seated.end(), nullptr), seated.end());
  std::sort(seated.begin(), seated.end(), [](const RummyPlayer* a, const RummyPlayer* b) {
    return a->getChipsForGamePlay() > b->getChipsForGamePlay();
  });
  return seated;
}

std::string chipsText(double chips, bool tournamentChips) {
  // The cast drops any fraction, so 1200.9 is formatted as 1200.
  if (tournamentChips) return GameHelper::getChipsInFormattedForm(static_cast<int64_t>(chips));
  std::string money = LobbyFace::convertToRupees(std::to_string(static_cast<int64_t>(chips)));
  LobbyFace::insertCurrencySymbol(money);
  return money;
}

std::string infoLine(const std::string& text) {
  const std::string::size_type first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  // For "  Round 2 " the first kept index is 2 and the last is 8, so 7 characters are copied.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string shortName(const std::string& name) { return appcore::getTrimmedStringWithRange(name, 35); }

}  // namespace tournament_ranking
