/*
 * Keeps one set of server arguments and starts the server from them, either once in SetUp() or on
 * each restart().
 */
#include "ServerEnvironment.h"

#include <utility>

namespace e2e_client {

ServerEnvironment::ServerEnvironment(std::string prefix, std::vector<std::string> accounts, std::string scenario,
                                     Start start)
    : prefix_(std::move(prefix)), accounts_(std::move(accounts)), scenario_(std::move(scenario)), start_(start) {}

void ServerEnvironment::SetUp() {
  // With kPerTest nothing runs until a test calls restart().
  if (start_ == Start::kOnce) server_.Start(prefix_, accounts_, scenario_);
}

bool ServerEnvironment::restart() {
  server_.Stop();
  server_.Start(prefix_, accounts_, scenario_);
  return server_.started();
}

// `environment` must come from new, because GoogleTest deletes it.
int runTests(int argc, char** argv, ServerEnvironment* environment) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(environment);
  return RUN_ALL_TESTS();
}

}  // namespace e2e_client
