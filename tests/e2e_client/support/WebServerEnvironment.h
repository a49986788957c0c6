#pragma once
// The servers a client end-to-end program logs in through, for the whole
// program as a GoogleTest environment: the login web server playing its
// scenario, then a Prosody set-up of tools/peers with the program's accounts
// and the scripted game service's scenario (its `addressMark`, when given,
// filled in with the web server's HTTPS address once it listens). Started
// before the first test, stopped after the last; a fixture checks
// `web->ok()` and `server.started()` before it launches the app on them.
//
// Main thread of the test program.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ScenarioFile.h"
#include "ServerSetup.h"
#include "tests/velmo/HttpPeer.h"

namespace e2e_client {

class WebServerEnvironment : public ::testing::Environment {
 public:
  // `accounts` as "user:password"; the scenarios are files.
  WebServerEnvironment(std::string prefix, std::string webScenario, std::vector<std::string> accounts,
                       std::string gameScenario, std::string addressMark = "")
      : prefix_(std::move(prefix)),
        webScenario_(std::move(webScenario)),
        accounts_(std::move(accounts)),
        gameScenario_(std::move(gameScenario)),
        addressMark_(std::move(addressMark)) {}

  void SetUp() override {
    web = std::make_unique<velmo_test::HttpPeer>(webScenario_);
    if (!web->ok()) return;
    std::string scenario = gameScenario_;
    if (!addressMark_.empty()) {
      scenario = writeScenario(rummy_test::ReadFile(gameScenario_), addressMark_, web->httpsUrl(),
                               prefix_ + "-scenario", std::filesystem::path(gameScenario_).filename().string(),
                               &scenarioFolder_);
    }
    server.Start(prefix_, accounts_, scenario);
  }
  void TearDown() override {
    server.Stop();
    web.reset();
    if (!scenarioFolder_.empty()) std::filesystem::remove_all(scenarioFolder_);
  }

  std::unique_ptr<velmo_test::HttpPeer> web;
  rummy_test::ServerSetup server;

 private:
  std::string prefix_;
  std::string webScenario_;
  std::vector<std::string> accounts_;
  std::string gameScenario_;
  std::string addressMark_;
  std::string scenarioFolder_;
};

}  // namespace e2e_client
