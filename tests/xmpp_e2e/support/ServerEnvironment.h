#pragma once
// A Prosody set-up of tools/peers (with its accounts and, given a scenario,
// the scripted game service) for a whole test program, as a GoogleTest
// environment: started before the first test, or afresh by each test that
// calls restart() (the game service counts its answers over a run), and
// stopped after the last. runTests() is the program's main; a program's
// fixture begins its SetUp with RUMMY_E2E_SKIP_WITHOUT_SERVER() and reads
// the set-up through ServerEnv():
//
//   int main(int argc, char** argv) {
//     return rummy_test::runTests(argc, argv, new rummy_test::ServerEnvironment("x-e2e", {"me:pw"}, scenario));
//   }
//
// Main thread of the test program.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServerSetup.h"

namespace rummy_test {

class ServerEnvironment : public ::testing::Environment {
 public:
  enum class Start { kOnce, kPerTest };

  // `accounts` as "user:password", `scenario` the game service's file ("" for none).
  ServerEnvironment(std::string prefix, std::vector<std::string> accounts, std::string scenario = "",
                    Start start = Start::kOnce);

  void SetUp() override;
  void TearDown() override { server_.Stop(); }

  // Stops the set-up and starts a new one; true when it runs (see why()).
  bool restart();
  bool started() const { return server_.started(); }
  std::string why() const { return server_.why(); }
  const XmppTestEnv& env() const { return server_.env(); }
  // A fresh folder inside the set-up's temp folder (see ServerSetup::NewFolder).
  std::string NewFolder(const std::string& name) { return server_.NewFolder(name); }

  // The program's environment, once runTests registered it; null before.
  static ServerEnvironment* current();

 private:
  std::string prefix_;
  std::vector<std::string> accounts_;
  std::string scenario_;
  Start start_;
  ServerSetup server_;
};

// Runs every test of the program with `environment` around them; GoogleTest
// owns the environment from here on.
int runTests(int argc, char** argv, ServerEnvironment* environment);

// The program's set-up as its environment file describes it (only while it runs).
const XmppTestEnv& ServerEnv();
// Empty while the program's set-up runs; otherwise why a test cannot run.
std::string whyNoServer();

}  // namespace rummy_test

// Skips the current test (from a fixture's SetUp or a test body) when the program's set-up does not run.
#define RUMMY_E2E_SKIP_WITHOUT_SERVER()                                               \
  if (const std::string rummy_e2e_why = ::rummy_test::whyNoServer(); !rummy_e2e_why.empty()) \
  GTEST_SKIP() << rummy_e2e_why
