// The rate-the-app bookkeeping: its rules as tables, and the manager over
// the real stored settings from a fresh install through prompts and a new
// version.

#include <gtest/gtest.h>

#include <vector>

#include "Classes/ui/common/ApplicationRatingManager.h"
#include "Classes/ui/common/RatingRules.h"
#include "engine/core/Node.h"
#include "engine/core/UserDefault.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "velmo/DeviceHelper.h"

namespace {

// The three flags are the expected answers of the time rule, the launch rule and the two combined.
// In the table the combined answer is true when either rule allows it and the version is not yet
// rated.
struct RateCase {
  const char* name;
  RatingState state;
  bool time;
  bool launches;
  bool rate;
};

TEST(RatingRulesTest, ARatedVersionNeverAndOtherwiseTimeOrLaunches) {
  constexpr double now = 1'800'000'000;
  // The last two numbers of each state are the next prompt time and the last prompt time, in
  // seconds; 864000 is ten days. Both limits are inclusive: a next prompt time equal to now is
  // due, and 100 launches are enough where 99 are not.
  const std::vector<RateCase> cases{
      {"nothing recorded", {0, "1.0", false, true, 0, 0}, true, false, true},
      {"next prompt passed, none shown", {3, "1.0", false, true, now - 50, 0}, true, false, true},
      // Against the clock: once the next prompt time has come, a prompt may show again.
      {"after a prompt, due", {3, "1.0", false, true, now - 10, now - 864010}, true, false, true},
      {"after a prompt, due this very second", {3, "1.0", false, true, now, now - 864000}, true, false, true},
      {"after a prompt, not due", {3, "1.0", false, true, now + 864000, now}, false, false, false},
      {"99 launches", {99, "1.0", false, true, now + 864000, now}, false, false, false},
      {"100 launches", {100, "1.0", false, true, now + 864000, now}, false, true, true},
      {"rated", {500, "1.0", true, true, 0, 0}, true, true, false},
  };
  for (const RateCase& c : cases) {
    EXPECT_EQ(RatingRules::canRateOnTheBasisOfTime(c.state, now), c.time) << c.name;
    EXPECT_EQ(RatingRules::canRateOnTheBasisOfNumberOfLaunches(c.state), c.launches) << c.name;
    EXPECT_EQ(RatingRules::canRate(c.state, now), c.rate) << c.name;
  }
}

TEST(RatingRulesTest, APromptMovesTheNextTenDaysOnFromTheDueTime) {
  RatingState state{42, "1.0", false, true, 0, 0};
  RatingRules::promptShown(state, 1000);
  EXPECT_DOUBLE_EQ(state.lastPromptTime, 1000);
  EXPECT_DOUBLE_EQ(state.nextPromptTime, 1000 + 864000);
  EXPECT_EQ(state.launches, 0);
  // The second prompt comes at 5000, long before the due time of 865000, yet it counts from that
  // due time: the last prompt becomes 865000 and the next 1729000. Only the first prompt, with no
  // due time stored, counts from the clock.
  RatingRules::promptShown(state, 5000);
  EXPECT_DOUBLE_EQ(state.lastPromptTime, 1000 + 864000);
  EXPECT_DOUBLE_EQ(state.nextPromptTime, 1000 + 2 * 864000);
}

TEST(RatingRulesTest, ANewVersionIsNotRatedYet) {
  RatingState state{5, "1.0", true, true, 0, 0};
  RatingRules::launched(state, "1.0");
  EXPECT_EQ(state.launches, 6);
  EXPECT_TRUE(state.ratedCurrent);
  // A different version string clears the rated flag; the launch before it, with the same version,
  // only raised the count from 5 to 6.
  RatingRules::launched(state, "1.1");
  EXPECT_EQ(state.version, "1.1");
  EXPECT_FALSE(state.ratedCurrent);
}

class ApplicationRatingManagerTest : public ScreenHarness {
 protected:
  void SetUp() override {
    ScreenHarness::SetUp();
    // The clock reads the fixture's now_ at each call, so a test moves the manager's time by
    // changing that field.
    manager_->setClock([this] { return now_; });
  }
  void TearDown() override {
    // The manager is a singleton and outlives the fixture. Left in place, the clock would read
    // now_ through a dangling pointer.
    manager_->setClock(nullptr);
    ScreenHarness::TearDown();
  }
  ApplicationRatingManager* manager_ = ApplicationRatingManager::getInstance();
  double now_ = 1'800'000'000;
};

TEST_F(ApplicationRatingManagerTest, FromAFreshInstallThroughAPromptToTheHundredthLaunch) {
  engine::UserDefault* settings = engine::UserDefault::getInstance();
  manager_->applicationLaunched();
  EXPECT_EQ(settings->getStringForKey("kARMCurrentAppVersion"), velmo::DeviceHelper::getAppVersion());
  // The first launch only sets the bookkeeping up and leaves the count at 0; the second is the
  // first one counted.
  EXPECT_EQ(settings->getIntegerForKey("kARMAppLaunchesCount"), 0);
  EXPECT_DOUBLE_EQ(settings->getDoubleForKey("kARMNextPromptTime"), now_);
  EXPECT_TRUE(settings->getBoolForKey("kARMApplicationConfigured"));
  EXPECT_FALSE(manager_->canRateOnTheBasisOfNumberOfLaunches());

  now_ += 60;
  manager_->applicationLaunched();
  EXPECT_EQ(settings->getIntegerForKey("kARMAppLaunchesCount"), 1);
  EXPECT_TRUE(manager_->performCalculations());

  manager_->incrementAndUpdateValues();
  // The prompt came 60 seconds after its due time, but the next is ten days from the due time, so
  // late prompts do not shift the schedule.
  EXPECT_DOUBLE_EQ(settings->getDoubleForKey("kARMNextPromptTime"), now_ - 60 + 864000);
  now_ += 86400;  // a day later: not due, and 99 launches are not enough
  // The prompt set the count back to 0, so these make exactly 99. Had the earlier launch still
  // counted, the total would already be 100 and the check below would pass too soon.
  for (int i = 0; i < 99; ++i) manager_->applicationLaunched();
  EXPECT_FALSE(manager_->canRateOnTheBasisOfTime());
  EXPECT_FALSE(manager_->performCalculations());
  manager_->applicationLaunched();
  EXPECT_TRUE(manager_->performCalculations());
  // The second prompt: ten days on from the first one's due time, the clock alone allows the third.
  manager_->incrementAndUpdateValues();
  EXPECT_FALSE(manager_->performCalculations());
  // From the start, the clock is now at 1814460 seconds and the third prompt is due at 1728000, so
  // time alone allows it while the count is 0 again.
  now_ += 20 * 86400.0;
  EXPECT_TRUE(manager_->canRateOnTheBasisOfTime());
  EXPECT_TRUE(manager_->performCalculations());

  manager_->userAgreeToRate();
  EXPECT_TRUE(manager_->userAlreadyRatedCurrentVersion());
  // The clock is still past the due time here; the rated flag alone blocks the prompt.
  EXPECT_FALSE(manager_->canRate());
  // A new version may be asked again.
  settings->setStringForKey("kARMCurrentAppVersion", "0.0.1-old");
  manager_->applicationLaunched();
  EXPECT_FALSE(manager_->userAlreadyRatedCurrentVersion());
  EXPECT_TRUE(manager_->canRate());
}

TEST_F(ApplicationRatingManagerTest, HidingTheRatingLayerEmptiesTheLobbysHolderOnly) {
  runLobby();
  engine::Node* holder = engine::Node::create();
  // Tag 121 is how the manager finds the holder on the lobby. Hiding takes out its two children
  // and leaves the holder itself in the tree for later use.
  sceneLayer()->addChild(holder, 0, 121);
  holder->addChild(engine::Node::create());
  holder->addChild(engine::Node::create());
  manager_->userTapOnRateButton();
  manager_->hideRatingLayer();
  EXPECT_EQ(child(121), holder);
  EXPECT_TRUE(holder->getChildren().empty());
}

}  // namespace
