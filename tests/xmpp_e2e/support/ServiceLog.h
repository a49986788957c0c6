#pragma once
// The game service's stanza log (tools/peers/game_service.py): one JSON
// object per line, each stanza it received ("in") or sent ("out"). The
// service flushes every line as it writes it, so a test may read the file
// while the service runs; a torn last line is skipped until it is whole.
//
// Any thread; a ServiceLog holds only the path.

#include <functional>
#include <string>
#include <vector>

namespace rummy_test {

// One stanza the game service received ("in") or sent ("out").
struct ServiceLogLine {
  std::string dir;   // "in" or "out"
  std::string kind;  // "iq", "message", "presence"
  std::string type, id, from, to, ns, xml;
};

class ServiceLog {
 public:
  explicit ServiceLog(std::string path) : path_(std::move(path)) {}

  // The stanza lines written so far (events and unreadable lines skipped).
  std::vector<ServiceLogLine> Read() const;

  // The first line for which `match` holds, waiting for it (the service is
  // another process) up to 20 s while sleeping; false when none came. Where
  // the main thread must keep running meanwhile, poll Read() in TickUntil.
  bool WaitFor(const std::function<bool(const ServiceLogLine&)>& match, ServiceLogLine* found) const;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The text of the first `name` child of the stanza's query in `ns` (a direct
// child of the stanza); empty when the stanza, its query or the child is missing.
std::string QueryChildText(const ServiceLogLine& stanza, const std::string& ns, const std::string& name);
// Whether the stanza's query in `ns` has a `name` child.
bool QueryHasChild(const ServiceLogLine& stanza, const std::string& ns, const std::string& name);

}  // namespace rummy_test
