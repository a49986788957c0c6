#include "engine/window/PictureFit_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine::internal {

PictureFit fitPicture(int pictureW, int pictureH, int windowW, int windowH) {
  PictureFit fit;
  fit.pictureW = std::max(1, pictureW);
  fit.pictureH = std::max(1, pictureH);
  windowW = std::max(1, windowW);
  windowH = std::max(1, windowH);
  // Whole products, so equal aspects give the whole window exactly.
  const long long wideness = static_cast<long long>(windowW) * fit.pictureH;
  const long long pictureWideness = static_cast<long long>(fit.pictureW) * windowH;
  if (wideness >= pictureWideness) {
    // The window is wider: the full height, bars left and right.
    fit.h = windowH;
    fit.w = std::max(1, static_cast<int>(pictureWideness / fit.pictureH));
    fit.x = (windowW - fit.w) / 2;
  } else {
    fit.w = windowW;
    fit.h = std::max(1, static_cast<int>(wideness / fit.pictureW));
    fit.y = (windowH - fit.h) / 2;
  }
  return fit;
}

void toPicturePixel(const PictureFit& fit, int& x, int& y) {
  x = static_cast<int>(std::floor((x - fit.x + 0.5) * fit.pictureW / fit.w));
  y = static_cast<int>(std::floor((y - fit.y + 0.5) * fit.pictureH / fit.h));
}

namespace {

// The picture column (or row) shown at window offset `i` from the fit's edge, as
// toPicturePixel gives it, in whole numbers: floor((i + 0.5) * picture / window).
int pictureIndex(int i, int picture, int window) {
  return static_cast<int>((2LL * i + 1) * picture / (2LL * window));
}

// The first window offset whose picture index is at least `index`.
int windowOffset(int index, int picture, int window) {
  const long long num = 2LL * index * window - picture;
  const long long den = 2LL * picture;
  const long long q = num >= 0 ? (num + den - 1) / den : -((-num) / den);
  return static_cast<int>(std::clamp(q, 0LL, static_cast<long long>(window)));
}

bool isUnscaled(const PictureFit& fit) { return fit.w == fit.pictureW && fit.h == fit.pictureH; }

// The window pixels `shown` (inside the fit) from the picture, nearest pixel, a row at a
// time: each row is gathered in the picture's format and handed to SDL, which converts it.
void showScaled(SDL_Surface* picture, SDL_Surface* target, const PictureFit& fit, const SDL_Rect& shown) {
  if (shown.w <= 0 || shown.h <= 0) return;
  std::vector<int> columns(static_cast<size_t>(shown.w));
  for (int i = 0; i < shown.w; ++i) columns[i] = pictureIndex(shown.x + i - fit.x, fit.pictureW, fit.w);
  std::vector<uint32_t> row(static_cast<size_t>(shown.w));
  SDL_Surface* line = SDL_CreateRGBSurfaceWithFormatFrom(row.data(), shown.w, 1, 32, shown.w * 4,
                                                         picture->format->format);
  if (line == nullptr) return;
  SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
  int gathered = -1;
  for (int y = shown.y; y < shown.y + shown.h; ++y) {
    const int source = pictureIndex(y - fit.y, fit.pictureH, fit.h);
    if (source != gathered) {
      const auto* from = reinterpret_cast<const uint8_t*>(picture->pixels) + static_cast<size_t>(source) * picture->pitch;
      for (int i = 0; i < shown.w; ++i) std::memcpy(&row[i], from + static_cast<size_t>(columns[i]) * 4, 4);
      gathered = source;
    }
    SDL_Rect place{shown.x, y, shown.w, 1};
    SDL_BlitSurface(line, nullptr, target, &place);
  }
  SDL_FreeSurface(line);
}

}  // namespace

SDL_Rect toWindowArea(const PictureFit& fit, const SDL_Rect& area) {
  const int x0 = std::clamp(area.x, 0, fit.pictureW), x1 = std::clamp(area.x + area.w, x0, fit.pictureW);
  const int y0 = std::clamp(area.y, 0, fit.pictureH), y1 = std::clamp(area.y + area.h, y0, fit.pictureH);
  const int wx0 = windowOffset(x0, fit.pictureW, fit.w), wx1 = windowOffset(x1, fit.pictureW, fit.w);
  const int wy0 = windowOffset(y0, fit.pictureH, fit.h), wy1 = windowOffset(y1, fit.pictureH, fit.h);
  return SDL_Rect{fit.x + wx0, fit.y + wy0, wx1 - wx0, wy1 - wy0};
}

PictureFit showFitted(SDL_Surface* picture, SDL_Surface* target) {
  const PictureFit fit = fitPicture(picture->w, picture->h, target->w, target->h);
  SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
  SDL_Rect place{fit.x, fit.y, fit.w, fit.h};
  if (fit.isOneToOne(target->w, target->h)) {
    SDL_BlitSurface(picture, nullptr, target, &place);
    return fit;
  }
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  if (isUnscaled(fit)) {
    SDL_BlitSurface(picture, nullptr, target, &place);
  } else {
    showScaled(picture, target, fit, place);
  }
  return fit;
}

void showFittedAreas(SDL_Surface* picture, SDL_Surface* target, const PictureFit& fit, const SDL_Rect* areas,
                     int count, std::vector<SDL_Rect>& shown) {
  SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
  for (int i = 0; i < count; ++i) {
    const SDL_Rect place = toWindowArea(fit, areas[i]);
    if (place.w <= 0 || place.h <= 0) continue;
    if (isUnscaled(fit)) {
      SDL_Rect from{place.x - fit.x, place.y - fit.y, place.w, place.h};
      SDL_Rect to = place;
      SDL_BlitSurface(picture, &from, target, &to);
    } else {
      showScaled(picture, target, fit, place);
    }
    shown.push_back(place);
  }
}

}  // namespace engine::internal
