#pragma once
// A Prosody set-up of tools/peers for a whole test program, as a GoogleTest
// environment: started before the first test, or afresh by each test that
// calls restart() (the game service counts its answers over a run), and
// stopped after the last. runTests() is the program's main.
//
// Main thread of the test program.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServerSetup.h"

namespace e2e_client {

class ServerEnvironment : public ::testing::Environment {
 public:
  enum class Start { kOnce, kPerTest };

  // `accounts` as "user:password", `scenario` the game service's file.
  ServerEnvironment(std::string prefix, std::vector<std::string> accounts, std::string scenario,
                    Start start = Start::kOnce);

  void SetUp() override;
  void TearDown() override { server_.Stop(); }

  // Stops the set-up and starts a new one; true when it runs (see why()).
  bool restart();
  bool started() const { return server_.started(); }
  std::string why() const { return server_.why(); }
  const rummy_test::XmppTestEnv& env() const { return server_.env(); }

 private:
  std::string prefix_;
  std::vector<std::string> accounts_;
  std::string scenario_;
  Start start_;
  rummy_test::ServerSetup server_;
};

// Runs every test of the program with `environment` around them; GoogleTest
// owns the environment from here on.
int runTests(int argc, char** argv, ServerEnvironment* environment);

}  // namespace e2e_client
