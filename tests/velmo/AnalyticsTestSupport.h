#pragma once
// Shared pieces of the analytics adapter tests: every log line captured
// (all levels) for a scope, and the desktop plug-ins as loaded by name.

#include <cstdint>
#include <string>
#include <vector>

#include "velmo/Log.h"
#include "engine/plugin/DesktopAttribution.h"
#include "engine/plugin/DesktopFacebook.h"
#include "engine/plugin/PluginManager.h"

namespace velmo_analytics_test {

// Captures "tag line" of every level while it lives.
class LogCapture {
 public:
  LogCapture() : mask_(velmo::Log::getInstance()->getLogMask()) {
    velmo::Log::setConsoleSinkForTesting(
        [this](int, const std::string& tag, const std::string& line) { lines_.push_back(tag + " " + line); });
    velmo::Log::getInstance()->setLogMask(0xffffffffu);
  }
  ~LogCapture() {
    velmo::Log::getInstance()->setLogMask(mask_);
    velmo::Log::setConsoleSinkForTesting(nullptr);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  int count(const std::string& part) const {
    int n = 0;
    for (const std::string& line : lines_) n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
  }
  bool mentions(const std::string& part) const { return count(part) > 0; }

 private:
  std::uint32_t mask_;
  std::vector<std::string> lines_;
};

inline plugin::DesktopFacebook* desktopFacebook() {
  return dynamic_cast<plugin::DesktopFacebook*>(plugin::PluginManager::getInstance()->loadPlugin("UserFacebook"));
}

inline plugin::DesktopAttribution* desktopAttribution() {
  return dynamic_cast<plugin::DesktopAttribution*>(
      plugin::PluginManager::getInstance()->loadPlugin("PluginSingular"));
}

}  // namespace velmo_analytics_test
