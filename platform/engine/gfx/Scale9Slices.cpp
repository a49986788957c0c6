/*
 * Cuts a picture and a target box into matching 3 by 3 grids. The insets are normalised first,
 * then each axis is split on its own into three source and three target spans, and the nine pieces
 * pair one column span with one row span. No state is kept, so the result depends on the arguments
 * alone.
 */
#include "engine/gfx/Scale9Slices.h"

#include <algorithm>

namespace engine {
namespace {

struct Span {
  float start;
  float length;
};

// Splits one axis: source spans of (cap, centre, cap) and their target spans.
void splitAxis(float picture, float capA, float centre, float target, Span src[3], Span dst[3]) {
  // The far cap is whatever the near cap and centre leave over.
  const float capB = std::max(0.f, picture - capA - centre);
  src[0] = {0.f, capA};
  src[1] = {capA, centre};
  src[2] = {capA + centre, capB};
  float a = capA;
  float b = capB;
  float middle = target - capA - capB;
  if (middle < 0.f) {
    const float caps = capA + capB;
    // Caps 10 and 30 in a target of 20 give k 0.5, so they are drawn 5 and 15 long. The guard
    // avoids dividing by zero when there are no caps.
    const float k = caps > 0.f ? std::max(0.f, target) / caps : 0.f;
    a = capA * k;
    b = capB * k;
    middle = 0.f;
  }
  dst[0] = {0.f, a};
  dst[1] = {a, middle};
  dst[2] = {a + middle, b};
}

}  // namespace

Rect normalizedCapInsets(const Size& picture, const Rect& capInsets) {
  const float w = std::max(0.f, picture.width);
  const float h = std::max(0.f, picture.height);
  if (capInsets.size.width <= 0 && capInsets.size.height <= 0 && capInsets.origin.x <= 0 &&
      capInsets.origin.y <= 0) {
    return Rect(w / 3.f, h / 3.f, w / 3.f, h / 3.f);
  }
  const float x = std::clamp(capInsets.origin.x, 0.f, w);
  const float y = std::clamp(capInsets.origin.y, 0.f, h);
  // The size is limited by what remains after the clamped origin, so the centre can't reach past
  // the picture.
  return Rect(x, y, std::clamp(capInsets.size.width, 0.f, w - x),
              std::clamp(capInsets.size.height, 0.f, h - y));
}

Scale9Pieces computeScale9Pieces(const Size& picture, const Rect& capInsets, const Size& target) {
  const Rect insets = normalizedCapInsets(picture, capInsets);
  Span srcX[3], dstX[3], srcY[3], dstY[3];
  splitAxis(picture.width, insets.origin.x, insets.size.width, target.width, srcX, dstX);
  // Rows: source from the top, targets from the top too, then flipped to y-up below.
  splitAxis(picture.height, insets.origin.y, insets.size.height, target.height, srcY, dstY);
  // The end of the last row is the full target height, or 0 for a negative target.
  const float top = std::max(0.f, dstY[2].start + dstY[2].length);
  Scale9Pieces pieces;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      Scale9Piece& p = pieces[static_cast<size_t>(row * 3 + col)];
      p.source = Rect(srcX[col].start, srcY[row].start, srcX[col].length, srcY[row].length);
      // With a target height of 100 and a top cap of 20, row 0 gets y 80 and so covers 80 to 100.
      const float yUp = top - dstY[row].start - dstY[row].length;
      p.target = Rect(dstX[col].start, yUp, dstX[col].length, dstY[row].length);
    }
  }
  return pieces;
}

}  // namespace engine
