#pragma once
// One set-up of tools/peers/xmpp_server.py (Prosody with the run-time test
// authority, the given accounts and, with a scenario, the scripted game
// service) in a fresh temporary folder, and the environment file it wrote.
//
// Main thread of the test program. Start() runs the tool and blocks until
// the set-up is up; Stop() (also run by the destructor) stops it and removes
// the folder with everything made in it.

#include <string>
#include <vector>

#include "XmppTestEnv.h"

namespace rummy_test {

// A fresh folder "<temp>/<prefix>-XXXXXX/" (with the trailing '/'); empty on failure.
std::string MakeTempFolder(const std::string& prefix);
// The whole file (empty when it cannot be read).
std::string ReadFile(const std::string& path);

class ServerSetup {
 public:
  ServerSetup() = default;
  ~ServerSetup() { Stop(); }
  ServerSetup(const ServerSetup&) = delete;
  ServerSetup& operator=(const ServerSetup&) = delete;

  // Starts the set-up in a fresh "<prefix>-XXXXXX" temp folder with
  // `accounts` ("user:password" each) and, when not empty, the game service
  // playing `scenario` (a path); false (see why()) when it did not start or
  // its environment file lacks the server or, with a scenario, the service.
  bool Start(const std::string& prefix, const std::vector<std::string>& accounts, const std::string& scenario = "");
  void Stop();

  // Whether the set-up runs and its environment file was read.
  bool started() const { return started_ && why_.empty(); }
  const XmppTestEnv& env() const { return env_; }
  std::string why() const { return why_; }
  // The set-up's temp folder ("/tmp/x-XXXXXX/"); empty before Start().
  const std::string& folder() const { return dir_; }
  // A fresh folder "<name>-<n>/" inside the temp folder (removed by Stop()); empty on failure.
  std::string NewFolder(const std::string& name);

 private:
  std::string dir_, why_;
  XmppTestEnv env_;
  bool started_ = false;
  int folders_ = 0;
};

}  // namespace rummy_test
