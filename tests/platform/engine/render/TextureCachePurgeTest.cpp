// Emptying the texture cache (as the app does on return from the background)
// leaves every sprite drawing what it drew, and the four sprite sheets of the
// launch can be added again: at once while their frames remain, read afresh
// once the frames were dropped too. A replaced scene's own pictures leave the
// cache with it; what stays in use stays, decoded once.
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scene.h"
#include "engine/core/TestDriver.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/TextureCache.h"
#include "engine/render/SoftwareRenderer.h"
#include "tests/platform/TempDir.h"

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

// The app's reload on return from the background (every texture dropped from the cache,
// each sheet forgotten and added again) while sprites still draw: the sheets come back as
// the textures already alive, so one copy of each picture lives, decoded once.
TEST_F(TextureCachePurgeTest, AReloadWhileSpritesDrawTakesBackTheLiveTexturesWithoutDecodingAgain) {
  ASSERT_TRUE(addLaunchSheets());
  Director::getInstance()->runWithScene(sceneOfSprites());
  driver_->tick();
  const std::vector<uint8_t> before = draw();
  std::vector<std::shared_ptr<Texture2D>> live;
  std::vector<uint64_t> serials;
  for (const SheetFrame& s : kLaunchSheets) {
    live.push_back(SpriteFrameCache::getInstance()->getSpriteFrameByName(s.frame)->getTexture());
    serials.push_back(live.back()->getSerial());
  }
  TextureCache::getInstance()->removeAllTextures();
  for (const SheetFrame& s : kLaunchSheets) {
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(s.sheet);
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(s.sheet));
  }
  for (size_t i = 0; i < live.size(); ++i) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(kLaunchSheets[i].frame);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTexture()->getSerial(), serials[i]) << kLaunchSheets[i].sheet;
  }
  EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("no such frame.png"), nullptr);
  EXPECT_EQ(draw(), before);
}

// A screen's own sheet released from the caches (the splash's, once it hands over): what
// still draws it draws on, a load while it is held takes the same texture back, and its
// pixels are freed with the last sprite drawing them; the other sheets stay as they were.
TEST_F(TextureCachePurgeTest, AReleasedSheetIsFreedWithItsLastSpriteAndTheOtherSheetsStay) {
  ASSERT_TRUE(addLaunchSheets());
  SpriteFrameCache* frames = SpriteFrameCache::getInstance();
  TextureCache* textures = TextureCache::getInstance();
  const char* const kOwnSheet = "SplashAnimation/AnimateQD.plist";
  ASSERT_TRUE(frames->addSpriteFramesWithFile(kOwnSheet));
  EXPECT_EQ(textures->getTextureCount(), 5u);
  Scene* scene = sceneOfSprites();
  Sprite* logo = Sprite::createWithSpriteFrameName("qd_logo_1.png");
  ASSERT_NE(logo, nullptr);
  logo->setPosition(Vec2(480, 120));
  scene->addChild(logo);
  Director::getInstance()->runWithScene(scene);
  driver_->tick();
  const std::vector<uint8_t> before = draw();
  std::shared_ptr<Texture2D> sheet = logo->getTexture();
  ASSERT_TRUE(sheet && sheet->isDecoded());
  const uint64_t serial = sheet->getSerial();
  const std::weak_ptr<Texture2D> watched = sheet;
  const std::shared_ptr<Texture2D> cards = frames->getSpriteFrameByName("Card_background.png")->getTexture();

  frames->releaseSpriteFramesFromFile(kOwnSheet);
  EXPECT_EQ(frames->getSpriteFrameByName("qd_logo_1.png"), nullptr);
  EXPECT_EQ(frames->getSpriteFrameByName("qd_logo_59.png"), nullptr);
  EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded(kOwnSheet));
  EXPECT_EQ(textures->getTextureCount(), 4u) << "the launch sheets stay in the cache";
  EXPECT_EQ(draw(), before) << "the sprite still draws its frame";

  // Loaded again while the sprite holds it: the same texture, not decoded a second time.
  ASSERT_TRUE(frames->addSpriteFramesWithFile(kOwnSheet));
  EXPECT_EQ(frames->getSpriteFrameByName("qd_logo_1.png")->getTexture()->getSerial(), serial);
  frames->releaseSpriteFramesFromFile(kOwnSheet);

  // The screen goes: nothing holds the sheet and its pixels are freed.
  Director::getInstance()->replaceScene(sceneOfSprites());
  driver_->tick();
  AutoreleasePool::getInstance().clear();
  sheet.reset();  // the test's own reference
  EXPECT_TRUE(watched.expired());
  EXPECT_EQ(frames->getSpriteFrameByName("Card_background.png")->getTexture(), cards);
  EXPECT_TRUE(cards->isDecoded());

  // Loaded once more after that, it is a new texture decoded only when drawn.
  ASSERT_TRUE(frames->addSpriteFramesWithFile(kOwnSheet));
  const std::shared_ptr<Texture2D> again = frames->getSpriteFrameByName("qd_logo_1.png")->getTexture();
  EXPECT_NE(again->getSerial(), serial);
  EXPECT_FALSE(again->isDecoded());
}

