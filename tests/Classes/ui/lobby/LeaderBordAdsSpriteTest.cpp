// The leaderboard ad sprite: a tap is reported with whether it fell on the
// mark tagged 10, a diagonal drag is not, a pure vertical swipe still is, and
// a touch that begins outside the sprite never is.

#include <gtest/gtest.h>

#include <vector>

#include "Classes/ui/lobby/LeaderBordAdsSprite.h"
#include "engine/ui/LayerColor.h"
#include "tests/Classes/support/ScreenHarness.h"

namespace {

TEST(LeaderBordAdsSpriteRules, WhatCountsAsATap) {
  struct Case {
    bool moved;
    engine::Vec2 step;
    bool tap;
  } cases[] = {
      {false, {40, 40}, true},  // never moved
      {true, {0, 0}, true},
      {true, {4.9f, 30}, true},  // a vertical swipe
      {true, {30, -4.9f}, true},  // a horizontal swipe
      {true, {5, 5}, false},
      {true, {-12, 20}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(LeaderBordAdsSprite::isTap(c.moved, c.step), c.tap) << c.step.x << "," << c.step.y;
}

class LeaderBordAdsSpriteTest : public ScreenHarness {};

TEST_F(LeaderBordAdsSpriteTest, TapsAreReportedWithTheMarkDragsAreNot) {
  runLobby();
  LeaderBordAdsSprite* ad = LeaderBordAdsSprite::createAdSprite(engine::Size(300, 150));
  ASSERT_NE(ad, nullptr);
  ad->setPosition(480, 320);
  engine::LayerColor* picture = engine::LayerColor::create(engine::Color4B(200, 120, 30, 255), 300, 150);
  ad->addChild(picture);
  engine::LayerColor* mark = engine::LayerColor::create(engine::Color4B(250, 250, 250, 255), 30, 30);
  mark->setPosition(270, 120);
  ad->addChild(mark, 1, LeaderBordAdsSprite::kMarkTag);
  sceneLayer()->addChild(ad, 60);
  driver_->tick();
  // Without a callback a tap does nothing.
  driver_->tap(engine::Vec2(480, 320));
  std::vector<bool> reports;
  ad->adcallback([&reports, ad](engine::Ref* sender, engine::ui::Widget::TouchEventType type, bool onMark) {
    EXPECT_EQ(sender, ad);
    EXPECT_EQ(type, engine::ui::Widget::TouchEventType::ENDED);
    reports.push_back(onMark);
  });
  screenshot("lobby", "leaderboard_ad_sprite");
  driver_->tap(engine::Vec2(400, 300));  // the picture (the sprite's middle is at 480, 320)
  driver_->tap(engine::Vec2(615, 380));  // the mark at its top right (the sprite spans 330..630 x 245..395)
  driver_->tap(engine::Vec2(100, 100));  // outside: not claimed
  driver_->drag(engine::Vec2(350, 260), engine::Vec2(600, 380));  // diagonal: a drag
  driver_->drag(engine::Vec2(400, 260), engine::Vec2(400, 380));  // vertical: a tap
  EXPECT_EQ(reports, (std::vector<bool>{false, true, false}));
}

}  // namespace
