#pragma once
// The stored list of tournament reminders, as plain text decisions.
//
// The list is one text of triples (tournament id, the host's reminder text,
// start time), each field followed by ",", and a count of the triples to
// read. Fields are written escaped ("%" as "%25", "," as "%2C") so a comma
// inside the host's text or a time cannot shift the fields that follow; a
// text stored before the escaping (no escaped flag stored) is read as plain
// fields, split at every comma, as it always was.

#include <map>
#include <string>
#include <vector>

namespace appcore {

inline constexpr const char* kAnyReminderSavedKey = "any_reminder_saved";
inline constexpr const char* kAllRemindersValuesKey = "all_reminders_values";
inline constexpr const char* kNumberOfRemindersKey = "number_of_reminders_in_db";
// True once the list was written with escaped fields.
inline constexpr const char* kRemindersEscapedKey = "all_reminders_values_escaped";

struct StoredReminder {
  std::string mttId;
  std::string hostText;
  std::string startTime;
};

// The host text and start time of a reminder, by tournament id.
struct ReminderDetails {
  std::string hostText;
  std::string startTime;
};
using ReminderMap = std::map<std::string, ReminderDetails>;

// What the key-value store holds for the list.
struct StoredReminderList {
  bool anySaved = false;
  std::string text;
  int count = 0;
  bool escaped = false;
};

std::string escapeReminderField(const std::string& field);
std::string unescapeReminderField(const std::string& field);

// The first `count` complete triples of the text, in stored order (a
// negative count reads none; a text with fewer triples gives those it has).
std::vector<StoredReminder> readReminderTriples(const std::string& text, int count, bool escaped);
// The triples by id; a later triple with the same id wins.
ReminderMap collapseReminders(const std::vector<StoredReminder>& triples);
// The stored text of triples, escaped, each field followed by ",".
std::string writeReminderTriples(const std::vector<StoredReminder>& triples);

// The list after the host saved one more reminder: the readable triples
// and the new one (appended even when its id is already stored).
StoredReminderList appendReminder(const StoredReminderList& stored, const StoredReminder& added);
// The list of the remaining reminders in ascending order of id.
StoredReminderList writeReminderMap(const ReminderMap& reminders);

}  // namespace appcore
