/*
 * Converts reminders between a comma-separated text and triples or a map. Reading splits at the
 * commas first and unescapes each field afterwards, which works because writing leaves no bare
 * comma inside a field. Both functions that build a list set its text, count and escaped flag
 * together, and these must be stored together, since the reader depends on all three.
 */
#include "ReminderStore.h"

namespace appcore {

std::string escapeReminderField(const std::string& field) {
  std::string out;
  out.reserve(field.size());
  for (char c : field) {
    if (c == '%') {
      // "%" is escaped too, so a host text holding a literal "%2C" is written as "%252C" and comes
      // back unchanged rather than as a comma.
      out += "%25";
    } else if (c == ',') {
      out += "%2C";
    } else {
      out += c;
    }
  }
  return out;
}

std::string unescapeReminderField(const std::string& field) {
  std::string out;
  out.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field.compare(i, 3, "%25") == 0) {
      out += '%';
      // With the loop's own step this passes all three characters, so the restored "%" is never
      // read as the start of another escape.
      i += 2;
    } else if (field.compare(i, 3, "%2C") == 0) {
      out += ',';
      i += 2;
    } else {
      out += field[i];  // any other "%" is kept as it is
    }
  }
  return out;
}

std::vector<StoredReminder> readReminderTriples(const std::string& text, int count, bool escaped) {
  std::vector<StoredReminder> triples;
  std::vector<std::string> fields;
  std::size_t start = 0;
  // The size is compared as a signed number; unsigned, a negative count would turn into a huge
  // limit.
  while (static_cast<int>(triples.size()) < count) {
    const std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) break;  // a field without its "," is not complete
    const std::string field = text.substr(start, comma - start);
    fields.push_back(escaped ? unescapeReminderField(field) : field);
    start = comma + 1;
    // Fields left over at the end, one or two of them, are dropped.
    if (fields.size() == 3) {
      triples.push_back({fields[0], fields[1], fields[2]});
      fields.clear();
    }
  }
  return triples;
}

ReminderMap collapseReminders(const std::vector<StoredReminder>& triples) {
  ReminderMap reminders;
  for (const StoredReminder& triple : triples) reminders[triple.mttId] = {triple.hostText, triple.startTime};
  return reminders;
}

std::string writeReminderTriples(const std::vector<StoredReminder>& triples) {
  std::string text;
  for (const StoredReminder& triple : triples) {
    text += escapeReminderField(triple.mttId) + ",";
    text += escapeReminderField(triple.hostText) + ",";
    text += escapeReminderField(triple.startTime) + ",";
  }
  return text;
}

StoredReminderList appendReminder(const StoredReminderList& stored, const StoredReminder& added) {
  std::vector<StoredReminder> triples;
  // Rebuilt from what can be read, so a stored text longer or shorter than
  // its count cannot leave the new reminder beyond the count.
  if (stored.anySaved) triples = readReminderTriples(stored.text, stored.count, stored.escaped);
  triples.push_back(added);
  StoredReminderList list;
  list.anySaved = true;
  list.text = writeReminderTriples(triples);
  list.count = static_cast<int>(triples.size());
  list.escaped = true;
  return list;
}

StoredReminderList writeReminderMap(const ReminderMap& reminders) {
  std::vector<StoredReminder> triples;
  for (const auto& entry : reminders) triples.push_back({entry.first, entry.second.hostText, entry.second.startTime});
  StoredReminderList list;
  // An empty map gives an empty text, a count of 0 and a false saved flag, and a later append then
  // starts from nothing.
  list.anySaved = !triples.empty();
  list.text = writeReminderTriples(triples);
  list.count = static_cast<int>(triples.size());
  list.escaped = true;
  return list;
}

}  // namespace appcore
