#pragma once
// One server set-up of tools/peers for the whole program (a gtest
// environment): Prosody with the test authority, the accounts below, and the
// scripted game service playing platform.json from this folder. It also
// registers one account on the set-up's second virtual host (whose
// certificate no authority vouches for), so a sender outside the game's
// domains can be made, and writes the roots a client must trust for both.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "LoginSession.h"
#include "ServiceLog.h"

namespace rummy_test {

inline std::string MakeTempFolder(const char* prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) return std::string();
  return pattern + "/";
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class PlatformServer : public ::testing::Environment {
 public:
  // Accounts of this program (user, password); each test logs in with its own.
  static constexpr const char* kAccounts[][2] = {
      {"alice", "alice-pw"}, {"bob", "bob-pw"}, {"rita", "rita-pw"},
      {"sam", "sam-pw"},     {"pat", "pat-pw"}, {"fb_2002", "fbtok-platform"},
  };
  // The account on the other virtual host.
  static constexpr const char* kOutsider = "mallory";
  static constexpr const char* kOutsiderPassword = "mallory-pw";

  void SetUp() override {
    dir_ = MakeTempFolder("platform-e2e-server");
    std::string command = "/usr/bin/python3 " + std::string(RUMMY_SOURCE_ROOT) +
                          "/tools/peers/xmpp_server.py start --dir " + dir_ + "srv --scenario " +
                          std::string(RUMMY_PLATFORM_E2E_DIR) + "/platform.json";
    for (const auto& account : kAccounts) command += std::string(" --account ") + account[0] + ":" + account[1];
    command += " > " + dir_ + "start.out 2>&1";
    started_ = std::system(command.c_str()) == 0 && ReadEnv();
    if (started_) outsider_ = RegisterOutsider();
  }
  void TearDown() override {
    if (started_) {
      const std::string command = "/usr/bin/python3 " + std::string(RUMMY_SOURCE_ROOT) +
                                  "/tools/peers/xmpp_server.py stop --dir " + dir_ + "srv > /dev/null 2>&1";
      if (std::system(command.c_str()) != 0) std::fprintf(stderr, "stopping the server set-up failed\n");
    }
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  bool started() const { return started_; }
  bool outsider() const { return outsider_; }
  std::string why() const { return "the server set-up did not start; see " + dir_ + "start.out"; }

  // The settings the game fills for `user` on `host` (default: the domain).
  buzz::XmppClientSettings Settings(const std::string& user, const std::string& password,
                                    const std::string& host = "") const {
    return LoginSession::Settings(env, user, password, host.empty() ? env.host : host);
  }
  std::string Jid(const std::string& user) const { return user + "@" + env.host; }

  XmppTestEnv env;
  std::string gameDomain;   // the game service's domain
  std::string trustFile;    // the test authority and the other host's certificate
  std::string outsiderHost; // the other virtual host
  std::string serviceLogPath;
  ServiceLog log() const { return ServiceLog(serviceLogPath); }

 private:
  bool ReadEnv() {
    rapidjson::Document doc;
    doc.Parse(ReadFile(dir_ + "srv/xmpp-env.json").c_str());
    if (doc.HasParseError() || !doc.IsObject() || !doc["game_service"].IsObject()) return false;
    env.host = doc["host"].GetString();
    env.server_host = doc["server_host"].GetString();
    env.port = doc["c2s_port"].GetInt();
    env.ca = doc["ca"].GetString();
    gameDomain = doc["component_domain"].GetString();
    serviceLogPath = doc["game_service"]["log"].GetString();
    prosodyConfig_ = doc["prosody"]["config"].GetString();
    outsiderHost = doc["bad_cert_hosts"]["self_signed"].GetString();
    // One file of roots: what the client trusts for the game's domain and
    // for the other host (whose certificate signs itself).
    trustFile = dir_ + "trust.pem";
    std::ofstream out(trustFile, std::ios::binary);
    out << ReadFile(env.ca) << "\n" << ReadFile(doc["certs"]["self_signed"]["cert"].GetString());
    return static_cast<bool>(out);
  }
  bool RegisterOutsider() {
    const std::string command = "prosodyctl --config " + prosodyConfig_ + " register " + kOutsider + " " +
                                outsiderHost + " " + kOutsiderPassword + " > " + dir_ + "register.out 2>&1";
    return std::system(command.c_str()) == 0;
  }

  std::string dir_, prosodyConfig_;
  bool started_ = false;
  bool outsider_ = false;
};

// Set by main; owned by gtest once added as an environment.
inline PlatformServer* g_server = nullptr;

}  // namespace rummy_test
