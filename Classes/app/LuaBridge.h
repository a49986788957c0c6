#pragma once
// The process-wide holder of one velmo::LuaHelper, made by the first login.
// Making the helper makes it the process's current Lua helper
// (velmo::LuaHelper::luaHelper); nothing else uses the bridge.
//
// Main thread. getLuaBridge makes the bridge once (thread-safe first use)
// and destroys it at process exit; the helper lives as long as the bridge.

#include <memory>

namespace velmo {
class LuaHelper;
}  // namespace velmo

class LuaBridge {
 public:
  // The bridge, made on first use; each call makes sure the helper exists.
  static LuaBridge* getLuaBridge();
  // Makes the helper when none is held.
  void doInit();
  velmo::LuaHelper* getLuaHelper() const { return m_helper.get(); }

  ~LuaBridge();
  LuaBridge(const LuaBridge&) = delete;
  LuaBridge& operator=(const LuaBridge&) = delete;

 private:
  LuaBridge() = default;
  std::unique_ptr<velmo::LuaHelper> m_helper;
};
