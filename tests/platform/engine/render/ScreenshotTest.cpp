/*
 * Draws a small known scene through the software renderer and checks single pixels, pixel counts
 * and a PNG read back from disk. The fixture builds the scene and hands it to the Director before
 * each test; a test may then tick the driver and add nodes of its own before it renders. Expected
 * positions are in scene units with y up and go through one flip to the renderer's rows, which
 * count from the top. Sprite frames and textures live in shared caches, so they are emptied after
 * each test.
 */
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/TempDir.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TestDriver.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/TextureCache.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {
namespace {

// What a pixel holds where no node draws: opaque black, so alpha is 255 there too.
constexpr Color4B kClear(0, 0, 0, 255);

std::shared_ptr<Texture2D> solid(int w, int h, Color4B c) {
  std::vector<uint8_t> rgba;
  // The texture call gets a bare pointer with no length, so the buffer must hold exactly w * h * 4
  // bytes: 6400 for the 40 x 40 sprite.
  for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
  return Texture2D::createWithRgba(rgba.data(), w, h);
}

// 30 x 30: a green 10-pixel frame around a white centre.
std::shared_ptr<Texture2D> panelPicture() {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) {
      const bool centre = x >= 10 && x < 20 && y >= 10 && y < 20;
      rgba.insert(rgba.end(), {static_cast<uint8_t>(centre ? 255 : 0), 255,
                               static_cast<uint8_t>(centre ? 255 : 0), 255});
    }
  }
  return Texture2D::createWithRgba(rgba.data(), 30, 30);
}

// The running scene: a red sprite, a nine-slice panel and a white label, on a 960 x 640
// frame with the same design size (one unit per pixel, y up).
class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::createWithTexture(solid(40, 40, Color4B(255, 0, 0, 255)));
    sprite->setPosition(100, 100);  // centred: covers 80..120
    scene->addChild(sprite);

    // The panel below is looked up by this name, so the frame has to be in the cache first.
    SpriteFrameCache::getInstance()->addSpriteFrame(
        SpriteFrame::createWithTexture(panelPicture()), "panel.png");
    // The insets name the stretchable middle, 10..20 both ways, which is exactly the white square
    // of the picture. At 200 x 100 the white should therefore cover 410..590 x 310..390.
    Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrameName("panel.png", Rect(10, 10, 10, 10));
    panel->setPreferredSize(Size(200, 100));
    panel->setAnchorPoint(Vec2::ZERO);
    panel->setPosition(400, 300);  // covers 400..600 x 300..400
    scene->addChild(panel);

    label_ = Label::createWithTTF("HHHH", "helvetica.ttf", 40);
    label_->setAnchorPoint(Vec2::ZERO);
    label_->setPosition(700, 500);
    scene->addChild(label_);
    Director::getInstance()->runWithScene(scene);
  }
  void TearDown() override {
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
  }
  // Scene y grows upwards and pixel rows grow downwards, so y = 100 reads row 539. The 639 ties
  // this helper to a frame 640 pixels high.
  static Color4B at(const SoftwareRenderer& r, int x, int y) { return r.getPixel(x, 639 - y); }

  // As a member it exists before SetUp and until after TearDown, so it spans all the Director
  // calls made there.
  TestDriver driver_;
  Label* label_ = nullptr;
};

TEST_F(ScreenshotTest, SpritePanelAndLabelLandWhereTheyBelong) {
  SoftwareRenderer r(960, 640);
  ASSERT_TRUE(renderRunningScene(r));
  // Sprite.
  EXPECT_EQ(at(r, 100, 100), Color4B(255, 0, 0, 255));
  EXPECT_EQ(at(r, 81, 81), Color4B(255, 0, 0, 255));
  EXPECT_EQ(at(r, 78, 100), kClear);
  EXPECT_EQ(at(r, 122, 100), kClear);
  // Panel: corners keep their 10 pixels of green, the centre stretches white.
  const Color4B green(0, 255, 0, 255), white(255, 255, 255, 255);
  EXPECT_EQ(at(r, 405, 305), green);
  EXPECT_EQ(at(r, 595, 395), green);
  EXPECT_EQ(at(r, 500, 305), green);  // bottom edge, stretched sideways
  EXPECT_EQ(at(r, 405, 350), green);  // left edge
  // Just inside the white centre at two opposite corners; a border scaled along with the panel
  // would put green here.
  EXPECT_EQ(at(r, 411, 311), white);
  EXPECT_EQ(at(r, 589, 389), white);
  EXPECT_EQ(at(r, 500, 350), white);
  EXPECT_EQ(at(r, 601, 350), kClear);
  // Label: white glyph pixels inside its box, nothing around it.
  const Size size = label_->getContentSize();
  int inked = 0;
  for (int y = 500; y < 500 + static_cast<int>(size.height); ++y) {
    // Only exact white counts, so the blended edge pixels of the glyphs are left out.
    for (int x = 700; x < 700 + static_cast<int>(size.width); ++x) inked += at(r, x, y) == white;
  }
  EXPECT_GT(inked, 200);
  // The first "H" has a solid left stem a few points in, half way up the capitals.
  EXPECT_EQ(at(r, 706, 500 + static_cast<int>(size.height * 0.5f)), white);
  EXPECT_EQ(at(r, 690, 520), kClear);
  EXPECT_EQ(at(r, 700 + static_cast<int>(size.width) + 10, 520), kClear);
}

