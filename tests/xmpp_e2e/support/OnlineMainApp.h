#pragma once
// The session object for the end-to-end programs: no device host runs
// there, so the network counts as reachable; and the configuration that
// points a session at a server set-up.

#include "xmpp/session/CMainApp.h"
#include "XmppTestEnv.h"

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

}  // namespace rummy_test
