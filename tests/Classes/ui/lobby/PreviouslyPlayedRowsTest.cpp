// The previously played tables' decisions: the title, the column texts and
// the DATE and STAKE orders (same-day hands equal, stakes by whole rupees).

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "Classes/ui/lobby/PreviouslyPlayedRows.h"
#include "xmpp/records/ReplayTableStruct.h"

namespace {

using previously_played::SortKey;
using Zuver_Ediriz::ReplayTableStruct;

// An empty title falls back to the default one. The date is cut at the first space, and a hand id
// drops the table's host from the "@" on before the hand number is joined with a slash. Texts
// without a space or an "@" pass through whole.
TEST(PreviouslyPlayedRowsTest, Texts) {
  struct Case {
    std::string got, want;
  };
  const Case cases[] = {
      {previously_played::titleText(""), "LAST HANDS UPTO 50"},
      {previously_played::titleText("LAST 20 HANDS"), "LAST 20 HANDS"},
      {previously_played::dateText("2026-12-24 18:05:00"), "2026-12-24"},
      {previously_played::dateText("2026-12-24"), "2026-12-24"},
      {previously_played::handIdText("T123@tables.host", "9"), "T123/9"},
      {previously_played::handIdText("T123", "9"), "T123/9"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(PreviouslyPlayedRowsTest, DayNumbers) {
  // Year, month and day are read as one number, so comparing two numbers compares the days and the
  // time of day plays no part.
  EXPECT_EQ(previously_played::dayNumber("2026-12-24 18:05:00"), 20261224);
  EXPECT_EQ(previously_played::dayNumber("2026-12-24 08:00:00"), previously_played::dayNumber("2026-12-24 23:59:59"));
  // A short date reads only the digits it has, never past its end.
  EXPECT_EQ(previously_played::dayNumber("2026-1"), 20261);
  EXPECT_EQ(previously_played::dayNumber(""), 0);
}

// Fills only the hand id that identifies a row and the two fields the sorts read.
ReplayTableStruct row(const char* hand, const char* start, const char* stake) {
  ReplayTableStruct r;
  r.handid = hand;
  r.starttime = start;
  r.tablestake = stake;
  return r;
}

// Reduces the rows to their hand ids so that an order can be compared as a list of names.
std::vector<std::string> hands(const std::vector<ReplayTableStruct>& rows) {
  std::vector<std::string> out;
  for (const ReplayTableStruct& r : rows) out.push_back(r.handid);
  return out;
}

TEST(PreviouslyPlayedRowsTest, Sorting) {
  // The order a, b, c matches none of the four sorted results, so a sort that does nothing would
  // fail. By whole rupees the stakes are 12, 5 and 100; as text "100" would come before "5".
  const std::vector<ReplayTableStruct> base = {row("a", "2026-12-20 10:00:00", "12.50"),
                                               row("b", "2026-12-24 09:00:00", "5"),
                                               row("c", "2025-01-02 23:00:00", "100")};
  struct Case {
    SortKey key;
    bool descending;
    std::vector<std::string> order;
  };
  // With no key the rows keep their order, even when descending is asked for.
  for (const Case& c : {Case{SortKey::kDate, false, {"c", "a", "b"}}, Case{SortKey::kDate, true, {"b", "a", "c"}},
                        Case{SortKey::kStake, false, {"b", "a", "c"}}, Case{SortKey::kStake, true, {"c", "a", "b"}},
                        Case{SortKey::kNone, true, {"a", "b", "c"}}}) {
    // sortRows works in place, so each case starts from a fresh copy.
    std::vector<ReplayTableStruct> rows = base;
    previously_played::sortRows(rows, c.key, c.descending);
    EXPECT_EQ(hands(rows), c.order);
  }
}

// Hands of the same day are equal for the date sort, whatever their times:
// only the other day's hand has a fixed place.
TEST(PreviouslyPlayedRowsTest, HandsOfTheSameDayAreEqualByDate) {
  EXPECT_EQ(previously_played::dayNumber("2026-12-20 23:59:59"), previously_played::dayNumber("2026-12-20 00:00:01"));
  for (bool descending : {false, true}) {
    // The other day's hand starts between the two equal ones and has to move in either direction.
    std::vector<ReplayTableStruct> rows = {row("late", "2026-12-20 23:00:00", "1"), row("other", "2026-12-19 12:00:00", "1"),
                                           row("early", "2026-12-20 01:00:00", "1")};
    previously_played::sortRows(rows, SortKey::kDate, descending);
    const std::vector<std::string> order = hands(rows);
    // The older day comes first when ascending and last, at index 2, when descending.
    EXPECT_EQ(order[descending ? 2 : 0], "other") << descending;
    // Takes the two remaining places: 1 and 2 when ascending, 0 and 1 when descending.
    std::vector<std::string> sameDay(order.begin() + (descending ? 0 : 1), order.begin() + (descending ? 2 : 3));
    // Sorting the names accepts the equal hands in either order, so the test doesn't depend on how
    // the sort treats ties.
    std::sort(sameDay.begin(), sameDay.end());
    EXPECT_EQ(sameDay, (std::vector<std::string>{"early", "late"})) << descending;
  }
}

}  // namespace
