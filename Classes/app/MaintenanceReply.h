#pragma once
// What the scheduled-maintenance page says. Its reply is text whose first
// field is the flag: "true", then one separator character and the message
// to show, or anything else when the game is not in maintenance.

#include <string>

// The scheduled-maintenance page, under the web server's address.
inline constexpr const char* kMaintenancePagePath = "/quandreloprod/scheduled_maintenance.php?client=1";

struct MaintenanceReply {
  bool inMaintenance = false;
  // The message after the separator when in maintenance; otherwise the whole reply.
  std::string message;

  // Reads the flag from the first field only (after leading blanks): the
  // word "true", exactly, followed by the end of the reply or by one
  // character that is neither a letter nor a digit, which is dropped. A
  // "true" anywhere else in the reply, as in a message, says nothing.
  static MaintenanceReply fromBody(const std::string& body);
};
