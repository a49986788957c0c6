#pragma once
// One set-up of tools/peers for this program (Prosody with the test
// authority and the game service playing a scenario) in a fresh temporary
// folder, and the service's stanza log read back as records.
//
// Main thread only. The log is read while the service runs: each read takes
// the lines written so far (the service flushes every line).

#include <rapidjson/document.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace rummy_test {

// One stanza the game service received ("in") or sent ("out").
struct ServiceLogLine {
  std::string dir, kind, type, id, from, to, ns, xml;
};

class RoundServer {
 public:
  // Starts Prosody with `accounts` ("user:password" each) and the service
  // playing `scenario`; false (see why()) when the set-up did not start.
  bool Start(const std::vector<std::string>& accounts, const std::string& scenario) {
    std::string pattern = (std::filesystem::temp_directory_path() / "round-e2e-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return false;
    dir_ = pattern + "/";
    const std::string command = "/usr/bin/python3 " + Script() + " start --dir " + dir_ + "srv" + AccountArguments(accounts) +
                                " --scenario " + scenario + " > " + dir_ + "start.out 2>&1";
    started_ = std::system(command.c_str()) == 0 && ReadEnv();
    return started_;
  }

  void Stop() {
    if (started_) {
      const std::string command = "/usr/bin/python3 " + Script() + " stop --dir " + dir_ + "srv > /dev/null 2>&1";
      if (std::system(command.c_str()) != 0) std::fprintf(stderr, "stopping the server set-up failed\n");
      started_ = false;
    }
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    dir_.clear();
  }

  std::string why() const { return "the server set-up did not start; see " + dir_ + "start.out"; }

  // Every stanza line of the service's log so far (events left out).
  std::vector<ServiceLogLine> Log() const {
    std::vector<ServiceLogLine> lines;
    std::ifstream in(log_);
    std::string text;
    while (std::getline(in, text)) {
      rapidjson::Document doc;
      doc.Parse(text.c_str());
      if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("dir")) continue;
      lines.push_back({Field(doc, "dir"), Field(doc, "kind"), Field(doc, "type"), Field(doc, "id"),
                       Field(doc, "from"), Field(doc, "to"), Field(doc, "ns"), Field(doc, "xml")});
    }
    return lines;
  }

  std::string host, serverHost, ca, serviceDomain;
  int port = 0;

 private:
  static std::string Script() { return std::string(RUMMY_SOURCE_ROOT) + "/tools/peers/xmpp_server.py"; }

  static std::string AccountArguments(const std::vector<std::string>& accounts) {
    std::string arguments;
    for (const std::string& a : accounts) arguments += " --account " + a;
    return arguments;
  }

  static std::string Field(const rapidjson::Value& doc, const char* name) {
    return doc.HasMember(name) && doc[name].IsString() ? doc[name].GetString() : std::string();
  }

  bool ReadEnv() {
    std::ifstream in(dir_ + "srv/xmpp-env.json");
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(text.str().c_str());
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("game_service") || !doc["game_service"].IsObject())
      return false;
    host = Field(doc, "host");
    serverHost = Field(doc, "server_host");
    ca = Field(doc, "ca");
    serviceDomain = Field(doc, "component_domain");
    port = doc["c2s_port"].GetInt();
    log_ = Field(doc["game_service"], "log");
    return !log_.empty();
  }

  std::string dir_, log_;
  bool started_ = false;
};

}  // namespace rummy_test
