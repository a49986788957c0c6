#pragma once
// The attribution service's adapter over the plug-in "PluginSingular"
// (analytics kind): the session at launch, events with text parameters and
// the push token for uninstall tracking. Without the plug-in every call does
// nothing; the only trace is the error line written when loading failed.
//
// Main thread. One instance, made by the first getInstance and kept until
// destruct (which unloads the plug-in). The API key and the secret are
// settings of the build handed in by the caller; they are never logged.

#include <map>
#include <string>

namespace plugin {
class PluginProtocol;
}

namespace velmo {

// The attribution plug-in's name.
inline constexpr const char* PLUGIN_NAME = "PluginSingular";

class SingularHandler {
 public:
  static SingularHandler* getInstance();
  // Destroys the adapter (the next getInstance makes a new one).
  static void destruct();

  SingularHandler(const SingularHandler&) = delete;
  SingularHandler& operator=(const SingularHandler&) = delete;
  ~SingularHandler();

  // "init" with the API key, the secret and the device id.
  void startSession(const std::string& apiKey, const std::string& secret, const std::string& deviceId);
  // "trackEvent" with the name and the parameters (an empty map too).
  void logEvent(const std::string& name, const std::map<std::string, std::string>& parameters);
  // "registerForUninstallTracking" with the push token (never logged).
  void registerForUninstallTracking(const std::string& pushToken);
  bool isLoaded() const { return m_plugin != nullptr; }

 private:
  SingularHandler();

  static SingularHandler* s_instance;
  static constexpr const char* kLogTag = "SINGULAR";
  plugin::PluginProtocol* m_plugin = nullptr;  // owned by the plug-in manager while loaded
};

}  // namespace velmo
