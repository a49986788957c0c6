// The launch's counter, its analytics events and the first scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/app/StartupDecisions.h"

namespace {

using appcore::FirstScene;
using appcore::LaunchEvent;

// Pins three launch decisions that get all they need as arguments: the next launch count, the
// analytics events to send and the first scene. Both nextLaunchCount and launchEvents work from
// the count stored before the launch, so passing 99 describes the hundredth one. The count and the
// scene are driven by case tables, while the event tests compare names in order and then look at
// kinds and parameters by position.
struct CountCase {
  const char* name;
  int stored;
  bool store;
  int newValue;
  bool milestone;
};

class NextLaunchCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(NextLaunchCountTest, CountsUpToAHundredWithFiveMilestones) {
  const CountCase& c = GetParam();
  const appcore::LaunchCountStep step = appcore::nextLaunchCount(c.stored);
  EXPECT_EQ(step.store, c.store);
  // newValue counts only when there is something to store, so the 0 in the rows past a hundred is
  // never compared.
  if (c.store) {
    EXPECT_EQ(step.newValue, c.newValue);
  }
  EXPECT_EQ(step.milestone, c.milestone);
}

// Each row gives the count before the launch: a stored 4 becomes 5 and is a milestone, a stored 5
// becomes 6 and is not. Once 100 is stored nothing more is written, so the count stays there and
// the hundredth milestone cannot come again.
INSTANTIATE_TEST_SUITE_P(
    Startup, NextLaunchCountTest,
    ::testing::Values(CountCase{"first_launch", 0, true, 1, true}, CountCase{"second_launch", 1, true, 2, false},
                      CountCase{"fifth_launch", 4, true, 5, true}, CountCase{"sixth_launch", 5, true, 6, false},
                      CountCase{"tenth_launch", 9, true, 10, true}, CountCase{"fiftieth_launch", 49, true, 50, true},
                      CountCase{"ninety_ninth_launch", 98, true, 99, false},
                      CountCase{"hundredth_launch", 99, true, 100, true},
                      CountCase{"after_a_hundred", 100, false, 0, false},
                      CountCase{"far_past_a_hundred", 5000, false, 0, false}),
    [](const auto& p) { return std::string(p.param.name); });

// Keeps the order and any duplicates, so one vector comparison checks which events are sent, how
// many and in what sequence.
std::vector<std::string> names(const std::vector<LaunchEvent>& events) {
  std::vector<std::string> out;
  for (const LaunchEvent& event : events) out.push_back(event.name);
  return out;
}

TEST(LaunchEventsTest, TheFirstLaunchSendsTheInstallEventsFirst) {
  // A stored count of 0 makes this launch number 1, a milestone, so the list ends with the two
  // count events after the four install and two launch events.
  const std::vector<LaunchEvent> events = appcore::launchEvents(true, "2.5.1", 0);
  EXPECT_EQ(names(events),
            (std::vector<std::string>{"app_installed", "App Installed", "App Version", "app_version", "applaunch",
                                      "App Launched", "Total number of times app opened closed",
                                      "total_number_of_times_app_opened_closed"}));
  EXPECT_EQ(events[0].kind, LaunchEvent::Kind::kConfigured);
  EXPECT_EQ(events[1].kind, LaunchEvent::Kind::kAttribution);
  EXPECT_EQ(events[0].parameters.at("value"), "Yes");
  EXPECT_EQ(events[2].parameters.at("value"), "2.5.1");
  EXPECT_EQ(events[3].parameters.at("value"), "2.5.1");
  EXPECT_EQ(events[6].kind, LaunchEvent::Kind::kAttribution);
  EXPECT_EQ(events[6].parameters.at("value"), "1");
  // The milestone goes out twice, once per kind, and the configured form carries the count under
  // its own parameter key instead of "value".
  EXPECT_EQ(events[7].kind, LaunchEvent::Kind::kConfigured);
  EXPECT_EQ(events[7].parameters.size(), 1u);
  EXPECT_EQ(events[7].parameters.at("no_of_times_session_opened_or_closed_identifier"), "1");
}

TEST(LaunchEventsTest, LaterLaunchesSendTheLaunchEventsAndTheirMilestones) {
  EXPECT_EQ(names(appcore::launchEvents(false, "2.5.1", 2)), (std::vector<std::string>{"applaunch", "App Launched"}));
  const std::vector<LaunchEvent> hundredth = appcore::launchEvents(false, "2.5.1", 99);
  // Must stop the test on failure, because the next lines index elements 2 and 3.
  ASSERT_EQ(hundredth.size(), 4u);
  EXPECT_EQ(hundredth[2].parameters.at("value"), "100");
  EXPECT_EQ(hundredth[3].parameters.at("no_of_times_session_opened_or_closed_identifier"), "100");
  EXPECT_EQ(appcore::launchEvents(false, "2.5.1", 100).size(), 2u);  // the 101st launch: no milestone
}

struct SceneCase {
  const char* name;
  const char* userId;
  const char* expiry;
  double now;
  FirstScene scene;
};

class ShowStartingSceneTest : public ::testing::TestWithParam<SceneCase> {};

TEST_P(ShowStartingSceneTest, AStoredUnexpiredLoginOpensTheLobby) {
  const SceneCase& c = GetParam();
  EXPECT_EQ(appcore::showStartingScene(c.userId, c.expiry, c.now), c.scene);
}

// The half second shows that fractions of the expiry text are kept. It is exact in binary, so the
// "expires_now" row compares truly equal values and proves that an expiry equal to now still opens
// the lobby.
constexpr double kNow = 1700000000.5;

// Expiry text that does not parse leads to the login screen, as does "0", which lies far in the
// past. "inf" does too, although infinity would compare as later than now, so a plain comparison
// after parsing is not enough. An empty user id loses even with almost an hour left.
INSTANTIATE_TEST_SUITE_P(
    Startup, ShowStartingSceneTest,
    ::testing::Values(SceneCase{"one_second_left", "123", "1700000001.5", kNow, FirstScene::kLobby},
                      SceneCase{"one_second_past", "123", "1699999999.5", kNow, FirstScene::kLogin},
                      SceneCase{"expires_now", "123", "1700000000.5", kNow, FirstScene::kLobby},
                      SceneCase{"whole_second_expiry", "123", "1700003600", kNow, FirstScene::kLobby},
                      SceneCase{"empty_user_id", "", "1700003600", kNow, FirstScene::kLogin},
                      SceneCase{"missing_expiry", "123", "", kNow, FirstScene::kLogin},
                      SceneCase{"expiry_not_a_number", "123", "soon", kNow, FirstScene::kLogin},
                      SceneCase{"expiry_after_logout", "123", "0", kNow, FirstScene::kLogin},
                      SceneCase{"expiry_infinite", "123", "inf", kNow, FirstScene::kLogin}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
