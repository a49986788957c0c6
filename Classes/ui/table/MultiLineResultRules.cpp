/*
 * Turns the server's text numbers into the point summary of a round, keeping no state between
 * calls. The cells, the sums, the fallback total and the sign test read their numbers through
 * leadingNumber, so text without a number counts as 0 instead of failing. pointsTable builds its
 * rows and running sums together and leaves the overall total to roundedTotal. The pieces cut by
 * ruleInfo are the form rulesText takes, where an empty list selects the built-in text.
 */
#include "MultiLineResultRules.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <map>

#include "Classes/model/CardUtils.h"
#include "xmpp/records/RummyResultStruct.h"

namespace multiline_results {

namespace {

// The space after each \xA2 also ends the hex escape; without it the E of "Either" would be read
// as one more hex digit.
constexpr const char* kBuiltInRules =
    "\n\xE2\x80\xA2 Minimum two runs (sequences) are required.\n\n"
    "\xE2\x80\xA2 One of these runs (sequences) must be pure (called First Life).\n\n"
    "\xE2\x80\xA2 The second run can be pure or non pure (called Second Life).\n\n"
    "\xE2\x80\xA2 Either First Life or Second Life must have 4 or more cards. \n\n"
    "\xE2\x80\xA2 Either First Life or Second Life must have 4 or more cards. \n\n"
    "\xE2\x80\xA2 Either First Life or Second Life must have 4 or more cards.";
constexpr const char* kBullet = "\xE2\x80\xA2 ";

int wholeOf(const std::string& text) { return static_cast<int>(leadingNumber(text, false)); }

// A cell shows "-" for "0"; any other text is shown and summed.
std::string cell(const std::string& text, int sign, int& sum) {
  if (text == "0") return "-";
  sum += sign * wholeOf(text);
  return sign < 0 ? "-" + text : text;
}

// With points "0", win/loss "-450", rake "50" and a point value of 100, the fallback gives |-400 /
// 100| = 4, and the minus sign of the win/loss turns the result into -4.
int roundedTotal(const Zuver_Ediriz::PlayerResultStruct& player, double pointValue) {
  double total = leadingNumber(player.points, true);
  if (total == 0 && pointValue != 0) {
    const float sum = static_cast<float>(leadingNumber(player.winloss, true)) +
                      static_cast<float>(leadingNumber(player.rake_amount, true));
    total = std::fabs(static_cast<double>(sum) / pointValue);
  }
  // Converting a double outside the int range is undefined, so such totals become 0 before the
  // cast.
  if (!std::isfinite(total) || std::fabs(total) > INT_MAX) total = 0;
  const int rounded = static_cast<int>(std::round(total));
  return !player.winloss.empty() && player.winloss[0] == '-' ? -std::abs(rounded) : rounded;
}

}  // namespace

double leadingNumber(const std::string& text, bool real) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  double value = 0;
  bool any = false;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, any = true) {
    // Gathered in a double, so a long run of digits cannot overflow an int; the clamp below brings
    // whole numbers back into range.
    value = value * 10 + (text[i] - '0');
  }
  if (real && i < text.size() && text[i] == '.') {
    double scale = 0.1;
    // For "12.75" this adds 0.7 and then 0.05 to the 12.
    for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, scale /= 10) {
      value += scale * (text[i] - '0');
    }
  }
  if (!any && !real) return 0;
  if (negative) value = -value;
  if (!real) value = std::fmax(INT_MIN, std::fmin(INT_MAX, value));
  return value;
}

void fillDataInHouses(std::vector<Zuver_Ediriz::RummyHouseStruct>& houses, int lower, int wild, int upper) {
  const std::string L = std::to_string(lower), J = std::to_string(wild), U = std::to_string(upper);
  const struct {
    const char* name;
    std::vector<std::string> cards;
  } standard[] = {{"Marriage", {L, J, U}}, {"Cut Joker", {J}}, {"Lower Joker", {L}}, {"Upper Joker", {U}}};
  // Before step k the first k slots already hold the earlier standard houses, so a match is found
  // at k or later. A list holding only "Cut Joker" gets "Marriage" inserted at 0, which pushes the
  // joker to 1, its proper slot. An existing house has its cards overwritten but keeps its points
  // and count.
  for (std::size_t k = 0; k < 4; ++k) {
    std::size_t j = 0;
    while (j < houses.size() && houses[j].type != standard[k].name) ++j;
    if (j < houses.size()) {
      houses[j].cards = standard[k].cards;
      if (j != k && k < houses.size()) std::swap(houses[j], houses[k]);
      continue;
    }
    Zuver_Ediriz::RummyHouseStruct added;
    added.cards = standard[k].cards;
    added.type = standard[k].name;
    added.points = "0";
    added.count = "0";
    houses.insert(houses.begin() + static_cast<std::ptrdiff_t>(std::min(k, houses.size())), added);
  }
}

