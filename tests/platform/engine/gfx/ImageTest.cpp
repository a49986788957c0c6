/*
 * Checks that pictures decode to the right pixels and that bad input fails with a reason. PNG
 * input is made by saving raw pixels through Image itself, JPEG input with libjpeg, and oversized
 * PNGs are put together chunk by chunk. The helpers return whole files as byte vectors, which the
 * tests pass to initWithImageData() as they are or cut short.
 */
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <zlib.h>

#include "tests/platform/TempDir.h"
#include "engine/gfx/Image.h"

namespace engine {
namespace {

// Reads in binary mode so that no byte is translated; a file that can't be opened gives an empty
// vector.
std::vector<uint8_t> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Colour varies with x, y and their sum, and alpha with x, so swapped channels, rows or columns
// would show. In a 6 x 5 picture, pixel (5,4) is 200, 160, 255, 205. From x or y of 7 on, the
// products pass 255 and wrap.
std::vector<uint8_t> checkerRgba(int w, int h) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<uint8_t>(x * 40);
      p[1] = static_cast<uint8_t>(y * 40);
      p[2] = (x + y) % 2 ? 255 : 0;
      p[3] = static_cast<uint8_t>(255 - x * 10);
    }
  }
  return rgba;
}

std::vector<uint8_t> pngBytes(const platform_testing::TempDir& dir, int w, int h) {
  const std::vector<uint8_t> rgba = checkerRgba(w, h);
  Image image;
  EXPECT_TRUE(image.initWithRawData(rgba.data(), w, h));
  EXPECT_TRUE(image.saveToFile(dir.file("p.png")));
  return readBytes(dir.file("p.png"));
}

// A grey JPEG of w x h made with libjpeg.
std::vector<uint8_t> jpegBytes(int w, int h, uint8_t grey) {
  jpeg_compress_struct info;
  jpeg_error_mgr err;
  // The error handler must be in place before jpeg_create_compress, which can already report
  // errors. The standard handler ends the process on a fatal one.
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  // Starting from a null pointer and size 0 makes libjpeg allocate the buffer and enlarge it as
  // needed.
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Chooses defaults from in_color_space, so that field is set first; the quality comes after, as
  // the defaults would overwrite it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  // The same row is written for each scanline, with three equal bytes per pixel to make grey.
  std::vector<uint8_t> row(static_cast<size_t>(w) * 3, grey);
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  // The pointer and size are final only after jpeg_finish_compress. The buffer belongs to the
  // caller, so it is copied and then released with free().
  std::vector<uint8_t> bytes(out, out + size);
  jpeg_destroy_compress(&info);
  std::free(out);
  return bytes;
}

TEST(ImageTest, PngRoundTripKeepsEveryPixel) {
  platform_testing::TempDir dir;
  const std::vector<uint8_t> bytes = pngBytes(dir, 6, 5);
  Image image;
  ASSERT_TRUE(image.initWithImageData(bytes.data(), bytes.size())) << image.getError();
  EXPECT_EQ(image.getFormat(), Image::Format::kPng);
  EXPECT_EQ(image.getWidth(), 6);
  EXPECT_EQ(image.getHeight(), 5);
  const std::vector<uint8_t> expected = checkerRgba(6, 5);
  // Compares alpha as well, and since alpha is below 255 in most columns, colours scaled by it and
  // not restored would show.
  EXPECT_EQ(std::vector<uint8_t>(image.getData(), image.getData() + image.getDataLen()), expected);
}

TEST(ImageTest, JpegDecodesToOpaqueRgba) {
  const std::vector<uint8_t> bytes = jpegBytes(16, 8, 200);
  Image image;
  ASSERT_TRUE(image.initWithImageData(bytes.data(), bytes.size())) << image.getError();
  EXPECT_EQ(image.getFormat(), Image::Format::kJpeg);
  EXPECT_EQ(image.getWidth(), 16);
  EXPECT_EQ(image.getHeight(), 8);
  // Pixel (5,3) starts at byte (3 * 16 + 5) * 4 = 212. JPEG is lossy, so the colours are compared
  // within 3, but alpha must be exactly 255.
  const uint8_t* p = image.getData() + (3 * 16 + 5) * 4;
  EXPECT_NEAR(p[0], 200, 3);
  EXPECT_NEAR(p[1], 200, 3);
  EXPECT_EQ(p[3], 255);
}

TEST(ImageTest, BadBytesFailWithAReasonAndLeaveTheImageEmpty) {
  platform_testing::TempDir dir;
  const std::vector<uint8_t> png = pngBytes(dir, 6, 5);
  const std::vector<uint8_t> jpeg = jpegBytes(16, 16, 90);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // The cuts stop the decoder at different stages: before the format is known, after the
  // signature, within the headers and within the pixel data.
  const std::vector<Case> cases = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
      {"png signature only", std::vector<uint8_t>(png.begin(), png.begin() + 8)},
      {"png cut in its data", std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2)},
      {"jpeg header only", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 3)},
      {"jpeg cut short", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 40)},
      {"jpeg cut in its data", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + jpeg.size() * 2 / 3)},
  };
  for (const Case& c : cases) {
    Image image;
    // A good decode first, so a failure must also clear what was there.
    ASSERT_TRUE(image.initWithImageData(png.data(), png.size()));
    EXPECT_FALSE(image.initWithImageData(c.bytes.data(), c.bytes.size())) << c.name;
    EXPECT_FALSE(image.getError().empty()) << c.name;
    EXPECT_FALSE(image.isValid()) << c.name;
    EXPECT_EQ(image.getDataLen(), 0u) << c.name;
  }
}

// Writes one PNG chunk: the length, the four-letter type, the data and a checksum. The length
// counts the data alone, while the checksum covers type and data, which is why those two are
// joined in body first.
void appendChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  auto put32 = [&out](uint32_t v) {
    // PNG stores numbers with the highest byte first.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
  };
  put32(static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  put32(static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

// A PNG announcing a w x h RGBA picture (valid chunks and CRCs) with no pixel data.
std::vector<uint8_t> pngHeaderOnly(uint32_t w, uint32_t h) {
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::vector<uint8_t> ihdr;
  for (uint32_t v : {w, h}) {
    for (int shift = 24; shift >= 0; shift -= 8) ihdr.push_back(static_cast<uint8_t>(v >> shift));
  }
  // 8 bits per channel and colour type 6, RGBA; with width and height this makes the 13 bytes that
  // IHDR must have.
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
  appendChunk(out, "IHDR", ihdr);
  appendChunk(out, "IDAT", {});
  appendChunk(out, "IEND", {});
  return out;
}

TEST(ImageTest, HugePicturesAreRefusedFromTheirHeader) {
  // 20000 x 20000 would take 1.6 GB; 10000 x 10000 passes the side limit but not the total.
  for (uint32_t side : {20000u, 10000u}) {
    const std::vector<uint8_t> bytes = pngHeaderOnly(side, side);
    Image image;
    EXPECT_FALSE(image.initWithImageData(bytes.data(), bytes.size()));
    // Matching the text makes sure the size check refused the picture, not the empty pixel data.
    // At four bytes per pixel, the smaller one would still need 400 MB.
    EXPECT_NE(image.getError().find("size out of range"), std::string::npos) << image.getError();
  }
}

TEST(ImageTest, MissingFileFailsNamingIt) {
  Image image;
  EXPECT_FALSE(image.initWithImageFile("/nonexistent/picture.png"));
  EXPECT_NE(image.getError().find("/nonexistent/picture.png"), std::string::npos);
}

}  // namespace
}  // namespace engine
