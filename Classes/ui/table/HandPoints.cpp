/*
 * Turns the script's word and points for each group into the totals the hand shows. The 13-card
 * count first finds both lives by position, then renames those groups' types, adds up the
 * unmatched groups and applies the charge for a missing life. The 21-card count tallies types
 * first, and its tests run from best result to worst, so their order decides the outcome. The word
 * table is read in both directions, from script word to type and back, and nothing here changes
 * shared state.
 */
#include "HandPoints.h"

#include <algorithm>
#include <climits>
#include <cstddef>

namespace hand_points {
namespace {

struct WordType {
  const char* word;
  const char* type;
};

constexpr WordType kWords[] = {
    {"pure", "PURE"},         {"impure", "IMPURE"}, {"1st Life", "FIRST_LIFE"},
    {"2nd Life", "SECOND_LIFE"}, {"set", "SET"},    {"joker", "JOKER"},
    {"invalid", "INVALID"},   {"tunnela", "TUNNELA"}, {"zivezi", "ZIVEZI"},
};

bool costsNothing(const std::string& type) {
  return type == "PURE" || type == "IMPURE" || type == "SET" || type == "JOKER" || type == "FIRST_LIFE" ||
         type == "SECOND_LIFE";
}

}  // namespace

std::string groupTypeFromWord(const std::string& scriptWord) {
  for (const WordType& w : kWords) {
    if (scriptWord == w.word) return w.type;
  }
  return "INVALID";
}

std::string shownWordForType(const std::string& type) {
  for (const WordType& w : kWords) {
    if (type == w.type) return w.word;
  }
  return "invalid";
}

int pointsFromText(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  // The index moves past either sign, but only '-' sets the flag, so "+12" reads as 12.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  bool digits = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    digits = true;
    value = value * 10 + (text[i] - '0');
    // Tested after each digit, so the long long cannot overflow however long the text is. The sign
    // is not yet applied, so "-2147483648" also gives 0.
    if (value > INT_MAX) return 0;
  }
  if (!digits) return 0;
  return static_cast<int>(negative ? -value : value);
}

Lives findLives(const std::vector<Group>& groups) {
  Lives lives;
  bool longFirst = false;
  for (size_t i = 0; i < groups.size(); ++i) {
    if (groups[i].cards > 0 && groups[i].word == "pure") {
      lives.first = static_cast<int>(i);
      longFirst = groups[i].cards >= 4;
      break;
    }
  }
  if (lives.first < 0) return lives;
  for (size_t i = 0; i < groups.size(); ++i) {
    const Group& g = groups[i];
    // The scan restarts at position 0, so an impure group standing before the first life can be
    // the second. With pure 3, impure 3, pure 4 the first life is short, so position 1 is passed
    // over and position 2 becomes the second life.
    if (static_cast<int>(i) == lives.first || g.cards == 0) continue;
    if ((g.word == "pure" || g.word == "impure") && (g.cards >= 4 || longFirst)) {
      lives.second = static_cast<int>(i);
      break;
    }
  }
  return lives;
}

ThirteenCardCount countThirteenCardHand(const std::vector<Group>& groups) {
  ThirteenCardCount count;
  count.lives = findLives(groups);
  int sum = 0;
  for (size_t i = 0; i < groups.size(); ++i) {
    const Group& g = groups[i];
    if (g.cards == 0) {
      // An empty entry keeps `types` aligned with `groups`, index for index.
      count.types.emplace_back();
      continue;
    }
    std::string type = groupTypeFromWord(g.word);
    if (type == "PURE" || type == "IMPURE") {
      if (static_cast<int>(i) == count.lives.first) type = "FIRST_LIFE";
      if (static_cast<int>(i) == count.lives.second) type = "SECOND_LIFE";
    }
    if (!costsNothing(type)) {
      count.hasUnmatched = true;
      sum += g.points;
    }
    count.types.push_back(type);
  }
  bool missing = count.lives.first < 0 || count.lives.second < 0;
  // With both lives a sum of 35 stays 35 and 95 becomes 80; with a life missing, 35 + 80 is cut to
  // 80.
  count.points = std::min(sum + (missing ? kThirteenCardCap : 0), kThirteenCardCap);
  if (!count.hasUnmatched) {
    if (count.lives.first < 0) {
      count.notice = "1st Life not found. You will still lose 80 points.";
    } else if (count.lives.second < 0) {
      count.notice = "2nd Life not found. You will still lose 80 points.";
    }
  }
  return count;
}

int countTwentyOneCardHand(const std::vector<TypedGroup>& groups, int newZiveziRule) {
  if (groups.empty()) return kTwentyOneCardCap;
  int d = 0, t = 0, p = 0;
  bool bigJokerGroup = false;
  for (const TypedGroup& g : groups) {
    d += g.type == "ZIVEZI";
    t += g.type == "TUNNELA";
    p += g.type == "PURE";
    bigJokerGroup = bigJokerGroup || (g.type == "JOKER" && g.cards >= 8);
  }
  // Must come before the test on d: a hand with three tunnelas and no zivezi costs nothing here.
  if (d >= 8 || t >= 3 || bigJokerGroup) return 0;
  auto sumOf = [&groups](std::initializer_list<const char*> types) {
    int sum = 0;
    for (const TypedGroup& g : groups) {
      for (const char* type : types) {
        if (g.type == type) sum += g.points;
      }
    }
    return sum;
  };
  if (d < 6) {
    if (p + t < 3) return kTwentyOneCardCap;
    return sumOf({"ZIVEZI", "INVALID"});
  }
  if (newZiveziRule != 0) return 2;
  int outside = sumOf({"PURE", "TUNNELA", "INVALID", "IMPURE", "SET"});
  // Joker groups are in neither sum. With six zivezis worth 25, three pure groups and 40 points
  // outside the zivezis, the result is 25; with seven zivezis it would be 40.
  if (d == 6 && p + t == 3) return std::min(outside, sumOf({"ZIVEZI"}));
  return outside;
}

int shownTwentyOneCardPoints(int points) { return std::min(points, kTwentyOneCardCap); }

}  // namespace hand_points
