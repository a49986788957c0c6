// The font-size getters of the application object, the safe-area records
// and the positions pulled clear of the screen's edges.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Classes/app/FontSizes.h"
#include "Classes/app/RummyApplication.h"
#include "engine/core/Director.h"
#include "engine/core/Types.h"

namespace {

using appcore::FontMetrics;
using appcore::SafeAreaRecord;

// An application whose font metrics and visible width a test sets.
class FixedMetricsApplication : public RummyApplication {
 public:
  FontMetrics metrics;
  float visibleWidth = 960.0f;

 protected:
  FontMetrics readFontMetrics() const override { return metrics; }
  float readVisibleWidth() const override { return visibleWidth; }
};

struct Getter {
  const char* name;
  float (RummyApplication::*get)() const;
  float base;
};

constexpr Getter kGetters[] = {
    {"GET_FONT_SIZE_VERY_SMALL", &RummyApplication::GET_FONT_SIZE_VERY_SMALL, 5},
    {"GET_FONT_SIZE_VERY_SMALLEST", &RummyApplication::GET_FONT_SIZE_VERY_SMALLEST, 9},
    {"GET_FONT_SIZE_SMALLEST", &RummyApplication::GET_FONT_SIZE_SMALLEST, 10},
    {"GET_FONT_SIZE_SMALLER", &RummyApplication::GET_FONT_SIZE_SMALLER, 12},
    {"GET_FONT_SIZE_SMALL", &RummyApplication::GET_FONT_SIZE_SMALL, 14},
    {"GET_FONT_SIZE_REGULAR", &RummyApplication::GET_FONT_SIZE_REGULAR, 16},
    {"GET_FONT_SIZE_HEADING", &RummyApplication::GET_FONT_SIZE_HEADING, 17},
    {"GET_FONT_SIZE_LARGE", &RummyApplication::GET_FONT_SIZE_LARGE, 17},
    {"GET_FONT_SIZE_LARGER", &RummyApplication::GET_FONT_SIZE_LARGER, 19},
    {"GET_FONT_SIZE_VERY_VERY_LARGE", &RummyApplication::GET_FONT_SIZE_VERY_VERY_LARGE, 25},
};

// A device: the host's font scale, the view's scale Y, the layout factor,
// and what each getter's base is multiplied by.
struct DeviceCase {
  const char* name;
  FontMetrics metrics;
  float multiplier;
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class FontSizeGettersTest : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(FontSizeGettersTest, EveryGetterIsItsBaseTimesTheDevicesFactors) {
  const DeviceCase& device = GetParam();
  FixedMetricsApplication app;
  app.metrics = device.metrics;
  for (const Getter& getter : kGetters) {
    SCOPED_TRACE(getter.name);
    const float size = (app.*getter.get)();
    EXPECT_TRUE(std::isfinite(size));
    EXPECT_NEAR(size, getter.base * device.multiplier, 1e-4f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    FontSizes, FontSizeGettersTest,
    ::testing::Values(
        // The design resolution shown one to one: the base sizes.
        DeviceCase{"design_resolution", {1.0f, 1.0f, 1.0f}, 1.0f},
        // A frame twice the design height halves the size in design units.
        DeviceCase{"frame_twice_the_design", {1.0f, 2.0f, 1.0f}, 0.5f},
        DeviceCase{"frame_smaller_than_the_design", {1.0f, 0.5f, 1.0f}, 2.0f},
        DeviceCase{"host_font_scale", {1.5f, 1.0f, 1.0f}, 1.5f},
        DeviceCase{"layout_type_3", {1.0f, 1.0f, 1.4f}, 1.4f},
        DeviceCase{"layout_type_4", {1.0f, 1.0f, 1.7f}, 1.7f},
        DeviceCase{"large_tablet_at_twice_the_design", {2.0f, 2.0f, 1.7f}, 1.7f},
        DeviceCase{"phone_at_three_quarters", {1.5f, 0.75f, 1.0f}, 2.0f},
        // An empty view (scale 0) and broken host answers count as 1 instead
        // of giving infinite, negative or vanishing sizes.
        DeviceCase{"empty_view", {1.0f, 0.0f, 1.0f}, 1.0f},
        DeviceCase{"negative_view_scale", {1.0f, -2.0f, 1.4f}, 1.4f},
        DeviceCase{"view_scale_not_a_number", {1.5f, kNaN, 1.0f}, 1.5f},
        DeviceCase{"host_font_scale_zero", {0.0f, 2.0f, 1.0f}, 0.5f},
        DeviceCase{"host_font_scale_infinite", {kInf, 1.0f, 1.7f}, 1.7f}),
    [](const ::testing::TestParamInfo<DeviceCase>& param) { return std::string(param.param.name); });

// The getters read the engine view itself: the frame and design resolution
// set on the Director change the size at the next call (nothing is cached).
TEST(FontSizesFromTheEngine, TheViewsScaleYIsReadOnEveryCall) {
  engine::Director* director = engine::Director::getInstance();
  const engine::Size frame = director->getFrameSize();
  const engine::Size design = director->getRequestedDesignResolutionSize();
  const engine::ResolutionPolicy policy = director->getResolutionPolicy();
  RummyApplication app;

  director->setFrameSize(960, 640);
  director->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::FIXED_HEIGHT);
  const float atDesign = app.GET_FONT_SIZE_REGULAR();
  director->setFrameSize(1920, 1280);
  director->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::FIXED_HEIGHT);
  ASSERT_FLOAT_EQ(director->getScaleY(), 2.0f);
  EXPECT_FLOAT_EQ(app.GET_FONT_SIZE_REGULAR(), atDesign / 2.0f);

  director->setFrameSize(frame.width, frame.height);
  director->setDesignResolutionSize(design.width, design.height, policy);
}

void expectRecord(const SafeAreaRecord& actual, const SafeAreaRecord& expected) {
  EXPECT_FLOAT_EQ(actual.first, expected.first);
  EXPECT_FLOAT_EQ(actual.second, expected.second);
  EXPECT_FLOAT_EQ(actual.leftInset, expected.leftInset);
  EXPECT_FLOAT_EQ(actual.rightInset, expected.rightInset);
}

struct SafeAreaCase {
  const char* name;
  float p1, p2, p3, p4;
  SafeAreaRecord safeArea;
  SafeAreaRecord androidSafeArea;
};

class SafeAreaReportTest : public ::testing::TestWithParam<SafeAreaCase> {};

TEST_P(SafeAreaReportTest, OnlyTheFirstNumberReachesTheSafeArea) {
  const SafeAreaCase& c = GetParam();
  FixedMetricsApplication app;
  expectRecord(app.getSafeArea(), SafeAreaRecord{});
  expectRecord(app.getAndroidSafeArea(), SafeAreaRecord{});
  app.setSafeArea(c.p1, c.p2, c.p3, c.p4);
  expectRecord(app.getSafeArea(), c.safeArea);
  expectRecord(app.getAndroidSafeArea(), c.androidSafeArea);
}

INSTANTIATE_TEST_SUITE_P(
    SafeArea, SafeAreaReportTest,
    ::testing::Values(SafeAreaCase{"no_cut_out", 0, 0, 0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}},
                      SafeAreaCase{"four_numbers", 10, 20, 30, 40, {10, 0, 0, 0}, {10, 20, 30, 40}},
                      SafeAreaCase{"notch_left", 88, 0, 0, 0, {88, 0, 0, 0}, {88, 0, 0, 0}},
                      SafeAreaCase{"insets_without_first", 0, 24, 66, 12, {0, 0, 0, 0}, {0, 24, 66, 12}}),
    [](const ::testing::TestParamInfo<SafeAreaCase>& param) { return std::string(param.param.name); });

TEST(SafeAreaReport, ALaterReportReplacesBothRecords) {
  FixedMetricsApplication app;
  app.setSafeArea(10, 20, 30, 40);
  app.setSafeArea(5, 6, 7, 8);
  expectRecord(app.getSafeArea(), SafeAreaRecord{5, 0, 0, 0});
  expectRecord(app.getAndroidSafeArea(), SafeAreaRecord{5, 6, 7, 8});
}

// A node at x with the anchor's x and width, against the insets and the
// visible width: the x each side's pull gives.
struct EdgeCase {
  const char* name;
  float x, anchorX, width;
  float leftInset, rightInset, visibleWidth;
  float leftX, rightX;
};

class SafeAreaEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(SafeAreaEdgeTest, NodesArePulledClearOfTheEdges) {
  const EdgeCase& c = GetParam();
  EXPECT_FLOAT_EQ(appcore::leftPositionXAsPerSafeArea(c.x, c.anchorX, c.width, c.leftInset), c.leftX);
  EXPECT_FLOAT_EQ(appcore::rightPositionXAsPerSafeArea(c.x, c.anchorX, c.width, c.visibleWidth, c.rightInset),
                  c.rightX);
}

INSTANTIATE_TEST_SUITE_P(
    SafeArea, SafeAreaEdgeTest,
    ::testing::Values(
        // Inside the screen: both sides leave it.
        EdgeCase{"inside", 480, 0.5f, 100, 0, 0, 960, 480, 480},
        // Left edge exactly on the inset is clear; 10 units clear after a pull.
        EdgeCase{"left_edge_on_zero", 50, 0.5f, 100, 0, 0, 960, 50, 50},
        EdgeCase{"left_edge_below_zero", 40, 0.5f, 100, 0, 0, 960, 60, 40},
        EdgeCase{"anchor_left_off_screen", -5, 0, 80, 0, 0, 960, 10, -5},
        EdgeCase{"left_inset", 30, 0, 50, 44, 0, 960, 54, 30},
        // Right edge exactly on the limit stays; beyond it, pulled onto it.
        EdgeCase{"right_edge_on_visible_width", 910, 0.5f, 100, 0, 0, 960, 910, 910},
        EdgeCase{"right_edge_past_visible_width", 930, 0.5f, 100, 0, 0, 960, 930, 910},
        EdgeCase{"anchor_right_past", 1000, 1, 60, 0, 0, 960, 1000, 960},
        EdgeCase{"right_inset", 900, 0, 50, 0, 30, 960, 900, 880},
        // Wider than the screen: each side pulls on its own.
        EdgeCase{"wider_than_screen", 480, 0.5f, 1200, 0, 0, 960, 610, 360}),
    [](const ::testing::TestParamInfo<EdgeCase>& param) { return std::string(param.param.name); });

TEST(SafeAreaPositions, TheApplicationUsesItsInsetsAndVisibleWidthAndKeepsY) {
  FixedMetricsApplication app;
  app.visibleWidth = 1136;
  app.setSafeArea(44, 0, 0, 0);  // the report sets both insets to 0
  const engine::Vec2 left =
      app.getUpdatedLeftPositionAsPerSafeArea(engine::Vec2(-20, 33), engine::Vec2(0, 0.5f), engine::Size(40, 40));
  EXPECT_FLOAT_EQ(left.x, 10);
  EXPECT_FLOAT_EQ(left.y, 33);
  const engine::Vec2 right =
      app.getUpdatedRightPositionAsPerSafeArea(engine::Vec2(1120, 77), engine::Vec2(0.5f, 1), engine::Size(60, 10));
  EXPECT_FLOAT_EQ(right.x, 1106);
  EXPECT_FLOAT_EQ(right.y, 77);
}

TEST(LastEnteredText, TheLastTypedMessageIsKept) {
  FixedMetricsApplication app;
  EXPECT_EQ(app.getLastEnteredText(), "");
  app.setLastEnteredText("h\xC3\xA9llo");
  app.setLastEnteredText("second");
  EXPECT_EQ(app.getLastEnteredText(), "second");
}

}  // namespace
