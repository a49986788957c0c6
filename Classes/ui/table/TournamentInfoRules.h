#pragma once
// The texts of the tournament status and the information page
// (GamePlayLayer_Tournament.cpp), as plain functions.

#include <string>

namespace table_hud {

// " using <n> decks." while a game runs (table state 4 or above) with decks
// counted; "" otherwise.
std::string deckPhrase(int tableState, int deckCount);
// The pool type with a blank before its first digit ("Pool101" -> "Pool 101").
std::string spacedPoolType(const std::string& poolType);

// Which description the information page carries.
enum class InfoPageKind { kPoints, kChips, kPool };
// Pool tables read as pool; tournament tables and ladder tables as chips;
// every other table as points.
InfoPageKind infoPageKind(bool poolTable, bool tournamentOrLadder);
// The description, starting with a line break; `value` is the pool type
// (already spaced), the chip text or the money text by kind.
std::string infoPageDescription(InfoPageKind kind, const std::string& value, const std::string& deckPhrase);
// The fixed rules text of the information page.
const std::string& infoPageRulesText();

// The ranking panel's message when the leaderboard button opens it.
std::string rankingMessage(double pointValue, bool ladder);
// The panel's first info line.
std::string rankingRoundLine(int roundCount);

}  // namespace table_hud
