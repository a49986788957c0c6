#include "ServiceRequests.h"

#include <utility>

namespace e2e_client {

bool serviceReceived(const std::string& serviceLog, const std::string& ns, std::string* body) {
  for (const rummy_test::ServiceLogLine& line : rummy_test::ServiceLog(serviceLog).Read()) {
    if (line.dir == "in" && line.kind == "iq" && line.ns == ns) {
      if (body) *body = line.xml;
      return true;
    }
  }
  return false;
}

rummy_test::ServiceLogLine serviceLastReceived(const std::string& serviceLog, const std::string& ns) {
  rummy_test::ServiceLogLine last;
  for (rummy_test::ServiceLogLine& line : rummy_test::ServiceLog(serviceLog).Read()) {
    if (line.dir == "in" && line.kind == "iq" && line.ns == ns) last = std::move(line);
  }
  return last;
}

std::vector<std::string> serviceReceivedAll(const std::string& serviceLog, const std::string& ns) {
  std::vector<std::string> found;
  for (rummy_test::ServiceLogLine& line : rummy_test::ServiceLog(serviceLog).Read()) {
    if (line.dir == "in" && line.kind == "iq" && line.ns == ns) found.push_back(std::move(line.xml));
  }
  return found;
}

std::size_t serviceRequestCount(const std::string& serviceLog, const std::string& ns) {
  std::size_t count = 0;
  for (const rummy_test::ServiceLogLine& line : rummy_test::ServiceLog(serviceLog).Read()) {
    if (line.dir == "in" && line.kind == "iq" && (line.type == "get" || line.type == "set") && line.ns == ns) ++count;
  }
  return count;
}

}  // namespace e2e_client
