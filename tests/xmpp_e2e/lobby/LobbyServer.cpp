/*
 * Runs a scripted server set-up for a test through a Python tool and reads back what it left on
 * disk. Start makes a temp folder, launches the tool there and loads the environment file it
 * writes; Stop shuts the tool down and deletes the folder. The free functions turn the service's
 * log into stanzas and look inside one stanza's query.
 */
#include "LobbyServer.h"

#include <rapidjson/document.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "jingle/buzz/QName.h"
#include "jingle/buzz/XmlElement.h"

namespace lobby_e2e {

namespace {

// A file that can't be opened reads as empty text, which Load then rejects as a parse error and
// ReadServiceLog takes as no stanzas.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The object check comes first because rapidjson asserts when HasMember is called on another kind
// of value, and game_service may be one.
std::string StringMember(const rapidjson::Value& object, const char* name) {
  if (!object.IsObject() || !object.HasMember(name) || !object[name].IsString()) return std::string();
  return object[name].GetString();
}

const std::string kTool = std::string(RUMMY_SOURCE_ROOT) + "/tools/peers/xmpp_server.py";
const std::string kScenario = std::string(RUMMY_SOURCE_ROOT) + "/tests/xmpp_e2e/lobby/lobby.json";

// The stanza's query in `ns` (a direct child), or null.
const buzz::XmlElement* QueryOf(const buzz::XmlElement* stanza, const std::string& ns) {
  return stanza ? stanza->FirstNamed(buzz::QName(ns, "query")) : nullptr;
}

}  // namespace

// Fields are filled before the final check, so a false result can leave them partly set. An empty
// server_host does not fail the load.
bool ServerInfo::Load(const std::string& path) {
  rapidjson::Document doc;
  doc.Parse(ReadFile(path).c_str());
  if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("c2s_port") || !doc["c2s_port"].IsInt()) return false;
  envFile = path;
  host = StringMember(doc, "host");
  serverHost = StringMember(doc, "server_host");
  port = doc["c2s_port"].GetInt();
  ca = StringMember(doc, "ca");
  serviceDomain = StringMember(doc, "component_domain");
  if (doc.HasMember("game_service")) serviceLog = StringMember(doc["game_service"], "log");
  return !host.empty() && !ca.empty() && !serviceDomain.empty() && !serviceLog.empty();
}

// Each line is its own JSON document. Every call rereads the file from the start, so a line torn
// now can be picked up whole later.
std::vector<LoggedStanza> ReadServiceLog(const std::string& path) {
  std::vector<LoggedStanza> stanzas;
  std::istringstream lines(ReadFile(path));
  std::string line;
  while (std::getline(lines, line)) {
    rapidjson::Document doc;
    doc.Parse(line.c_str());
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("dir")) continue;  // an event or a torn line
    LoggedStanza s;
    s.dir = StringMember(doc, "dir");
    s.kind = StringMember(doc, "kind");
    s.type = StringMember(doc, "type");
    s.id = StringMember(doc, "id");
    s.from = StringMember(doc, "from");
    s.to = StringMember(doc, "to");
    s.ns = StringMember(doc, "ns");
    s.xml = StringMember(doc, "xml");
    stanzas.push_back(std::move(s));
  }
  return stanzas;
}

std::string QueryChildText(const LoggedStanza& stanza, const std::string& ns, const std::string& name) {
  std::unique_ptr<buzz::XmlElement> root = buzz::XmlElement::ForStr(stanza.xml);
  const buzz::XmlElement* query = QueryOf(root.get(), ns);
  return query ? query->TextNamed(buzz::QName(ns, name)) : std::string();
}

// Tells an empty child from an absent one, which QueryChildText can't.
bool QueryHasChild(const LoggedStanza& stanza, const std::string& ns, const std::string& name) {
  std::unique_ptr<buzz::XmlElement> root = buzz::XmlElement::ForStr(stanza.xml);
  const buzz::XmlElement* query = QueryOf(root.get(), ns);
  return query && query->FirstNamed(buzz::QName(ns, name));
}

// mkdtemp overwrites the six X's in place, so pattern then holds the real name. The trailing slash
// lets callers append names directly.
std::string MakeTempFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) return std::string();
  return pattern + "/";
}

bool LobbyServer::Start() {
  dir_ = MakeTempFolder("lobby-e2e");
  if (dir_.empty()) {
    why_ = "no temp folder";
    return false;
  }
  const std::string command = "/usr/bin/python3 " + kTool + " start --dir " + dir_ + "srv --account fb_" + kPlayerId +
                              ":" + kPlayerToken + " --account fb_" + kFriendId + ":" + kFriendToken +
                              " --scenario " + kScenario + " > " + dir_ + "start.out 2>&1";
  // Blocks until the command exits. started_ stays true if only Load fails, so Stop still runs the
  // tool's stop.
  started_ = std::system(command.c_str()) == 0;
  if (!started_ || !info_.Load(dir_ + "srv/xmpp-env.json")) {
    why_ = "the server set-up did not start; see " + dir_ + "start.out";
    return false;
  }
  return true;
}

void LobbyServer::Stop() {
  if (started_) {
    const std::string command = "/usr/bin/python3 " + kTool + " stop --dir " + dir_ + "srv > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "stopping the server set-up failed\n");
    started_ = false;
  }
  // Comes after the stop command, which is given the srv folder inside. This also deletes
  // start.out, so read it before calling Stop.
  if (!dir_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  dir_.clear();
}

// Needs the dir_ set by Start; with it empty the path would be relative to the working directory.
// With the counter at 4, "app" gives "app-4/" and then "app-5/".
std::string LobbyServer::NewFolder(const std::string& name) {
  const std::string folder = dir_ + name + "-" + std::to_string(folders_++) + "/";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return ec ? std::string() : folder;
}

}  // namespace lobby_e2e
