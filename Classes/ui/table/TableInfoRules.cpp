/*
 * Works out the table's information lines, the next chips-per-point change and the countdown texts
 * from plain values. nextChipsPerPoint() calculates in 128 bits, and stepOf() clamps its results
 * when they are narrowed to 64. Amounts are worded by the function the caller passes in.
 */
#include "TableInfoRules.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "Classes/app/TextFormats.h"
#include "xmpp/records/CppListStruct.h"

namespace table_hud {

namespace {

using Wide = __int128;
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

Wide saturate(Wide value) {
  if (value > kMax) return kMax;
  if (value < kMin) return kMin;
  return value;
}

CppStep stepOf(Wide value, Wide secondsLeft) {
  return CppStep{static_cast<int64_t>(saturate(value)), static_cast<int64_t>(saturate(secondsLeft))};
}

std::string twoDigits(int64_t value) {
  return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

// A finite double truncated toward zero, kept inside int64_t.
int64_t truncated(double value) {
  if (!std::isfinite(value)) return 0;
  // The bound lies just below the largest int64_t, about 9.22e18, so the cast at the end never
  // meets a value outside the type, which would be undefined behaviour.
  if (value >= 9.0e18) return kMax;
  if (value <= -9.0e18) return kMin;
  return static_cast<int64_t>(value);
}

}  // namespace

std::string defaultNotation(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

std::vector<std::string> infoLines(const InfoLineFacts& f, const MoneyText& money) {
  std::vector<std::string> lines;
  const bool tournament = f.tableType == 2;
  if (!tournament && f.tableType != 3) return lines;
  if (f.pointValue != 0) {
    if (tournament || f.ladder) {
      lines.push_back(defaultNotation(f.pointValue) + " Chips / Point Table");
    } else {
      // std::to_string() writes six decimals, so 80 reaches money() as "80.000000", whereas the
      // chips line above shows "80".
      lines.push_back(money(std::to_string(f.pointValue)) + " / Point Table");
    }
  }
  if (!tournament) lines.push_back("Buy-in value : " + money(f.buyIn));
  lines.push_back("Win amount : " + money(f.win));
  lines.push_back("Round : " + std::to_string(f.roundCount));
  return lines;
}

// Walks the schedule's change times in order without listing them: inside a
// bounded range the steps t + j * step (j = 1, 2, ... while below the range's
// end) are reached by division, so a wide range costs no more than a narrow one.
std::optional<CppStep> nextChipsPerPoint(int64_t initialCpp, const std::vector<Zuver_Ediriz::CppListStruct>& schedule,
                                         int64_t elapsed) {
  std::vector<const Zuver_Ediriz::CppListStruct*> usable;
  for (const Zuver_Ediriz::CppListStruct& entry : schedule) {
    if (entry.in_every_xmin > 0) usable.push_back(&entry);
  }
  const Wide e = elapsed;
  // t is the last change time passed, in seconds, and cur the value from then on; the two must
  // move together.
  Wide t = 0;
  Wide cur = initialCpp;
  const Zuver_Ediriz::CppListStruct* last = nullptr;
  std::optional<Wide> lastTime;
  for (std::size_t i = 0; i < usable.size(); ++i) {
    const Zuver_Ediriz::CppListStruct& entry = *usable[i];
    last = &entry;
    const Wide step = Wide(entry.in_every_xmin) * 60;
    const Wide inc = entry.inc_cpp_by;
    // An open-ended entry takes a single step here and ends the walk, so entries after it are not
    // read; its repeats come from the formula after the loop.
    if (entry.range_end == kMax) {
      const Wide time = t + step;
      const Wide value = saturate(cur + inc);
      if (time > e) return stepOf(value, time - e);
      lastTime = time;
      cur = value;
      break;
    }
    const Wide end = Wide(entry.range_end) * 60;
    if (t + step < end) {
      // Counts the changes strictly before the range end. With t = 0, a step of 300 and an end of
      // 1200 this is 1199 / 300 = 3: at 300, 600 and 900.
      const Wide steps = (end - t - 1) / step;
      // At e = 650 this gives 650 / 300 + 1 = 3, the change at 900 with 250 seconds left. At e =
      // 600 it is also 3, as a change due exactly now counts as made. The first case keeps j at 1
      // when e lies before t.
      const Wide j = e < t + step ? 1 : (e - t) / step + 1;
      if (j <= steps) return stepOf(cur + j * inc, t + j * step - e);
      t += steps * step;
      cur = saturate(cur + steps * inc);
      lastTime = t;
    }
    if (t != end - 1) {
      // The change that reaches or crosses the range end keeps this entry's step but already adds
      // the next entry's increment. In the example above that is the change at 1200.
      const Wide nextInc = i + 1 < usable.size() ? Wide(usable[i + 1]->inc_cpp_by) : inc;
      const Wide time = t + step;
      cur = saturate(cur + nextInc);
      if (time > e) return stepOf(cur, time - e);
      t = time;
      lastTime = t;
    }
  }
  if (!last || !lastTime) return std::nullopt;
  // Past the last change time the last entry's step and increment repeat.
  const Wide step = Wide(last->in_every_xmin) * 60;
  // Earlier changes still ahead have returned, so d is not negative. With the last change at 1200,
  // a step of 600 and e = 1900, d is 700, n is 2 and 500 seconds remain until 2400.
  const Wide d = e - *lastTime;
  const Wide n = saturate(d / step + 1);
  return stepOf(cur + n * last->inc_cpp_by, n * step - d);
}

std::string countdownText(int64_t seconds) {
  if (seconds <= 0) return "(00:00)";
  // 3725 seconds give "(62:05)".
  return "(" + twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60) + ")";
}

std::string ladderTimeText(double secondsLeft) {
  // The negated test also catches NaN, which a plain "<= 0" would let through.
  if (!(secondsLeft > 0)) return "00:00:00";
  // 90061 seconds lose one whole day, leaving 3661, shown as "01:01:01".
  const int64_t s = truncated(std::fmod(secondsLeft, 86400.0));
  return appcore::zeroPadNumber(static_cast<int>(s / 3600), 2) + ":" +
         appcore::zeroPadNumber(static_cast<int>(s % 3600 / 60), 2) + ":" +
         appcore::zeroPadNumber(static_cast<int>(s % 60), 2);
}

std::optional<std::string> poolRoundText(double secondsLeft) {
  const int64_t s = truncated(secondsLeft);
  // The fraction is cut first, so -0.5 still reads as 0 seconds and the line goes away only from
  // -1 down.
  if (s < 0) return std::nullopt;
  return "New round will start in " + std::to_string(s) + " seconds.";
}

std::string watcherMessage(const std::string& controllerMessage) {
  if (!controllerMessage.empty()) return controllerMessage;
  return "Stay there! You\u2019ll get to play the next round as right now your table has been shuffled.";
}

int64_t wholeNumber(const std::string& text) { return truncated(appcore::decimalValueOrZero(text)); }
double decimalNumber(const std::string& text) { return appcore::decimalValueOrZero(text); }

}  // namespace table_hud
