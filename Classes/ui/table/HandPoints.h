#pragma once

// The points the hand shows, from the rules script's answers for its groups:
// the group words and types, the two lives of a 13-card hand, the 13-card
// points (capped at 80) with the life notice, and the 21-card points (shown
// capped at 120). Only arithmetic over what the script said: the words and
// each group's points come from the shipped rules script through
// hand_script (HandScriptCalls.h). Plain functions over plain data, any
// thread.

#include <string>
#include <vector>

namespace hand_points {

constexpr int kThirteenCardCap = 80;
constexpr int kTwentyOneCardCap = 120;

// "pure" -> "PURE", "impure" -> "IMPURE", "1st Life" -> "FIRST_LIFE",
// "2nd Life" -> "SECOND_LIFE", "set", "joker", "invalid", "tunnela",
// "zivezi" likewise; anything else (case included) -> "INVALID".
std::string groupTypeFromWord(const std::string& scriptWord);
// The word a holder shows for a type: "PURE" -> "pure", "FIRST_LIFE" ->
// "1st Life" ...; an unknown type shows "invalid".
std::string shownWordForType(const std::string& type);

// A group's points as the script's text reads: a plain decimal number (an
// optional sign, then digits; what follows them is ignored); empty or
// non-numeric text gives 0, and so does a number too large for an int.
int pointsFromText(const std::string& text);

// One group of the hand in hand order: the script's word for it, its number
// of cards (0 for an empty group, which keeps its position) and its points
// (read only where the rules below count it).
struct Group {
  std::string word;
  int cards = 0;
  int points = 0;
};

// Positions of the lives; -1 when missing. The first life is the first
// non-empty "pure" group; the second the first other non-empty "pure" or
// "impure" group of at least 4 cards, or of any size when the first life has
// at least 4 cards. No first life: no second life either.
struct Lives {
  int first = -1;
  int second = -1;
};
Lives findLives(const std::vector<Group>& groups);

// The 13-card count. types: each group's type word, the lives named
// "FIRST_LIFE" / "SECOND_LIFE" ("" for an empty group). points: the sum of
// the unmatched groups (types other than pure, impure, set, joker and the
// lives), plus 80 when a life is missing, capped at 80. notice: with no
// unmatched group, "1st Life not found. You will still lose 80 points." or
// "2nd Life not found. You will still lose 80 points." when a life is
// missing, else empty.
struct ThirteenCardCount {
  std::vector<std::string> types;
  Lives lives;
  int points = 0;
  bool hasUnmatched = false;
  std::string notice;
};
ThirteenCardCount countThirteenCardHand(const std::vector<Group>& groups);

// The 21-card count over the groups' type words (as groupTypeFromWord gives
// them) and points (counted with the upper and lower wild cards taken out of
// the group). D zivezis, T tunnelas, P pure groups: no group at all 120;
// D >= 8, T >= 3 or a joker group of 8 cards or more 0; D < 6: 120 when
// P + T < 3, else the zivezi and invalid groups' points; D >= 6: 2 when the
// table's new-zivezi rule is on, else the points of the pure, tunnela,
// invalid, impure and set groups, or, when D is 6 and P + T is 3, the
// zivezis' points when fewer. Not capped: shownTwentyOneCardPoints caps it.
struct TypedGroup {
  std::string type;
  int cards = 0;
  int points = 0;
};
int countTwentyOneCardHand(const std::vector<TypedGroup>& groups, int newZiveziRule);
int shownTwentyOneCardPoints(int points);

}  // namespace hand_points
