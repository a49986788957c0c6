#pragma once
// The servers a client end-to-end program logs in through, for the whole
// program as a GoogleTest environment: the login web server playing its
// scenario, then a Prosody set-up of tools/peers with the program's accounts
// and the scripted game service's scenario. Started before the first test,
// stopped after the last; a fixture checks `web->ok()` and
// `server.started()` before it launches the app on them.
//
// Main thread of the test program.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ServerSetup.h"
#include "tests/velmo/HttpPeer.h"

namespace e2e_client {

class WebServerEnvironment : public ::testing::Environment {
 public:
  // `accounts` as "user:password"; the scenarios are files.
  WebServerEnvironment(std::string prefix, std::string webScenario, std::vector<std::string> accounts,
                       std::string gameScenario)
      : prefix_(std::move(prefix)),
        webScenario_(std::move(webScenario)),
        accounts_(std::move(accounts)),
        gameScenario_(std::move(gameScenario)) {}

  void SetUp() override {
    web = std::make_unique<velmo_test::HttpPeer>(webScenario_);
    if (!web->ok()) return;
    server.Start(prefix_, accounts_, gameScenario_);
  }
  void TearDown() override {
    server.Stop();
    web.reset();
  }

  std::unique_ptr<velmo_test::HttpPeer> web;
  rummy_test::ServerSetup server;

 private:
  std::string prefix_;
  std::string webScenario_;
  std::vector<std::string> accounts_;
  std::string gameScenario_;
};

}  // namespace e2e_client
