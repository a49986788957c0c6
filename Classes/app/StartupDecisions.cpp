/*
 * Works out what a launch counts, reports and shows first, purely from values handed in.
 * launchEvents calls nextLaunchCount itself, so it must receive the count as stored before this
 * launch; passing the already increased count would shift the milestones by one.
 */
#include "StartupDecisions.h"

#include "TextFormats.h"

namespace appcore {

LaunchCountStep nextLaunchCount(int storedCount) {
  LaunchCountStep step;
  // The default step has store and milestone false, so the event for launch 100 is not repeated:
  // 99 steps to 100 and reports it, while a stored 100 ends here.
  if (storedCount >= kLaunchCountLimit) return step;
  step.store = true;
  step.newValue = storedCount + 1;
  // Tests the new count, not the stored one: a stored 4 becomes 5 and is a milestone, a stored 5
  // becomes 6 and is not.
  switch (step.newValue) {
    case 1:
    case 5:
    case 10:
    case 50:
    case 100:
      step.milestone = true;
      break;
    default:
      break;
  }
  return step;
}

std::vector<LaunchEvent> launchEvents(bool firstLaunch, const std::string& versionName, int storedCount) {
  using Kind = LaunchEvent::Kind;
  std::vector<LaunchEvent> events;
  if (firstLaunch) {
    events.push_back({Kind::kConfigured, "app_installed", {{"value", "Yes"}}});
    events.push_back({Kind::kAttribution, "App Installed", {{"value", "Yes"}}});
    events.push_back({Kind::kAttribution, "App Version", {{"value", versionName}}});
    events.push_back({Kind::kConfigured, "app_version", {{"value", versionName}}});
  }
  events.push_back({Kind::kConfigured, "applaunch", {{"value", "Yes"}}});
  events.push_back({Kind::kAttribution, "App Launched", {{"value", "Yes"}}});
  // A first launch with a stored count of 0 yields eight events: four for the install, two for the
  // launch and two for milestone 1.
  const LaunchCountStep count = nextLaunchCount(storedCount);
  if (count.milestone) {
    const std::string launches = std::to_string(count.newValue);
    events.push_back({Kind::kAttribution, "Total number of times app opened closed", {{"value", launches}}});
    events.push_back({Kind::kConfigured,
                      "total_number_of_times_app_opened_closed",
                      {{"no_of_times_session_opened_or_closed_identifier", launches}}});
  }
  return events;
}

double storedLoginTimeLeft(const std::string& expiryText, double nowSeconds) {
  return decimalValueOrZero(expiryText) - nowSeconds;
}

FirstScene showStartingScene(const std::string& storedUserId, const std::string& expiryText, double nowSeconds) {
  // Exactly zero seconds left still opens the lobby: expiry "1000" passes at 1000 and fails at
  // 1001. Text that is no number counts as 0 and so has expired at any present-day clock time.
  if (storedUserId.empty() || storedLoginTimeLeft(expiryText, nowSeconds) < 0.0) return FirstScene::kLogin;
  return FirstScene::kLobby;
}

}  // namespace appcore
