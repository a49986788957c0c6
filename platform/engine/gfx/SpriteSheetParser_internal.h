#pragma once
// Reads a sheet description file (plist-style XML, see README.md). Never throws.

#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace engine::internal {

struct SheetFrameEntry {
  std::string name;
  Rect rect;  // texture pixels from the top-left, the picture's own width and height
  bool rotated = false;
  Vec2 offset;
  Size sourceSize;
};

struct SheetDescription {
  std::string textureFileName;  // from the metadata; may be empty
  std::vector<SheetFrameEntry> frames;
  std::vector<std::string> warnings;  // frames skipped, and why
};

// False (with `error`) when the text is not a sheet description at all.
bool parseSpriteSheet(const std::string& xml, SheetDescription& out, std::string& error);

}  // namespace engine::internal
