#pragma once
// Reads the game service's log (tools/peers/game_service.py): one JSON
// object per line, each stanza it received ("in") or sent ("out"). The
// service flushes every line as it writes it, so a test may read the file
// while the service runs.

#include <rapidjson/document.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace rummy_test {

struct ServiceLogLine {
  std::string dir;   // "in" or "out"; empty for events
  std::string kind;  // "iq", "message", "presence"
  std::string type, id, from, to, ns, xml;
};

class ServiceLog {
 public:
  explicit ServiceLog(std::string path) : path_(std::move(path)) {}

  // The stanza lines written so far (events and unreadable lines skipped).
  std::vector<ServiceLogLine> Read() const {
    std::vector<ServiceLogLine> lines;
    std::ifstream in(path_);
    std::string text;
    while (std::getline(in, text)) {
      rapidjson::Document doc;
      doc.Parse(text.c_str());
      if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("dir")) continue;
      ServiceLogLine line;
      line.dir = Field(doc, "dir");
      line.kind = Field(doc, "kind");
      line.type = Field(doc, "type");
      line.id = Field(doc, "id");
      line.from = Field(doc, "from");
      line.to = Field(doc, "to");
      line.ns = Field(doc, "ns");
      line.xml = Field(doc, "xml");
      lines.push_back(std::move(line));
    }
    return lines;
  }

  // The first line for which `match` holds, waiting for it (the service is
  // another process) up to 20 s; false when none came.
  bool WaitFor(const std::function<bool(const ServiceLogLine&)>& match, ServiceLogLine* found) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
      for (const ServiceLogLine& line : Read()) {
        if (match(line)) {
          if (found) *found = line;
          return true;
        }
      }
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

 private:
  static std::string Field(const rapidjson::Document& doc, const char* name) {
    auto it = doc.FindMember(name);
    return it != doc.MemberEnd() && it->value.IsString() ? it->value.GetString() : std::string();
  }

  std::string path_;
};

}  // namespace rummy_test
