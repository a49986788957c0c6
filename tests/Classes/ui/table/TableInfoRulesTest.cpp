// The information lines, the knock-out chips-per-point schedule and the
// countdown texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Classes/ui/table/TableInfoRules.h"
#include "xmpp/records/CppListStruct.h"

using namespace table_hud;
using Zuver_Ediriz::CppListStruct;

namespace {

// Checks the rules behind the table's texts by feeding them fixed inputs and comparing the
// results, with no screen or running clock involved. The chips-per-point rule is tested twice:
// against worked numbers, and against listedReading, a slow second implementation that writes out
// the changes and then searches them. Schedules are in minutes while elapsed and remaining times
// are in seconds, and the largest int64 as a range end marks an open-ended entry. The countdown
// texts and information lines are compared through small case tables.
constexpr int64_t kOpen = std::numeric_limits<int64_t>::max();

CppListStruct entry(int64_t start, int64_t end, int64_t every, int64_t inc) {
  CppListStruct e;
  e.range_start = start;
  e.range_end = end;
  e.in_every_xmin = every;
  e.inc_cpp_by = inc;
  return e;
}

// 10 chips per point; 0-30 every 10 min +5, 30-60 every 15 min +10, >60 every 20 min +20.
std::vector<CppListStruct> workedSchedule() {
  return {entry(0, 30, 10, 5), entry(30, 60, 15, 10), entry(60, kOpen, 20, 20)};
}

// The schedule written out as its two lists of change times and values,
// step by step, then searched: the plain reading the quick walk must agree with.
std::optional<CppStep> listedReading(int64_t initial, const std::vector<CppListStruct>& schedule, int64_t elapsed) {
  std::vector<CppListStruct> usable;
  for (const CppListStruct& e : schedule) {
    // An interval of zero could keep the while loop below from ending and would divide by zero in
    // the final extrapolation. Note that range_start is not read at all: an entry simply carries
    // on from the time the one before it reached.
    if (e.in_every_xmin > 0) usable.push_back(e);
  }
  std::vector<int64_t> times;
  std::vector<int64_t> values;
  int64_t t = 0;
  int64_t cur = initial;
  std::size_t lastIndex = 0;  // the last entry read: reading stops at an open-ended one
  for (std::size_t i = 0; i < usable.size(); ++i) {
    lastIndex = i;
    const int64_t step = usable[i].in_every_xmin * 60;
    const int64_t inc = usable[i].inc_cpp_by;
    if (usable[i].range_end == kOpen) {
      // An open entry gets one listed change; the arithmetic after the search supplies the later
      // ones. In the worked schedule this adds 80 at 4800 s, after 60 at 3600 s.
      values.push_back(cur + inc);
      times.push_back(t + step);
      break;
    }
    const int64_t end = usable[i].range_end * 60;
    // Strictly less, so a change falling on the range's end is left to the step below. For 0-30
    // min every 10, starting from 10 chips, this lists 15 at 600 s and 20 at 1200 s.
    while (t + step < end) {
      t += step;
      times.push_back(t);
      cur += inc;
      values.push_back(cur);
    }
    if (t != end - 1) {
      times.push_back(t + step);
      // The change that reaches or passes the end already takes the next entry's increase: at 1800
      // s the value goes from 20 to 30, not to 25. The last entry has no successor and uses its
      // own.
      cur += i + 1 < usable.size() ? usable[i + 1].inc_cpp_by : inc;
      values.push_back(cur);
      t += step;
    }
  }
  if (times.empty()) return std::nullopt;
  // upper_bound finds the first time strictly after elapsed, so at exactly 600 s the change to 15
  // counts as done and the answer is 20 in 600 s.
  const auto next = std::upper_bound(times.begin(), times.end(), elapsed);
  if (next != times.end()) {
    const std::size_t k = static_cast<std::size_t>(next - times.begin());
    return CppStep{values[k], times[k] - elapsed};
  }
  const CppListStruct& lastRead = usable[lastIndex];
  const int64_t step = lastRead.in_every_xmin * 60;
  // Past the list, the last entry read keeps repeating. At 6000 s, d is 1200, n is 1200 / 1200 + 1
  // = 2, the value is 80 + 2 * 20 = 120 and the time left is 2400 - 1200 = 1200 s.
  const int64_t d = elapsed - times.back();
  const int64_t n = d / step + 1;
  return CppStep{values.back() + n * lastRead.inc_cpp_by, n * step - d};
}

// Wraps whatever infoLines hands to its money callback, so an expected line shows both that the
// callback was used and what text it received.
std::string money(const std::string& paise) { return "M(" + paise + ")"; }

}  // namespace

