#pragma once
// The session object for the end-to-end programs: no device host runs
// there, so the network counts as reachable; the configuration that points
// a session at a server set-up; and the stored account login that a
// session's DoLoginMainApp then uses.

#include <memory>
#include <string>

#include "TestTls.h"
#include "XmppTestEnv.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "xmpp/session/CMainApp.h"

namespace rummy_test {

class OnlineMainApp : public CMainApp {
 protected:
  bool IsNetworkAvailable() override { return true; }
};

// The server, port, XMPP domain and game service domain of `env`.
inline CMainApp::Config MainAppConfig(const XmppTestEnv& env) {
  CMainApp::Config config;
  config.serverHost = env.server_host;
  config.serverPort = env.port;
  config.xmppDomain = env.host;
  config.gameServiceDomain = env.service_domain;
  return config;
}

// A session object pointed at `env`, with the set-up's authority trusted
// besides the built-in roots (the engine's stores are the test's own).
inline std::unique_ptr<OnlineMainApp> OnlineSessionFor(const XmppTestEnv& env) {
  TrustRoots(env.ca);
  auto session = std::make_unique<OnlineMainApp>();
  session->SetConfig(MainAppConfig(env));
  return session;
}

// The account login as the login screens leave it: the kind, the user id,
// an expiry an hour ahead and the access token (in the protected store).
inline void StoreAccountLogin(const std::string& user, const std::string& token) {
  engine::UserDefault* plain = engine::UserDefault::getInstance();
  plain->setStringForKey("LoginKey", "VelmoLogin");
  plain->setStringForKey("", user);
  plain->setStringForKey("0", std::to_string(static_cast<long long>(CMainApp::GetUTCTimeIntervalSince1970()) + 3600));
  engine::SecureStore::getInstance()->setStringForKey("Velmo_access_token_key", token);
}

}  // namespace rummy_test
