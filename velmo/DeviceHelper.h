#pragma once
// Device facts asked of the host. Only the application version is needed so far.
//
// The host answer is asked on every call through a provider that the host
// bridge installs; without one the answer is empty. Any thread.

#include <functional>
#include <string>

namespace velmo {

class DeviceHelper {
 public:
  using TextProvider = std::function<std::string()>;

  // The application's version name, as the host reports it now.
  static std::string getAppVersion();
  // Installs the host's answer for the version name (empty: none).
  static void setAppVersionProvider(TextProvider provider);
};

}  // namespace velmo
