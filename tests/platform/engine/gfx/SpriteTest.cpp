/*
 * Tests sprites and nine-slice sprites built from cached frames, picture files and bare textures.
 * The fixture loads one sheet of three frames before each test, and the tests follow how a frame
 * or texture rectangle decides a sprite's content size. Swapping frames resizes a plain sprite but
 * leaves a nine-slice at its preferred size. The animation test also runs a scene and moves time
 * by hand, so that the frame on show is known at each check.
 */
#include <gtest/gtest.h>

#include "GfxFixture.h"
#include "engine/core/ActionAnimate.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TestDriver.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/Texture2D.h"

namespace engine {
namespace {

class SpriteTest : public testing::GfxFixture {
 protected:
  // Frames "a.png" and "b.png" are untrimmed; "trimmed.png" stores 10 x 10 texels of a 16 x 20
  // picture, which lets the tests tell stored size from original size.
  void SetUp() override {
    writePng("sheet.png", 64, 64, [](int x, int) { return Color4B(x < 32 ? 255 : 0, 0, 0, 255); });
    const std::string plist = writeText(
        "sheet.plist", sheet(frame("a.png", "{{0,0},{20,30}}") + frame("b.png", "{{32,0},{10,12}}") +
                                 frame("trimmed.png", "{{0,32},{10,10}}", false, "{2,3}", "{16,20}"),
                             "sheet.png"));
    // A fatal failure in SetUp keeps the test body from running, so the tests may take the three
    // frames as present.
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist));
  }
};

TEST_F(SpriteTest, MadeFromAFrameNameOnlyWhenTheFrameExists) {
  Sprite* sprite = Sprite::createWithSpriteFrameName("a.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getContentSize(), Size(20, 30));
  EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 20, 30));
  // Creation from something missing gives null instead of an empty sprite, so callers have to
  // check the result.
  EXPECT_EQ(Sprite::createWithSpriteFrameName("nope.png"), nullptr);
  EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
  EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
  EXPECT_EQ(Sprite::create(dir_.file("missing.png")), nullptr);
}

TEST_F(SpriteTest, FilesTexturesAndRectangles) {
  Sprite* whole = Sprite::create(dir_.file("sheet.png"));
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->getContentSize(), Size(64, 64));
  Sprite* part = Sprite::create(dir_.file("sheet.png"), Rect(8, 8, 16, 4));
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->getContentSize(), Size(16, 4));
  EXPECT_EQ(part->getTexture(), whole->getTexture());  // shared through the texture cache
  Sprite* fromTexture = Sprite::createWithTexture(whole->getTexture(), Rect(0, 0, 5, 6));
  ASSERT_NE(fromTexture, nullptr);
  // The content size follows the texture rectangle, from 5 x 6 to 7 x 9.
  fromTexture->setTextureRect(Rect(1, 1, 7, 9));
  EXPECT_EQ(fromTexture->getContentSize(), Size(7, 9));
  // A texture swap keeps the rectangle; an empty sprite takes the whole texture.
  std::shared_ptr<Texture2D> other = Texture2D::createWithRgba(std::vector<uint8_t>(40 * 30 * 4, 255).data(), 40, 30);
  // The old rectangle, reaching (24, 12), still lies inside the new 40 x 30 texture.
  part->setTexture(other);
  EXPECT_EQ(part->getTexture(), other);
  EXPECT_EQ(part->getTextureRect(), Rect(8, 8, 16, 4));
  EXPECT_EQ(part->getContentSize(), Size(16, 4));
  Sprite* empty = Sprite::create();
  EXPECT_EQ(empty->getAnchorPoint(), Vec2(0.5f, 0.5f));
  empty->setTexture(other);
  EXPECT_EQ(empty->getContentSize(), Size(40, 30));
  // The frame of a texture rectangle is made once and describes it.
  SpriteFrame* made = fromTexture->getSpriteFrame();
  ASSERT_NE(made, nullptr);
  // The same pointer comes back on a second call, so asking repeatedly does not create new frames.
  EXPECT_EQ(made, fromTexture->getSpriteFrame());
  EXPECT_EQ(made->getRect(), Rect(1, 1, 7, 9));
}

