/*
 * Splits the maintenance reply into flag and message, starting from "not in maintenance, whole
 * body as message" and changing that only for a proper flag.
 */
#include "MaintenanceReply.h"

#include <cctype>

namespace {

constexpr const char kFlag[] = "true";
constexpr std::size_t kFlagLength = sizeof(kFlag) - 1;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

MaintenanceReply MaintenanceReply::fromBody(const std::string& body) {
  MaintenanceReply reply;
  reply.message = body;
  std::size_t start = 0;
  while (start < body.size() && isBlank(body[start])) ++start;
  if (body.compare(start, kFlagLength, kFlag) != 0) return reply;
  const std::size_t after = start + kFlagLength;
  if (after == body.size()) {
    reply.inMaintenance = true;
    reply.message.clear();
    return reply;
  }
  // "true|Back soon" gives the message "Back soon"; "trueish" is no flag.
  if (std::isalnum(static_cast<unsigned char>(body[after]))) return reply;
  reply.inMaintenance = true;
  reply.message = body.substr(after + 1);
  return reply;
}
