#pragma once
// The nine pieces of a nine-slice picture. Pure geometry, shared by Scale9Sprite and tests.
//
// Cap insets follow the picture's own coordinates (points from its top-left): origin.x is the
// left cap's width, origin.y the top cap's height, size the stretchable centre. A zero rect
// means "the middle third stretches". Insets are clamped into the picture.
// Corners keep their size; edges stretch along one axis; the centre stretches both ways.
// When the target is smaller than the two caps together, both caps shrink in proportion and
// the centre vanishes.

#include <array>

#include "engine/core/Types.h"

namespace engine {

struct Scale9Piece {
  Rect source;  // in the picture, points from its top-left
  Rect target;  // in node space (y up, origin bottom-left of the content box)
  bool empty() const { return source.size.width <= 0 || source.size.height <= 0 ||
                              target.size.width <= 0 || target.size.height <= 0; }
};

// Pieces in row-major order from the top-left: 0 1 2 / 3 4 5 / 6 7 8 (4 is the centre).
using Scale9Pieces = std::array<Scale9Piece, 9>;

// The effective insets for a picture (zero rect -> middle third; clamped into the picture).
Rect normalizedCapInsets(const Size& picture, const Rect& capInsets);
Scale9Pieces computeScale9Pieces(const Size& picture, const Rect& capInsets, const Size& target);

}  // namespace engine
