// libpng through its simplified (setjmp-free) API.
#include <png.h>

#include <cstring>

#include "engine/gfx/ImageCodecs_internal.h"

namespace engine::internal {

bool isPngSignature(const uint8_t* data, size_t length) {
  static const uint8_t kSig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  // The length is tested first, so memcmp() never reads beyond a short buffer.
  return length >= 8 && std::memcmp(data, kSig, 8) == 0;
}

namespace {

// Reads the header into `image` and checks its size; on failure the image
// is freed and `error` says why.
bool beginPng(const uint8_t* data, size_t length, const SizeLimit& limit, png_image& image, std::string& error) {
  // libpng's simplified API expects a zeroed struct with the version set before the first call.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, length)) {
    error = std::string("PNG header: ") + image.message;
    png_image_free(&image);
    return false;
  }
  // Only the header has been read here, so an oversized picture is refused before its pixel buffer
  // exists.
  if (!limit.allows(image.width, image.height)) {
    error = "PNG size out of range: " + std::to_string(image.width) + "x" + std::to_string(image.height);
    png_image_free(&image);
    return false;
  }
  return true;
}

}  // namespace

bool readPngSize(const uint8_t* data, size_t length, const SizeLimit& limit, int& width, int& height,
                 std::string& error) {
  png_image image;
  if (!beginPng(data, length, limit, image, error)) return false;
  // Frees libpng's internal read state, which beginPng() leaves open on success. The plain width
  // and height fields stay readable afterwards.
  png_image_free(&image);
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return true;
}

bool decodePng(const uint8_t* data, size_t length, const SizeLimit& limit, DecodedPixels& out,
               std::string& error) {
  png_image image;
  if (!beginPng(data, length, limit, image, error)) return false;
  // The format must be set before PNG_IMAGE_SIZE, which works out the buffer size from it: at four
  // bytes a pixel, 100 x 50 needs 20000 bytes. libpng converts gray, palette or 16-bit input to
  // this format.
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows. No background colour is needed because alpha is
  // kept.
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    error = std::string("PNG data: ") + image.message;
    png_image_free(&image);
    return false;
  }
  // `out` is touched only after a full read, so a failed decode leaves it as the caller passed it.
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgba = std::move(pixels);
  return true;
}

bool writePngFile(const std::string& path, const uint8_t* rgba, int width, int height,
                  std::string& error) {
  // An empty Image arrives here with zero sizes and is reported as an error instead of reaching
  // libpng.
  if (width <= 0 || height <= 0 || rgba == nullptr) {
    error = "nothing to write";
    return false;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  // The first 0 keeps the samples from being converted to 8 bits, which they already are; the
  // second says the rows are tightly packed.
  if (!png_image_write_to_file(&image, path.c_str(), 0, rgba, 0, nullptr)) {
    error = "cannot write PNG " + path + ": " + image.message;
    png_image_free(&image);
    return false;
  }
  return true;
}

}  // namespace engine::internal
