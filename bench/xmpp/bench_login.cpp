// Login to a bound session on loopback against the Prosody of tools/peers:
// TCP connect, STARTTLS with the certificate check, SASL PLAIN with the
// device fields, binding and session. Uses the set-up named by
// RUMMY_XMPP_ENV, or starts one in a fresh temporary folder when Prosody
// is installed; skips with a message otherwise.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "LoginSession.h"

namespace {

using rummy_test::LoginSession;
using rummy_test::XmppTestEnv;

// A server set-up started by this program, stopped at exit.
class OwnServer {
 public:
  ~OwnServer() {
    if (folder_.empty()) return;
    Tool("stop");
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  // Starts one when none is named and Prosody is there; true when started.
  bool Start() {
    if (std::getenv("RUMMY_XMPP_ENV") || std::system("command -v prosody >/dev/null 2>&1") != 0) {
      return false;
    }
    char pattern[] = "/tmp/rummy-bench-login-XXXXXX";
    if (!mkdtemp(pattern)) return false;
    folder_ = pattern;
    if (Tool("start --account alice:alice-secret") != 0) return false;
    const std::string env = folder_ + "/xmpp-env.json";
    setenv("RUMMY_XMPP_ENV", env.c_str(), 1);
    return true;
  }

 private:
  int Tool(const std::string& command) {
    const std::string line = "PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 " RUMMY_SOURCE_ROOT
                             "/tools/peers/xmpp_server.py " + command + " --dir " + folder_ +
                             " >/dev/null 2>&1";
    return std::system(line.c_str());
  }
  std::string folder_;
};

OwnServer& Server() {
  static OwnServer server;
  return server;
}

void BM_LoginToBoundSession(benchmark::State& state) {
  Server().Start();
  XmppTestEnv env;
  std::string why;
  if (!XmppTestEnv::Load(&env, &why)) {
    state.SkipWithError(("no XMPP server set-up: " + why).c_str());
    return;
  }
  LoginSession::SetUpTls(env.ca);
  const auto user = env.passwords.begin();
  const buzz::XmppClientSettings settings =
      LoginSession::Settings(env, user->first, user->second, env.host);
  for (auto _ : state) {
    LoginSession session;
    if (session.Run(settings) != buzz::XmppEngine::STATE_OPEN) {
      state.SkipWithError("the login did not reach a bound session");
      return;
    }
    state.PauseTiming();
    session.Disconnect();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoginToBoundSession)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