TEST_F(ScreenshotTest, TakeScreenshotWritesTheSamePictureAsPng) {
  platform_testing::TempDir dir;
  ASSERT_TRUE(takeScreenshot(dir.file("shot.png")));
  // The fixture sets no renderer, so the one to be put back is null.
  EXPECT_EQ(Director::getInstance()->getRenderer(), nullptr);  // the previous one is back
  Image image;
  ASSERT_TRUE(image.initWithImageFile(dir.file("shot.png"))) << image.getError();
  ASSERT_EQ(image.getWidth(), 960);
  ASSERT_EQ(image.getHeight(), 640);
  auto pixel = [&](int x, int y) {
    // Four bytes a pixel, top row first, no padding between rows: (500, 350) is row 289, byte (289
    // * 960 + 500) * 4 = 1111760.
    const uint8_t* p = image.getData() + (static_cast<size_t>(639 - y) * 960 + x) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
  };
  EXPECT_EQ(pixel(100, 100), Color4B(255, 0, 0, 255));
  EXPECT_EQ(pixel(500, 350), Color4B(255, 255, 255, 255));
  EXPECT_EQ(pixel(10, 10), kClear);
}

TEST_F(ScreenshotTest, ColourAndOpacityModulateSprites) {
  driver_.tick();  // the scene starts running
  Sprite* white = Sprite::createWithTexture(solid(20, 20, Color4B(255, 255, 255, 255)));
  white->setPosition(300, 100);
  white->setColor(Color3B(0, 0, 255));
  white->setOpacity(128);
  Director::getInstance()->getRunningScene()->addChild(white);
  SoftwareRenderer r(960, 640);
  ASSERT_TRUE(renderRunningScene(r));
  const Color4B c = at(r, 300, 100);
  EXPECT_EQ(c.r, 0);
  EXPECT_EQ(c.g, 0);
  // White times blue at opacity 128 over black gives 255 * 128 / 255 = 128; the tolerance of one
  // allows for rounding.
  EXPECT_NEAR(c.b, 128, 1);
}

TEST_F(ScreenshotTest, TextColourOutlineAndClamp) {
  driver_.tick();
  Scene* scene = Director::getInstance()->getRunningScene();
  Label* outlined = Label::createWithTTF("III", "helvetica-bold.ttf", 40);
  outlined->setTextColor(Color4B(0, 255, 0, 255));
  outlined->enableOutline(Color4B(255, 0, 0, 255), 3);
  outlined->setAnchorPoint(Vec2::ZERO);
  outlined->setPosition(100, 300);
  scene->addChild(outlined);
  // Two lines in a box one line high: CLAMP cuts the second.
  Label* clamped = Label::createWithTTF("IIII\nIIII", "helvetica-bold.ttf", 40, Size(200, 30));
  clamped->setOverflow(Label::Overflow::CLAMP);
  clamped->setTextColor(Color4B(0, 0, 255, 255));
  clamped->setAnchorPoint(Vec2::ZERO);
  clamped->setPosition(500, 300);
  scene->addChild(clamped);
  SoftwareRenderer r(960, 640);
  ASSERT_TRUE(renderRunningScene(r));
  int green = 0, red = 0, blue = 0, blueOutside = 0;
  // The scanned area reaches well past both labels, so blue that escapes the box on any side is
  // counted too.
  for (int y = 250; y < 400; ++y) {
    for (int x = 60; x < 300; ++x) {
      const Color4B c = at(r, x, y);
      // Exact matches only: pixels where fill, outline and background blend count for neither
      // colour.
      green += c == Color4B(0, 255, 0, 255);
      red += c == Color4B(255, 0, 0, 255);
    }
    for (int x = 450; x < 750; ++x) {
      const bool isBlue = at(r, x, y) == Color4B(0, 0, 255, 255);
      const bool inBox = x >= 500 && x < 700 && y >= 300 && y < 330;
      blue += isBlue && inBox;
      blueOutside += isBlue && !inBox;
    }
  }
  EXPECT_GT(green, 100);
  EXPECT_GT(red, 100);
  // Without this lower bound, a clamp that cut away all the text would pass the check below.
  EXPECT_GT(blue, 50);
  EXPECT_EQ(blueOutside, 0);
}

