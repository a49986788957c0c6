#pragma once
// The texts of the "Game Rules" popup (GameRulesLayer), read from the game
// configuration's rules markup. Pure functions.
//
// Rules text: points separated by "."; the first point heads the card-values
// row; a point holding "#" is a lead-in ("#" ends it) followed by sub-points
// separated by "?". Rules table text: "#" separates the column heads from
// the values; "." separates the columns within each part.

#include <string>
#include <utility>
#include <vector>

namespace game_rules {

constexpr const char* kTwentyOneCards = "TwentyOneCards";
constexpr const char* kNoData = "No Data Found";

// Splits at every delimiter, in order: empty pieces between two delimiters
// stay, a trailing delimiter gives no empty last piece, "" gives none.
std::vector<std::string> split(const std::string& text, char delimiter);

struct RulePoint {
  std::string text;                   // the point, or the lead-in of a point with sub-points
  std::vector<std::string> subPoints;  // each with its "." added
};

// The rules text the points come from: the 21-card one when the mode begins
// with "TwentyOneCards", else the 13-card one.
const std::string& rulesTextFor(const std::string& mode, const std::string& thirteen, const std::string& twentyOne);
// The table text: the 21-card one only when the mode is exactly "TwentyOneCards".
const std::string& tableTextFor(const std::string& mode, const std::string& thirteen, const std::string& twentyOne);

// The card-values row's heading: the first point with its "." put back ("" for an empty text).
std::string cardRowHeading(const std::string& rulesText);
// The points after the heading. An empty text gives the one point "No Data Found".
std::vector<RulePoint> rulePoints(const std::string& rulesText);

// The table's columns (head, value), at most three, only those that have
// both. An empty text gives no column (the table shows "No Data Found").
std::vector<std::pair<std::string, std::string>> tableColumns(const std::string& tableText);

// The example declaration shows in 13-card mode; the "Know More" link only in
// "TwentyOneCards" mode.
bool showsExampleHand(const std::string& mode);
bool showsKnowMore(const std::string& mode);

}  // namespace game_rules
