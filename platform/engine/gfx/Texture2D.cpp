/*
 * Holds a picture in memory as RGBA texels, four bytes each, with colour premultiplied by alpha,
 * and answers questions about its alpha. A texture is filled at creation or keeps a decoder that
 * runs on first need; decodeTogether runs several of them in parallel. A set decoder_ means the
 * texels are still pending, so code reading texels_ or opaque_ has to decode first. These const
 * methods change that state without locking.
 */
#include "engine/gfx/Texture2D.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"
#include "engine/gfx/Image.h"

namespace engine {

namespace {
// Relaxed order is enough in the constructor, because only the uniqueness of each number counts.
std::atomic<uint64_t> g_nextSerial{1};
}  // namespace

Texture2D::Texture2D() : serial_(g_nextSerial.fetch_add(1, std::memory_order_relaxed)) {}

std::shared_ptr<Texture2D> Texture2D::createWithImage(const Image& image) {
  if (!image.isValid()) return nullptr;
  return createWithRgba(image.getData(), image.getWidth(), image.getHeight());
}

std::shared_ptr<Texture2D> Texture2D::createWithRgba(const uint8_t* rgba, int width, int height) {
  if (rgba == nullptr || width <= 0 || height <= 0) return nullptr;
  std::shared_ptr<Texture2D> texture(new Texture2D());
  texture->width_ = width;
  texture->height_ = height;
  // Copies the caller's pixels. Widening width to size_t first keeps the product from overflowing
  // int.
  texture->takeStraightRgba(std::vector<uint8_t>(rgba, rgba + static_cast<size_t>(width) * height * 4));
  return texture;
}

std::shared_ptr<Texture2D> Texture2D::createDeferred(int width, int height, Decoder decoder) {
  if (width <= 0 || height <= 0 || !decoder) return nullptr;
  std::shared_ptr<Texture2D> texture(new Texture2D());
  texture->width_ = width;
  texture->height_ = height;
  texture->decoder_ = std::move(decoder);
  return texture;
}

// Static and free of texture state, so it can run on a helper thread. A failed decode or a wrong
// byte count is replaced by zeroed texels of the expected size, which keeps later indexing by
// width and height in range.
Texture2D::Decoded Texture2D::runDecoder(const Decoder& decoder, size_t bytes) {
  Decoded decoded;
  if (!decoder(decoded.texels) || decoded.texels.size() != bytes) {
    decoded.failed = true;
    decoded.texels.assign(bytes, 0);
  }
  decoded.opaque = premultiplyInPlace(decoded.texels);
  return decoded;
}

// Kept apart from runDecoder so that the log call and the writes to the texture happen on the
// calling thread.
void Texture2D::takeDecoded(Decoded&& decoded) const {
  if (decoded.failed) {
    ENGINE_LOG_ERROR("Texture2D: the picture %s no longer decodes as it did; drawn transparent", path_.c_str());
  }
  texels_ = std::move(decoded.texels);
  opaque_ = decoded.opaque;
}

void Texture2D::decode() const {
  Decoder decoder = std::move(decoder_);
  // A moved-from decoder need not test as empty, and the other methods test it to see whether
  // decoding is due.
  decoder_ = nullptr;
  takeDecoded(runDecoder(decoder, static_cast<size_t>(width_) * height_ * 4));
}

void Texture2D::decodeTogether(const std::vector<const Texture2D*>& textures) {
  std::vector<const Texture2D*> waiting;
  for (const Texture2D* texture : textures) {
    // Textures already decoded are passed over, and a repeated one is taken once, since its
    // decoder can be moved out only once.
    if (texture != nullptr && texture->decoder_ &&
        std::find(waiting.begin(), waiting.end(), texture) == waiting.end()) {
      waiting.push_back(texture);
    }
  }
  if (waiting.size() < 2) {
    for (const Texture2D* texture : waiting) texture->decode();
    return;
  }
  // Each helper gets its own decoder and result; the textures are not touched until joined.
  std::vector<Decoder> decoders;
  // Sized before any thread starts, so elements never move while helpers write; helper i touches
  // only decoders[i] and results[i].
  std::vector<Decoded> results(waiting.size());
  for (const Texture2D* texture : waiting) {
    decoders.push_back(std::move(texture->decoder_));
    texture->decoder_ = nullptr;
  }
  auto bytesOf = [](const Texture2D* t) { return static_cast<size_t>(t->width_) * t->height_ * 4; };
  std::vector<std::thread> helpers;
  for (size_t i = 1; i < waiting.size(); ++i) {
    try {
      helpers.emplace_back([&results, &decoders, i, bytes = bytesOf(waiting[i])] {
        results[i] = runDecoder(decoders[i], bytes);
      });
    } catch (const std::system_error&) {
      break;  // no thread to be had: the rest are decoded here
    }
  }
  results[0] = runDecoder(decoders[0], bytesOf(waiting[0]));
  // Helpers cover indexes 1 to helpers.size(). With five textures and only two threads started,
  // they take 1 and 2, and this thread does 0, 3 and 4.
  for (size_t i = helpers.size() + 1; i < waiting.size(); ++i) results[i] = runDecoder(decoders[i], bytesOf(waiting[i]));
  for (std::thread& helper : helpers) helper.join();
  for (size_t i = 0; i < waiting.size(); ++i) waiting[i]->takeDecoded(std::move(results[i]));
}

void Texture2D::takeStraightRgba(std::vector<uint8_t>&& rgba) const {
  texels_ = std::move(rgba);
  opaque_ = premultiplyInPlace(texels_);
}

// Returns whether every alpha is 255. Alpha itself is left unchanged, so later scans can still
// read it. For example, 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
bool Texture2D::premultiplyInPlace(std::vector<uint8_t>& rgba) {
  const size_t count = rgba.size() / 4;
  uint8_t* p = rgba.data();
  bool opaque = true;
  for (size_t i = 0; i < count; ++i, p += 4) {
    const unsigned a = p[3];
    if (a == 255) continue;
    opaque = false;
    // (v * a + 127) / 255, rounded, keeps 255 * 255 exact.
    p[0] = static_cast<uint8_t>((p[0] * a + 127) / 255);
    p[1] = static_cast<uint8_t>((p[1] * a + 127) / 255);
    p[2] = static_cast<uint8_t>((p[2] * a + 127) / 255);
  }
  return opaque;
}

bool Texture2D::isOpaqueIn(int x0, int y0, int x1, int y1) const {
  // Clamping the far edge to at least the near one turns inverted or outside blocks into empty
  // ones: in a 64 wide texture, 70 to 80 becomes 64 to 64. An empty block counts as not opaque.
  x0 = std::clamp(x0, 0, width_);
  x1 = std::clamp(x1, x0, width_);
  y0 = std::clamp(y0, 0, height_);
  y1 = std::clamp(y1, y0, height_);
  if (x0 == x1 || y0 == y1) return false;
  if (decoder_) decode();
  if (opaque_) return true;
  // The key uses the clamped edges, so requests that differ only outside the texture share an
  // answer. Remembered answers hold only while the texels stay the same.
  const std::array<int, 4> key{x0, y0, x1, y1};
  auto found = opaqueBlocks_.find(key);
  if (found != opaqueBlocks_.end()) return found->second;
  // Dropping everything at the limit bounds the memory; forgotten blocks are simply scanned again.
  if (opaqueBlocks_.size() >= kMaxRememberedBlocks) opaqueBlocks_.clear();
  const bool opaque = scanOpaque(x0, y0, x1, y1);
  opaqueBlocks_.emplace(key, opaque);
  return opaque;
}

// Smallest block inside the given one that holds all texels with non-zero alpha, far edges
// exclusive. Visible texels at (2,3) and (5,6) give {2, 3, 6, 7}; none at all gives an empty block
// at the near corner.
std::array<int, 4> Texture2D::visibleBoundsIn(int x0, int y0, int x1, int y1) const {
  x0 = std::clamp(x0, 0, width_);
  x1 = std::clamp(x1, x0, width_);
  y0 = std::clamp(y0, 0, height_);
  y1 = std::clamp(y1, y0, height_);
  if (x0 == x1 || y0 == y1) return {x0, y0, x0, y0};
  if (decoder_) decode();
  if (opaque_) return {x0, y0, x1, y1};
  const std::array<int, 4> key{x0, y0, x1, y1};
  auto found = visibleBlocks_.find(key);
  if (found != visibleBlocks_.end()) return found->second;
  if (visibleBlocks_.size() >= kMaxRememberedBlocks) visibleBlocks_.clear();
  // Starts inside out, so minX < maxX holds afterwards only if a visible texel was found.
  int minX = x1, minY = y1, maxX = x0, maxY = y0;
  for (int y = y0; y < y1; ++y) {
    const uint8_t* alpha = &texels_[(static_cast<size_t>(y) * width_ + x0) * 4 + 3];
    for (int x = x0; x < x1; ++x, alpha += 4) {
      if (*alpha == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x + 1);
      minY = std::min(minY, y);
      maxY = y + 1;
    }
  }
  const std::array<int, 4> bounds =
      minX < maxX ? std::array<int, 4>{minX, minY, maxX, maxY} : std::array<int, 4>{x0, y0, x0, y0};
  visibleBlocks_.emplace(key, bounds);
  return bounds;
}

// Expects clamped, non-empty edges and decoded texels, as isOpaqueIn ensures. The counter rises
// only for real scans, not for remembered answers.
bool Texture2D::scanOpaque(int x0, int y0, int x1, int y1) const {
  ++opaqueScans_;
  for (int y = y0; y < y1; ++y) {
    const uint8_t* alpha = &texels_[(static_cast<size_t>(y) * width_ + x0) * 4 + 3];
    for (int x = x0; x < x1; ++x, alpha += 4) {
      if (*alpha != 255) return false;
    }
  }
  return true;
}

// One unit per texel, known without decoding because the size is given at creation.
Size Texture2D::getContentSize() const {
  return Size(static_cast<float>(width_), static_cast<float>(height_));
}

}  // namespace engine
