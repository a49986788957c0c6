#pragma once
// One server set-up of tools/peers for the whole program (a gtest
// environment): Prosody with the test authority, the accounts below, and the
// scripted game service playing platform.json from this folder. It also
// registers one account on the set-up's second virtual host (whose
// certificate no authority vouches for), so a sender outside the game's
// domains can be made, and writes the roots a client must trust for both.
//
// The set-up, its environment file, the service's log (ServiceLog,
// ServiceLogLine) and the temp-folder helpers (MakeTempFolder, ReadFile)
// come from tests/xmpp_e2e/support under the same names.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "LoginSession.h"
#include "ServerSetup.h"
#include "ServiceLog.h"

namespace rummy_test {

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
    std::vector<std::string> accounts;
    for (const auto& account : kAccounts) accounts.push_back(std::string(account[0]) + ":" + account[1]);
    started_ = setup_.Start("platform-e2e-server", accounts, std::string(RUMMY_PLATFORM_E2E_DIR) + "/platform.json") &&
               ReadEnv();
    if (started_) outsider_ = RegisterOutsider();
  }
  void TearDown() override { setup_.Stop(); }

  bool started() const { return started_; }
  bool outsider() const { return outsider_; }
  std::string why() const {
    if (!setup_.why().empty()) return setup_.why();
    return "the set-up names no certificate of its other host, or the trust file could not be written";
  }

  // The settings the game fills for `user` on `host` (default: the domain).
  buzz::XmppClientSettings Settings(const std::string& user, const std::string& password,
                                    const std::string& host = "") const {
    return LoginSession::Settings(env, user, password, host.empty() ? env.host : host);
  }
  std::string Jid(const std::string& user) const { return user + "@" + env.host; }

  XmppTestEnv env;
  std::string gameDomain;    // the game service's domain
  std::string trustFile;     // the test authority and the other host's certificate
  std::string outsiderHost;  // the other virtual host
  std::string serviceLogPath;
  ServiceLog log() const { return ServiceLog(serviceLogPath); }

 private:
  bool ReadEnv() {
    env = setup_.env();
    gameDomain = env.service_domain;
    serviceLogPath = env.service_log;
    outsiderHost = env.bad_cert_hosts["self_signed"];
    const std::string otherCert = env.cert_files["self_signed"];
    if (outsiderHost.empty() || otherCert.empty()) return false;
    // One file of roots: what the client trusts for the game's domain and
    // for the other host (whose certificate signs itself).
    trustFile = setup_.folder() + "trust.pem";
    std::ofstream out(trustFile, std::ios::binary);
    out << ReadFile(env.ca) << "\n" << ReadFile(otherCert);
    return static_cast<bool>(out);
  }
  bool RegisterOutsider() {
    const std::string command = "prosodyctl --config " + env.prosody_config + " register " + kOutsider + " " +
                                outsiderHost + " " + kOutsiderPassword + " > " + setup_.folder() +
                                "register.out 2>&1";
    return std::system(command.c_str()) == 0;
  }

  ServerSetup setup_;
  bool started_ = false;
  bool outsider_ = false;
};

// Set by main; owned by gtest once added as an environment.
inline PlatformServer* g_server = nullptr;

}  // namespace rummy_test
