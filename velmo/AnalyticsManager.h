#pragma once
// Configured analytics events: which services receive an event, under which
// name and with which parameters is read from an XML analytics configuration
// (downloaded from the address the game configuration gives, else the copy
// shipped with the app), not coded at the call site.
//
//   <query>
//     <event>
//       <event_key>first_purchase</event_key>
//       <sdk>
//         <sdkname>facebook</sdkname> <event_name>First Purchase</event_name>
//         <param><key>value</key><value>value</value></param>
//       </sdk>
//     </event>
//   </query>
//
// The first "query" element is the root; its first "event" child and every
// element after it are read as events, an event's first "sdk" child and
// every element after it as routes, a route's first "param" child and every
// element after it as parameters; a missing child reads as "". A later event
// with the same key replaces the earlier one's routes; within a route a
// later parameter with the same key replaces the earlier one.
//
// Services: "facebook" (FacebookHandler::logEvent with the value "0"),
// "appsflyer" (the application's attribution route), "server" (the
// application's game-server route), "flurry" (nothing); other names only
// log "Matching sdk not found". The two application routes are AppHooks.
//
// Main thread: loading, parsing and logging; the download runs on the web
// manager's thread and is answered on the main thread. One instance for the
// process.

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velmo {

// One service route of a configured event.
struct sdk {
  std::string sdkname;
  std::string event_name;
  std::map<std::string, std::string> params;
};

class AnalyticsManager {
 public:
  using Variables = std::map<std::string, std::string>;

  // The analytics configuration shipped with the app (a resource).
  static constexpr const char* kShippedConfiguration = "analytics/config.xml";
  // How long a downloaded configuration is served from the cache: 30 days.
  static constexpr unsigned kConfigurationTtl = 2592000;

  static AnalyticsManager* getInstance();
  // Forgets the instance (tables, variables, the address); downloads still
  // on their way find nothing. For tests.
  static void resetForTesting();

  AnalyticsManager(const AnalyticsManager&) = delete;
  AnalyticsManager& operator=(const AnalyticsManager&) = delete;

  // The SDKs' start: nothing to do on this platform.
  void initSdks() {}
  void initializeFlurry() {}
  void initializeAppsflyer() {}
  void initilizeFbLogger() {}
  void initalizeServerLogger() {}

  // Keeps the address; "" loads the shipped configuration at once (adding to
  // the table), any other address starts initConfigFile.
  void setUpConfigFile(const std::string& address);
  // Empties the table, then downloads the configuration when the address is
  // https or one of the game's own hosts; otherwise, or when the download
  // cannot start, fails or does not parse, the shipped configuration is used.
  void initConfigFile();
  // Reads and parses the shipped configuration (the table is not emptied first).
  void initDefaultConfigFile();
  // Adds the events of the text; a text that does not parse, or nests
  // elements more than 32 deep, adds nothing ("xml parsing error") and
  // answers false.
  bool xmlParsing(const std::string& text);

  // Logs one configured event with the caller's variables (the one-argument
  // form with none). A key the table lacks sends nothing ("Matching event not found").
  void logEvent(const std::string& key);
  void logEvent(const std::string& key, const Variables& variables);
  // The value the current event's variables hold under one of the six
  // variable names; "" for any other name or one the caller did not give.
  std::string getVariableVal(const std::string& name) const;

  // The per-route steps of logEvent.
  void logEventToSdk(const sdk& route);
  // Gives every parameter whose value equals a variable's name that variable's value.
  void insertVariableValueInMap(std::map<std::string, std::string>& params) const;
  void logEventToFb(const std::string& name, const std::map<std::string, std::string>& params);
  void logEventToApsFlyer(const std::string& name, const std::map<std::string, std::string>& params);
  void logEventToServer(const std::string& name, const std::map<std::string, std::string>& params);
  void logEventToFlurry(const std::string& /*name*/, const std::map<std::string, std::string>& /*params*/) {}
  void logEventError() {}

  const std::string& getConfigUrl() const { return m_configUrl; }
  // The local file of the last downloaded configuration.
  const std::string& getConfigFilePath() const { return m_configFilePath; }
  // The routes of a key, or null.
  const std::vector<sdk>* routesOf(const std::string& key) const;
  std::size_t eventCount() const { return m_events.size(); }

 private:
  AnalyticsManager() = default;
  void onConfigDownloaded(const std::string& address, const std::string& text, bool hasContent);

  static AnalyticsManager* m_instance;
  static constexpr const char* kLogTag = "ANALYTICS_MANAGER";

  std::string m_configUrl;
  std::string m_configFilePath;
  std::map<std::string, std::vector<sdk>> m_events;
  Variables m_variables;
  int m_downloadGeneration = 0;  // only the newest download counts
  // Dies with the manager; the download's callbacks check it first.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace velmo
