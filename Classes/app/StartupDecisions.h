#pragma once
// Decides the launch's counters and analytics events (first run, every
// launch, the launch-count milestones) and the first scene after the splash
// (the lobby for a stored, unexpired account login, else the login screen).
//
// Called by the application object on the main thread: the launch reads the
// stored markers and hands them in, then sends and stores what this returns;
// showStartingScene reads the stored login and the clock.
// Namespace appcore: the application core's plain decisions.

#include <map>
#include <string>
#include <vector>

namespace appcore {

// Stored settings of the launch.
inline constexpr const char* kAppInstalledKey = "App_Installed_Key";
inline constexpr const char* kLaunchCountKey = "NoOfTimesAppOpenedClosedAppsflyerCountKey";
inline constexpr const char* kStoredUserIdKey = "";   // the account login's user id
inline constexpr const char* kStoredExpiryKey = "0";  // its expiry, seconds since 1970 as decimal text

// The launch count stops at this value.
inline constexpr int kLaunchCountLimit = 100;

// One launch's step of the counter.
struct LaunchCountStep {
  bool store = false;  // store newValue under kLaunchCountKey
  int newValue = 0;
  bool milestone = false;  // send the two milestone events with newValue
};

// n = the stored count (0 when unset). Up to 99: store n + 1; the milestones
// are the launches 1, 5, 10, 50 and 100. From 100 on nothing is counted.
LaunchCountStep nextLaunchCount(int storedCount);

struct LaunchEvent {
  enum class Kind {
    kConfigured,   // velmo::AnalyticsManager::logEvent
    kAttribution,  // sendEventsToAppsFlyerAndSingular
  };
  Kind kind;
  std::string name;
  std::map<std::string, std::string> parameters;
};

// The launch's events in sending order: on the first launch "app_installed",
// "App Installed", "App Version", "app_version"; on every launch
// "applaunch", "App Launched"; at a milestone "Total number of times app
// opened closed" then "total_number_of_times_app_opened_closed".
std::vector<LaunchEvent> launchEvents(bool firstLaunch, const std::string& versionName, int storedCount);

enum class FirstScene { kLogin, kLobby };

// Seconds left of the stored login: the expiry text read as a decimal
// number (0 when it is none) minus now.
double storedLoginTimeLeft(const std::string& expiryText, double nowSeconds);

// The lobby when the stored user id is not empty and the stored login has
// not expired (time left >= 0); the login screen otherwise. "LoginKey" plays
// no part.
FirstScene showStartingScene(const std::string& storedUserId, const std::string& expiryText, double nowSeconds);

}  // namespace appcore
