#pragma once
// The names the INI-driven analytics front reads and writes: stored
// settings, cache names, INI sections and entry prefixes, destinations, and
// the general parameters sent with events.

namespace velmo::analytics_keys {

// Stored settings: the addresses of the last key and events files asked for.
inline constexpr const char* kKeysUrl = "keysUrl";
inline constexpr const char* kEventsUrl = "eventsUrl";
// Disk-cache names of the two downloads.
inline constexpr const char* kKeysIni = "keys.ini";
inline constexpr const char* kEventsIni = "events.ini";

// Destinations of an event, and their blocks in section "Tracker".
inline constexpr const char* kFlurry = "flurry";
inline constexpr const char* kFlurryParamsNum = "flurryparamsnum";
inline constexpr const char* kFlurryKey = "flurrykey";
inline constexpr const char* kFlurryValue = "flurryvalue";
inline constexpr const char* kAppsflyer = "appsflyer";
inline constexpr const char* kAppsflyerParamsNum = "appsflyerparamsnum";
inline constexpr const char* kAppsflyerKey = "appsflyerkey";
inline constexpr const char* kAppsflyerValue = "appsflyervalue";
inline constexpr const char* kVelmoAnalytics = "velmoanalytics";
inline constexpr const char* kVelmoAnalyticsParamsNum = "velmoanalyticsparamsnum";
inline constexpr const char* kVelmoAnalyticsKey = "velmoanalyticskey";
inline constexpr const char* kVelmoAnalyticsValue = "velmoanalyticsvalue";

// The key file's entries (section "android").
inline constexpr const char* kFlurryKeyName = "flurry_key";
inline constexpr const char* kAppsflyerKeyName = "appsflyer_key";
inline constexpr const char* kAppsflyerAppId = "appsflyer_app_id";

// Sections of the events file, and the tag that drops the caller's parameters.
inline constexpr const char* kParameter = "Parameter";
inline constexpr const char* kTracker = "Tracker";
inline constexpr const char* kEvent = "Event";
inline constexpr const char* kNotCustomEvent = "NotCustomEvent";

// The general parameters by code (1 to 18), as their names are sent.
inline constexpr const char* kGeneralParamNames[18] = {
    "platform", "osversion", "devicename", "deviceid", "latitude", "longitude",
    "gender", "userid", "logintype", "ispaiduser", "firsttimelogin", "level",
    "relativetimefromlaunch", "installerstorename", "appversion", "initial_chips",
    "allowed_permissions", "locale_language"};

// The own analytics endpoint's path (the host is a setting).
inline constexpr const char* kAnalyticsPath = "/analytics.php";

}  // namespace velmo::analytics_keys
