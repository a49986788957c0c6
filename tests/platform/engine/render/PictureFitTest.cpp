// The renderer's picture in the desktop window: where it lies when the window has another
// size (aspect kept, centred, bars on the free sides), the way back for mouse positions, and
// the pixels the window's surface gets (format converted, never blended, nearest when scaled).
#include "engine/window/PictureFit_internal.h"

#include <SDL.h>

#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

namespace engine::internal {
namespace {

struct FitCase {
  int pictureW, pictureH, windowW, windowH;
  int x, y, w, h;
};

TEST(PictureFitTest, ThePictureKeepsItsAspectCentredInTheWindow) {
  const FitCase cases[] = {
      {960, 640, 960, 640, 0, 0, 960, 640},     // one to one
      {960, 640, 1920, 1280, 0, 0, 1920, 1280}, // twice the size, no bars
      {960, 640, 1280, 640, 160, 0, 960, 640},  // wider window: bars left and right
      {960, 640, 960, 800, 0, 80, 960, 640},    // taller window: bars above and below
      {960, 640, 480, 480, 0, 80, 480, 320},    // smaller and taller
      {3, 2, 10, 7, 0, 0, 10, 6},               // a width that does not divide: rounded down, the odd row below
      {960, 640, 0, 0, 0, 0, 1, 1},             // a window of no size counts as one pixel
  };
  for (const FitCase& c : cases) {
    const PictureFit fit = fitPicture(c.pictureW, c.pictureH, c.windowW, c.windowH);
    EXPECT_EQ(fit.x, c.x) << c.windowW << "x" << c.windowH;
    EXPECT_EQ(fit.y, c.y) << c.windowW << "x" << c.windowH;
    EXPECT_EQ(fit.w, c.w) << c.windowW << "x" << c.windowH;
    EXPECT_EQ(fit.h, c.h) << c.windowW << "x" << c.windowH;
  }
  EXPECT_TRUE(fitPicture(960, 640, 960, 640).isOneToOne(960, 640));
  EXPECT_FALSE(fitPicture(960, 640, 1280, 640).isOneToOne(1280, 640));
}

struct MouseCase {
  int windowW, windowH;
  int windowX, windowY;
  int pictureX, pictureY;
};

TEST(PictureFitTest, MousePositionsGoBackToThePicturePixelUnderThem) {
  const MouseCase cases[] = {
      {960, 640, 0, 0, 0, 0},          {960, 640, 959, 639, 959, 639},  // one to one
      {1280, 640, 160, 5, 0, 5},       {1280, 640, 1119, 5, 959, 5},    // the picture's edges
      {1280, 640, 159, 5, -1, 5},      {1280, 640, 1120, 5, 960, 5},    // over the bars: outside it
      {1920, 1280, 0, 1, 0, 0},        {1920, 1280, 3, 2, 1, 1},        // twice the size
      {1920, 1280, 1919, 1279, 959, 639},
      {480, 480, 0, 80, 1, 1},         {480, 480, 479, 399, 959, 639},  // half the size: the centre's pixel
  };
  for (const MouseCase& c : cases) {
    const PictureFit fit = fitPicture(960, 640, c.windowW, c.windowH);
    int x = c.windowX, y = c.windowY;
    toPicturePixel(fit, x, y);
    EXPECT_EQ(x, c.pictureX) << c.windowW << "x" << c.windowH << " at " << c.windowX << "," << c.windowY;
    EXPECT_EQ(y, c.pictureY) << c.windowW << "x" << c.windowH << " at " << c.windowX << "," << c.windowY;
  }
  int x = 7, y = 9;
  toPicturePixel(PictureFit(), x, y);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 9);
}

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Surface windowLike(int w, int h) {
  // The usual X11 window surface: 32-bit pixels, no alpha.
  return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface);
}

uint32_t pixelAt(SDL_Surface* s, int x, int y) {
  return static_cast<const uint32_t*>(s->pixels)[static_cast<size_t>(y) * (s->pitch / 4) + x];
}

TEST(PictureFitTest, TheWindowGetsThePicturesPixelsAsTheyAre) {
  // Premultiplied RGBA rows as the renderer keeps them: red, green / blue, a translucent grey.
  uint8_t rgba[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 64, 64, 64, 128};
  Surface picture(SDL_CreateRGBSurfaceWithFormatFrom(rgba, 2, 2, 32, 8, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  ASSERT_TRUE(picture && picture->pixels == rgba) << "seen in place, not copied";
  Surface target = windowLike(2, 2);
  ASSERT_TRUE(target);
  SDL_FillRect(target.get(), nullptr, 0xFFFFFF);  // white underneath: a blend would show it
  const PictureFit fit = showFitted(picture.get(), target.get());
  EXPECT_TRUE(fit.isOneToOne(2, 2));
  EXPECT_EQ(pixelAt(target.get(), 0, 0), 0xFF0000u);
  EXPECT_EQ(pixelAt(target.get(), 1, 0), 0x00FF00u);
  EXPECT_EQ(pixelAt(target.get(), 0, 1), 0x0000FFu);
  EXPECT_EQ(pixelAt(target.get(), 1, 1) & 0xFFFFFFu, 0x404040u);

  // In a window twice as wide and four times as tall: each pixel 2 x 2, black bars above and below.
  Surface tall = windowLike(4, 8);
  ASSERT_TRUE(tall);
  SDL_FillRect(tall.get(), nullptr, 0xFFFFFF);
  const PictureFit scaled = showFitted(picture.get(), tall.get());
  EXPECT_EQ(scaled.y, 2);
  EXPECT_EQ(scaled.h, 4);
  const uint32_t expected[8][4] = {
      {0, 0, 0, 0},
      {0, 0, 0, 0},
      {0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00},
      {0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00},
      {0x0000FF, 0x0000FF, 0x404040, 0x404040},
      {0x0000FF, 0x0000FF, 0x404040, 0x404040},
      {0, 0, 0, 0},
      {0, 0, 0, 0},
  };
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(pixelAt(tall.get(), x, y) & 0xFFFFFFu, expected[y][x]) << x << "," << y;
  }
}

}  // namespace
}  // namespace engine::internal
