/*
 * Turns the service's log into records and looks inside the stanzas they carry. Read parses the
 * file from the start on every call, and WaitFor repeats it until a line matches. The query
 * helpers then parse a record's xml afresh.
 */
#include "ServiceLog.h"

#include <rapidjson/document.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

#include "jingle/buzz/QName.h"
#include "jingle/buzz/XmlElement.h"

namespace rummy_test {

namespace {

// A missing or non-string member gives an empty string. The document must be an object, which Read
// checks first.
std::string Field(const rapidjson::Document& doc, const char* name) {
  auto it = doc.FindMember(name);
  return it != doc.MemberEnd() && it->value.IsString() ? it->value.GetString() : std::string();
}

// The stanza's query in `ns` (a direct child), or null.
const buzz::XmlElement* QueryOf(const buzz::XmlElement* stanza, const std::string& ns) {
  return stanza ? stanza->FirstNamed(buzz::QName(ns, "query")) : nullptr;
}

}  // namespace

std::vector<ServiceLogLine> ServiceLog::Read() const {
  std::vector<ServiceLogLine> lines;
  // A file that does not exist yet reads as no lines, so waiting may begin before the service has
  // written.
  std::ifstream in(path_);
  std::string text;
  while (std::getline(in, text)) {
    rapidjson::Document doc;
    doc.Parse(text.c_str());
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("dir")) continue;  // an event or a torn line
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

bool ServiceLog::WaitFor(const std::function<bool(const ServiceLogLine&)>& match, ServiceLogLine* found) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (;;) {
    // Each round offers the old lines again, so `match` must not count its calls, and a line from
    // an earlier test can match at once.
    for (const ServiceLogLine& line : Read()) {
      if (match(line)) {
        if (found) *found = line;
        return true;
      }
    }
    // Checked after a scan, so the log is read at least once.
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

std::string QueryChildText(const ServiceLogLine& stanza, const std::string& ns, const std::string& name) {
  // The query points into this tree, so root must outlive it. The child is looked up in the
  // query's own namespace.
  std::unique_ptr<buzz::XmlElement> root = buzz::XmlElement::ForStr(stanza.xml);
  const buzz::XmlElement* query = QueryOf(root.get(), ns);
  return query ? query->TextNamed(buzz::QName(ns, name)) : std::string();
}

bool QueryHasChild(const ServiceLogLine& stanza, const std::string& ns, const std::string& name) {
  std::unique_ptr<buzz::XmlElement> root = buzz::XmlElement::ForStr(stanza.xml);
  const buzz::XmlElement* query = QueryOf(root.get(), ns);
  return query && query->FirstNamed(buzz::QName(ns, name));
}

}  // namespace rummy_test
