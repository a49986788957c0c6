// The splash on the engine's virtual clock, launched on a 1280 x 720
// landscape frame: its pictures and places, the 59-frame logo animation for
// 2 s, then the white circle growing at 2800 units per second every 0.005 s,
// ending on the first tick at which it reaches the bottom-right corner; a
// screenshot at the start, in the middle of the animation and with the
// circle grown (screenshots/splash/ in the build folder).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "Classes/app/ShowSplash.h"
#include "tests/Classes/app/LifeCycleTestSupport.h"
#include "velmo/DeviceHelper.h"
#include "engine/core/ActionManager.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/DrawNode.h"

namespace lifecycle_test {
namespace {

// Writes the running scene as screenshots/splash/<name>.png; false for a
// picture of fewer than three colours (blank).
bool screenshot(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(RUMMY_BINARY_ROOT) / "screenshots" / "splash";
  std::filesystem::create_directories(folder);
  const engine::Size frame = engine::Director::getInstance()->getFrameSize();
  engine::SoftwareRenderer renderer(static_cast<int>(frame.width), static_cast<int>(frame.height));
  if (!engine::renderRunningScene(renderer)) return false;
  std::set<unsigned> colours;
  for (int y = 0; y < renderer.getPixelsHigh(); y += 7) {
    for (int x = 0; x < renderer.getPixelsWide(); x += 7) {
      const engine::Color4B c = renderer.getPixel(x, y);
      colours.insert((unsigned(c.r) << 16) | (unsigned(c.g) << 8) | c.b);
    }
  }
  return renderer.saveToPNG((folder / (name + ".png")).string()) && colours.size() >= 3;
}

// The radius of a filled circle the draw node recorded (its centre to its first corner).
float radiusOf(const engine::DrawNode::Primitive& circle, const engine::Vec2& centre) {
  const engine::Vec2 p = circle.points.front();
  return std::hypot(p.x - centre.x, p.y - centre.y);
}

class SplashTest : public LifeCycleFixture {
 protected:
  ShowSplash* splash() const { return dynamic_cast<ShowSplash*>(app->getSceneLayer()); }
  engine::DrawNode* circle() const {
    return splash() ? dynamic_cast<engine::DrawNode*>(splash()->getChildByTag(ShowSplash::kCircleTag)) : nullptr;
  }
  // The animated logo: the holder's one child.
  engine::Sprite* logo() const {
    engine::Node* holder = splash()->getChildByTag(ShowSplash::kLogoHolderTag);
    return holder && holder->getChildrenCount() == 1 ? dynamic_cast<engine::Sprite*>(holder->getChildren()[0])
                                                     : nullptr;
  }
  static bool shows(engine::Sprite* sprite, int frame) {
    return sprite->getSpriteFrame() == engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
                                           "qd_logo_" + std::to_string(frame) + ".png");
  }
  double now() const { return engine::Director::getInstance()->getScheduler()->getCurrentTime(); }
};

TEST_F(SplashTest, TheSplashShowsItsPicturesAtTheirPlacesInLandscape) {
  app->holdStartingScene = true;
  launch();
  ASSERT_NE(splash(), nullptr);
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  EXPECT_NEAR(visible.height, 640, 1e-3);  // fixed height on a 16:9 frame
  EXPECT_NEAR(visible.width, 640.0 * 1280 / 720, 0.5);
  EXPECT_EQ(splash()->getOpacity(), 76);
  EXPECT_NEAR(splash()->getCentreImageY(), 0.35f * visible.height, 1e-3);

  engine::Node* holder = splash()->getChildByTag(ShowSplash::kLogoHolderTag);
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->getLocalZOrder(), 10);
  EXPECT_NEAR(holder->getPosition().x, visible.width / 2, 1e-3);
  EXPECT_NEAR(holder->getPosition().y, 0.775f * visible.height, 1e-3);
  EXPECT_FLOAT_EQ(holder->getScale(), 0.5f);
  engine::Sprite* sprite = logo();
  ASSERT_NE(sprite, nullptr);
  EXPECT_TRUE(shows(sprite, 1));
  EXPECT_FLOAT_EQ(sprite->getScale(), 0.4f);
  EXPECT_NEAR(sprite->getPosition().y, 0.635f * holder->getContentSize().height, 1e-3);

