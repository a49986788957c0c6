#pragma once
// The Flurry adapter. Flurry is not bound on this platform: every operation
// but getInstance and destruct returns at once without effect. Main thread.

#include <map>
#include <string>

class FlurryHandler {
 public:
  static FlurryHandler* getInstance();
  static void destruct();

  void startSession(const std::string& /*key*/) {}
  void logEvent(const std::string& /*name*/, const std::map<std::string, std::string>* /*params*/) {}
  void logError(const std::string& /*name*/, const std::string& /*message*/) {}
  void logPageView(const std::string& /*name*/) {}
  void stopSession() {}
  void setCaptureUncaughtException(bool /*capture*/) {}

 private:
  FlurryHandler() = default;
  static FlurryHandler* s_instance;
  static constexpr const char* kLogTag = "FLURRY";
};