TEST(ChipsPerPointTest, WorkedExample) {
  struct Case {
    int64_t elapsed, next, left;
  } const cases[] = {
      {0, 15, 600},     {599, 15, 1},     {600, 20, 600},  {1500, 30, 300}, {1800, 40, 900},
      {2700, 60, 900},  {3599, 60, 1},    {3600, 80, 1200}, {4800, 100, 1200}, {5000, 100, 1000},
      {6000, 120, 1200}, {-100, 15, 700},
  };
  for (const Case& c : cases) {
    const std::optional<CppStep> step = nextChipsPerPoint(10, workedSchedule(), c.elapsed);
    ASSERT_TRUE(step) << c.elapsed;
    EXPECT_EQ(step->nextValue, c.next) << c.elapsed;
    EXPECT_EQ(step->secondsLeft, c.left) << c.elapsed;
  }
}

TEST(ChipsPerPointTest, AgreesWithTheListedReadingOnSmallSchedules) {
  std::mt19937 random(7);
  // Zero minutes yields empty ranges, a negative increase makes values fall, and the last entry is
  // open about one time in four.
  std::uniform_int_distribution<int> count(1, 4), minutes(0, 50), every(1, 12), inc(-5, 30), open(0, 3);
  for (int round = 0; round < 400; ++round) {
    std::vector<CppListStruct> schedule;
    int64_t start = 0;
    const int entries = count(random);
    for (int i = 0; i < entries; ++i) {
      const int64_t end = start + minutes(random);
      const bool last = i + 1 == entries;
      schedule.push_back(entry(start, last && open(random) == 0 ? kOpen : end, every(random), inc(random)));
      start = end;
    }
    // -30 lies before the start and 59 just before the earliest possible change at 60 s. 40000 is
    // past anything listed, since four ranges of at most 50 minutes end far earlier even with
    // overshoot, so it exercises the extrapolation.
    for (int64_t elapsed : {int64_t{-30}, int64_t{0}, int64_t{59}, int64_t{600}, int64_t{1799}, int64_t{1800},
                            int64_t{3000}, int64_t{9000}, int64_t{40000}}) {
      const std::optional<CppStep> quick = nextChipsPerPoint(100, schedule, elapsed);
      const std::optional<CppStep> listed = listedReading(100, schedule, elapsed);
      ASSERT_EQ(quick.has_value(), listed.has_value()) << round << " at " << elapsed;
      if (!quick) continue;
      EXPECT_EQ(quick->nextValue, listed->nextValue) << round << " at " << elapsed;
      EXPECT_EQ(quick->secondsLeft, listed->secondsLeft) << round << " at " << elapsed;
    }
  }
}

TEST(ChipsPerPointTest, UnsteppableEntriesAreSkippedAndHugeRangesStayCheap) {
  EXPECT_FALSE(nextChipsPerPoint(10, {}, 100));
  EXPECT_FALSE(nextChipsPerPoint(10, {entry(0, 30, 0, 5), entry(30, kOpen, -4, 5)}, 100));

  std::vector<CppListStruct> withZero = workedSchedule();
  // The huge increase would show at once if the entry counted: at 1500 s the next value would be
  // 1020 instead of 30.
  withZero.insert(withZero.begin() + 1, entry(30, 45, 0, 1000));
  for (int64_t elapsed : {0, 1500, 1800, 5000}) {
    const std::optional<CppStep> a = nextChipsPerPoint(10, withZero, elapsed);
    const std::optional<CppStep> b = nextChipsPerPoint(10, workedSchedule(), elapsed);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->nextValue, b->nextValue);
    EXPECT_EQ(a->secondsLeft, b->secondsLeft);
  }

  // Fifty years of one-minute steps, answered without walking them.
  const int64_t elapsed = int64_t{50} * 365 * 86400 + 30;
  const std::optional<CppStep> far = nextChipsPerPoint(1, {entry(0, int64_t{1} << 40, 1, 1)}, elapsed);
  ASSERT_TRUE(far);
  // Starting from 1, 26,280,000 whole minutes have each added 1, and the next change adds one
  // more: 26,280,002. The extra 30 s in elapsed leave 30 s to go.
  EXPECT_EQ(far->nextValue, 1 + elapsed / 60 + 1);
  EXPECT_EQ(far->secondsLeft, 30);

  // Values saturate instead of wrapping.
  const std::optional<CppStep> big = nextChipsPerPoint(kOpen - 1, {entry(0, kOpen, 1, kOpen)}, 10 * 60 * 60);
  ASSERT_TRUE(big);
  EXPECT_EQ(big->nextValue, kOpen);
  // This interval no longer fits an int64 once turned into seconds, so only the sign of the time
  // left is checked: an overflow must not make it negative.
  const std::optional<CppStep> wide = nextChipsPerPoint(0, {entry(0, kOpen / 2, kOpen / 2, 1)}, kOpen);
  ASSERT_TRUE(wide);
  EXPECT_GT(wide->secondsLeft, 0);
}

