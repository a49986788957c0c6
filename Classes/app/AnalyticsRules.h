#pragma once
// The analytics area's decisions (RummyApplication_Analytics.cpp): the
// user-journey event's form body and token, table-decorated event names, the
// JSON of a configured event's parameters, when the app-open event is due,
// and whether the install may be reported.
//
// Plain functions over plain values; main thread. Namespace appcore: the
// application core's plain decisions.

#include <ctime>
#include <map>
#include <string>

namespace appcore {

inline constexpr const char* kJourneyEventsPath = "/qndlo_events.php";
inline constexpr const char* kAppOpenEvent = "New_UI_QD_App_Open";
inline constexpr const char* kPushTokenJourneyEvent = "New_UI_Push_Token";
inline constexpr const char* kPushTokenCustomEvent = "PUSHTOKEN";
// The referral code the social SDK reports first, and the flag that it was taken.
inline constexpr const char* kReferralCodeKey = "ReferralCodeKey";
inline constexpr const char* kReferralTakenKey = "isfbreferdone";
inline constexpr const char* kDisclosureAcceptedKey = "ProminentDisclouserAccepted";
inline constexpr const char* kStorePackageName = "com.fennolix.quandrelopro";
inline constexpr const char* kNotifyInstallKey = "notifyInstall";

// The facts of one user-journey event, in the order the body carries them.
struct JourneyEvent {
  std::string androidId;
  std::string eventName;      // exactly as the caller passes it
  std::string userId;         // the stored user id (empty key)
  std::string eventTime;      // journeyEventTime
  std::string appVersion;
  std::string platform;       // "android"
  std::string systemVersion;
  std::string eventValue;     // the push token for "New_UI_Push_Token", else ""
  std::string sessionId;      // a secret: it goes into the body only
  std::string tokenPrefix;    // the build's 12-character prefix (a setting)
  std::string packageName;
};

// md5(prefix + Android id + "events") as 32 lower-case hex digits: the same
// for every event of a device.
std::string journeyEventToken(const std::string& prefix, const std::string& androidId);
// "device_id=..&event_name=..&user_id=..&event_time=..&build=<version>##<platform>##<system>
// &event_value=..&sess_id=..&token=..&p_n=..", every value percent-encoded
// (a blank as "+"), so that no outside text (an event name built from a page
// title or a server text) can add or change fields.
std::string journeyEventBody(const JourneyEvent& event);
// Local time as "YYYY-MM-DD HH:MM:SS" (the body sends the blank as "+").
std::string journeyEventTime(std::time_t when);

// What the name decoration needs of the current table.
struct TableFacts {
  bool present = false;  // a table controller and its game exist
  bool pool = false;
  bool points = false;
  std::string buyIn;     // the pool table's buy-in text, in paise
  double pointValue = 0; // the points table's point value, in paise
};
// Pool tables: "Pool_" + name (+ buy-in / 100 with two decimals when above
// 0); points tables: "Point_" + name (+ point value / 100 likewise); the
// division in single precision. Otherwise the name unchanged.
std::string decorateEventName(const std::string& name, const TableFacts& table);

// One compact JSON object of the parameters in ascending key order, every
// value a string; {} for none.
std::string jsonForEvent(const std::map<std::string, std::string>& parameters);

// The app-open event is due when no user id is stored and the stored expiry
// (decimal seconds since 1970; empty or not a number counts as 0) has passed.
bool isAppOpenDue(const std::string& userId, const std::string& expiryText, double nowSeconds);

// The store build is the one whose package name is exactly kStorePackageName.
bool isStoreBuildPackage(const std::string& packageName);
// Always off the store build; on it only after the data disclosure was accepted.
bool needsInstallTrack(bool storeBuild, bool disclosureAccepted);

}  // namespace appcore
