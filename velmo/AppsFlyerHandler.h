#pragma once
// The AppsFlyer adapter. AppsFlyer is not bound on this platform: every
// operation but getInstance and destruct returns at once without effect
// (attribution goes through velmo::SingularHandler). Main thread.

#include <map>
#include <string>

class AppsFlyerHandler {
 public:
  static AppsFlyerHandler* getInstance();
  static void destruct();

  void setAppsFlyerKey(const std::string& /*key*/) {}
  void setUserId(const std::string& /*id*/) {}
  void setCurrencyCode(const std::string& /*code*/) {}
  void sendTracking() {}
  void trackEvent(const std::string& /*name*/, const std::map<std::string, std::string>& /*params*/) {}
  void registerUninstall(const std::string& /*token*/) {}

 private:
  AppsFlyerHandler() = default;
  static AppsFlyerHandler* s_instance;
  static constexpr const char* kLogTag = "AppsFlyerHandler";
};
