#pragma once
// The in-house analytics front, driven by two INI files the game server
// names and the front downloads:
//
//   keys.ini (enciphered, read with the settings' cipher key):
//     [android]  flurry_key = ...  appsflyer_key = ...
//   events.ini:
//     [Tracker]  velmoanalyticsparamsnum = 2
//                velmoanalyticskey1 = dev    velmoanalyticsvalue1 = 1:2
//     [Event]    Game_Start = velmoanalytics, flurry, NotCustomEvent
//
// Section "Tracker" says which general parameters (GeneralParams codes) each
// destination gets under which name; section "Event" lists an event's
// destinations ("flurry", "appsflyer", "velmoanalytics", matched after
// lower-casing and trimming blanks) and the tag "NotCustomEvent", which keeps
// the caller's own parameters out. Flurry and AppsFlyer are empty adapters;
// the own endpoint gets each event as a JSON text in the query key "payload"
// of a GET to "<analytics host>/analytics.php".
//
// The files are read once, when the front is made: the cached downloads
// ("keys.ini", "events.ini" in the web cache) or else the shipped copies. A
// file the server pushes now takes effect at the next start.
//
// Besides, the front takes the server's pushed analytics parameters, keeps
// the session start, forwards install and login notices to the install
// tracker and the push token to the attribution adapter.
//
// Main thread. One instance, made by the first getInstance. The XMPP client
// starts the push listener of the parameters and hands each push to
// setParamsFromServer.

#include <rapidjson/document.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GeneralParams.h"
#include "InstallTracker.h"

namespace velmo {

class IniReader;

// The shipped copies of the two files (resources).
inline constexpr const char* kShippedKeysFile = "analytics/keys.ini";
inline constexpr const char* kShippedEventsFile = "analytics/events.ini";
// The platform section of the key file and the default platform parameter.
extern const std::string PLATFORM;

class AnalyticsHandler {
 public:
  using Params = std::map<std::string, std::string>;

  // Settings of the build, handed in by the application before the front is made.
  struct Settings {
    std::string analyticsHost;  // scheme, host and optional port; "" sends nothing
    std::string keyFileCipher;  // the key file's cipher key (never logged)
  };
  // The analytics parameters the server pushes ("game:iq:analyticsparameters").
  struct ServerParameters {
    std::string level;
    std::string chips;
    std::string isPaidUser;
    std::string isFirstTimeLogin;
    std::string keysIniUrl;
    std::string eventsIniUrl;
  };
  // One member to add to a JSON object (addParamToJson).
  struct JsonParam {
    enum Kind { OBJECT = 3, ARRAY = 4, TEXT = 5, INTEGER = 6 };
    rapidjson::Document* document = nullptr;
    std::string key;
    std::string value;
    std::vector<std::string> values;
    int kind = TEXT;
    std::string objectName = "ObjectDefaultName";
  };

  static const Params defaultMap;
  // How long a pushed INI file is cached: 365 days.
  static constexpr unsigned kIniTtl = 31536000;

  // The settings for the front made next (the cipher) and for the events
  // sent from now on (the host).
  static void configure(const Settings& settings);
  static const Settings& configuredSettings();
  static AnalyticsHandler* getInstance();
  // The front when it was made already, else null.
  static AnalyticsHandler* existingInstance();
  static void destroyInstanceForTesting();

  AnalyticsHandler(const AnalyticsHandler&) = delete;
  AnalyticsHandler& operator=(const AnalyticsHandler&) = delete;
  ~AnalyticsHandler();

  // Flurry (with a key), AppsFlyer (with a key), then the own endpoint's table.
  void initialize();
  void initializeFlurry();
  void initializeAppsflyer();
  void initializeVelmoAnalytics();

  // Copies the pushed fields and asks for each INI file whose address is new.
  void setParamsFromServer(const ServerParameters& parameters);
  // Route one event to its destinations; the general parameters are refreshed first.
  void logEvent(const std::string& name, const Params& params = defaultMap);
  void logError(const std::string& name, const std::string& message, const Params& params = defaultMap);
  void logPageView(const std::string& name, const Params& params = defaultMap);

  // The install (0) and login (1) notices: InstallTracker::notify_server.
  static void notifyServer(InstallTracker::RequestType type, const std::string& data);
  // The push token: SingularHandler::registerForUninstallTracking.
  static void onPushTokenReceived(const std::string& token);

  void setUserLevel(const std::string& level) { m_params.level = level; }
  // The session starts now (whole seconds since 1970).
  void setSessionStartTime() { m_params.sessionStart = GeneralParams::now(); }
  void setCaptureUncaughtException(bool capture);
  void stop();
  void stopFlurry();
  void stopAppsflyer();

  // ---- The steps, open to tests ----
  void fillGeneralParams();
  // Rows 1..N (N = the row count's leading number) of name prefix + i ->
  // codes prefix + i, from the events file; the first of two equal names stays.
  Params getKeyValMapForTracker(const std::string& section, const std::string& rowCount,
                                const std::string& namePrefix, const std::string& codesPrefix) const;
  void sendEvent(const std::string& name, const Params& params);
  // <analytics url>?payload=<the event's JSON, URL-encoded>.
  std::string buildRequest(const std::string& name, const Params& params) const;
  // "&" (left out when first) + key + "=" + the URL-encoded value.
  static std::string addParam(const std::string& key, const std::string& value, bool first);
  // Adds the member to param.document's root object by kind (others add nothing).
  static void addParamToJson(const JsonParam& param);
  // The JSON text of an event: "eventId" first, then the parameters in name order.
  static std::string eventJson(const std::string& name, const Params& params);

  const GeneralParams& generalParams() const { return m_params; }
  GeneralParams& generalParamsForTesting() { return m_params; }
  const Params& flurryTable() const { return m_flurryTable; }
  const Params& appsflyerTable() const { return m_appsflyerTable; }
  const Params& ownTable() const { return m_ownTable; }
  bool isCustomParamsOn() const { return m_customParams; }
  const std::string& keysFilePath() const { return m_keysPath; }
  const std::string& eventsFilePath() const { return m_eventsPath; }

 private:
  enum class Kind { Event, Error, PageView };
  AnalyticsHandler();
  void route(Kind kind, const std::string& name, const std::string& message, const Params& params);
  Params valuesWithCallerParams(const Params& table, const Params& params);
  void fetchIniIfNew(const char* storedKey, const std::string& address, const char* cacheName);
  void fillLocation();
  void fillLoginType();

  static AnalyticsHandler* s_instance;
  static constexpr const char* kLogTag = "ANALYTICS";

  GeneralParams m_params;
  std::unique_ptr<IniReader> m_keys;
  std::unique_ptr<IniReader> m_events;
  std::string m_keysPath;
  std::string m_eventsPath;
  bool m_customParams = true;
  Params m_flurryTable;
  Params m_appsflyerTable;
  Params m_ownTable;
  // Dies with the front; the location answer checks it first.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace velmo
