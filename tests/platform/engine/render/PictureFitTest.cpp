// The renderer's picture in the desktop window: where it lies when the window has another
// size (aspect kept, centred, bars on the free sides), the way back for mouse positions, and
// the pixels the window's surface gets (format converted, never blended, nearest when scaled).
#include "engine/window/PictureFit_internal.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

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

// Showing only a frame's changed areas gives the window what showing the whole picture
// gives, at every window size (one to one, bars, scaled up and down), and touches only the
// window pixels it reports.
TEST(PictureFitTest, ShowingTheChangedAreasAloneGivesTheWholePicturesPixels) {
  const int pw = 37, ph = 23;
  auto paint = [&](std::vector<uint8_t>& rgba, int seed) {
    for (int i = 0; i < pw * ph; ++i) {
      for (int c = 0; c < 3; ++c) rgba[i * 4 + c] = static_cast<uint8_t>((i * (c + 7) + seed * 31) & 0xFF);
      rgba[i * 4 + 3] = 255;
    }
  };
  const SDL_Rect changed[] = {{0, 0, 5, 4}, {30, 18, 7, 5}, {11, 9, 1, 1}, {20, 2, 9, 13}};
  for (const auto& size : {std::pair<int, int>{37, 23}, {50, 23}, {74, 46}, {100, 41}, {20, 13}, {41, 100}}) {
    SCOPED_TRACE(testing::Message() << size.first << "x" << size.second);
    std::vector<uint8_t> before(pw * ph * 4), after(pw * ph * 4);
    paint(before, 1);
    after = before;
    // The new frame differs from the last inside the changed areas only.
    for (const SDL_Rect& r : changed) {
      for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) after[(y * pw + x) * 4] ^= 0x5A;
      }
    }
    Surface last(SDL_CreateRGBSurfaceWithFormatFrom(before.data(), pw, ph, 32, pw * 4, SDL_PIXELFORMAT_RGBA32),
                 SDL_FreeSurface);
    Surface next(SDL_CreateRGBSurfaceWithFormatFrom(after.data(), pw, ph, 32, pw * 4, SDL_PIXELFORMAT_RGBA32),
                 SDL_FreeSurface);
    Surface kept = windowLike(size.first, size.second);
    Surface whole = windowLike(size.first, size.second);
    ASSERT_TRUE(last && next && kept && whole);
    const PictureFit fit = showFitted(last.get(), kept.get());
    std::vector<uint8_t> shownBefore(static_cast<const uint8_t*>(kept->pixels),
                                     static_cast<const uint8_t*>(kept->pixels) + kept->pitch * kept->h);
    std::vector<SDL_Rect> shown;
    showFittedAreas(next.get(), kept.get(), fit, changed, 4, shown);
    showFitted(next.get(), whole.get());
    EXPECT_EQ(std::memcmp(kept->pixels, whole->pixels, static_cast<size_t>(kept->pitch) * kept->h), 0);
    // Window pixels outside what was reported shown kept their last value.
    for (int y = 0; y < kept->h; ++y) {
      for (int x = 0; x < kept->w; ++x) {
        bool inside = false;
        for (const SDL_Rect& r : shown) inside = inside || (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h);
        if (inside) continue;
        uint32_t was;
        std::memcpy(&was, &shownBefore[static_cast<size_t>(y) * kept->pitch + x * 4], 4);
        ASSERT_EQ(pixelAt(kept.get(), x, y), was) << x << "," << y;
      }
    }
    // Each reported window pixel shows a picture pixel of its area (the mouse's way back).
    for (size_t i = 0; i < shown.size(); ++i) {
      for (int y = shown[i].y; y < shown[i].y + shown[i].h; ++y) {
        for (int x = shown[i].x; x < shown[i].x + shown[i].w; ++x) {
          int px = x, py = y;
          toPicturePixel(fit, px, py);
          bool inArea = false;
          for (const SDL_Rect& r : changed) inArea = inArea || (px >= r.x && px < r.x + r.w && py >= r.y && py < r.y + r.h);
          EXPECT_TRUE(inArea) << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace engine::internal
