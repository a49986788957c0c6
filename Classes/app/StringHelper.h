#pragma once
// StringHelper: the static text functions shared across the game: hex
// encoding of a stored name, replacing a piece of text, and the count-downs
// of the lobby and of multi-table tournaments.
//
// No state; called by the screens and the application object on the main
// thread (any thread would do). Times are milliseconds, read as whole
// seconds (truncated); a count-down past its end reads zero.

#include <string>

class StringHelper {
 public:
  // Every byte as two lower-case hexadecimal digits, in order.
  static std::string string_to_hex(const std::string& text);
  // Each pair of characters read as a hexadecimal number becomes one byte; a
  // pair that does not start with a hexadecimal digit gives 0, one whose
  // second character is not a digit gives the first digit's value. A text of
  // odd length comes back unchanged.
  static std::string hex_to_string(const std::string& hex);
  // True when the text is longer than two characters and every character
  // from the third on is a hexadecimal digit (the first two, a prefix such
  // as "0x", are not examined).
  static bool is_hex_notation(const std::string& text);
  // all false: replaces the first occurrence (an empty pattern is found at
  // 0); false when there is none. all true: replaces occurrences, searching
  // again from the start after each, and returns true. When that search
  // could go on for ever (an empty pattern, or a replacement that holds the
  // pattern) it goes on after the inserted text instead.
  static bool replace(std::string& text, const std::string& pattern, const std::string& replacement, bool all);
  // Lobby: "01H:02M:05S" below one day, "02D:03H:04M" from one day on.
  static std::string humanReadableTimeFromMillisecond(double milliseconds);
  // Tournaments: "01 day" / "03 days" from one day on, "02h 05m" below one
  // day with hours, "05m 09s" below one hour.
  static std::string humanReadableTimeFromMillisecondForMttTimer(double milliseconds);
};
