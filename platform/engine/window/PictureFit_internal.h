#pragma once
// Where the renderer's picture lies in the desktop window: scaled to the window with its
// aspect kept and centred (bars on the two sides the picture leaves free), and the way back
// from window pixels to picture pixels for the mouse. Used by DesktopWindow and SdlInput.

#include <SDL.h>

#include <vector>

namespace engine::internal {

struct PictureFit {
  // The picture's size in its own pixels.
  int pictureW = 1;
  int pictureH = 1;
  // The window pixels it covers, [x, x + w) x [y, y + h).
  int x = 0;
  int y = 0;
  int w = 1;
  int h = 1;

  // True when the picture covers the window pixel for pixel (nothing to scale, no bars).
  bool isOneToOne(int windowW, int windowH) const {
    return x == 0 && y == 0 && w == pictureW && h == pictureH && w == windowW && h == windowH;
  }
};

// The fit of a picture into a window; sizes below 1 count as 1.
PictureFit fitPicture(int pictureW, int pictureH, int windowW, int windowH);

// The picture pixel under the window pixel (x, y); outside the picture (over a bar) the
// coordinates fall outside [0, pictureW) x [0, pictureH), as a phone's touches off the view.
void toPicturePixel(const PictureFit& fit, int& x, int& y);

// The window pixels that show the picture pixels `area` ([x, x + w) x [y, y + h)): every
// window pixel whose picture pixel (toPicturePixel) lies inside it.
SDL_Rect toWindowArea(const PictureFit& fit, const SDL_Rect& area);

// Copies `picture` into `target` as fitPicture places it (nearest pixel when scaled, the
// bars black) and returns the fit; SDL converts the pixel format. The picture is copied as
// it is (no blending), so `target` shows exactly its pixels. Each window pixel shows the
// picture pixel toPicturePixel gives it.
PictureFit showFitted(SDL_Surface* picture, SDL_Surface* target);

// Copies only the picture pixels `areas` into `target` (as showFitted would, to the same
// window pixels, which it adds to `shown`); the rest of `target` is left as it is. The fit
// must be the one showFitted last gave for this picture and target size.
void showFittedAreas(SDL_Surface* picture, SDL_Surface* target, const PictureFit& fit, const SDL_Rect* areas,
                     int count, std::vector<SDL_Rect>& shown);

}  // namespace engine::internal
