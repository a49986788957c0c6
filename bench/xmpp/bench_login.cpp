// Login to a bound session on loopback against the Prosody of tools/peers:
// TCP connect, STARTTLS with the certificate check, SASL PLAIN with the
// device fields, binding and session. Uses the set-up named by
// RUMMY_XMPP_ENV, or starts one in a fresh temporary folder when Prosody
// is installed; skips with a message otherwise. A slixmpp client's login to the same
// server is timed beside it (wall time per login), and the game's login reports its CPU
// per login over every thread ("cpu_ms").

#include <benchmark/benchmark.h>

#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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

// CPU seconds of the whole process (every thread: the XMPP thread does the TLS work).
double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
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
  double cpu = 0.0;
  for (auto _ : state) {
    const double before = ProcessCpuSeconds();
    LoginSession session;
    if (session.Run(settings) != buzz::XmppEngine::STATE_OPEN) {
      state.SkipWithError("the login did not reach a bound session");
      return;
    }
    cpu += ProcessCpuSeconds() - before;
    state.PauseTiming();
    session.Disconnect();
    state.ResumeTiming();
  }
  // A login's CPU, every thread of the process counted.
  state.counters["cpu_ms"] = benchmark::Counter(cpu * 1e3 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LoginToBoundSession)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The same login by a slixmpp client (slixmpp_logins.py), against the same server in the
// same run: its wall time per login is the yardstick of the one above.
void BM_SlixmppLoginToBoundSession(benchmark::State& state) {
  Server().Start();
  XmppTestEnv env;
  std::string why;
  if (!XmppTestEnv::Load(&env, &why)) {
    state.SkipWithError(("no XMPP server set-up: " + why).c_str());
    return;
  }
  const int count = static_cast<int>(state.max_iterations);
  const std::string line = "PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 " RUMMY_SOURCE_ROOT
                           "/bench/xmpp/slixmpp_logins.py " + std::to_string(count) + " 2>/dev/null";
  std::vector<double> seconds;
  if (FILE* out = popen(line.c_str(), "r")) {
    double value = 0.0;
    while (fscanf(out, "%lf", &value) == 1) seconds.push_back(value);
    pclose(out);
  }
  if (seconds.size() != static_cast<size_t>(count)) {
    state.SkipWithError("slixmpp did not log in (is python3-slixmpp installed?)");
    return;
  }
  size_t next = 0;
  for (auto _ : state) state.SetIterationTime(seconds[next++]);
}
BENCHMARK(BM_SlixmppLoginToBoundSession)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

}  // namespace