// A replaced scene's own pictures leave the cache once it is released; the pictures the
// next scene shows, and the launch sheets whose frames stay loaded, stay as they are (the
// same textures, not decoded again). A scene pushed over keeps its pictures until it goes.
TEST_F(TextureCachePurgeTest, AReplacedScenesOwnPicturesLeaveWithItAndWhatStaysInUseIsKept) {
  ASSERT_TRUE(addLaunchSheets());
  TextureCache* textures = TextureCache::getInstance();
  auto sceneShowing = [](std::initializer_list<const char*> files) {
    Scene* scene = sceneOfSprites();
    float x = 100;
    for (const char* file : files) {
      Sprite* sprite = Sprite::create(file);
      EXPECT_NE(sprite, nullptr) << file;
      if (sprite == nullptr) continue;
      sprite->setPosition(Vec2(x, 500));
      scene->addChild(sprite);
      x += 250;
    }
    return scene;
  };
  Director* director = Director::getInstance();
  director->runWithScene(sceneShowing({"header_bg.png", "footer_bg.png"}));
  driver_->tick();
  const std::weak_ptr<Texture2D> own = textures->getTextureForKey("header_bg.png");
  const std::shared_ptr<Texture2D> shared = textures->getTextureForKey("footer_bg.png");
  ASSERT_TRUE(!own.expired() && shared && shared->isDecoded());
  const uint64_t sharedSerial = shared->getSerial();
  const std::shared_ptr<Texture2D> sheet =
      SpriteFrameCache::getInstance()->getSpriteFrameByName("9btnblue.png")->getTexture();
  ASSERT_TRUE(sheet->isDecoded());

  director->replaceScene(sceneShowing({"footer_bg.png"}));
  driver_->tick();
  EXPECT_EQ(textures->getTextureForKey("header_bg.png"), nullptr);
  EXPECT_TRUE(own.expired()) << "nothing draws it any more";
  EXPECT_EQ(textures->getTextureForKey("footer_bg.png"), shared);
  EXPECT_EQ(shared->getSerial(), sharedSerial);
  for (const char* picture : {"cards.png", "Plist_Rummy_1.png", "Plist_Rummy_2.png", "plist_3_rummy.png"}) {
    EXPECT_NE(textures->getTextureForKey(picture), nullptr) << picture << ": its frames stay loaded";
  }
  EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("9btnblue.png")->getTexture(), sheet);
  EXPECT_TRUE(sheet->isDecoded());

  // A scene pushed over the running one: the one below keeps its pictures; popped, the
  // pushed scene's own go.
  director->pushScene(sceneShowing({"popup_base.png"}));
  driver_->tick();
  const std::weak_ptr<Texture2D> pushed = textures->getTextureForKey("popup_base.png");
  ASSERT_FALSE(pushed.expired());
  EXPECT_EQ(textures->getTextureForKey("footer_bg.png"), shared);
  director->popScene();
  driver_->tick();
  EXPECT_TRUE(pushed.expired());
  EXPECT_EQ(textures->getTextureForKey("footer_bg.png"), shared);
}

