/*
 * Checks how a key becomes a sprite or a nine-slice sprite: from a picture file, whose texture is
 * then cached, or from a frame in the sprite frame cache. The one-argument form works with the
 * whole key, while the form with a flag works with the name without its extension. The texture
 * cache, the frame cache and the search paths are shared by the whole process, so the fixture
 * clears or restores them around each test. The last test covers the aspect ratios of ImagePaths,
 * which depend on an answer from the host.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "velmo/ImagePaths.h"
#include "velmo/Scale9SpriteBase.h"
#include "velmo/SpriteBase.h"
#include "VelmoUtilTestHelpers.h"
#include "engine/core/FileUtils.h"
#include "engine/core/TestDriver.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/TextureCache.h"
#include "host/DesktopHost.h"
#include "host/HostClasses.h"

namespace {

engine::TextureCache* textures() { return engine::TextureCache::getInstance(); }
engine::SpriteFrameCache* frames() { return engine::SpriteFrameCache::getInstance(); }

// A 90 x 60 "card.png" in a fresh search path, and clean picture caches.
class ThemeSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    textures()->removeAllTextures();
    frames()->removeSpriteFrames();
    // Kept so that TearDown can put the global list back; the temporary folder must not stay in it
    // after the test.
    savedPaths_ = engine::FileUtils::getInstance()->getSearchPaths();
    engine::FileUtils::getInstance()->addSearchPath(folder_.path(), true);
    cardPath_ = velmo_util_test::writePng(folder_.path(), "card.png", 90, 60);
    velmo_util_test::writePng(folder_.path(), "sheet.png", 32, 32);
  }
  void TearDown() override {
    // Sprites from the factory methods live until the pool is drained, so this comes before the
    // caches are emptied.
    driver_.tick();  // drains the autorelease pool
    textures()->removeAllTextures();
    frames()->removeSpriteFrames();
    engine::FileUtils::getInstance()->setSearchPaths(savedPaths_);
  }
  // A frame of the sheet picture, known to the frame cache only.
  engine::SpriteFrame* addSheetFrame(const std::string& name) {
    auto texture = textures()->addImage("sheet.png");
    // The frame covers 16 x 8 of a 32 x 32 sheet, so a sprite's size tells whether it shows the
    // frame or the whole picture.
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 16, 8));
    frames()->addSpriteFrame(frame, name);
    // The frame keeps the texture in use, while the texture cache no longer knows it, so only a
    // frame lookup can succeed.
    textures()->removeTextureForKey("sheet.png");
    return frame;
  }

  velmo_util_test::TempFolder folder_;
  std::vector<std::string> savedPaths_;
  // The full path, so that a test can delete the file behind the key.
  std::string cardPath_;
  engine::TestDriver driver_;
};

TEST_F(ThemeSpriteTest, FileKeyIsReadOnceThenReused) {
  SpriteBase* first = SpriteBase::spriteWithKey("card.png");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->getActive());
  EXPECT_FALSE(first->isTouchDragged());
  EXPECT_EQ(first->getContentSize(), engine::Size(90, 60));
  ASSERT_NE(textures()->getTextureForKey("card.png"), nullptr);

  std::remove(cardPath_.c_str());  // from now on only the cached texture can serve the key
  SpriteBase* second = SpriteBase::spriteWithKey("card.png");
  ASSERT_NE(second, nullptr);
  // The same texture object, not merely an equal picture: the file is gone, so a second read would
  // have failed.
  EXPECT_EQ(second->getTexture(), first->getTexture());
}

TEST_F(ThemeSpriteTest, FrameKeyFallsBackToTheSheetFrame) {
  engine::SpriteFrame* frame = addSheetFrame("hand_glow.png");
  SpriteBase* sprite = SpriteBase::spriteWithKey("hand_glow.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_TRUE(sprite->isFrameDisplayed(frame));
  EXPECT_TRUE(sprite->getActive());
  EXPECT_EQ(sprite->getContentSize(), engine::Size(16, 8));
}

TEST_F(ThemeSpriteTest, UnknownKeyGivesNoneAndCachesNothing) {
  // Compared again at the end, so a failed lookup may not leave an entry behind in the cache.
  const size_t texturesBefore = textures()->getTextureCount();
  EXPECT_EQ(SpriteBase::spriteWithKey("nothing.png"), nullptr);
  EXPECT_EQ(SpriteBase::spriteWithKey("nothing.png", false), nullptr);
  EXPECT_EQ(SpriteBase::spriteWithKey(""), nullptr);
  EXPECT_EQ(SpriteBase::spriteWithKey("", true), nullptr);
  EXPECT_EQ(Scale9SpriteBase::scale9SpriteWithKey("nothing.png"), nullptr);
  EXPECT_EQ(Scale9SpriteBase::scale9SpriteWithKey("", true), nullptr);
  EXPECT_EQ(textures()->getTextureCount(), texturesBefore);
  EXPECT_EQ(frames()->getSpriteFrameCount(), 0u);
}

TEST_F(ThemeSpriteTest, ThemedFormCachesUnderRandomImageNameAndLooksUpTheBaseName) {
  SpriteBase* sprite = SpriteBase::spriteWithKey("card.png", false);
  ASSERT_NE(sprite, nullptr);
  // The cache name is the base name plus a fixed ending: "card.png" loses its extension and
  // becomes "card_random_image.png".
  EXPECT_NE(textures()->getTextureForKey("card_random_image.png"), nullptr);
  EXPECT_EQ(textures()->getTextureForKey("card.png"), nullptr) << "nothing is cached under the whole key";

  // The base name is what is looked up among frames: "ghost" serves "ghost.png".
  engine::SpriteFrame* frame = addSheetFrame("ghost");
  SpriteBase* ghost = SpriteBase::spriteWithKey("ghost.png", false);
  ASSERT_NE(ghost, nullptr);
  EXPECT_TRUE(ghost->isFrameDisplayed(frame));
  EXPECT_EQ(SpriteBase::spriteWithKey("ghost.png"), nullptr) << "the one-argument form looks up the whole key";

  // Theme only: no theme is configured, so only frames can answer.
  EXPECT_EQ(SpriteBase::spriteWithKey("card.png", true), nullptr);
  // The theme-only form still consults the frames, where the base name "ghost" is known.
  ASSERT_NE(SpriteBase::spriteWithKey("ghost.png", true), nullptr);
}

TEST_F(ThemeSpriteTest, NineSliceFromKeyStretchesTheMiddleThird) {
  Scale9SpriteBase* sprite = Scale9SpriteBase::scale9SpriteWithKey("card.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_TRUE(sprite->getActive());
  EXPECT_EQ(sprite->getContentSize(), engine::Size(90, 60));
  // The insets start one third in and span one third: 90 / 3 = 30 across and 60 / 3 = 20 down, so
  // the corners keep their size when the sprite is stretched.
  EXPECT_EQ(sprite->getCapInsets(), engine::Rect(30, 20, 30, 20));
  engine::SpriteFrame* kept = frames()->getSpriteFrameByName("card.png");
  ASSERT_NE(kept, nullptr) << "the whole-texture frame is kept under the key";
  // The sprite uses the cached frame itself, so later requests for the key can share it.
  EXPECT_EQ(sprite->getSpriteFrame(), kept);

  Scale9SpriteBase* themed = Scale9SpriteBase::scale9SpriteWithKey("card.png", false);
  ASSERT_NE(themed, nullptr);
  EXPECT_NE(frames()->getSpriteFrameByName("card"), nullptr) << "the themed form keeps it under the base name";

  engine::SpriteFrame* frame = addSheetFrame("bar.png");
  Scale9SpriteBase* fromFrame = Scale9SpriteBase::scale9SpriteWithKey("bar.png");
  ASSERT_NE(fromFrame, nullptr);
  // A frame that is already cached under the key is used as it is, with no new one made.
  EXPECT_EQ(fromFrame->getSpriteFrame(), frame);
  // Thirds are not rounded to whole pixels: a 16 x 8 frame gives about 5.33 and 2.67.
  EXPECT_EQ(fromFrame->getCapInsets(), engine::Rect(16.0f / 3, 8.0f / 3, 16.0f / 3, 8.0f / 3));
}

TEST(ImagePathsTest, AspectRatioForTabsByScreenClass) {
  velmo_util_test::TempFolder folder;
  host::DesktopHost host(host::HostBridge::getInstance(), folder.path());
  struct Case {
    int32_t sizeClass;
    float ratio;
  };
  // Classes 3 and 4 give 1.33; their neighbours 2 and 5 mark both ends of that range and give 1.0,
  // as does 0.
  for (const Case c : {Case{0, 1.0f}, Case{2, 1.0f}, Case{3, 1.33f}, Case{4, 1.33f}, Case{5, 1.0f}}) {
    // The answer changes on every pass, so the ratio must be worked out from the host each time
    // and not remembered.
    host.setAnswer(host::classes::kDeviceUtil, "getLayOutSizeType", host::Value(c.sizeClass));
    EXPECT_FLOAT_EQ(ImagePaths::ASPECT_RATIO_FOR_TABS(), c.ratio) << "class " << c.sizeClass;
  }
  host.removeMethod(host::classes::kDeviceUtil, "getLayOutSizeType");
  // With no method to answer, the ratio falls back to 1.0, while the iPad ratio below does not
  // depend on the host at all.
  EXPECT_FLOAT_EQ(ImagePaths::ASPECT_RATIO_FOR_TABS(), 1.0f);
  EXPECT_FLOAT_EQ(ImagePaths::ASPECT_RATIO_IPAD(), 1.33f);
  EXPECT_EQ(ImagePaths::getImageFromThemePathForKey("card.png"), nullptr);
  EXPECT_EQ(ImagePaths::getUIImageForKey("", false), nullptr);
}

}  // namespace