std::vector<PointsRow> pointsTable(const Zuver_Ediriz::RummyResultStruct& result, int index, double pointValue,
                                   Totals* totals) {
  // Reset before the index check, so a rejected index still leaves the caller with zeros.
  if (totals) *totals = Totals{};
  if (index < 0 || index >= static_cast<int>(result.players.size())) return {};
  // "-1" stands for no declarer, or for one whose row is already written.
  std::string declarer = "-1";
  for (const auto& p : result.players) {
    if (p.multiline.declarer == "true") {
      declarer = p.multiline.index;
      break;
    }
  }
  const Zuver_Ediriz::PlayerResultStruct& player = result.players[static_cast<std::size_t>(index)];
  const bool isDeclarer = player.multiline.index == declarer;
  const std::string& own = player.multiline.cards_points;
  std::map<std::string, std::string> others;
  if (isDeclarer) {
    for (const auto& p : result.players) {
      if (p.multiline.declarer != "true") others[p.multiline.index] = p.multiline.cards_points;
    }
  }
  std::vector<PointsRow> rows;
  int cards = 0, won = 0, lost = 0;
  for (const auto& v : player.multiline.value_cards) {
    std::string points = "0";
    if (isDeclarer) {
      auto found = others.find(v.index);
      if (found != others.end()) {
        points = found->second;
        // Each opponent's points are used once: a repeated entry shows "-", and whoever is left in
        // the map gets a row after the loop.
        others.erase(found);
      }
    } else if (v.index == declarer) {
      // A player who did not declare owes the declarer his own card points: "40" shows as "-40"
      // and lowers the sum by 40. Clearing the declarer afterwards prevents a second charge, here
      // or after the loop.
      points = "-" + own;
      declarer = "-1";
    }
    rows.push_back({"P" + v.index, cell(points, 1, cards), cell(v.won, 1, won), cell(v.lost, -1, lost)});
  }
  if (!isDeclarer && declarer != "-1") {
    rows.push_back({"P" + declarer, "-" + own, "-", "-"});
    cards += wholeOf("-" + own);
  }
  if (isDeclarer) {
    for (const auto& [key, points] : others) rows.push_back({"P" + key, cell(points, 1, cards), "-", "-"});
  }
  rows.push_back({"Sum", std::to_string(cards), std::to_string(won), std::to_string(lost)});
  // Losses were summed as negatives, so a lost "30" shows as "-30", adds -30 to the Sum row and
  // comes out here as 30.
  if (totals) *totals = Totals{cards, won, -lost, roundedTotal(player, pointValue)};
  return rows;
}

std::string unsignedWinLoss(const std::string& winLoss) {
  // Drops the first character of a negative amount, so "-250" becomes "250".
  if (leadingNumber(winLoss, true) < 0) return winLoss.substr(1);
  return winLoss;
}

std::vector<std::string> ruleInfo(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  // A separator at the very end adds no empty piece, but two in a row do: "a;;b;" split at ';'
  // gives "a", "" and "b".
  while (start < text.size()) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string::npos) {
      pieces.push_back(text.substr(start));
      break;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  return pieces;
}

std::string rulesText(const std::vector<std::string>& pieces) {
  if (pieces.empty()) return kBuiltInRules;
  std::string text = kBullet + pieces.front();
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    // The first dot ends the heading: "Title. Body" puts "Title." beside the bullet and " Body" on
    // the next line. Without a dot the bullet stands alone above the whole piece.
    const std::size_t dot = pieces[i].find('.');
    const std::string first = dot == std::string::npos ? "" : pieces[i].substr(0, dot + 1);
    const std::string second = dot == std::string::npos ? pieces[i] : pieces[i].substr(dot + 1);
    text += "\n\n" + std::string(kBullet) + first + "\n" + second;
  }
  return text + "\n";
}

bool isJokerInResult(int code, int wild, int upper, int lower) {
  CardValue value, wildValue;
  CardSuit suit, wildSuit;
  CardUtils::ConvertCardBaseValueToInfo(code, value, suit);
  CardUtils::ConvertCardBaseValueToInfo(wild, wildValue, wildSuit);
  // The -1 tests keep a code of -1 from matching an absent upper or lower card.
  return value == wildValue || (upper != -1 && code == upper) || (lower != -1 && code == lower);
}

std::string shortName(const std::string& name) {
  // Characters, not bytes: a cut never splits a letter's UTF-8 sequence.
  std::size_t characters = 0, sixth = name.size();
  // Continuation bytes (10xxxxxx) are skipped, and sixth becomes the byte offset just after the
  // sixth character. "Alexander" has 9 characters and becomes "Alexan...", while 8 characters stay
  // whole.
  for (std::size_t i = 0; i < name.size(); ++i) {
    if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
    if (characters == 6) sixth = i;
    ++characters;
  }
  return characters >= 9 ? name.substr(0, sixth) + "..." : name;
}

}  // namespace multiline_results
