#pragma once
// The point summary of a 21-card round (ResultLayerMultilineCards) as plain
// functions: the completed value-card houses, one player's per-opponent
// points table and totals, the money text before formatting, the rules text
// of the information box and the short row name. Every number comes from the
// server's record; these only arrange, sum, sign and format it. Pure.

#include <string>
#include <vector>

namespace Zuver_Ediriz {
struct RummyHouseStruct;
struct RummyResultStruct;
}  // namespace Zuver_Ediriz

namespace multiline_results {

// The four value-card houses first, in the order "Marriage" [L, J, U],
// "Cut Joker" [J], "Lower Joker" [L], "Upper Joker" [U] (the lower, the cut
// and the upper wild card codes); a missing one is added with points and
// count "0"; other houses keep their order after them.
void fillDataInHouses(std::vector<Zuver_Ediriz::RummyHouseStruct>& houses, int lower, int wild, int upper);

struct Totals {
  int cardPoints = 0;
  int valueWon = 0;
  int valueLost = 0;  // positive
  int totalPoints = 0;  // signed
};
// One row of the points table: opponent, card points, value won, value lost.
using PointsRow = std::vector<std::string>;

// The points table of player `index` (one row per value-card entry, the
// rows the declarer's entries lack, then "Sum") and its totals. The total
// falls back to |(win/loss + rake) / pointValue| when the points read 0; a
// point value of 0 (or one that gives no finite number) leaves it 0. An
// index outside the players gives no rows and zero totals.
std::vector<PointsRow> pointsTable(const Zuver_Ediriz::RummyResultStruct& result, int index, double pointValue,
                                   Totals* totals);

// The player's win/loss in paise without its sign, ready for the money format.
std::string unsignedWinLoss(const std::string& winLoss);

// The rules text split at each separator as successive line reads split it.
std::vector<std::string> ruleInfo(const std::string& text, char separator);
// The information box's text from the pieces (the built-in rules when none).
std::string rulesText(const std::vector<std::string>& pieces);

// A name of 9 or more characters shows as its first 6 and "...".
std::string shortName(const std::string& name);

// A joker of the round: the cut wild card's value, or exactly the upper or
// the lower wild card (a wild card of -1 is none).
bool isJokerInResult(int code, int wild, int upper, int lower);

// A text's leading number (sign, digits and, when `real`, a fraction); 0
// when it has none. Whole numbers saturate at the int range.
double leadingNumber(const std::string& text, bool real);

}  // namespace multiline_results