TEST(CountdownTextTest, MinutesAreNotCapped) {
  struct Case {
    int64_t seconds;
    const char* text;
  } const cases[] = {{0, "(00:00)"}, {-5, "(00:00)"}, {5, "(00:05)"}, {65, "(01:05)"},
                     {3599, "(59:59)"}, {6000, "(100:00)"}, {6061, "(101:01)"}};
  for (const Case& c : cases) EXPECT_EQ(countdownText(c.seconds), c.text) << c.seconds;
}

TEST(CountdownTextTest, LadderTimeDropsWholeDays) {
  struct Case {
    // 86400 s plus 2 h 3 min reads 02:03:00 because the day is dropped. NAN is here because it
    // fails ordinary comparisons, so a plain test for negative time would let it through.
    double left;
    const char* text;
  } const cases[] = {{86400 + 2 * 3600 + 3 * 60, "02:03:00"}, {0, "00:00:00"},   {-3, "00:00:00"},
                     {59.9, "00:00:59"},                      {3661, "01:01:01"}, {NAN, "00:00:00"}};
  for (const Case& c : cases) EXPECT_EQ(ladderTimeText(c.left), c.text) << c.left;
  // Only the width is checked: a time too large for an integer must still give eight characters.
  EXPECT_EQ(ladderTimeText(1e300).size(), 8u);
}

TEST(CountdownTextTest, PoolRoundCountdownEndsBelowZero) {
  // Fractions are cut towards zero, so 12.7 reads 12 and -0.5 still reads 0. The text ends only at
  // -1, where no value is returned.
  EXPECT_EQ(poolRoundText(12.7), "New round will start in 12 seconds.");
  EXPECT_EQ(poolRoundText(0), "New round will start in 0 seconds.");
  EXPECT_EQ(poolRoundText(-0.5), "New round will start in 0 seconds.");
  EXPECT_FALSE(poolRoundText(-1));
  EXPECT_FALSE(poolRoundText(-1e300));
}

TEST(InfoLinesTest, LinesByTableType) {
  auto facts = [](int type, bool ladder, double point) {
    InfoLineFacts f;
    f.tableType = type;
    f.ladder = ladder;
    f.pointValue = point;
    f.buyIn = "2500";
    f.win = "9000";
    f.roundCount = 2;
    return f;
  };
  using Lines = std::vector<std::string>;
  // Types 0, 1, 4 and 5 give no lines, type 2 has no buy-in line, and a point value of 0 drops the
  // point line. For type 3 the ladder flag decides between plain chips and money, whose callback
  // receives the value with six decimals.
  struct Case {
    InfoLineFacts f;
    Lines lines;
  } const cases[] = {
      {facts(0, false, 5), {}},
      {facts(1, false, 5), {}},
      {facts(4, true, 5), {}},
      {facts(5, false, 5), {}},
      {facts(2, false, 12.5), {"12.5 Chips / Point Table", "Win amount : M(9000)", "Round : 2"}},
      {facts(2, false, 0), {"Win amount : M(9000)", "Round : 2"}},
      {facts(3, true, 40),
       {"40 Chips / Point Table", "Buy-in value : M(2500)", "Win amount : M(9000)", "Round : 2"}},
      {facts(3, false, 40),
       {"M(40.000000) / Point Table", "Buy-in value : M(2500)", "Win amount : M(9000)", "Round : 2"}},
      {facts(3, false, 0), {"Buy-in value : M(2500)", "Win amount : M(9000)", "Round : 2"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(infoLines(c.f, money), c.lines) << c.f.tableType << " " << c.f.pointValue;
  }
}

TEST(InfoLinesTest, WatcherMessageFallsBackToTheFixedText) {
  EXPECT_EQ(watcherMessage("Wait here"), "Wait here");
  // The comparison is exact, curly apostrophe included, so rewording the fixed text means changing
  // this string too.
  EXPECT_EQ(watcherMessage(""),
            "Stay there! You\u2019ll get to play the next round as right now your table has been shuffled.");
}
