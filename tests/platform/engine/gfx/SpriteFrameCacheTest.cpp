/*
 * Exercises the sprite frame cache and the texture cache on small pictures and sheets written to
 * disk for the purpose. A sheet is loaded through its plist, which brings in its texture and
 * registers its frames by name; the tests then look frames up, remove them and load the sheet
 * again. Both caches are reached through getInstance(), so the tests work on shared state and
 * count on starting without frames from elsewhere. Broken input is tried at two levels: a bad
 * sheet fails as a whole, a bad frame is only left out.
 */
#include <gtest/gtest.h>

#include "GfxFixture.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/TextureCache.h"

namespace engine {
namespace {

class SpriteFrameCacheTest : public testing::GfxFixture {
 protected:
  // cards.png (64 x 32) with two frames, the second stored turned.
  std::string writeCardsSheet() {
    // Large enough for both frames: the turned one, 30 x 20 upright, takes up 20 x 30 texels from
    // x = 20, ending at (40, 30) within 64 x 32.
    writePng("cards.png", 64, 32, [](int, int) { return Color4B(255, 255, 255, 255); });
    return writeText("cards.plist",
                     sheet(frame("Club_1.png", "{{0,0},{20,30}}") +
                               frame("Heart_12.png", "{{20,0},{30,20}}", true, "{1,-2}", "{34,26}"),
                           "cards.png"));
  }
  SpriteFrameCache* cache() { return SpriteFrameCache::getInstance(); }
};

TEST_F(SpriteFrameCacheTest, FramesOfALoadedSheetAreFoundAndMissingOnesAreNot) {
  const std::string plist = writeCardsSheet();
  EXPECT_FALSE(cache()->isSpriteFramesWithFileLoaded(plist));
  ASSERT_TRUE(cache()->addSpriteFramesWithFile(plist));
  EXPECT_TRUE(cache()->isSpriteFramesWithFileLoaded(plist));

  SpriteFrame* club = cache()->getSpriteFrameByName("Club_1.png");
  ASSERT_NE(club, nullptr);
  EXPECT_EQ(club->getRect(), Rect(0, 0, 20, 30));
  EXPECT_FALSE(club->isRotated());
  EXPECT_EQ(club->getOriginalSize(), Size(20, 30));
  EXPECT_EQ(club->getTexture()->getPixelsWide(), 64);

  SpriteFrame* heart = cache()->getSpriteFrameByName("Heart_12.png");
  ASSERT_NE(heart, nullptr);
  EXPECT_TRUE(heart->isRotated());
  // The texel rectangle is the area as stored in the texture, so a turned frame has its sides
  // swapped: 30 x 20 becomes 20 x 30 at the same origin.
  EXPECT_EQ(heart->getTexelRect(), Rect(20, 0, 20, 30));
  EXPECT_EQ(heart->getOffset(), Vec2(1, -2));
  EXPECT_EQ(heart->getOriginalSize(), Size(34, 26));
  // Frames of one sheet share a single texture object rather than a copy apiece.
  EXPECT_EQ(heart->getTexture(), club->getTexture());

  EXPECT_EQ(cache()->getSpriteFrameByName("Spade_13.png"), nullptr);
  EXPECT_EQ(cache()->getSpriteFrameByName(""), nullptr);
}

TEST_F(SpriteFrameCacheTest, RemovalForgetsFramesAndLetsTheSheetLoadAgain) {
  const std::string plist = writeCardsSheet();
  ASSERT_TRUE(cache()->addSpriteFramesWithFile(plist));
  // Takes a reference before the removals below, so that the frame can be checked once the cache
  // has let go of it.
  RefPtr<SpriteFrame> kept(cache()->getSpriteFrameByName("Club_1.png"));
  cache()->removeSpriteFrameByName("Heart_12.png");
  // Removing one frame by name leaves the rest of the sheet in place until the whole file is
  // removed below.
  EXPECT_EQ(cache()->getSpriteFrameByName("Heart_12.png"), nullptr);

  cache()->removeSpriteFramesFromFile(plist);
  EXPECT_EQ(cache()->getSpriteFrameByName("Club_1.png"), nullptr);
  EXPECT_FALSE(cache()->isSpriteFramesWithFileLoaded(plist));
  EXPECT_EQ(kept->getRect(), Rect(0, 0, 20, 30));  // a holder keeps its frame alive

  ASSERT_TRUE(cache()->addSpriteFramesWithFile(plist));
  EXPECT_NE(cache()->getSpriteFrameByName("Heart_12.png"), nullptr);
  // References still waiting in the pool would count as use, so it is emptied before unused frames
  // are purged; otherwise the heart could survive the purge.
  AutoreleasePool::getInstance().clear();  // the end of the tick
  // Unused frames go, held ones stay; the sheet may then load again.
  RefPtr<SpriteFrame> held(cache()->getSpriteFrameByName("Club_1.png"));
  cache()->removeUnusedSpriteFrames();
  EXPECT_EQ(cache()->getSpriteFrameByName("Heart_12.png"), nullptr);
  EXPECT_NE(cache()->getSpriteFrameByName("Club_1.png"), nullptr);
  // The sheet counts as not loaded once a purge has taken some of its frames, even though the held
  // club is still found. A later load can then bring back the missing heart.
  EXPECT_FALSE(cache()->isSpriteFramesWithFileLoaded(plist));
}

TEST_F(SpriteFrameCacheTest, BadSheetsFailAndAddNothing) {
  writePng("t.png", 16, 16, [](int, int) { return Color4B(0, 0, 0, 255); });
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"not xml", "hello"},
      {"unclosed", "<plist><dict><key>frames</key><dict>"},
      {"no frames", "<plist><dict><key>other</key><dict/></dict></plist>"},
      {"texture missing", sheet(frame("a.png", "{{0,0},{4,4}}"), "missing.png")},
  };
  for (const Case& c : cases) {
    // The same file name is rewritten for each case, so a failed load that left the name marked as
    // loaded would show up here.
    const std::string plist = writeText(std::string("bad.plist"), c.text);
    EXPECT_FALSE(cache()->addSpriteFramesWithFile(plist)) << c.name;
    EXPECT_FALSE(cache()->isSpriteFramesWithFileLoaded(plist)) << c.name;
    // The count covers the whole cache, so this also needs it to be empty when the test starts.
    EXPECT_EQ(cache()->getSpriteFrameCount(), 0u) << c.name;
  }
  EXPECT_FALSE(cache()->addSpriteFramesWithFile(dir_.file("absent.plist")));
}