// A sheet's picture is decoded when a screen first draws one of its frames, not when the
// sheet is loaded; a file that is not a picture still fails the sheet's load at once.
TEST_F(TextureCachePurgeTest, SheetsDecodeWhenFirstDrawnAndABrokenPictureFailsTheLoad) {
  ASSERT_TRUE(addLaunchSheets());
  auto textureOf = [](const char* frame) {
    return SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)->getTexture();
  };
  for (const SheetFrame& s : kLaunchSheets) EXPECT_FALSE(textureOf(s.frame)->isDecoded()) << s.sheet;
  Scene* scene = Scene::create();
  scene->addChild(Sprite::createWithSpriteFrameName("Card_background.png"));
  Director::getInstance()->runWithScene(scene);
  driver_->tick();
  EXPECT_TRUE(textureOf("Card_background.png")->isDecoded());
  for (size_t i = 1; i < std::size(kLaunchSheets); ++i) {
    EXPECT_FALSE(textureOf(kLaunchSheets[i].frame)->isDecoded()) << kLaunchSheets[i].sheet;
  }

  platform_testing::TempDir dir;
  const char sheet[] =
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
      "<key>broken_frame.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>"
      "</dict><key>metadata</key><dict><key>textureFileName</key><string>broken.png</string></dict></dict></plist>";
  std::ofstream(dir.file("broken.plist")) << sheet;
  std::ofstream(dir.file("broken.png")) << "not a picture at all";
  EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir.file("broken.plist")));
  EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("broken_frame.png"), nullptr);
}

// A picture file that changes or whose pixels turn out bad after its header was read.
TEST_F(TextureCachePurgeTest, AChangedFileIsReadAgainAndPixelsThatDoNotDecodeDrawTransparent) {
  platform_testing::TempDir dir;
  const std::string path = dir.file("pic.png");
  std::vector<uint8_t> red(8 * 8 * 4);
  for (size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
  Image image;
  ASSERT_TRUE(image.initWithRawData(red.data(), 8, 8));
  ASSERT_TRUE(image.saveToFile(path));
  TextureCache* cache = TextureCache::getInstance();
  std::shared_ptr<Texture2D> first = cache->addImage(path);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->isDecoded());
  EXPECT_EQ(first->premultipliedData()[0], 255);
  cache->removeAllTextures();
  EXPECT_EQ(cache->addImage(path), first) << "the same file, still held: the same texture";

  // Rewritten (a different size, so the stamp differs): a new texture.
  cache->removeAllTextures();
  std::vector<uint8_t> bigger(16 * 8 * 4, 200);
  ASSERT_TRUE(image.initWithRawData(bigger.data(), 16, 8));
  ASSERT_TRUE(image.saveToFile(path));
  std::shared_ptr<Texture2D> second = cache->addImage(path);
  ASSERT_TRUE(second);
  EXPECT_NE(second->getSerial(), first->getSerial());
  EXPECT_EQ(second->getPixelsWide(), 16);

  // The header read, then the file cut short before the first draw: transparent, no crash.
  cache->removeAllTextures();
  ASSERT_TRUE(image.saveToFile(dir.file("other.png")));
  std::shared_ptr<Texture2D> cut = cache->addImage(dir.file("other.png"));
  ASSERT_TRUE(cut);
  std::string bytes;
  {
    std::ifstream in(dir.file("other.png"), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::ofstream(dir.file("other.png"), std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
  EXPECT_EQ(cut->premultipliedData()[3], 0);
  EXPECT_FALSE(cut->isOpaque());
}

}  // namespace
}  // namespace engine
