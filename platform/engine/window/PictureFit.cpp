#include "engine/window/PictureFit_internal.h"

#include <algorithm>
#include <cmath>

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

PictureFit showFitted(SDL_Surface* picture, SDL_Surface* target) {
  const PictureFit fit = fitPicture(picture->w, picture->h, target->w, target->h);
  SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
  SDL_Rect place{fit.x, fit.y, fit.w, fit.h};
  if (fit.isOneToOne(target->w, target->h)) {
    SDL_BlitSurface(picture, nullptr, target, &place);
  } else {
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    SDL_BlitScaled(picture, nullptr, target, &place);
  }
  return fit;
}

}  // namespace engine::internal
