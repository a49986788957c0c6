// Sheet descriptions may arrive in downloaded packages: parsing never throws or crashes, and
// every frame it keeps has a positive size.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/gfx/SpriteSheetParser_internal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string xml(reinterpret_cast<const char*>(data), size);
  engine::internal::SheetDescription sheet;
  std::string error;
  if (engine::internal::parseSpriteSheet(xml, sheet, error)) {
    for (const auto& frame : sheet.frames) {
      if (!(frame.rect.size.width > 0 && frame.rect.size.height > 0)) __builtin_trap();
    }
  }
  return 0;
}
