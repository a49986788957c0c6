// Picture bytes come from the network (avatars, promotions): decoding must never crash,
// hang or take unbounded memory, and a failure must leave the image empty.
#include <cstddef>
#include <cstdint>

#include "engine/gfx/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Image image;
  if (image.initWithImageData(data, size)) {
    const size_t expected = static_cast<size_t>(image.getWidth()) * image.getHeight() * 4;
    if (image.getDataLen() != expected) __builtin_trap();
  } else if (image.isValid() || image.getError().empty()) {
    __builtin_trap();
  }
  return 0;
}
