/*
 * Composes the wording of the table's information page and of the ranking display. infoPageKind()
 * picks the page, and infoPageDescription() builds its sentence from a value and a deck phrase
 * like the one deckPhrase() makes; an empty phrase simply ends the sentence earlier.
 */
#include "TournamentInfoRules.h"

#include "TableInfoRules.h"

namespace table_hud {

std::string deckPhrase(int tableState, int deckCount) {
  // Decks are named only from state 4 on, which the state line's rules treat as the started game.
  if (tableState < 4 || deckCount == 0) return "";
  return " using " + std::to_string(deckCount) + " decks.";
}

std::string spacedPoolType(const std::string& poolType) {
  // Only the first digit matters: "pool101" becomes "pool 101", and a text without digits comes
  // back unchanged.
  const std::size_t digit = poolType.find_first_of("0123456789");
  if (digit == std::string::npos) return poolType;
  return poolType.substr(0, digit) + " " + poolType.substr(digit);
}

InfoPageKind infoPageKind(bool poolTable, bool tournamentOrLadder) {
  // The pool test comes first, so it wins when both flags are set.
  if (poolTable) return InfoPageKind::kPool;
  return tournamentOrLadder ? InfoPageKind::kChips : InfoPageKind::kPoints;
}

std::string infoPageDescription(InfoPageKind kind, const std::string& value, const std::string& deck) {
  switch (kind) {
    case InfoPageKind::kPool:
      return "\nThis is a " + value + (deck.empty() ? " table." : " table," + deck);
    case InfoPageKind::kChips:
      return "\nThis is " + value + (deck.empty() ? " Chips / Point table." : " Chips / Point table, " + deck);
    case InfoPageKind::kPoints:
      // Leaves the switch for the return below it, so every path returns a text.
      break;
  }
  return "\nThis is " + value + (deck.empty() ? " / Point table." : " / Point table, " + deck);
}

const std::string& infoPageRulesText() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::string kRules =
      "\n\u2022 Minimum two runs (sequences) are required.\n\n"
      "\u2022 One of these runs (sequences) must be pure (called First Life).\n\n"
      "\u2022 The second run can be pure or non pure (called Second Life).\n\n"
      "\u2022 Either First Life or Second Life must have 4 or more cards. \n\n"
      "\u2022 Either First Life or Second Life must have 4 or more cards. \n\n"
      "\u2022 Either First Life or Second Life must have 4 or more cards.";
  return kRules;
}

std::string rankingMessage(double pointValue, bool ladder) {
  // The default notation drops trailing zeros: 80.0 reads "80" and 0.50 reads "0.5".
  return "Now playing for " + defaultNotation(pointValue) +
         (ladder ? " chips/point." : " Tournament Points(TP) / Point.");
}

std::string rankingRoundLine(int roundCount) {
  return "Tournament Ranking (Round : " + std::to_string(roundCount) + ")";
}

}  // namespace table_hud