  // The version line, once on the backdrop and once on the splash itself.
  int versionLines = 0;
  std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
      if (label->getString() == "App Version " + velmo::DeviceHelper::getAppVersion()) {
        ++versionLines;
        EXPECT_NEAR(label->getPosition().y, 0.05f * visible.height, 1e-3);
      }
    }
    for (engine::Node* child : node->getChildren()) walk(child);
  };
  walk(splash());
  EXPECT_EQ(versionLines, 2);
  EXPECT_EQ(circle(), nullptr);
  EXPECT_TRUE(screenshot("1-start"));
}

TEST_F(SplashTest, TheLogoAnimatesForTwoSecondsThenTheCircleGrowsToTheCornerAndTheSplashEnds) {
  app->holdStartingScene = true;
  launch();
  const double entered = now();
  driver_->advance(1.0);
  ASSERT_NE(logo(), nullptr);
  EXPECT_FALSE(shows(logo(), 1));
  EXPECT_FALSE(shows(logo(), ShowSplash::kLogoFrameCount));
  EXPECT_EQ(circle(), nullptr);
  EXPECT_TRUE(screenshot("2-mid-animation"));

  // The circle starts on the first tick at or after the animation's 2 s.
  const double tick = 1.0 / 60.0;
  while (!circle()) {
    ASSERT_LT(now() - entered, 3.0);
    driver_->tick(tick);
  }
  const double circleStart = now();
  EXPECT_GE(circleStart - entered, 2.0 - 1e-6);
  EXPECT_LT(circleStart - entered, 2.0 + tick + 1e-6);
  EXPECT_TRUE(shows(logo(), ShowSplash::kLogoFrameCount));  // the last frame stays
  ASSERT_EQ(circle()->getPrimitives().size(), 1u);
  const engine::Vec2 centre = splash()->getCircleCentre();
  EXPECT_NEAR(radiusOf(circle()->getPrimitives().front(), centre), 35.0f, 1e-3);

  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  engine::Node* holder = splash()->getChildByTag(ShowSplash::kLogoHolderTag);
  EXPECT_NEAR(centre.x, holder->getPosition().x, 1e-3);
  EXPECT_NEAR(centre.y, holder->getPosition().y - 0.45f * holder->getContentSize().height, 1e-3);
  const float maxRadius = splash()->getCircleMaxRadius();
  EXPECT_NEAR(maxRadius, std::hypot(visible.width - centre.x, centre.y), 1e-2);

  // The ticks the circle needs, counted as the splash counts them.
  float elapsed = 0;
  int firings = 0;
  while (elapsed * ShowSplash::kCircleUnitsPerSecond < maxRadius) {
    elapsed += ShowSplash::kCircleTickSeconds;
    ++firings;
  }
  const double due = circleStart + firings * double(ShowSplash::kCircleTickSeconds);
  while (app->startingScenes == 0) {
    ASSERT_LT(now(), due + 1.0);
    EXPECT_LT(now(), due - 1e-6) << "the circle reached its radius before this tick";
    driver_->tick(tick);
  }
  // Ended on the first tick at or after the last firing's time.
  EXPECT_GE(now(), due - 1e-4);
  EXPECT_LT(now() - tick, due + 1e-4);
  const auto& circles = circle()->getPrimitives();
  ASSERT_EQ(circles.size(), 1u + firings);
  EXPECT_GE(radiusOf(circles.back(), centre), maxRadius - 1e-2);
  EXPECT_LT(radiusOf(circles[circles.size() - 2], centre), maxRadius);
  EXPECT_TRUE(screenshot("3-circle-grown"));

  // Its timers stopped with it: nothing more is drawn and the end comes once.
  driver_->advance(0.5);
  EXPECT_EQ(circle()->getPrimitives().size(), 1u + firings);
  EXPECT_EQ(app->startingScenes, 1);
}

TEST_F(SplashTest, TheSplashEndsOnTheLoginScreenWithoutAStoredLogin) {
  launch();
  driver_->advance(3.0);
  EXPECT_EQ(app->startingScenes, 1);
  EXPECT_EQ(running(), Kind::kLogin);
  EXPECT_EQ(screens.made(Kind::kLogin), 1);
  EXPECT_EQ(screens.made(Kind::kLobby), 0);
}

TEST_F(SplashTest, FramesMissingFromTheCacheAreLeftOut) {
  launch();
  EXPECT_EQ(ShowSplash::getAnimation("qd_logo_", 1, 59).size(), 59u);
  EXPECT_EQ(ShowSplash::getAnimation("qd_logo_", 58, 61).size(), 2u);
  EXPECT_TRUE(ShowSplash::getAnimation("no_such_", 1, 3).empty());
}

}  // namespace
}  // namespace lifecycle_test