TEST_F(SpriteTest, FrameSwapsChangeThePictureAndAMissingNameChangesNothing) {
  Sprite* sprite = Sprite::createWithSpriteFrameName("a.png");
  ASSERT_NE(sprite, nullptr);
  SpriteFrame* b = SpriteFrameCache::getInstance()->getSpriteFrameByName("b.png");
  sprite->setSpriteFrame(b);
  EXPECT_TRUE(sprite->isFrameDisplayed(b));
  // A sprite given a frame hands back that same object, unlike one made from a rectangle, which
  // has to make its own.
  EXPECT_EQ(sprite->getSpriteFrame(), b);
  EXPECT_EQ(sprite->getContentSize(), Size(10, 12));
  sprite->setSpriteFrame("missing.png");
  // An unknown name leaves the sprite showing its former frame rather than blanking it.
  EXPECT_TRUE(sprite->isFrameDisplayed(b));
  sprite->setSpriteFrame("trimmed.png");
  EXPECT_EQ(sprite->getContentSize(), Size(16, 20));  // the untrimmed size
  // The frame outlives the cache while the sprite shows it.
  SpriteFrameCache::getInstance()->removeSpriteFrames();
  // The cache no longer holds the frame, so the sprite's own reference has to be what keeps it
  // alive.
  ASSERT_NE(sprite->getSpriteFrame(), nullptr);
  EXPECT_EQ(sprite->getSpriteFrame()->getRect(), Rect(0, 32, 10, 10));
}

TEST_F(SpriteTest, AnimatePlaysSpriteFramesInOrder) {
  TestDriver driver;
  Scene* scene = Scene::create();
  Sprite* sprite = Sprite::createWithSpriteFrameName("a.png");
  scene->addChild(sprite);
  Director::getInstance()->runWithScene(scene);
  // Ticks before the action is added, so this step takes no time out of the animation.
  driver.tick();
  auto* cache = SpriteFrameCache::getInstance();
  std::vector<Ref*> frames = {cache->getSpriteFrameByName("b.png"), cache->getSpriteFrameByName("trimmed.png")};
  sprite->runAction(Animate::create(Animation::createWithFrames(frames, 0.5f)));
  // With 0.5 seconds per frame, 0.25 falls in the first frame; the next advance brings the total
  // to 0.75, inside the second. Both checks stay clear of the change at 0.5, where rounding could
  // decide.
  driver.advance(0.25);
  EXPECT_TRUE(sprite->isFrameDisplayed(cache->getSpriteFrameByName("b.png")));
  driver.advance(0.5);
  EXPECT_TRUE(sprite->isFrameDisplayed(cache->getSpriteFrameByName("trimmed.png")));
}

TEST_F(SpriteTest, NineSliceSizesAndInsets) {
  Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrameName("a.png", Rect(4, 5, 12, 20));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getOriginalSize(), Size(20, 30));
  EXPECT_EQ(panel->getContentSize(), Size(20, 30));
  panel->setPreferredSize(Size(100, 60));
  EXPECT_EQ(panel->getContentSize(), Size(100, 60));
  EXPECT_EQ(panel->getPreferredSize(), Size(100, 60));
  // The rectangle gives the stretching centre, and the insets are the margins around it: right 20
  // - 4 - 12 = 4, bottom 30 - 5 - 20 = 5.
  EXPECT_FLOAT_EQ(panel->getInsetLeft(), 4);
  EXPECT_FLOAT_EQ(panel->getInsetTop(), 5);
  EXPECT_FLOAT_EQ(panel->getInsetRight(), 4);
  EXPECT_FLOAT_EQ(panel->getInsetBottom(), 5);
  const Scale9Pieces pieces = panel->getPieces();
  // The margins keep their size in the 100 x 60 box, leaving 100 - 4 - 4 = 92 by 60 - 5 - 5 = 50
  // for the centre.
  EXPECT_EQ(pieces[4].target, Rect(4, 5, 92, 50));
  EXPECT_EQ(pieces[4].source, Rect(4, 5, 12, 20));
  panel->setInsetRight(6);
  EXPECT_FLOAT_EQ(panel->getInsetRight(), 6);
  EXPECT_FLOAT_EQ(panel->getInsetLeft(), 4);
  // Widening the right margin to 6 moves the cut to x = 20 - 6 = 14; the left margin stays, so the
  // centre's source narrows from 12 to 10.
  EXPECT_EQ(panel->getPieces()[2].source, Rect(14, 0, 6, 5));
  // A frame swap keeps the size; missing frames give no sprite.
  panel->setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName("b.png"));
  // The preferred size set earlier outlasts the swap, while the original size follows the new
  // frame.
  EXPECT_EQ(panel->getContentSize(), Size(100, 60));
  EXPECT_EQ(panel->getOriginalSize(), Size(10, 12));
  EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("nope.png"), nullptr);
  Scale9Sprite* fromFile = Scale9Sprite::create(dir_.file("sheet.png"));
  ASSERT_NE(fromFile, nullptr);
  EXPECT_EQ(fromFile->getOriginalSize(), Size(64, 64));
}

}  // namespace
}  // namespace engine
