/*
 * Draws small shapes and textures into an in-memory picture and checks single pixels against
 * values worked out by hand. The fixture opens a frame with one design unit per pixel, so most
 * tests draw at once and read back through a helper that turns y-up design points into top-down
 * rows. The last test stands apart from the fixture: it draws one quad into two renderers, with
 * opaque copying allowed and forbidden, and compares the whole buffers. A third renderer without
 * the quad shows that something was drawn at all.
 */
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/TempDir.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Texture2D.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {
namespace {

// Opaque black is what an untouched pixel reads in the fixture, which sets no clear colour of its
// own.
constexpr Color4B kClear(0, 0, 0, 255);
constexpr Color4B kRed(255, 0, 0, 255);
constexpr Color4B kGreen(0, 255, 0, 255);
constexpr Color4B kBlue(0, 0, 255, 255);
constexpr Color4B kWhite(255, 255, 255, 255);

// 100 x 80 pixels, one design unit per pixel, y up from the bottom-left.
class SoftwareRendererTest : public ::testing::Test {
 protected:
  // The view transform's last argument is the picture's height in pixels, needed because design y
  // runs up while rows run down. It must agree with the 79 used when reading pixels back.
  SoftwareRendererTest() : r_(100, 80) {
    r_.setViewTransform(SoftwareRenderer::viewTransformFor(Vec2::ZERO, 1.f, 1.f, 80));
    r_.beginFrame(Size(100, 80));
  }
  // Pixel of design point (x, y): rows count from the top.
  Color4B at(int x, int y) const { return r_.getPixel(x, 79 - y); }

  // 2 x 2 texture: red, green on top; blue, white below.
  static std::shared_ptr<Texture2D> quadrants() {
    const uint8_t rgba[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    return Texture2D::createWithRgba(rgba, 2, 2);
  }
  // The whole 2 x 2 texture is stretched over the local rectangle. The texture comes in as a bare
  // pointer, so each test keeps its shared_ptr in scope until the drawing is done.
  static TextureQuad quadOf(const Texture2D* t, const Rect& local) {
    TextureQuad q;
    q.texture = t;
    q.texelRect = Rect(0, 0, 2, 2);
    q.local = local;
    return q;
  }

  SoftwareRenderer r_;
};

TEST_F(SoftwareRendererTest, SolidRectCoversExactlyItsPixels) {
  // Edges are half-open: x runs 10 to 39 and y 20 to 24, so column 40 and row 25 stay clear, and
  // two rectangles that touch would not share a pixel.
  r_.drawSolidRect(Rect(10, 20, 30, 5), AffineTransform::IDENTITY, kRed);
  EXPECT_EQ(at(10, 20), kRed);
  EXPECT_EQ(at(39, 24), kRed);
  EXPECT_EQ(at(9, 20), kClear);
  EXPECT_EQ(at(40, 20), kClear);
  EXPECT_EQ(at(10, 19), kClear);
  EXPECT_EQ(at(10, 25), kClear);
}

TEST_F(SoftwareRendererTest, AlphaBlendsSourceOver) {
  r_.drawSolidRect(Rect(0, 0, 10, 10), AffineTransform::IDENTITY, kBlue);
  r_.drawSolidRect(Rect(0, 0, 10, 10), AffineTransform::IDENTITY, Color4B(255, 0, 0, 128));
  const Color4B c = at(5, 5);
  // Red gives 255 * 128 / 255 = 128 and the blue beneath keeps 255 * 127 / 255 = 127. The
  // tolerance of 1 leaves room for rounding; alpha stays 255 because the background was opaque.
  EXPECT_NEAR(c.r, 128, 1);
  EXPECT_EQ(c.g, 0);
  EXPECT_NEAR(c.b, 127, 1);
  EXPECT_EQ(c.a, 255);
  // Fully transparent draws nothing.
  r_.drawSolidRect(Rect(0, 0, 10, 10), AffineTransform::IDENTITY, Color4B(255, 255, 255, 0));
  EXPECT_EQ(at(5, 5), c);
}

TEST_F(SoftwareRendererTest, TexturesLandUprightFlippedTurnedAndTinted) {
  auto tex = quadrants();
  struct Case {
    const char* name;
    bool flipX, flipY, rotated;
    Color4B topLeft, topRight, bottomLeft;
  };
  // A turned block is stored clockwise: its top-right texel is the picture's top-left.
  const Case cases[] = {
      {"upright", false, false, false, kRed, kGreen, kBlue},
      {"flip x", true, false, false, kGreen, kRed, kWhite},
      {"flip y", false, true, false, kBlue, kWhite, kRed},
      {"turned", false, false, true, kGreen, kWhite, kRed},
  };
  for (const Case& c : cases) {
    // Every case starts from a clear picture, so the checks just outside the quad see this draw
    // alone.
    r_.clear();
    TextureQuad q = quadOf(tex.get(), Rect(20, 20, 20, 20));
    q.flipX = c.flipX;
    q.flipY = c.flipY;
    q.rotated = c.rotated;
    r_.drawTexture(q, AffineTransform::IDENTITY);
    // Each texel fills 10 x 10 units of the 20 x 20 quad. Point (25, 35) lies in the upper left
    // one, x 20 to 30 and y 30 to 40, since y grows upwards.
    EXPECT_EQ(at(25, 35), c.topLeft) << c.name;
    EXPECT_EQ(at(35, 35), c.topRight) << c.name;
    EXPECT_EQ(at(25, 25), c.bottomLeft) << c.name;
    EXPECT_EQ(at(19, 25), kClear) << c.name;
    EXPECT_EQ(at(40, 25), kClear) << c.name;
  }
  r_.clear();
  TextureQuad tinted = quadOf(tex.get(), Rect(0, 0, 20, 20));
  tinted.color = Color4B(255, 0, 0, 255);  // red tint keeps only the red channel
  r_.drawTexture(tinted, AffineTransform::IDENTITY);
  EXPECT_EQ(at(15, 5), Color4B(255, 0, 0, 255));  // white texel
  // Tinting multiplies channel by channel: blue (0, 0, 255) times red (255, 0, 0) is black with
  // full alpha, the same value as kClear.
  EXPECT_EQ(at(5, 5), kClear);                    // blue texel
}

TEST_F(SoftwareRendererTest, TransformsPlaceAndTurnTheQuad) {
  auto tex = quadrants();
  // Rotated 90 degrees clockwise about the origin, then moved to (50, 60).
  const AffineTransform world = AffineTransform::rotation(90).concat(AffineTransform::translation(50, 60));
  // The rotation applies first, then the move, so local (x, y) lands at (50 + y, 60 - x). The 20 x
  // 10 quad thus covers x 50 to 60 and y 40 to 60.
  r_.drawTexture(quadOf(tex.get(), Rect(0, 0, 20, 10)), world);
  // The quad's x axis now points down: local (5, 2) -> world (52, 55).
  EXPECT_EQ(at(52, 55), kBlue);   // bottom-left quadrant of the picture
  EXPECT_EQ(at(57, 55), kRed);    // top-left
  EXPECT_EQ(at(52, 45), kWhite);  // bottom-right
  EXPECT_EQ(at(45, 55), kClear);
}

TEST_F(SoftwareRendererTest, ClipRectanglesNestAndPop) {
  r_.pushClipRect(Rect(10, 10, 50, 50), AffineTransform::IDENTITY);
  r_.pushClipRect(Rect(0, 0, 30, 30), AffineTransform::translation(20, 20));  // 20..50
  EXPECT_EQ(r_.getClipDepth(), 2u);
  // The fill is larger than both clips, so only their overlap, 20 to 50 on each axis, turns red.
  r_.drawSolidRect(Rect(0, 0, 100, 80), AffineTransform::IDENTITY, kRed);
  r_.popClipRect();
  r_.drawSolidRect(Rect(0, 0, 100, 80), AffineTransform::IDENTITY, Color4B(0, 255, 0, 128));
  r_.popClipRect();
  r_.popClipRect();  // unmatched: logged and ignored
  // Half green over red: red keeps 127 and green gets 128. Outside the inner clip the same green
  // falls on black, which leaves (0, 128, 0).
  EXPECT_EQ(at(25, 25), Color4B(127, 128, 0, 255));  // inside both
  EXPECT_EQ(at(15, 15), Color4B(0, 128, 0, 255));    // inside the outer only
  EXPECT_EQ(at(5, 5), kClear);
  // x = 55 is past the inner clip's end at 50 but within the outer one, which ends before 60.
  EXPECT_EQ(at(55, 25), Color4B(0, 128, 0, 255));
  EXPECT_EQ(at(60, 25), kClear);
}

TEST_F(SoftwareRendererTest, PolygonsAndLines) {
  const Vec2 triangle[] = {Vec2(10, 10), Vec2(50, 10), Vec2(10, 50)};
  r_.drawSolidPolygon(triangle, 3, AffineTransform::IDENTITY, kGreen);
  EXPECT_EQ(at(12, 12), kGreen);
  // The slanted side is x + y = 60. The pixel at (28, 28) adds up to less and is filled, the one
  // at (32, 32) to more and is not.
  EXPECT_EQ(at(28, 28), kGreen);
  EXPECT_EQ(at(32, 32), kClear);
  r_.drawLine(Vec2(60, 70), Vec2(90, 70), 2, AffineTransform::IDENTITY, kWhite);
  // The line runs along y = 70, the border between rows 69 and 70, so both rows are painted.
  EXPECT_EQ(at(70, 70), kWhite);
  EXPECT_EQ(at(70, 69), kWhite);
  EXPECT_EQ(at(70, 72), kClear);
  EXPECT_EQ(at(70, 67), kClear);
}

TEST_F(SoftwareRendererTest, TexelRectanglesOutsideTheTextureAreClamped) {
  auto tex = quadrants();
  TextureQuad q = quadOf(tex.get(), Rect(0, 0, 10, 10));
  q.texelRect = Rect(1, 1, 50, 50);  // only the white texel exists there
  r_.drawTexture(q, AffineTransform::IDENTITY);
  EXPECT_EQ(at(5, 5), kWhite);
  q.texelRect = Rect(5, 5, 2, 2);  // nothing inside: draws nothing
  // Moved 20 units right, because the first draw has already left white around the origin.
  r_.drawTexture(q, AffineTransform::translation(20, 0));
  EXPECT_EQ(at(25, 5), kClear);
}

TEST_F(SoftwareRendererTest, ViewTransformScalesDesignToPixelsAndPngKeepsThem) {
  r_.setViewTransform(SoftwareRenderer::viewTransformFor(Vec2::ZERO, 2.f, 2.f, 80));
  r_.beginFrame(Size(100, 80));
  // At two pixels per unit, design 10 to 15 becomes pixels 20 to 29, and pixel 30 is the first one
  // outside.
  r_.drawSolidRect(Rect(10, 10, 5, 5), AffineTransform::IDENTITY, kRed);
  EXPECT_EQ(r_.getPixel(20, 79 - 20), kRed);
  EXPECT_EQ(r_.getPixel(29, 79 - 29), kRed);
  EXPECT_EQ(r_.getPixel(30, 79 - 30), kClear);

  platform_testing::TempDir dir;
  ASSERT_TRUE(r_.saveToPNG(dir.file("shot.png")));
  Image image;
  ASSERT_TRUE(image.initWithImageFile(dir.file("shot.png")));
  ASSERT_EQ(image.getWidth(), 100);
  ASSERT_EQ(image.getHeight(), 80);
  // Image rows start at the top with four bytes per pixel, so this is row 59, column 20: (59 * 100
  // + 20) * 4 = 23680.
  const uint8_t* p = image.getData() + (static_cast<size_t>(79 - 20) * 100 + 20) * 4;
  EXPECT_EQ(Color4B(p[0], p[1], p[2], p[3]), kRed);
  EXPECT_FALSE(r_.saveToPNG(dir.file("no/such/folder/shot.png")));
}

// A 64 x 24 sheet on transparent padding: an opaque frame at (2, 2, 20, 16) with texels of
// many colours, and at (26, 2, 20, 16) a frame whose edge texels are transparent or half so.
std::shared_ptr<Texture2D> paddedSheet() {
  // Zero filling makes every texel that is not written below fully transparent, which forms the
  // padding.
  std::vector<uint8_t> rgba(64 * 24 * 4, 0);
  auto put = [&](int x, int y, uint8_t a) {
    uint8_t* p = &rgba[(static_cast<size_t>(y) * 64 + x) * 4];
    // The casts wrap modulo 256, so x = 26 gives 286 - 256 = 30. Neighbouring texels differ, so
    // sampling one texel off would show in the comparison.
    p[0] = static_cast<uint8_t>(x * 11);
    p[1] = static_cast<uint8_t>(y * 13);
    p[2] = static_cast<uint8_t>((x + y) * 7);
    p[3] = a;
  };
  for (int y = 2; y < 18; ++y) {
    for (int x = 2; x < 22; ++x) put(x, y, 255);
    for (int x = 26; x < 46; ++x) {
      const bool edge = x == 26 || x == 45 || y == 2 || y == 17;
      // Edge texels alternate: (26, 2) has an even sum and gets alpha 128, (27, 2) an odd one and
      // gets 0.
      put(x, y, edge ? ((x + y) % 2 ? 0 : 128) : 255);
    }
  }
  return Texture2D::createWithRgba(rgba.data(), 64, 24);
}

// Opaque texels may be copied instead of blended only where that gives the same pixels:
// each quad is drawn onto the same half-transparent background twice, copying allowed and
// not, and the two pictures must be equal byte for byte.
TEST(SoftwareRendererCopyTest, CopyingOpaqueTexelsGivesThePixelsBlendingGives) {
  const auto sheet = paddedSheet();
  const Rect opaque(2, 2, 20, 16);
  const AffineTransform at10 = AffineTransform::translation(10, 10);
  struct Case {
    const char* name;
    Rect texels;
    bool rotated, flipX;
    AffineTransform world;
    Color4B color;
    bool copies;
  };
  // Copying is expected whatever the placement, scale or turn, as long as all texels used are
  // opaque and the colour is opaque white. The last four cases each break one of these: Rect(1, 1,
  // 22, 18) takes in a ring of padding one texel wide around the opaque frame.
  const Case cases[] = {
      {"opaque frame of a padded sheet, one texel per pixel", opaque, false, false, at10, kWhite, true},
      {"the same, cut by the picture's edge", opaque, false, false, AffineTransform::translation(-7, 70), kWhite, true},
      {"the same, mirrored at a fractional place", opaque, false, true, AffineTransform::translation(20.4f, 30.6f),
       kWhite, true},
      {"the same, a hair larger than one texel per pixel", opaque, false, false,
       AffineTransform::scale(1.0001f, 1.f).concat(AffineTransform::translation(10.3f, 10)), kWhite, true},
      {"the same, a little smaller", opaque, false, false,
       AffineTransform::scale(0.97f, 1.f).concat(AffineTransform::translation(10.3f, 10)), kWhite, true},
      {"the same, scaled and turned", opaque, false, false,
       AffineTransform::rotation(30).concat(AffineTransform::scale(1.7f, 1.3f)).concat(at10), kWhite, true},
      {"the same, stored turned and shrunk", opaque, true, false,
       AffineTransform::scale(0.6f, 0.6f).concat(at10), kWhite, true},
      {"frame with transparent edges", Rect(26, 2, 20, 16), false, false, at10, kWhite, false},
      {"block reaching into the padding", Rect(1, 1, 22, 18), false, false, at10, kWhite, false},
      {"half-transparent node", opaque, false, false, at10, Color4B(255, 255, 255, 128), false},
      {"tinted node", opaque, false, false, at10, Color4B(255, 200, 100, 255), false},
  };
  auto draw = [&](SoftwareRenderer& r, const Case& c, bool withQuad) {
    r.setViewTransform(SoftwareRenderer::viewTransformFor(Vec2::ZERO, 1.f, 1.f, 80));
    r.setClearColor(Color4B(0, 0, 0, 0));
    r.beginFrame(Size(100, 80));
    for (int stripe = 0; stripe < 10; ++stripe) {
      // Ten stripes with alpha from 40 to 220 lie over a transparent clear, so a wrong blend shows
      // at many background strengths.
      r.drawSolidRect(Rect(stripe * 10.f, 0, 10, 80), AffineTransform::IDENTITY,
                      Color4B(static_cast<uint8_t>(stripe * 25), 90, 200, static_cast<uint8_t>(40 + stripe * 20)));
    }
    if (!withQuad) return;
    TextureQuad q;
    q.texture = sheet.get();
    q.texelRect = c.texels;
    q.rotated = c.rotated;
    q.flipX = c.flipX;
    // A block stored turned is 20 x 16 in the sheet but 16 x 20 as a picture, so width and height
    // swap to keep one unit per texel.
    q.local = c.rotated ? Rect(0, 0, c.texels.size.height, c.texels.size.width)
                        : Rect(0, 0, c.texels.size.width, c.texels.size.height);
    q.color = c.color;
    r.drawTexture(q, c.world);
  };
  constexpr size_t kBytes = 100 * 80 * 4;
  for (const Case& c : cases) {
    // Fresh renderers for each case keep the copied-quad count to the single quad drawn here.
    SoftwareRenderer copied(100, 80), blended(100, 80), background(100, 80);
    blended.setOpaqueCopyForTesting(false);
    draw(copied, c, true);
    draw(blended, c, true);
    draw(background, c, false);
    // Equal pixels alone would not show which path ran, so the count confirms that copying
    // happened where it should and nowhere else.
    EXPECT_EQ(copied.getCopiedQuadCount(), c.copies ? 1u : 0u) << c.name;
    EXPECT_EQ(blended.getCopiedQuadCount(), 0u) << c.name;
    EXPECT_EQ(std::memcmp(copied.getPremultipliedPixels(), blended.getPremultipliedPixels(), kBytes), 0) << c.name;
    // Two renderers that both skipped the quad would also match; differing from the bare
    // background rules that out.
    EXPECT_NE(std::memcmp(copied.getPremultipliedPixels(), background.getPremultipliedPixels(), kBytes), 0)
        << c.name << ": the quad drew nothing";
  }
}

}  // namespace
}  // namespace engine
