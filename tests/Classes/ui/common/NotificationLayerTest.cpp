// The notice banner: its box around the text, its slide in, hold and slide
// out on the virtual clock, and its removal of itself.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ui/common/NotificationLayer.h"
#include "engine/gfx/Label.h"
#include "tests/Classes/support/ScreenHarness.h"

namespace {

class NotificationLayerTest : public ScreenHarness {
 protected:
  // Adds the banner as the application does: tag and z-order 3000 on the scene layer.
  NotificationLayer* showBanner(const std::string& text) {
    auto* banner = dynamic_cast<NotificationLayer*>(app_->getScreens()->createNotificationLayer(text, false));
    if (banner) sceneLayer()->addChild(banner, 3000, 3000);
    return banner;
  }
  NotificationLayer* banner() const { return dynamic_cast<NotificationLayer*>(child(3000)); }
};

TEST_F(NotificationLayerTest, SlidesInHoldsASecondSlidesOutAndGoes) {
  runLobby();
  NotificationLayer* shown = showBanner("Rahul joined the table");
  ASSERT_NE(shown, nullptr);
  const engine::Vec2 hidden = shown->getHiddenPosition();
  const engine::Vec2 onScreen = shown->getShownPosition();
  EXPECT_FLOAT_EQ(shown->getContentSize().height, 96);  // 0.15 of 640
  EXPECT_FLOAT_EQ(onScreen.y, 640 - 96);
  EXPECT_FLOAT_EQ(hidden.y, 640 + 96);
  EXPECT_EQ(shown->getPosition(), hidden);
  engine::Node* box = shown->getChildByTag(NotificationLayer::kBoxTag);
  ASSERT_NE(box, nullptr);
  auto* label = dynamic_cast<engine::Label*>(box->getChildByTag(NotificationLayer::kLabelTag));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "Rahul joined the table");
  EXPECT_FLOAT_EQ(box->getContentSize().width, 1.2f * label->getContentSize().width);
  EXPECT_FLOAT_EQ(box->getContentSize().height, 1.8f * label->getContentSize().height);

  driver_->advance(0.4);
  EXPECT_LT(shown->getPositionY(), hidden.y);
  EXPECT_GT(shown->getPositionY(), onScreen.y);
  driver_->advance(0.4);  // 0.8 s: arrived, holding
  EXPECT_FLOAT_EQ(shown->getPositionY(), onScreen.y);
  screenshot("common", "notification_banner");
  driver_->advance(0.9);  // 1.7 s: still holding
  EXPECT_FLOAT_EQ(shown->getPositionY(), onScreen.y);
  driver_->advance(0.3);  // 2.0 s: sliding out
  EXPECT_GT(shown->getPositionY(), onScreen.y);
  ASSERT_EQ(banner(), shown);
  driver_->advance(0.55);  // 2.55 s: gone
  EXPECT_EQ(banner(), nullptr);
}

TEST_F(NotificationLayerTest, ALongTextWrapsInABoxAsWideAsTheScreen) {
  runLobby();
  std::string text;
  for (int i = 0; i < 12; ++i) text += "Your friend invited you to a private table. ";
  NotificationLayer* shown = showBanner(text);
  ASSERT_NE(shown, nullptr);
  engine::Node* box = shown->getChildByTag(NotificationLayer::kBoxTag);
  ASSERT_NE(box, nullptr);
  auto* label = dynamic_cast<engine::Label*>(box->getChildByTag(NotificationLayer::kLabelTag));
  ASSERT_NE(label, nullptr);
  EXPECT_FLOAT_EQ(box->getContentSize().width, 960);
  EXPECT_LE(label->getContentSize().width, 0.9f * 960);
  EXPECT_GT(label->getStringNumLines(), 1);
  EXPECT_FLOAT_EQ(box->getContentSize().height, 1.5f * label->getContentSize().height);
}

TEST_F(NotificationLayerTest, AnEmptyTextGivesABannerThatNeverMovesAndStays) {
  runLobby();
  NotificationLayer* shown = showBanner("");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->getChildByTag(NotificationLayer::kBoxTag), nullptr);
  const engine::Vec2 start = shown->getPosition();
  driver_->advance(5);
  ASSERT_EQ(banner(), shown);
  EXPECT_EQ(shown->getPosition(), start);
  sceneLayer()->removeChildByTag(3000);
  EXPECT_EQ(banner(), nullptr);
}

TEST_F(NotificationLayerTest, RemovedEarlyItStopsWithoutTouchingAnything) {
  runLobby();
  showBanner("Rahul left the table");
  driver_->advance(0.5);
  sceneLayer()->removeChildByTag(3000);
  driver_->advance(3);
  EXPECT_EQ(banner(), nullptr);
}

struct ReplaceCase {
  const char* name;
  const char* text;
  const char* from;
  const char* to;
  bool replaced;
  const char* result;
};

class BannerReplaceTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(BannerReplaceTest, ReplacesTheFirstOccurrenceOnly) {
  const ReplaceCase& c = GetParam();
  std::string text = c.text;
  EXPECT_EQ(NotificationLayer::replace(text, c.from, c.to), c.replaced);
  EXPECT_EQ(text, c.result);
}

INSTANTIATE_TEST_SUITE_P(Banners, BannerReplaceTest,
                         ::testing::Values(ReplaceCase{"first_only", "a-b-c", "-", "+", true, "a+b-c"},
                                           ReplaceCase{"absent", "abc", "x", "y", false, "abc"},
                                           ReplaceCase{"empty_from_goes_in_front", "abc", "", ">", true, ">abc"},
                                           ReplaceCase{"to_empty", "Hello NAME!", "NAME", "", true, "Hello !"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
