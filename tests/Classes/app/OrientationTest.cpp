// The orientation words, the design-resolution policy and the device type.

#include <gtest/gtest.h>

#include <string>

#include "Classes/app/Orientation.h"

namespace {

using appcore::FocusState;
using appcore::ResolutionPolicy;
using appcore::SceneLayerKind;

// The stored word goes in and the other columns are the expected choice. In the rows below
// mustStore is true exactly where the chosen word differs from the stored one, so that the
// corrected word replaces it.
struct StoredOrientationCase {
  const char* name;
  const char* stored;
  const char* orientation;
  bool automatic;
  bool mustStore;
};

class CrcCheckForOrientationTest : public ::testing::TestWithParam<StoredOrientationCase> {};

// Only an exact match of one of the three known words survives. Case and spaces count: "AUTOMODE"
// and " landscape" both become "portrait", and the automatic flag then stays false because it goes
// with the exact word "automode".
TEST_P(CrcCheckForOrientationTest, TheStoredWordIsKeptOrBecomesPortrait) {
  const StoredOrientationCase& c = GetParam();
  const appcore::OrientationChoice choice = appcore::crcCheckForOrientation(c.stored);
  EXPECT_EQ(choice.orientation, c.orientation);
  EXPECT_EQ(choice.isAutomaticOrientation, c.automatic);
  EXPECT_EQ(choice.mustStore, c.mustStore);
}

// "Portrait" is the row to watch: the result reads almost the same, yet it must be stored again
// because later comparisons are against the lower-case word. The empty string stands for a value
// that was never set and takes the same path.
INSTANTIATE_TEST_SUITE_P(
    Orientation, CrcCheckForOrientationTest,
    ::testing::Values(StoredOrientationCase{"automode", "automode", "automode", true, false},
                      StoredOrientationCase{"landscape", "landscape", "landscape", false, false},
                      StoredOrientationCase{"portrait", "portrait", "portrait", false, false},
                      StoredOrientationCase{"capitalised_portrait", "Portrait", "portrait", false, true},
                      StoredOrientationCase{"capitalised_automode", "AUTOMODE", "portrait", false, true},
                      StoredOrientationCase{"unset", "", "portrait", false, true},
                      StoredOrientationCase{"padded", " landscape", "portrait", false, true}),
    [](const auto& p) { return std::string(p.param.name); });

struct FrameCase {
  const char* name;
  float width;
  float height;
  ResolutionPolicy policy;
};

class DesignResolutionPolicyTest : public ::testing::TestWithParam<FrameCase> {};

// The ratio is width over height as given, with no swap to long over short side: the portrait
// frame 1080 by 1920 gives about 0.56 and so fixed width.
TEST_P(DesignResolutionPolicyTest, BelowOnePointFiveIsFixedWidth) {
  const FrameCase& c = GetParam();
  EXPECT_EQ(appcore::designResolutionPolicyFor(c.width, c.height), c.policy);
}

INSTANTIATE_TEST_SUITE_P(Orientation, DesignResolutionPolicyTest,
                         ::testing::Values(FrameCase{"ratio_1_33", 1024, 768, ResolutionPolicy::kFixedWidth},
                                           FrameCase{"ratio_1_5_exactly", 960, 640, ResolutionPolicy::kFixedHeight},
                                           FrameCase{"ratio_1_78", 1920, 1080, ResolutionPolicy::kFixedHeight},
                                           FrameCase{"just_below_1_5", 1499, 1000, ResolutionPolicy::kFixedWidth},
                                           FrameCase{"ratio_2_22", 2400, 1080, ResolutionPolicy::kFixedHeight},
                                           FrameCase{"portrait_frame", 1080, 1920, ResolutionPolicy::kFixedWidth},
                                           FrameCase{"empty_frame", 0, 0, ResolutionPolicy::kFixedHeight}),
                         [](const auto& p) { return std::string(p.param.name); });

// The frame and the visible size are separate inputs: the frame tells which way round the screen
// is, the visible size supplies the two sides that are divided.
struct DeviceCase {
  const char* name;
  float frameWidth;
  float frameHeight;
  float visibleWidth;
  float visibleHeight;
  int type;
};

class GetDeviceTypeTest : public ::testing::TestWithParam<DeviceCase> {};

// The rows fix these bands for the ratio: below 1.35 is type 2, exactly 1.35 is type 1, between
// 1.35 and 1.8 is type 0, and 1.8 or more is type 1. So type 1 appears both at a single point and
// at the upper end, and reordering the comparisons can lose that point.
TEST_P(GetDeviceTypeTest, TheLongSideOverTheShortSideGivesTheType) {
  const DeviceCase& c = GetParam();
  EXPECT_EQ(appcore::getDeviceType(c.frameWidth, c.frameHeight, c.visibleWidth, c.visibleHeight), c.type);
}

// Neither 1.35 nor 1.8 has an exact binary form, so the rows on the limits hold only if quotient
// and limit have the same precision; a float quotient against a double limit would miss equality.
// With a portrait frame and a landscape visible size the division is 1080 / 2400 = 0.45, hence
// type 2. An empty visible size gives NaN, which fails every comparison and ends in type 1.
INSTANTIATE_TEST_SUITE_P(Orientation, GetDeviceTypeTest,
                         ::testing::Values(DeviceCase{"long_phone_2400x1080", 2400, 1080, 2400, 1080, 1},
                                           DeviceCase{"tablet_2048x1536", 2048, 1536, 2048, 1536, 2},
                                           DeviceCase{"phone_1920x1200", 1920, 1200, 1920, 1200, 0},
                                           DeviceCase{"phone_ratio_1_78", 1920, 1080, 1920, 1080, 0},
                                           DeviceCase{"tablet_ratio_1_33", 1024, 768, 1024, 768, 2},
                                           // 1.35 itself counts with the long phones, just above it the ordinary ones.
                                           DeviceCase{"ratio_1_35_landscape", 1350, 1000, 1350, 1000, 1},
                                           DeviceCase{"ratio_1_35_portrait", 1080, 1458, 1080, 1458, 1},
                                           DeviceCase{"just_above_1_35", 1351, 1000, 1351, 1000, 0},
                                           DeviceCase{"just_below_1_35", 1349, 1000, 1349, 1000, 2},
                                           DeviceCase{"ratio_1_8_exactly", 1800, 1000, 1800, 1000, 1},
                                           DeviceCase{"portrait_long_phone", 1080, 2400, 1080, 2400, 1},
                                           // The frame picks which visible side is divided by which.
                                           DeviceCase{"portrait_frame_landscape_visible", 1080, 2400, 2400, 1080, 2},
                                           DeviceCase{"square_frame", 1000, 1000, 1000, 1000, 2},
                                           DeviceCase{"empty_visible_size", 1920, 1080, 0, 0, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

struct FocusCase {
  const char* name;
  FocusState state;
  const char* expected;
};

// The word and the automatic flag are set separately, because the cases also need them to
// disagree, as in the last row with a stored "landscape" and the flag on. All other flags keep
// their defaults.
FocusState focus(const char* stored, bool automatic, SceneLayerKind layer) {
  FocusState state;
  state.storedOrientation = stored;
  state.isAutomaticOrientation = automatic;
  state.runningLayer = layer;
  return state;
}

// Takes the state by value and returns the changed copy, so one expression in the table can build
// a state with a single extra flag. The pointer to member lets the caller name the flag.
FocusState with(FocusState state, bool FocusState::*flag) {
  state.*flag = true;
  return state;
}

class AndroidFocusChangedTest : public ::testing::TestWithParam<FocusCase> {};

// The landscape rules come first: a table layer showing, or either forcing flag, beats even a
// stored "portrait". After them the stored word counts, and an open page or web view turns it to
// "portrait" only in the automatic cases on the lobby or login screen.
TEST_P(AndroidFocusChangedTest, FirstMatchingRuleWins) {
  const FocusCase& c = GetParam();
  EXPECT_EQ(appcore::androidFocusChnaged(c.state), c.expected);
}

// The last row separates the word from the flag: automatic mode is on and the lobby shows a web
// view, but the stored word is "landscape" and stays so. The override to "portrait" therefore
// needs the stored word "automode" as well. Each automode row with a page has a plain partner that
// returns the stored word unchanged.
INSTANTIATE_TEST_SUITE_P(
    Orientation, AndroidFocusChangedTest,
    ::testing::Values(
        FocusCase{"table_showing_beats_stored_portrait",
                  with(focus("portrait", true, SceneLayerKind::kTableScene), &FocusState::tableLayerShowing),
                  "landscape"},
        FocusCase{"table_forces_landscape",
                  with(focus("portrait", false, SceneLayerKind::kLobby), &FocusState::tableForcesLandscape),
                  "landscape"},
        FocusCase{"tutorial_forces_landscape",
                  with(focus("automode", true, SceneLayerKind::kOther), &FocusState::tutorialForcesLandscape),
                  "landscape"},
        FocusCase{"stored_portrait", focus("portrait", false, SceneLayerKind::kLobby), "portrait"},
        FocusCase{"fixed_landscape_login_with_page",
                  with(focus("landscape", false, SceneLayerKind::kLogin), &FocusState::webPageOpen), "landscape"},
        FocusCase{"automode_lobby_with_web_view",
                  with(focus("automode", true, SceneLayerKind::kLobby), &FocusState::lobbyShowsWebView), "portrait"},
        FocusCase{"automode_lobby_with_open_page",
                  with(focus("automode", true, SceneLayerKind::kLobby), &FocusState::webPageOpen), "portrait"},
        FocusCase{"automode_lobby_plain", focus("automode", true, SceneLayerKind::kLobby), "automode"},
        FocusCase{"automode_login_with_open_page",
                  with(focus("automode", true, SceneLayerKind::kLogin), &FocusState::webPageOpen), "portrait"},
        FocusCase{"automode_login_plain", focus("automode", true, SceneLayerKind::kLogin), "automode"},
        FocusCase{"automatic_with_stored_landscape_lobby_web_view",
                  with(focus("landscape", true, SceneLayerKind::kLobby), &FocusState::lobbyShowsWebView), "landscape"}),
    [](const auto& p) { return std::string(p.param.name); });

// The first argument is the automatic mode; the second tells whether the window is landscape now,
// the third whether rotation is allowed, the fourth whether to lock afterwards, and the last is
// the target. With the first one false nothing is to be done, although every other argument asks
// for action.
TEST(ToOrientationTest, ActsInAutomaticModeOnly) {
  EXPECT_FALSE(appcore::toOrientation(false, true, true, true, "portrait").act);

  // Allowed rotation, an explicit target, locked afterwards.
  appcore::OrientationRequest request = appcore::toOrientation(true, true, true, true, "portrait");
  EXPECT_TRUE(request.act);
  EXPECT_TRUE(request.rotation);
  EXPECT_EQ(request.value, "portrait");
  EXPECT_TRUE(request.lockAfterwards);

  // Not allowed: rotation only when the window is portrait now; no target: the current one.
  request = appcore::toOrientation(true, true, false, false, "");
  // The window is landscape and rotation is not allowed, so no rotation is asked for, and the
  // empty target is filled with the present orientation.
  EXPECT_FALSE(request.rotation);
  EXPECT_EQ(request.value, "landscape");
  request = appcore::toOrientation(true, false, false, false, "");
  // The same call with a portrait window: rotation is now asked for even though it is not allowed
  // by the argument, while the value remains the current orientation.
  EXPECT_TRUE(request.rotation);
  EXPECT_EQ(request.value, "portrait");
}

// An empty result means that no new orientation is to be written. That happens when both arguments
// are equal or the first is empty.
TEST(OrientationReplyTest, TheFlipWorksOnTheStoredValue) {
  EXPECT_EQ(appcore::orientationAfterReply("landscape", "landscape"), "");  // only the flag and hash are stored
  EXPECT_EQ(appcore::orientationAfterReply("", "portrait"), "");
  // The result comes from flipping the second argument, not from copying the first: "portrait"
  // becomes "landscape" and anything else becomes "portrait". Here "automode" therefore gives
  // "portrait" although the first argument is "landscape".
  EXPECT_EQ(appcore::orientationAfterReply("landscape", "automode"), "portrait");
  EXPECT_EQ(appcore::orientationAfterReply("landscape", "portrait"), "landscape");
  EXPECT_EQ(appcore::orientationAfterReply("portrait", "landscape"), "portrait");
}

// The new orientation is the opposite of the frame's present shape: 1920 by 1080 is wide, so
// portrait is switched on and the "On" event goes with it. Word and event must change together,
// since the event names the state after the switch.
TEST(PortraitSwitchTest, TheFrameChoosesTheNewOrientationAndItsEvent) {
  const appcore::PortraitSwitch wide = appcore::portraitSwitchFor(1920, 1080);
  EXPECT_STREQ(wide.orientation, "portrait");
  EXPECT_STREQ(wide.journeyEvent, "Lobby_Settings_Enable_Portrait_On");
  const appcore::PortraitSwitch tall = appcore::portraitSwitchFor(1080, 1920);
  EXPECT_STREQ(tall.orientation, "landscape");
  EXPECT_STREQ(tall.journeyEvent, "Lobby_Settings_Enable_Portrait_Off");
}

}  // namespace
