#pragma once
// The game's process-wide bridge to the host: here, the crash breadcrumbs and
// the platform answers that need no host call.
//
// Main thread. Breadcrumbs are kept in a small ring (the newest last) and
// written as debug log lines; the host's crash reporter reads them from there.

#include <deque>
#include <string>
#include <utility>

class GameHelper {
 public:
  static GameHelper* getInstance();
  virtual ~GameHelper() = default;

  // Leaves a crash breadcrumb before a risky step.
  static void logCrash(const std::string& key, const std::string& message);
  // "android": the platform word sent with declarations.
  static std::string getPlatform() { return "android"; }

  // The newest breadcrumbs, oldest first (at most kMaxBreadcrumbs).
  const std::deque<std::pair<std::string, std::string>>& breadcrumbs() const { return m_breadcrumbs; }
  void clearBreadcrumbsForTesting() { m_breadcrumbs.clear(); }

  static constexpr std::size_t kMaxBreadcrumbs = 64;

 protected:
  GameHelper() = default;

 private:
  std::deque<std::pair<std::string, std::string>> m_breadcrumbs;
};
