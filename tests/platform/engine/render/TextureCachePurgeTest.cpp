// Emptying the texture cache (as the app does on return from the background)
// leaves every sprite drawing what it drew, and the four sprite sheets of the
// launch can be added again: at once while their frames remain, read afresh
// once the frames were dropped too.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scene.h"
#include "engine/core/TestDriver.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/TextureCache.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {
namespace {

struct SheetFrame {
  const char* sheet;
  const char* frame;  // one frame of it
};
const SheetFrame kLaunchSheets[] = {
    {"cards.plist", "Card_background.png"},
    {"Plist_Rummy_1.plist", "9blackred.png"},
    {"Plist_Rummy_2.plist", "9btnblue.png"},
    {"plist_3_rummy.plist", "9greenpatch_new.png"},
};

class TextureCachePurgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FileUtils::getInstance()->addSearchPath(std::string(RUMMY_RESOURCES_DIR) + "/art");
    Director::getInstance()->setRenderer(&picture_);
  }
  void TearDown() override {
    driver_.reset();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    FileUtils::getInstance()->resetForTesting();
  }
  static bool addLaunchSheets() {
    bool all = true;
    for (const SheetFrame& s : kLaunchSheets) all = SpriteFrameCache::getInstance()->addSpriteFramesWithFile(s.sheet) && all;
    return all;
  }
  // A scene of one sprite per sheet, side by side.
  static Scene* sceneOfSprites() {
    Scene* scene = Scene::create();
    float x = 120;
    for (const SheetFrame& s : kLaunchSheets) {
      Sprite* sprite = Sprite::createWithSpriteFrameName(s.frame);
      EXPECT_NE(sprite, nullptr) << s.frame;
      if (sprite == nullptr) continue;
      sprite->setPosition(Vec2(x, 320));
      scene->addChild(sprite);
      x += 240;
    }
    return scene;
  }
  std::vector<uint8_t> draw() {
    EXPECT_TRUE(Director::getInstance()->drawFrame());
    const uint8_t* p = picture_.getPremultipliedPixels();
    return std::vector<uint8_t>(p, p + static_cast<size_t>(picture_.getPixelsWide()) * picture_.getPixelsHigh() * 4);
  }

  std::unique_ptr<TestDriver> driver_ = std::make_unique<TestDriver>();
  SoftwareRenderer picture_{960, 640};
};

TEST_F(TextureCachePurgeTest, SpritesKeepDrawingAndTheSheetsLoadAgain) {
  ASSERT_TRUE(addLaunchSheets());
  TextureCache* textures = TextureCache::getInstance();
  EXPECT_EQ(textures->getTextureCount(), 4u);
  Director::getInstance()->runWithScene(sceneOfSprites());
  driver_->tick();
  const std::vector<uint8_t> before = draw();
  ASSERT_NE(before, std::vector<uint8_t>(before.size(), 0)) << "the sprites draw something";

  textures->removeAllTextures();
  EXPECT_EQ(textures->getTextureCount(), 0u);
  EXPECT_EQ(draw(), before) << "sprites hold their textures";

  // While the frames remain, adding the sheets again takes them as they are.
  ASSERT_TRUE(addLaunchSheets());
  Director::getInstance()->replaceScene(sceneOfSprites());
  driver_->tick();
  EXPECT_EQ(draw(), before) << "sprites made after the purge draw the same";

  // With the frames gone as well, the sheets are read again.
  Director::getInstance()->replaceScene(Scene::create());
  driver_->tick();
  AutoreleasePool::getInstance().clear();
  SpriteFrameCache::getInstance()->removeSpriteFrames();
  textures->removeAllTextures();
  EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("Card_background.png"), nullptr);
  ASSERT_TRUE(addLaunchSheets());
  EXPECT_EQ(textures->getTextureCount(), 4u);
  Director::getInstance()->replaceScene(sceneOfSprites());
  driver_->tick();
  EXPECT_EQ(draw(), before);
}

}  // namespace
}  // namespace engine
