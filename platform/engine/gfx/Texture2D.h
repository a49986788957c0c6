#pragma once
// A picture ready to draw: an Image's pixels kept premultiplied by alpha, plus its size.
// Shared by std::shared_ptr between the texture cache, sprite frames and sprites; its pixels
// are immutable once made (a deferred texture's are decoded once, on first use). Made and
// used on the main thread (isOpaqueIn() remembers its answers, and a deferred texture
// decodes, in the texture without a lock).

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace engine {

class Image;

class Texture2D : public std::enable_shared_from_this<Texture2D> {
 public:
  // nullptr when the image is empty.
  static std::shared_ptr<Texture2D> createWithImage(const Image& image);
  // From straight-alpha RGBA8 rows, top to bottom. nullptr when the size is not positive.
  static std::shared_ptr<Texture2D> createWithRgba(const uint8_t* rgba, int width, int height);
  // Fills `rgba` with width * height straight-alpha RGBA8 texels; false when it cannot.
  // It may run on a helper thread while the main thread waits for it (decodeTogether), so
  // it touches nothing but its own values: it reads a file and decodes its bytes.
  using Decoder = std::function<bool(std::vector<uint8_t>& rgba)>;
  // A texture of a known size whose texels are decoded when first asked for (drawn),
  // so a picture nobody draws takes no pixel memory. A decoder that fails, or gives the
  // wrong number of bytes, leaves the texture transparent (logged). nullptr when the size
  // is not positive or there is no decoder.
  static std::shared_ptr<Texture2D> createDeferred(int width, int height, Decoder decoder);
  // Decodes the deferred textures among `textures` that wait for their first use, side by
  // side: each on a helper thread of its own but the first, which the calling thread decodes
  // while it waits for the others. Each is decoded once, as its first use would; a frame that
  // first draws several sheets waits for the longest decode rather than for all in turn.
  // Main thread; nothing is shared between the decodes, and the textures take their texels
  // on the calling thread once all are done.
  static void decodeTogether(const std::vector<const Texture2D*>& textures);

  Texture2D(const Texture2D&) = delete;
  Texture2D& operator=(const Texture2D&) = delete;

  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  // Size in points; one point is one pixel.
  Size getContentSize() const;

  // width * height RGBA8 texels, premultiplied alpha, rows top to bottom (decoded now if
  // the texture was made deferred).
  const uint8_t* premultipliedData() const {
    if (decoder_) decode();
    return texels_.data();
  }
  // True when every texel is fully opaque (lets the renderer skip blending).
  bool isOpaque() const {
    if (decoder_) decode();
    return opaque_;
  }
  // False while a deferred texture waits for its first use.
  bool isDecoded() const { return !decoder_; }
  // True when every texel of the block [x0, x1) x [y0, y1) (texture pixels from the top-left,
  // clamped into the texture) is fully opaque; an empty block is not. Lets the renderer copy
  // an opaque frame of a sheet whose padding or other frames are transparent. Each block is
  // scanned on its first ask and the answer remembered (up to kMaxRememberedBlocks blocks;
  // past that the memory starts afresh). Main thread.
  bool isOpaqueIn(int x0, int y0, int x1, int y1) const;
  static constexpr size_t kMaxRememberedBlocks = 512;
  // The smallest block {x0, y0, x1, y1} holding every texel of [x0, x1) x [y0, y1) (clamped
  // into the texture) that is not fully transparent; empty (x0 == x1) when there is none.
  // Tells the renderer which pixels a quad can change. Remembered as isOpaqueIn's answers.
  std::array<int, 4> visibleBoundsIn(int x0, int y0, int x1, int y1) const;
  // Blocks scanned so far (for tests: a second ask of a block scans nothing).
  unsigned long getOpaqueScanCountForTesting() const { return opaqueScans_; }

  // Unique in the process for each texture made: since pixels never change, equal serials
  // mean equal pictures (the renderer compares frames by it).
  uint64_t getSerial() const { return serial_; }

  // The name it was loaded under (file path or key); empty for made textures.
  const std::string& getPath() const { return path_; }
  void setPath(const std::string& path) { path_ = path; }

 private:
  Texture2D();
  bool scanOpaque(int x0, int y0, int x1, int y1) const;
  // Keeps width * height straight RGBA8 texels, premultiplied in place.
  void takeStraightRgba(std::vector<uint8_t>&& rgba) const;
  // Premultiplies straight RGBA8 texels in place; true when every one is opaque. Touches
  // nothing else (helper threads run it).
  static bool premultiplyInPlace(std::vector<uint8_t>& rgba);
  // What a deferred decode gives: premultiplied texels of the texture's size (transparent
  // when the decoder failed) and whether they are all opaque.
  struct Decoded {
    std::vector<uint8_t> texels;
    bool opaque = false;
    bool failed = false;
  };
  static Decoded runDecoder(const Decoder& decoder, size_t bytes);
  void takeDecoded(Decoded&& decoded) const;
  void decode() const;

  uint64_t serial_;
  int width_ = 0;
  int height_ = 0;
  // Filled once: at creation, or by the decoder on first use (then dropped).
  mutable bool opaque_ = true;
  mutable std::vector<uint8_t> texels_;
  mutable Decoder decoder_;
  std::string path_;
  mutable std::map<std::array<int, 4>, bool> opaqueBlocks_;  // {x0, y0, x1, y1} -> opaque
  mutable unsigned long opaqueScans_ = 0;
  mutable std::map<std::array<int, 4>, std::array<int, 4>> visibleBlocks_;
};

}  // namespace engine
