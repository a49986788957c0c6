#pragma once
// The shipped scripts of Resources/scripts found by their file names, as the
// start-up's search paths make them, in a fresh engine Lua state; the search
// paths are restored and the state closed afterwards. Main thread.

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scheduler.h"
#include "engine/lua/LuaEngine.h"

namespace content_test {

class ShippedScripts {
 public:
  ShippedScripts() : saved_(engine::FileUtils::getInstance()->getSearchPaths()) {
    engine::FileUtils::getInstance()->addSearchPath(std::string(RUMMY_RESOURCES_DIR) + "/scripts", true);
    engine::LuaEngine::getInstance()->reset();
  }
  ~ShippedScripts() {
    engine::LuaEngine::end();
    engine::FileUtils::getInstance()->setSearchPaths(saved_);
  }
  ShippedScripts(const ShippedScripts&) = delete;
  ShippedScripts& operator=(const ShippedScripts&) = delete;

 private:
  std::vector<std::string> saved_;
};

// Runs the main-thread function queue until `done` (a script state built off
// the main thread arrives there); false after `limitSeconds`.
inline bool runMainQueueUntil(const std::function<bool()>& done, double limitSeconds = 30.0) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
  engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    scheduler->runFunctionsToPerform();
    if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace content_test
