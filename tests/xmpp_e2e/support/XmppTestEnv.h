#pragma once
// What tools/peers/xmpp_server.py wrote into its environment file
// (DIR/xmpp-env.json): where the server listens, the test authority, the
// accounts, the hosts with bad certificates and, when the set-up runs one,
// the scripted game service and its stanza log.
//
// Header-only (the login benchmark uses it too). Plain data: copy freely.

#include <rapidjson/document.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace rummy_test {

struct XmppTestEnv {
  std::string env_file;        // the environment file itself
  std::string host;            // the XMPP domain ("rummy.test")
  std::string server_host;     // the name to connect to; the server's certificate carries it
  int port = 0;                // the client port
  std::string ca;              // PEM file of the test authority
  std::string service_domain;  // the game service's domain ("game.rummy.test")
  std::string service_log;     // JSON lines of every stanza the service saw; empty without a service
  std::string prosody_config;  // the server's configuration file (for prosodyctl)
  std::map<std::string, std::string> passwords;       // user -> password
  std::map<std::string, std::string> bad_cert_hosts;  // kind -> virtual host
  std::map<std::string, std::string> cert_files;      // kind -> PEM certificate of that host

  // Reads `path`; false when it is missing or has no client port, domain or authority.
  bool Load(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(text.str().c_str());
    if (!in || doc.HasParseError() || !doc.IsObject() || !doc.HasMember("c2s_port") || !doc["c2s_port"].IsInt())
      return false;
    *this = XmppTestEnv();
    env_file = path;
    host = Text(doc, "host");
    server_host = Text(doc, "server_host");
    port = doc["c2s_port"].GetInt();
    ca = Text(doc, "ca");
    service_domain = Text(doc, "component_domain");
    if (doc.HasMember("game_service")) service_log = Text(doc["game_service"], "log");
    if (doc.HasMember("prosody")) prosody_config = Text(doc["prosody"], "config");
    if (doc.HasMember("accounts") && doc["accounts"].IsArray()) {
      for (const auto& account : doc["accounts"].GetArray()) {
        passwords[Text(account, "user")] = Text(account, "password");
      }
    }
    if (doc.HasMember("bad_cert_hosts") && doc["bad_cert_hosts"].IsObject()) {
      for (const auto& entry : doc["bad_cert_hosts"].GetObject()) {
        if (entry.value.IsString()) bad_cert_hosts[entry.name.GetString()] = entry.value.GetString();
      }
    }
    if (doc.HasMember("certs") && doc["certs"].IsObject()) {
      for (const auto& entry : doc["certs"].GetObject()) cert_files[entry.name.GetString()] = Text(entry.value, "cert");
    }
    return !host.empty() && !server_host.empty() && !ca.empty();
  }

  // Whether the set-up runs the scripted game service.
  bool HasGameService() const { return !service_domain.empty() && !service_log.empty(); }

  // Reads the file named by RUMMY_XMPP_ENV; false with `why` when missing.
  static bool Load(XmppTestEnv* env, std::string* why) {
    const char* path = std::getenv("RUMMY_XMPP_ENV");
    if (!path || !*path) {
      *why = "RUMMY_XMPP_ENV is not set (run through ctest, which starts the server)";
      return false;
    }
    if (!env->Load(path)) {
      *why = std::string("no server set-up in ") + path;
      return false;
    }
    return true;
  }

 private:
  static std::string Text(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) return std::string();
    auto it = object.FindMember(name);
    return it != object.MemberEnd() && it->value.IsString() ? it->value.GetString() : std::string();
  }
};

}  // namespace rummy_test
