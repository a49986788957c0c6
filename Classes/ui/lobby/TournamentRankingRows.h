#pragma once
// Plain decisions of the tournament ranking popup (TournamentRanking): which
// players it lists and in what order, and the texts of a row and of the top
// information line.

#include <string>
#include <vector>

class RummyPlayer;

namespace tournament_ranking {

// The seated players, in seat order, skipping empty seats, then ordered by
// their chips for play, most first (equal chips keep no defined order).
std::vector<const RummyPlayer*> rankPlayers(std::vector<const RummyPlayer*> seated);

// A row's chips: whole chips in the chips form on tournament and ladder
// tables ("1,200"), money in rupees with the currency sign elsewhere (the
// chips for play being paise).
std::string chipsText(double chips, bool tournamentChips);

// The top information line as shown: without leading and trailing blanks.
std::string infoLine(const std::string& text);

// A name cut to at most 35 characters ("..." at the end when cut).
std::string shortName(const std::string& name);

}  // namespace tournament_ranking
