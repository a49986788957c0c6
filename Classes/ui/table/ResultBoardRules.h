#pragma once
// The decisions of the round's result board (ResultScrolling) and its rows as
// plain functions: the title, the countdown text and when the board closes,
// the row texts by table kind, the group labels and the splitting of the
// declared groups onto the valid and the invalid plate. Pure but for the
// money text, which is the application's. Tested as tables of cases.

#include <string>
#include <vector>

namespace Zuver_Ediriz {
struct PlayerResultStruct;
struct RummyHouseStruct;
struct RummyResultStruct;
}  // namespace Zuver_Ediriz

namespace table_results {

constexpr int kMultiLineTableType = 5;
constexpr const char* kDealShow = "Deal Show";

struct TitleFacts {
  bool controller = false;
  bool tournamentOrLadder = false;
  bool mttKnockout = false;  // a knock-out multi-table tournament
  bool pool = false;
  int roundCount = 0;
};
struct Title {
  std::string text;
  bool small = false;  // the small font size, else the regular one
};
Title resultTitle(const TitleFacts& facts);
// The round a result board names: the round just played as the record gives
// it ("round_num", a whole number from 1), else the controller's round count.
// The table's count may already have moved on, or belong to another round
// than a previous hand shown from the leaderboard.
int roundShown(const std::string& roundNum, int roundCount);

// Whole seconds left to the deadline, truncated toward zero (0.5 s past is 0).
int secondsLeft(double deadline, double now);
// The board closes on the first tick with a negative remainder.
inline bool countdownOver(int seconds) { return seconds < 0; }
std::string countdownText(int seconds, bool tournament);

std::string pointsText(const Zuver_Ediriz::PlayerResultStruct& player, bool pool);
// The won or lost line from the signed amount; a zero amount is won only by the declarer.
std::string wonLostText(double amount, bool chips, bool declarer);
std::string leftText(const std::string& money, bool chips);
// The money text of an amount in paise (the sign followed by "0" for zero and below).
std::string moneyText(double paise);
// A group's label: its type, with ", " or ", -" and its points when they are above 0.
std::string groupLabel(const Zuver_Ediriz::RummyHouseStruct& group, bool winner);

// The groups of a row split for the two plates (indices into the houses, in order).
struct Plates {
  std::vector<int> valid;
  std::vector<int> invalid;
  bool wholeHandInvalid = false;
};
Plates splitGroups(const Zuver_Ediriz::PlayerResultStruct& player, bool multiLine);
// The single label of a wholly invalid hand.
std::string wholeHandInvalidLabel(const Zuver_Ediriz::PlayerResultStruct& player, bool multiLine);

// The value points won by a row's player, or -1 without multi-line information.
int valuePointsWon(const Zuver_Ediriz::RummyResultStruct& result, int row);

}  // namespace table_results
