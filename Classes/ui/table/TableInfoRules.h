#pragma once
// The decisions of the table's information lines and tournament boxes
// (GamePlayLayer_InfoLines.cpp): the lines by table type, the knock-out
// tournament's chips-per-point schedule, and the countdown texts.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Zuver_Ediriz {
struct CppListStruct;
}  // namespace Zuver_Ediriz

namespace table_hud {

// A double in the stream's default notation (up to six significant digits).
std::string defaultNotation(double value);

// The facts the information lines are made of; money(paise text) gives the
// displayed amount.
struct InfoLineFacts {
  int tableType = 0;
  bool ladder = false;
  double pointValue = 0;
  std::string buyIn;   // paise, whole number
  std::string win;     // paise
  int roundCount = 0;
};
using MoneyText = std::function<std::string(const std::string& paise)>;
// The lines, top to bottom; none on table types other than 2 and 3.
std::vector<std::string> infoLines(const InfoLineFacts& facts, const MoneyText& money);

// The next chips-per-point value and the seconds until it applies.
struct CppStep {
  int64_t nextValue = 0;
  int64_t secondsLeft = 0;
};
// The growth schedule from the tournament's start value, `elapsed` seconds
// after its start. A range end of INT64_MAX is open-ended. Entries whose
// step is 0 or less cannot be stepped and are skipped. None for a schedule
// with no usable entry. The arithmetic never overflows: results saturate.
std::optional<CppStep> nextChipsPerPoint(int64_t initialCpp, const std::vector<Zuver_Ediriz::CppListStruct>& schedule,
                                         int64_t elapsed);

// "(mm:ss)", minutes not capped; "(00:00)" for 0 seconds or less.
std::string countdownText(int64_t seconds);
// "hh:mm:ss" of the time left with whole days dropped; "00:00:00" at 0 or less.
std::string ladderTimeText(double secondsLeft);
// The pool table's countdown line, or none once the time has passed.
std::optional<std::string> poolRoundText(double secondsLeft);
// The knock-out watcher's message: the controller's, or the fixed one.
std::string watcherMessage(const std::string& controllerMessage);
// A decimal text as a number; anything else counts as 0.
int64_t wholeNumber(const std::string& text);
double decimalNumber(const std::string& text);

}  // namespace table_hud
