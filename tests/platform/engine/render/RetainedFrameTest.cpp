// The renderer keeps its picture between frames and draws again only what a frame changed.
// Over screens like the game's (the tutorial table with its dialog, the 21-card table with
// its layout dialog, the lobby), a sequence of frames that change nothing, a label, a card's
// place, opacity, a dialog coming and going, a clipped list scrolling, the view and the frame
// size gives, after every frame, the very pixels of a full redraw of that frame by a fresh
// renderer.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TestDriver.h"
#include "engine/render/Blend_internal.h"
#include "engine/render/SoftwareRenderer.h"
#include "tests/platform/engine/render/support/TableScenes.h"

namespace engine {
namespace {

using test_scenes::Moving;

// Pixels of the running scene drawn by a fresh renderer (the whole frame).
std::vector<uint8_t> fullRedraw() {
  Director* director = Director::getInstance();
  const Size frame = director->getFrameSize();
  SoftwareRenderer fresh(static_cast<int>(frame.width), static_cast<int>(frame.height));
  Renderer* kept = director->getRenderer();
  director->setRenderer(&fresh);
  director->drawFrame();
  director->setRenderer(kept);
  const uint8_t* p = fresh.getPremultipliedPixels();
  return std::vector<uint8_t>(p, p + static_cast<size_t>(fresh.getPixelsWide()) * fresh.getPixelsHigh() * 4);
}

struct Step {
  const char* what;
  std::function<void(Moving&, Scene*)> change;
  enum Redrawn { kNothing, kPart, kAll } redrawn;
};

TEST(RetainedFrameTest, EveryFrameEqualsAFullRedrawAndAStillFrameDrawsNothing) {
  const struct {
    const char* name;
    Scene* (*make)(Moving&);
  } screens[] = {
      {"tutorial table with its dialog", &test_scenes::tutorialTable},
      {"21-card table with its layout dialog", &test_scenes::twentyOneCardTable},
      {"lobby", &test_scenes::lobby},
  };
  const Step steps[] = {
      {"still", [](Moving&, Scene*) {}, Step::kNothing},
      {"still again", [](Moving&, Scene*) {}, Step::kNothing},
      {"countdown text", [](Moving& m, Scene*) { m.countdown->setString("0:14"); }, Step::kPart},
      {"card raised", [](Moving& m, Scene*) { m.raised->setPositionY(m.raised->getPositionY() + 20); }, Step::kPart},
      {"card turned and faded",
       [](Moving& m, Scene*) {
         m.raised->setRotation(7.5f);
         m.raised->setOpacity(140);
       },
       Step::kPart},
      {"card moved off the picture's edge", [](Moving& m, Scene*) { m.raised->setPosition(-30, 10); }, Step::kPart},
      {"dialog hidden",
       [](Moving& m, Scene*) {
         m.dialog->setVisible(false);
         m.countdown->setString("0:13");
       },
       Step::kPart},
      {"dialog shown, moved by a fraction",
       [](Moving& m, Scene*) {
         m.dialog->setVisible(true);
         m.dialog->setPosition(m.dialog->getPosition() + Vec2(0.4f, -1.3f));
       },
       Step::kPart},
      {"clipped list scrolled (the lobby's; others unchanged)",
       [](Moving& m, Scene*) {
         if (m.scrolled) m.scrolled->setPositionX(m.scrolled->getPositionX() - 37.5f);
         m.countdown->setString("0:12");
       },
       Step::kPart},
      {"a node added on top", [](Moving&, Scene* s) { test_scenes::text(s, "Your turn", 30, 480, 500, true); },
       Step::kPart},
      {"still after changes", [](Moving&, Scene*) {}, Step::kNothing},
      {"frame resized",
       [](Moving&, Scene*) { Director::getInstance()->setFrameSize(1136, 640); },
       Step::kAll},
      {"still at the new size", [](Moving&, Scene*) {}, Step::kNothing},
      {"design policy changes the view",
       [](Moving&, Scene*) { Director::getInstance()->setDesignResolutionSize(960, 640, ResolutionPolicy::FIXED_HEIGHT); },
       Step::kPart},
  };
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.name);
    TestDriver driver;
    test_scenes::loadAppSheets();
    SoftwareRenderer kept(960, 640);
    Moving moving;
    Scene* scene = screen.make(moving);
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->setRenderer(&kept);
    driver.tick();
    ASSERT_EQ(kept.getRedrawnPixelCount(), 960u * 640u);
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      step.change(moving, scene);
      driver.tick(1.0 / 60);
      const size_t all = static_cast<size_t>(kept.getPixelsWide()) * kept.getPixelsHigh();
      const std::vector<uint8_t> reference = fullRedraw();
      ASSERT_EQ(reference.size(), all * 4);
      EXPECT_EQ(std::memcmp(kept.getPremultipliedPixels(), reference.data(), reference.size()), 0);
      switch (step.redrawn) {
        case Step::kNothing:
          EXPECT_EQ(kept.getRedrawnPixelCount(), 0u);
          EXPECT_EQ(kept.getCopiedQuadCount(), 0u);
          break;
        case Step::kPart:
          EXPECT_GT(kept.getRedrawnPixelCount(), 0u);
          break;
        case Step::kAll:
          EXPECT_EQ(kept.getRedrawnPixelCount(), all);
          break;
      }
    }
  }
}

