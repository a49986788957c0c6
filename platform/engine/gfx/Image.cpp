/*
 * Fills an Image from encoded bytes, a file or raw pixels, and writes it back out as PNG. The file
 * route reads everything into memory and joins the byte route, which picks a decoder by signature.
 * Each init starts with reset() or ends in fail(), so a failed load leaves no pixels of the
 * previous picture behind.
 */
#include "engine/gfx/Image.h"

#include <fstream>
#include <iterator>

#include "engine/gfx/ImageCodecs_internal.h"

namespace engine {

void Image::reset() {
  width_ = 0;
  height_ = 0;
  format_ = Format::kUnknown;
  pixels_.clear();
  error_.clear();
}

bool Image::fail(const std::string& why) {
  // reset() also clears error_, so the reason is stored after it; `why` must therefore not refer
  // to error_ itself.
  reset();
  error_ = why;
  return false;
}

bool Image::initWithImageData(const uint8_t* data, size_t length) {
  reset();
  if (data == nullptr || length == 0) return fail("no image data");
  internal::DecodedPixels decoded;
  std::string error;
  Format format = Format::kUnknown;
  bool ok = false;
  const internal::SizeLimit limit{kMaxSide, kMaxPixels};
  if (internal::isPngSignature(data, length)) {
    format = Format::kPng;
    ok = internal::decodePng(data, length, limit, decoded, error);
  } else if (internal::isJpegSignature(data, length)) {
    format = Format::kJpeg;
    ok = internal::decodeJpeg(data, length, limit, decoded, error);
  } else {
    error = "unknown image format (neither PNG nor JPEG)";
  }
  if (!ok) return fail(error);
  // The members are set only once decoding has succeeded, so size, pixels and format change
  // together.
  width_ = decoded.width;
  height_ = decoded.height;
  pixels_ = std::move(decoded.rgba);
  format_ = format;
  return true;
}

bool Image::initWithImageFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("cannot open image file " + path);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!initWithImageData(bytes.data(), bytes.size())) {
    // fail() has already emptied the image and set the reason; this only puts the path in front.
    error_ = path + ": " + error_;
    return false;
  }
  return true;
}

bool Image::initWithRawData(const uint8_t* rgba, int width, int height) {
  reset();
  if (rgba == nullptr || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    return fail("raw image size out of range");
  }
  // The cast makes the whole product size_t. A 2 x 3 picture copies 2 * 3 * 4 = 24 bytes.
  pixels_.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
  width_ = width;
  height_ = height;
  format_ = Format::kRaw;
  return true;
}

bool Image::saveToFile(const std::string& path) const {
  std::string error;
  if (!internal::writePngFile(path, pixels_.data(), width_, height_, error)) {
    error_ = error;
    return false;
  }
  return true;
}

std::vector<uint8_t> Image::takeData() {
  std::vector<uint8_t> pixels = std::move(pixels_);
  // Sets the size back to zero along with the moved pixels, so isValid() turns false.
  reset();
  return pixels;
}

}  // namespace engine
