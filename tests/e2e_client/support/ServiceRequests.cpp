/*
 * Answers questions about the game service's traffic by reading its stanza log again on each call.
 * One filter picks the incoming iqs of a namespace, and the public functions take the first, the
 * last, all or a count of them.
 */
#include "ServiceRequests.h"

#include <algorithm>
#include <utility>

namespace e2e_client {

namespace {

// Every iq in namespace `ns` the service received, in order.
std::vector<rummy_test::ServiceLogLine> receivedIqs(const std::string& serviceLog, const std::string& ns) {
  std::vector<rummy_test::ServiceLogLine> lines = rummy_test::ServiceLog(serviceLog).Read();
  // remove_if keeps the order of what stays, so front() is the earliest match and back() the
  // latest.
  lines.erase(std::remove_if(lines.begin(), lines.end(),
                             [&](const rummy_test::ServiceLogLine& line) {
                               return line.dir != "in" || line.kind != "iq" || line.ns != ns;
                             }),
              lines.end());
  return lines;
}

}  // namespace

bool serviceReceived(const std::string& serviceLog, const std::string& ns, std::string* body) {
  std::vector<rummy_test::ServiceLogLine> lines = receivedIqs(serviceLog, ns);
  if (lines.empty()) return false;
  // Moving is fine here: `lines` is this call's own copy.
  if (body) *body = std::move(lines.front().xml);
  return true;
}

rummy_test::ServiceLogLine serviceLastReceived(const std::string& serviceLog, const std::string& ns) {
  std::vector<rummy_test::ServiceLogLine> lines = receivedIqs(serviceLog, ns);
  return lines.empty() ? rummy_test::ServiceLogLine{} : std::move(lines.back());
}

std::vector<std::string> serviceReceivedAll(const std::string& serviceLog, const std::string& ns) {
  std::vector<std::string> found;
  // The loop keeps the returned temporary vector alive until it ends, so its lines can be moved
  // from.
  for (rummy_test::ServiceLogLine& line : receivedIqs(serviceLog, ns)) found.push_back(std::move(line.xml));
  return found;
}

std::size_t serviceRequestCount(const std::string& serviceLog, const std::string& ns) {
  const std::vector<rummy_test::ServiceLogLine> lines = receivedIqs(serviceLog, ns);
  // Replies pass the filter too, so they are left out here: a get, a result and a set count as 2,
  // while serviceReceivedAll() returns 3.
  return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [](const rummy_test::ServiceLogLine& line) {
    return line.type == "get" || line.type == "set";
  }));
}

}  // namespace e2e_client