// Calls made straight on the canvas, outside the Director: a frame that repeats the last
// one draws nothing, a changed call redraws its area and the calls under it, and a read in
// the middle of a frame draws the rest of it at once.
TEST(RetainedFrameTest, DirectCallsKeepTheirPictureAndOnlyTheChangedAreaIsDrawnAgain) {
  SoftwareRenderer r(40, 30);
  r.setViewTransform(SoftwareRenderer::viewTransformFor(Vec2::ZERO, 1.f, 1.f, 30));
  auto frame = [&r](float x, uint8_t alpha) {
    r.beginFrame(Size(40, 30));
    r.drawSolidRect(Rect(0, 0, 40, 30), AffineTransform::IDENTITY, Color4B(10, 20, 200, 255));
    r.drawSolidRect(Rect(x, 5, 6, 6), AffineTransform::IDENTITY, Color4B(255, 0, 0, alpha));
    r.drawSolidRect(Rect(0, 0, 40, 30), AffineTransform::IDENTITY, Color4B(0, 0, 0, 100));
    r.endFrame();
  };
  auto reference = [](float x, uint8_t alpha) {
    SoftwareRenderer full(40, 30);
    full.setViewTransform(SoftwareRenderer::viewTransformFor(Vec2::ZERO, 1.f, 1.f, 30));
    full.beginFrame(Size(40, 30));
    full.drawSolidRect(Rect(0, 0, 40, 30), AffineTransform::IDENTITY, Color4B(10, 20, 200, 255));
    full.drawSolidRect(Rect(x, 5, 6, 6), AffineTransform::IDENTITY, Color4B(255, 0, 0, alpha));
    full.drawSolidRect(Rect(0, 0, 40, 30), AffineTransform::IDENTITY, Color4B(0, 0, 0, 100));
    full.endFrame();
    const uint8_t* p = full.getPremultipliedPixels();
    return std::vector<uint8_t>(p, p + 40 * 30 * 4);
  };
  const struct {
    float x;
    uint8_t alpha;
    size_t redrawn;
  } frames[] = {
      {3, 255, 40 * 30},  // first frame: everything
      {3, 255, 0},        // same calls: nothing
      {3, 128, 6 * 6},    // one call changed in place: its box
      {20, 128, 2 * 6 * 6},  // moved: where it was and where it is
  };
  for (const auto& f : frames) {
    frame(f.x, f.alpha);
    EXPECT_EQ(r.getRedrawnPixelCount(), f.redrawn) << f.x << " " << int(f.alpha);
    EXPECT_EQ(std::memcmp(r.getPremultipliedPixels(), reference(f.x, f.alpha).data(), 40 * 30 * 4), 0);
  }
  // A read in the middle of a frame shows what was called so far; later calls draw at once.
  r.beginFrame(Size(40, 30));
  r.drawSolidRect(Rect(0, 0, 40, 30), AffineTransform::IDENTITY, Color4B(0, 255, 0, 255));
  EXPECT_EQ(r.getPixel(1, 1), Color4B(0, 255, 0, 255));
  r.drawSolidRect(Rect(0, 0, 2, 2), AffineTransform::IDENTITY, Color4B(255, 255, 255, 255));
  EXPECT_EQ(r.getPixel(1, 28), Color4B(255, 255, 255, 255));
  r.endFrame();
  frame(20, 128);
  EXPECT_EQ(std::memcmp(r.getPremultipliedPixels(), reference(20, 128).data(), 40 * 30 * 4), 0);
}

