// The renderer's kept frames on the game's own screens, each built through its own classes as
// the gallery builds it, with its endless animations running: after every frame the kept
// picture is byte for byte what a fresh renderer draws of that frame, the changed areas never
// overlap, and a table whose only movement is a few small animations far apart
// in drawing order draws again only a small part of its picture.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/TestDriver.h"
#include "engine/render/SoftwareRenderer.h"
#include "tools/rummy/GalleryScreen.h"
#include "tools/rummy/GalleryStage.h"

namespace rummy_tool {
namespace {

std::vector<uint8_t> fullRedraw() {
  engine::Director* director = engine::Director::getInstance();
  const engine::Size frame = director->getFrameSize();
  engine::SoftwareRenderer fresh(static_cast<int>(frame.width), static_cast<int>(frame.height));
  engine::Renderer* kept = director->getRenderer();
  director->setRenderer(&fresh);
  director->drawFrame();
  director->setRenderer(kept);
  const uint8_t* p = fresh.getPremultipliedPixels();
  return std::vector<uint8_t>(p, p + static_cast<size_t>(fresh.getPixelsWide()) * fresh.getPixelsHigh() * 4);
}

bool apart(const engine::SoftwareRenderer::PixelRect& a, const engine::SoftwareRenderer::PixelRect& b) {
  return a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
}

TEST(GameScreenRenderTest, KeptFramesOfTheGamesScreensEqualFullRedrawsWhileTheyAnimate) {
  const struct {
    GalleryScreens (*area)();
    const char* name;
    // The most of the picture an animating frame may draw again (0: no bound checked).
    double mostRedrawn;
  } screens[] = {
      {galleryTableScreens, "twenty_one_cards_6_seats", 0.25},
      {galleryHelpScreens, "tutorial_table_welcome", 0.05},
      {galleryLobbyScreens, "lobby", 0},
  };
  for (const auto& s : screens) {
    SCOPED_TRACE(s.name);
    GalleryStage stage(false);
    bool made = false;
    for (const GalleryScreen& screen : s.area()) {
      if (screen.name == s.name) {
        screen.make(stage);
        made = true;
      }
    }
    ASSERT_TRUE(made);
    stage.advance(1.0);
    engine::SoftwareRenderer kept(960, 640);
    engine::Director::getInstance()->setRenderer(&kept);
    stage.driver().tick(1.0 / 60);
    const size_t all = 960u * 640u;
    EXPECT_EQ(kept.getRedrawnPixelCount(), all);
    int animated = 0;
    for (int frame = 0; frame < 75; ++frame) {
      SCOPED_TRACE(frame);
      stage.driver().tick(1.0 / 60);
      const std::vector<uint8_t> reference = fullRedraw();
      ASSERT_EQ(reference.size(), all * 4);
      ASSERT_EQ(std::memcmp(kept.getPremultipliedPixels(), reference.data(), reference.size()), 0);
      const auto& areas = kept.getChangedAreas();
      size_t covered = 0;
      for (size_t i = 0; i < areas.size(); ++i) {
        covered += static_cast<size_t>(areas[i].x1 - areas[i].x0) * static_cast<size_t>(areas[i].y1 - areas[i].y0);
        for (size_t j = i + 1; j < areas.size(); ++j) EXPECT_TRUE(apart(areas[i], areas[j])) << i << " " << j;
      }
      EXPECT_EQ(covered, kept.getRedrawnPixelCount());
      if (covered > 0) ++animated;
      if (s.mostRedrawn > 0) {
        EXPECT_LE(static_cast<double>(covered), s.mostRedrawn * all);
      }
    }
    if (s.mostRedrawn > 0) {
      EXPECT_GT(animated, 30) << "the screen's animations ran";
    }
    engine::Director::getInstance()->setRenderer(nullptr);
  }
}

}  // namespace
}  // namespace rummy_tool
