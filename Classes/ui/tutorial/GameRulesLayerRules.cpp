/*
 * Turns the configuration's rules markup into the strings, points and columns that the popup lays
 * out. Two choosers pick a text by game mode, and the parsers cut that text with split, so its
 * treatment of empty pieces decides what they return. No state is kept, and the calls can come in
 * any order.
 */
#include "GameRulesLayerRules.h"

#include "velmo/AnalyticsText.h"

namespace game_rules {

std::vector<std::string> split(const std::string& text, char delimiter) {
  return velmo::getVectorFromTokenSeperatedString(text, delimiter);
}

// Returns a reference to one of the two texts, not a copy, so both must outlive the result.
const std::string& rulesTextFor(const std::string& mode, const std::string& thirteen, const std::string& twentyOne) {
  return mode.rfind(kTwentyOneCards, 0) == 0 ? twentyOne : thirteen;
}

const std::string& tableTextFor(const std::string& mode, const std::string& thirteen, const std::string& twentyOne) {
  return mode == kTwentyOneCards ? twentyOne : thirteen;
}

std::string cardRowHeading(const std::string& rulesText) {
  const std::vector<std::string> points = split(rulesText, '.');
  return points.empty() ? std::string() : points.front() + ".";
}

std::vector<RulePoint> rulePoints(const std::string& rulesText) {
  // "No Data Found" stands as the one point: split as markup, its only piece
  // would be taken for the heading and nothing would show.
  if (rulesText.empty()) return {RulePoint{kNoData, {}}};
  std::vector<RulePoint> points;
  const std::vector<std::string> pieces = split(rulesText, '.');
  // Piece 0 is skipped because cardRowHeading shows it. "Cards.Aces high.Sets#three?four." gives
  // "Aces high." and then "Sets" with the sub-points "three." and "four."; a lead-in gets no "."
  // of its own.
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const std::string& piece = pieces[i];
    const std::string::size_type mark = piece.find('#');
    if (mark == std::string::npos) {
      points.push_back(RulePoint{piece + ".", {}});
      continue;
    }
    RulePoint point{piece.substr(0, mark), {}};
    for (const std::string& sub : split(piece.substr(mark + 1), '?')) point.subPoints.push_back(sub + ".");
    points.push_back(std::move(point));
  }
  return points;
}

std::vector<std::pair<std::string, std::string>> tableColumns(const std::string& tableText) {
  const std::vector<std::string> parts = split(tableText, '#');
  if (parts.size() < 2) return {};
  const std::vector<std::string> heads = split(parts[0], '.');
  const std::vector<std::string> values = split(parts[1], '.');
  std::vector<std::pair<std::string, std::string>> columns;
  // The shorter side decides: three heads with two values give two columns.
  for (std::size_t i = 0; i < 3 && i < heads.size() && i < values.size(); ++i) columns.emplace_back(heads[i], values[i]);
  return columns;
}

bool showsExampleHand(const std::string& mode) { return mode != kTwentyOneCards; }

bool showsKnowMore(const std::string& mode) { return mode == kTwentyOneCards; }

}  // namespace game_rules