// Two small changes far apart in drawing order, with many unchanged calls between them,
// draw again only their own boxes; a call put in between, or one left out, only its own.
TEST(RetainedFrameTest, ChangesFarApartInDrawingOrderRedrawOnlyTheirOwnBoxes) {
  struct Frame {
    float firstX, lastX;
    bool extra, dropOne;
    size_t redrawn, areas;
  };
  auto draw = [](SoftwareRenderer& to, const Frame& f) {
    to.setViewTransform(SoftwareRenderer::viewTransformFor(Vec2::ZERO, 1.f, 1.f, 100));
    to.beginFrame(Size(200, 100));
    to.drawSolidRect(Rect(0, 0, 200, 100), AffineTransform::IDENTITY, Color4B(10, 20, 200, 255));
    to.drawSolidRect(Rect(f.firstX, 5, 4, 4), AffineTransform::IDENTITY, Color4B(255, 0, 0, 200));
    for (int i = 0; i < 40; ++i) {
      if (f.dropOne && i == 20) continue;
      to.drawSolidRect(Rect(20.f + i * 4, 40, 3, 3), AffineTransform::IDENTITY, Color4B(0, 255, 0, 128));
      if (f.extra && i == 10) to.drawSolidRect(Rect(60, 70, 5, 5), AffineTransform::IDENTITY, Color4B(255, 255, 255, 255));
    }
    to.drawSolidRect(Rect(f.lastX, 90, 4, 4), AffineTransform::IDENTITY, Color4B(255, 255, 0, 255));
    to.endFrame();
  };
  const Frame frames[] = {
      {5, 180, false, false, 200 * 100, 1},  // first frame: everything
      {5, 180, false, false, 0, 0},          // the same calls: nothing
      {6, 181, false, false, 2 * 5 * 4, 2},  // the first and the last call moved a pixel
      {6, 181, true, false, 5 * 5, 1},       // a call put in the middle
      {6, 181, false, true, 5 * 5 + 3 * 3, 2},  // that call gone, another left out
  };
  SoftwareRenderer kept(200, 100);
  for (const Frame& f : frames) {
    SCOPED_TRACE(testing::Message() << f.firstX << " " << f.extra << " " << f.dropOne);
    draw(kept, f);
    EXPECT_EQ(kept.getRedrawnPixelCount(), f.redrawn);
    EXPECT_EQ(kept.getChangedAreas().size(), f.areas);
    SoftwareRenderer full(200, 100);
    draw(full, f);
    EXPECT_EQ(std::memcmp(kept.getPremultipliedPixels(), full.getPremultipliedPixels(), 200 * 100 * 4), 0);
  }
}

