#pragma once
// The shipped scripts of Resources/scripts found by their file names, as the
// start-up's search paths make them, in a fresh engine Lua state; the search
// paths are restored and the state closed afterwards. Main thread.

#include <string>
#include <vector>

#include "engine/core/FileUtils.h"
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

}  // namespace content_test
