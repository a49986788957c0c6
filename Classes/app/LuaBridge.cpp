/*
 * Builds one bridge on first use; its destructor sits here, where velmo::LuaHelper is complete.
 */
#include "LuaBridge.h"

#include "velmo/LuaHelper.h"

LuaBridge* LuaBridge::getLuaBridge() {
  static const std::unique_ptr<LuaBridge> bridge(new LuaBridge());
  bridge->doInit();
  return bridge.get();
}

void LuaBridge::doInit() {
  if (!m_helper) m_helper = std::make_unique<velmo::LuaHelper>();
}

LuaBridge::~LuaBridge() = default;
