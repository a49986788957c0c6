#pragma once
// The general parameters of the device and the player that the INI-driven
// analytics front sends with events, each selected by its code (1 to 18) in
// the events file. A plain record filled by AnalyticsHandler; main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace velmo {

struct GeneralParams {
  using Table = std::map<std::string, std::string>;

  std::string platform;              // 1
  std::string osversion;             // 2
  std::string devicename;            // 3
  std::string deviceid;              // 4
  std::string latitude;              // 5
  std::string longitude;             // 6
  std::string gender;                // 7
  std::string userid;                // 8
  std::string logintype;             // 9
  std::string ispaiduser;            // 10
  std::string firsttimelogin;        // 11
  std::string level;                 // 12
  std::string relativetimefromlaunch = "NA";  // 13
  std::string installerstorename;    // 14
  std::string appversion;            // 15
  std::string initial_chips;         // 16
  std::string allowed_permissions;   // 17
  std::string locale_language;       // 18
  std::int64_t sessionStart = 0;     // seconds since 1970; 0 before the first login
  std::string pairSeparator = ":";
  std::string nameValueSeparator = "-";

  // The field of a code, or null for a code outside 1 to 18.
  std::string* field(int code);
  // For each row (parameter name -> codes separated by ":") of a tracker
  // table: "name-value" of every code 1 to 18 (others skipped), joined by
  // ":"; code 13 is computed now.
  Table fillMap(const Table& tracker);
  // "NA" (the stored text) before a session start; otherwise the whole
  // seconds since the session start followed by "s", which is also stored.
  std::string getRelativeTimeFromLaunch();

  // Seconds since 1970 now; tests replace the clock (empty: the system's).
  static std::int64_t now();
  static void setClockForTesting(std::function<std::int64_t()> clock);
};

}  // namespace velmo
