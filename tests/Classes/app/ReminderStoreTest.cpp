// The stored reminder list as text: fields that hold a comma or a percent
// sign come back as they went in, the form stored before the escaping is
// still read, the count limits what is read, and an appended reminder is
// never left beyond the count.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/app/ReminderStore.h"

namespace {

using appcore::StoredReminder;
using appcore::StoredReminderList;

std::string flat(const std::vector<StoredReminder>& triples) {
  std::string out;
  for (const StoredReminder& t : triples) out += "[" + t.mttId + "|" + t.hostText + "|" + t.startTime + "]";
  return out;
}

TEST(ReminderStoreTest, EveryFieldRoundTripsThroughTheStoredText) {
  const std::vector<std::string> fields = {
      "",          "mtt_12",      "Sunday, 9 pm", ",",          ",,,",     "%",
      "%2C",       "%25",         "100%, sure",   "a%2Cb,c%25", "\xe2\x82\xb9 5,000", "line\nbreak",
      "trailing,", "%%2C%2C%25%"};
  for (const std::string& field : fields) {
    SCOPED_TRACE(field);
    EXPECT_EQ(appcore::unescapeReminderField(appcore::escapeReminderField(field)), field);
    EXPECT_EQ(appcore::escapeReminderField(field).find(','), std::string::npos);
    const std::vector<StoredReminder> triples = {{field, "host " + field, field + " start"}, {"next", field, ""}};
    const std::string text = appcore::writeReminderTriples(triples);
    EXPECT_EQ(flat(appcore::readReminderTriples(text, 2, true)), flat(triples));
  }
}

TEST(ReminderStoreTest, ReadsTheStoredTextUpToTheCount) {
  struct Row {
    const char* text;
    int count;
    bool escaped;
    const char* read;
  };
  const Row rows[] = {
      // The form stored before the escaping: plain fields, split at every comma.
      {"m1,alarm 1,10:00,m2,alarm 2,11:00,", 2, false, "[m1|alarm 1|10:00][m2|alarm 2|11:00]"},
      {"m1,50%2C off,10:00,", 1, false, "[m1|50%2C off|10:00]"},
      // More triples than the count: only the counted ones.
      {"m1,a,1,m2,b,2,m3,c,3,", 2, false, "[m1|a|1][m2|b|2]"},
      // Fewer: those there are; an unfinished triple is not read.
      {"m1,a,1,m2,b,", 3, false, "[m1|a|1]"},
      {"m1,a,1", 1, false, ""},
      {"m1,a,1,", 0, false, ""},
      {"m1,a,1,", -1, false, ""},
      {"", 4, true, ""},
      {"m1,Sunday%2C 9 pm,100%25,", 1, true, "[m1|Sunday, 9 pm|100%]"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(flat(appcore::readReminderTriples(row.text, row.count, row.escaped)), row.read);
  }
}

TEST(ReminderStoreTest, TriplesOfOneIdCollapseTheLaterWinning) {
  const appcore::ReminderMap map =
      appcore::collapseReminders({{"m2", "first", "1"}, {"m1", "only", "2"}, {"m2", "second", "3"}});
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(map.at("m2").hostText, "second");
  EXPECT_EQ(map.at("m2").startTime, "3");
  EXPECT_EQ(map.at("m1").hostText, "only");
}

TEST(ReminderStoreTest, AnAppendedReminderIsAlwaysWithinTheCount) {
  struct Row {
    const char* name;
    StoredReminderList stored;
    int count;
    const char* read;
  };
  const StoredReminder added{"m9", "alarm, late", "21:00"};
  const Row rows[] = {
      {"nothing saved", {false, "m1,a,1,", 1, false}, 1, "[m9|alarm, late|21:00]"},
      {"old form", {true, "m1,a,1,", 1, false}, 2, "[m1|a|1][m9|alarm, late|21:00]"},
      {"more text than counted", {true, "m1,a,1,m2,b,2,", 1, false}, 2, "[m1|a|1][m9|alarm, late|21:00]"},
      {"fewer triples than counted", {true, "m1,a,1,", 3, true}, 2, "[m1|a|1][m9|alarm, late|21:00]"},
      {"same id again", {true, "m9,a,1,", 1, true}, 2, "[m9|a|1][m9|alarm, late|21:00]"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const StoredReminderList list = appcore::appendReminder(row.stored, added);
    EXPECT_TRUE(list.anySaved);
    EXPECT_TRUE(list.escaped);
    EXPECT_EQ(list.count, row.count);
    EXPECT_EQ(flat(appcore::readReminderTriples(list.text, list.count, list.escaped)), row.read);
  }
}

TEST(ReminderStoreTest, TheRemainingRemindersAreWrittenInOrderOfId) {
  const StoredReminderList list = appcore::writeReminderMap({{"m2", {"b", "2"}}, {"m10", {"c,d", "3"}}});
  EXPECT_TRUE(list.anySaved);
  EXPECT_EQ(list.count, 2);
  EXPECT_EQ(list.text, "m10,c%2Cd,3,m2,b,2,");  // byte-wise: "m10" before "m2"
  const StoredReminderList none = appcore::writeReminderMap({});
  EXPECT_FALSE(none.anySaved);
  EXPECT_EQ(none.count, 0);
  EXPECT_EQ(none.text, "");
}

}  // namespace