// A picture stored upright and the same picture stored turned clockwise (as sheets may
// store it) must draw the same nine-slice panel.
TEST_F(ScreenshotTest, TurnedFramesDrawTheSameNineSlicePanel) {
  const int w = 30, h = 24;
  auto colourAt = [](int x, int y) {  // asymmetric: every corner differs
    // Red gives the column and green the row, so no two pixels are alike and any flip or wrong
    // turn shows. The largest values, 29 * 8 = 232 and 23 * 10 = 230, still fit a byte.
    return Color4B(static_cast<uint8_t>(x * 8), static_cast<uint8_t>(y * 10),
                   static_cast<uint8_t>(x < 10 && y < 8 ? 255 : 40), 255);
  };
  std::vector<uint8_t> upright, turned;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Color4B c = colourAt(x, y);
      upright.insert(upright.end(), {c.r, c.g, c.b, c.a});
    }
  }
  for (int sy = 0; sy < w; ++sy) {  // stored h wide, w high
    for (int sx = 0; sx < h; ++sx) {
      // Stored pixel (sx, sy) holds upright pixel (sy, h - 1 - sx). The upright top-left (0, 0)
      // thus lands at sx = 23, sy = 0, the stored top-right, which is a clockwise quarter turn.
      const Color4B c = colourAt(sy, h - 1 - sx);
      turned.insert(turned.end(), {c.r, c.g, c.b, c.a});
    }
  }
  auto uprightTex = Texture2D::createWithRgba(upright.data(), w, h);
  auto turnedTex = Texture2D::createWithRgba(turned.data(), h, w);
  driver_.tick();
  Scene* scene = Director::getInstance()->getRunningScene();
  // The margins are uneven, 8 and 10 across and 6 and 8 down, so borders swapped by the turn would
  // change the picture.
  const Rect insets(8, 6, 12, 10);
  Scale9Sprite* a = Scale9Sprite::createWithSpriteFrame(
      SpriteFrame::createWithTexture(uprightTex, Rect(0, 0, w, h)), insets);
  // The rectangle keeps the upright size, 30 x 24, although the texture is 24 x 30; the last
  // argument marks the frame as turned.
  Scale9Sprite* b = Scale9Sprite::createWithSpriteFrame(
      SpriteFrame::createWithTexture(turnedTex, Rect(0, 0, w, h), true), insets);
  for (Scale9Sprite* panel : {a, b}) {
    panel->setAnchorPoint(Vec2::ZERO);
    panel->setPreferredSize(Size(90, 60));
    scene->addChild(panel);
  }
  a->setPosition(100, 400);
  b->setPosition(300, 400);
  SoftwareRenderer r(960, 640);
  ASSERT_TRUE(renderRunningScene(r));
  for (int y = 400; y < 460; ++y) {
    for (int x = 0; x < 90; ++x) {
      // ASSERT stops at the first differing pixel instead of reporting up to 5400 of them.
      ASSERT_EQ(at(r, 100 + x, y), at(r, 300 + x, y)) << "at " << x << "," << y - 400;
    }
  }
  // The comparison alone would pass if both panels were wrong in the same way, so one pixel is
  // checked against the source. The panel's top row is y = 459, so (101, 458) is column 1, row 1:
  // colour (8, 10, 255).
  EXPECT_EQ(at(r, 101, 458), colourAt(1, 1));  // the top-left corner keeps its pixels
}

}  // namespace
}  // namespace engine