// Many changes at once, overlapping each other here and there (more than the renderer keeps
// areas for): the areas stay few and apart, and the picture is a full redraw's.
TEST(RetainedFrameTest, ManyOverlappingChangesStayFewAreasApartAndDrawAsAFullRedraw) {
  auto draw = [](SoftwareRenderer& to, int frame) {
    to.setViewTransform(SoftwareRenderer::viewTransformFor(Vec2::ZERO, 1.f, 1.f, 300));
    to.beginFrame(Size(400, 300));
    to.drawSolidRect(Rect(0, 0, 400, 300), AffineTransform::IDENTITY, Color4B(10, 20, 200, 255));
    unsigned seed = 7;
    for (int i = 0; i < 300; ++i) {
      seed = seed * 1103515245u + 12345u;
      const float x = static_cast<float>((seed >> 8) % 380), y = static_cast<float>((seed >> 18) % 280);
      const float w = static_cast<float>(3 + i % 23), h = static_cast<float>(2 + i % 17);
      // Every third call changes colour each frame.
      const uint8_t red = static_cast<uint8_t>(i % 3 == 0 ? (frame * 40 + i) % 256 : i % 256);
      to.drawSolidRect(Rect(x, y, w, h), AffineTransform::IDENTITY, Color4B(red, 200, 0, 150));
    }
    to.endFrame();
  };
  SoftwareRenderer kept(400, 300);
  for (int frame = 0; frame < 4; ++frame) {
    SCOPED_TRACE(frame);
    draw(kept, frame);
    SoftwareRenderer full(400, 300);
    draw(full, frame);
    EXPECT_EQ(std::memcmp(kept.getPremultipliedPixels(), full.getPremultipliedPixels(), 400 * 300 * 4), 0);
    const auto& areas = kept.getChangedAreas();
    EXPECT_LE(areas.size(), 48u);
    for (size_t i = 0; i < areas.size(); ++i) {
      for (size_t j = i + 1; j < areas.size(); ++j) {
        const bool apart = areas[i].x1 <= areas[j].x0 || areas[j].x1 <= areas[i].x0 || areas[i].y1 <= areas[j].y0 ||
                           areas[j].y1 <= areas[i].y0;
        EXPECT_TRUE(apart) << i << " " << j;
      }
    }
  }
}

// A translucent colour blended a row at a time gives, for every pixel value and opacity,
// what blending pixel by pixel gives.
TEST(RetainedFrameTest, ARowOfOneTranslucentColourBlendsAsEachPixelDoes) {
  std::vector<uint8_t> row(259 * 4), each(259 * 4);
  for (uint32_t a : {1u, 100u, 128u, 150u, 180u, 254u, 255u}) {
    const uint32_t r = a * 200 / 255, g = a * 30 / 255, b = a;  // premultiplied
    for (int i = 0; i < 259; ++i) {
      for (int c = 0; c < 4; ++c) row[i * 4 + c] = each[i * 4 + c] = static_cast<uint8_t>((i * (c + 3)) & 0xFF);
      row[i * 4 + 3] = each[i * 4 + 3] = static_cast<uint8_t>(std::max(i, static_cast<int>(row[i * 4])));
    }
    internal::blendRowPremultiplied(row.data(), 259, r, g, b, a);
    for (int i = 0; i < 259; ++i) internal::blendPremultiplied(&each[i * 4], r, g, b, a);
    EXPECT_EQ(row, each) << "alpha " << a;
  }
}

// A row of premultiplied texels blended four at a time gives, for every texel opacity over
// every pixel value, what blending texel by texel gives (runs of transparent, opaque and
// mixed texels, and a tail shorter than four).
TEST(RetainedFrameTest, ARowOfTexelsBlendsAsEachTexelDoes) {
  const int n = 256 * 3 + 3;
  std::vector<uint8_t> texels(n * 4), row(n * 4), each(n * 4);
  for (int i = 0; i < n; ++i) {
    // Alpha: all of 0..255 in turn, then groups of four alike (transparent, opaque), then mixed.
    const int a = i < 256 ? i : (i < 512 ? ((i / 4) % 2 ? 255 : 0) : (i * 37) % 256);
    for (int c = 0; c < 3; ++c) texels[i * 4 + c] = static_cast<uint8_t>(a * ((i + c * 50) % 256) / 255);
    texels[i * 4 + 3] = static_cast<uint8_t>(a);
    for (int c = 0; c < 4; ++c) row[i * 4 + c] = each[i * 4 + c] = static_cast<uint8_t>((i * (c + 5) + 3) & 0xFF);
    row[i * 4 + 3] = each[i * 4 + 3] = std::max({row[i * 4], row[i * 4 + 1], row[i * 4 + 2], row[i * 4 + 3]});
  }
  internal::blendRowTexels(row.data(), texels.data(), n);
  for (int i = 0; i < n; ++i) {
    const uint8_t* t = &texels[i * 4];
    internal::blendPremultiplied(&each[i * 4], t[0], t[1], t[2], t[3]);
  }
  EXPECT_EQ(row, each);
}

}  // namespace
}  // namespace engine
