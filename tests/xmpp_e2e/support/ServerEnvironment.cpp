/*
 * Keeps one server set-up for the whole test program and hands it to the tests through a file-wide
 * pointer. runTests sets that pointer before any test runs, so ServerEnv() may be called only
 * after it.
 */
#include "ServerEnvironment.h"

#include <utility>

namespace rummy_test {

namespace {
ServerEnvironment* g_current = nullptr;
}  // namespace

ServerEnvironment::ServerEnvironment(std::string prefix, std::vector<std::string> accounts, std::string scenario,
                                     Start start)
    : prefix_(std::move(prefix)), accounts_(std::move(accounts)), scenario_(std::move(scenario)), start_(start) {}

void ServerEnvironment::SetUp() {
  // With kPerTest nothing starts here; a test calls restart() itself.
  if (start_ == Start::kOnce) server_.Start(prefix_, accounts_, scenario_);
}

bool ServerEnvironment::restart() {
  server_.Stop();
  server_.Start(prefix_, accounts_, scenario_);
  return server_.started();
}

ServerEnvironment* ServerEnvironment::current() { return g_current; }

int runTests(int argc, char** argv, ServerEnvironment* environment) {
  ::testing::InitGoogleTest(&argc, argv);
  // Only a borrowed pointer: GoogleTest deletes the environment.
  g_current = environment;
  ::testing::AddGlobalTestEnvironment(environment);
  return RUN_ALL_TESTS();
}

const XmppTestEnv& ServerEnv() { return g_current->env(); }

std::string whyNoServer() {
  if (!g_current) return "no server set-up registered (the program's main calls runTests)";
  return g_current->started() ? std::string() : g_current->why();
}

}  // namespace rummy_test
