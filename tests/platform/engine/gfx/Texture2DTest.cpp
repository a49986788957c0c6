#include <array>
#include <atomic>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gfx/Texture2D.h"

namespace engine {
namespace {

// 12 x 8 texels: opaque, except a transparent column at x = 5 and a half-transparent texel
// at (9, 6).
std::shared_ptr<Texture2D> sheetWithGaps() {
  std::vector<uint8_t> rgba(12 * 8 * 4, 200);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 12; ++x) {
      uint8_t& a = rgba[(static_cast<size_t>(y) * 12 + x) * 4 + 3];
      a = x == 5 ? 0 : (x == 9 && y == 6 ? 128 : 255);
    }
  }
  return Texture2D::createWithRgba(rgba.data(), 12, 8);
}

TEST(Texture2DTest, OpaqueBlocksAreFoundAndRemembered) {
  const auto tex = sheetWithGaps();
  ASSERT_FALSE(tex->isOpaque());
  struct Case {
    int x0, y0, x1, y1;
    bool opaque;
  };
  const Case cases[] = {
      {0, 0, 5, 8, true},     // left of the gap
      {6, 0, 12, 6, true},    // right of it, above the half-transparent texel
      {6, 0, 12, 7, false},   // reaches that texel
      {4, 0, 6, 1, false},    // spans the gap
      {-3, -3, 5, 2, true},   // clamped into the texture
      {6, 0, 99, 6, true},    // clamped
      {3, 3, 3, 8, false},    // empty
      {20, 0, 30, 8, false},  // wholly outside: empty once clamped
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tex->isOpaqueIn(c.x0, c.y0, c.x1, c.y1), c.opaque) << c.x0 << "," << c.y0 << "," << c.x1 << "," << c.y1;
  }
  // Asked again, every block is answered from memory.
  const unsigned long scans = tex->getOpaqueScanCountForTesting();
  for (const Case& c : cases) EXPECT_EQ(tex->isOpaqueIn(c.x0, c.y0, c.x1, c.y1), c.opaque);
  EXPECT_EQ(tex->getOpaqueScanCountForTesting(), scans);

  // Past the limit the memory starts afresh and the answers stay right: every block of the
  // opaque 5 x 8 corner (540 of them).
  size_t asked = 0;
  for (int x0 = 0; x0 < 5; ++x0) {
    for (int x1 = x0 + 1; x1 <= 5; ++x1) {
      for (int y0 = 0; y0 < 8; ++y0) {
        for (int y1 = y0 + 1; y1 <= 8; ++y1, ++asked) EXPECT_TRUE(tex->isOpaqueIn(x0, y0, x1, y1));
      }
    }
  }
  ASSERT_GT(asked, Texture2D::kMaxRememberedBlocks);
  EXPECT_FALSE(tex->isOpaqueIn(4, 0, 6, 1));

  // A wholly opaque texture answers at once.
  const std::vector<uint8_t> white(4 * 4 * 4, 255);
  const auto solid = Texture2D::createWithRgba(white.data(), 4, 4);
  EXPECT_TRUE(solid->isOpaque());
  EXPECT_TRUE(solid->isOpaqueIn(1, 1, 3, 3));
  EXPECT_EQ(solid->getOpaqueScanCountForTesting(), 0u);
}

// The visible part of a block: the smallest block holding its texels that are not fully
// transparent; empty when it has none.
TEST(Texture2DTest, VisibleBoundsOfABlockLeaveOutItsTransparentEdges) {
  // 10 x 6 texels, transparent but for a translucent texel at (2, 1) and an opaque one at (6, 4).
  std::vector<uint8_t> rgba(10 * 6 * 4, 0);
  rgba[(1 * 10 + 2) * 4 + 3] = 1;
  rgba[(4 * 10 + 6) * 4 + 3] = 255;
  const auto tex = Texture2D::createWithRgba(rgba.data(), 10, 6);
  using Box = std::array<int, 4>;
  const struct {
    Box block, visible;
  } cases[] = {
      {{0, 0, 10, 6}, {2, 1, 7, 5}},  // both texels
      {{3, 0, 10, 6}, {6, 4, 7, 5}},  // the opaque one alone
      {{3, 0, 6, 6}, {3, 0, 3, 0}},   // none: empty at the block's corner
      {{-5, -5, 3, 2}, {2, 1, 3, 2}}, // clamped into the texture
      {{20, 0, 30, 6}, {10, 0, 10, 0}},  // wholly outside: empty
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tex->visibleBoundsIn(c.block[0], c.block[1], c.block[2], c.block[3]), c.visible) << c.block[0];
    EXPECT_EQ(tex->visibleBoundsIn(c.block[0], c.block[1], c.block[2], c.block[3]), c.visible) << "remembered";
  }
  const std::vector<uint8_t> white(4 * 4 * 4, 255);
  EXPECT_EQ(Texture2D::createWithRgba(white.data(), 4, 4)->visibleBoundsIn(1, 1, 3, 3), (Box{1, 1, 3, 3}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Deferred textures decoded side by side: each decoder runs once, on whichever thread, and
// each texture ends as its own first use would have left it (premultiplied, its opaque flag,
// transparent after a failed decode); a texture listed twice or already decoded is not
// decoded again.
TEST(Texture2DTest, DeferredTexturesDecodedTogetherEachDecodeOnceAsTheirFirstUseWould) {
  struct Made {
    std::shared_ptr<Texture2D> texture;
    std::shared_ptr<std::atomic<int>> runs = std::make_shared<std::atomic<int>>(0);
  };
  // A 4 x 2 picture of one straight colour, or a decoder that fails.
  auto deferred = [](uint8_t r, uint8_t a, bool fails) {
    Made made;
    auto runs = made.runs;
    made.texture = Texture2D::createDeferred(4, 2, [runs, r, a, fails](std::vector<uint8_t>& rgba) {
      ++*runs;
      if (fails) return false;
      for (int i = 0; i < 8; ++i) rgba.insert(rgba.end(), {r, 100, 0, a});
      return true;
    });
    return made;
  };
  const Made opaque = deferred(200, 255, false);
  const Made half = deferred(200, 128, false);
  const Made broken = deferred(0, 0, true);
  const Made first = deferred(10, 255, false);
  ASSERT_EQ(first.texture->premultipliedData()[0], 10);  // decoded on its own before
  Texture2D::decodeTogether({opaque.texture.get(), half.texture.get(), broken.texture.get(), half.texture.get(),
                             first.texture.get(), nullptr});
  for (const Made* made : {&opaque, &half, &broken, &first}) {
    EXPECT_TRUE(made->texture->isDecoded());
    EXPECT_EQ(made->runs->load(), 1);
  }
  EXPECT_TRUE(opaque.texture->isOpaque());
  EXPECT_EQ(opaque.texture->premultipliedData()[0], 200);
  EXPECT_FALSE(half.texture->isOpaque());
  EXPECT_EQ(half.texture->premultipliedData()[0], (200 * 128 + 127) / 255);
  EXPECT_EQ(half.texture->premultipliedData()[1], (100 * 128 + 127) / 255);
  EXPECT_FALSE(broken.texture->isOpaque());
  EXPECT_EQ(broken.texture->premultipliedData()[3], 0);
  EXPECT_EQ(opaque.runs->load(), 1) << "a later use decodes nothing";
}

}  // namespace
}  // namespace engine