TEST_F(SpriteFrameCacheTest, BrokenFramesAreSkippedAndTheRestLoad) {
  writePng("t.png", 16, 16, [](int, int) { return Color4B(0, 0, 0, 255); });
  const std::string plist = writeText(
      "s.plist", sheet(frame("ok.png", "{{0,0},{8,8}}") + frame("outside.png", "{{10,10},{8,8}}") +
                           frame("empty.png", "{{0,0},{0,8}}") + frame("nonumbers.png", "{{a,b}}") +
                           frame("turned-outside.png", "{{0,0},{4,20}}", true),
                       "t.png"));
  // One good frame is enough for the load to succeed. Of the others, "outside.png" reaches 10 + 8
  // = 18 in a texture of 16, "empty.png" has no width, "nonumbers.png" cannot be parsed, and
  // "turned-outside.png" takes 20 x 4 texels once turned, too wide for 16.
  ASSERT_TRUE(cache()->addSpriteFramesWithFile(plist));
  EXPECT_NE(cache()->getSpriteFrameByName("ok.png"), nullptr);
  EXPECT_EQ(cache()->getSpriteFrameByName("outside.png"), nullptr);
  EXPECT_EQ(cache()->getSpriteFrameByName("empty.png"), nullptr);
  EXPECT_EQ(cache()->getSpriteFrameByName("nonumbers.png"), nullptr);
  EXPECT_EQ(cache()->getSpriteFrameByName("turned-outside.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, TextureCacheSharesAndPurges) {
  const std::string path = writePng("p.png", 4, 4, [](int, int) { return Color4B(1, 2, 3, 255); });
  TextureCache* textures = TextureCache::getInstance();
  std::shared_ptr<Texture2D> a = textures->addImage(path);
  ASSERT_NE(a, nullptr);
  // Asking for the same path again gives the very same object, not an equal copy.
  EXPECT_EQ(textures->addImage(path), a);
  EXPECT_EQ(textures->getTextureForKey(path), a);
  EXPECT_EQ(textures->addImage(dir_.file("none.png")), nullptr);
  writeText("junk.png", "not a picture");
  EXPECT_EQ(textures->addImage(dir_.file("junk.png")), nullptr);

  // Pictures made in memory are kept under any key.
  Image image;
  const uint8_t pixel[4] = {9, 9, 9, 255};
  ASSERT_TRUE(image.initWithRawData(pixel, 1, 1));
  std::shared_ptr<Texture2D> keyed = textures->addImage(image, "Message_Bubble_Key");
  ASSERT_NE(keyed, nullptr);
  EXPECT_EQ(textures->getTextureForKey("Message_Bubble_Key"), keyed);
  textures->removeTextureForKey("Message_Bubble_Key");
  // Removal by key only drops the cache's entry; the texture itself lives on through the local
  // pointer.
  EXPECT_EQ(textures->getTextureForKey("Message_Bubble_Key"), nullptr);

  textures->removeUnusedTextures();
  EXPECT_EQ(textures->getTextureForKey(path), a);  // still held here
  // Gives up the last holder outside the cache, which is what makes the texture unused for the
  // next purge.
  a.reset();
  textures->removeUnusedTextures();
  EXPECT_EQ(textures->getTextureForKey(path), nullptr);
}

}  // namespace
}  // namespace engine
