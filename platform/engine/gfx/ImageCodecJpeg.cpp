// libjpeg(-turbo). Its errors leave through longjmp; the jump lands in decodeJpegRows,
// whose frame holds only plain data, so no destructor is skipped.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>

#include "engine/gfx/ImageCodecs_internal.h"

namespace engine::internal {
namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  bool truncated;  // the data ended before the picture did
};

void onJpegError(j_common_ptr info) {
  auto* mgr = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, mgr->message);
  longjmp(mgr->jump, 1);
}

// Warnings are not printed; running out of data is remembered (libjpeg would pad the
// missing rows with grey and call it a success).
void onJpegMessage(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) {
    reinterpret_cast<ErrorManager*>(info->err)->truncated = true;
  }
}

// Converts one decoded row (RGB, gray or inverted CMYK) to RGBA.
void toRgba(const uint8_t* row, int components, bool cmyk, int width, uint8_t* dst) {
  for (int x = 0; x < width; ++x, dst += 4, row += components) {
    if (cmyk) {
      const int k = row[3];
      dst[0] = static_cast<uint8_t>(row[0] * k / 255);
      dst[1] = static_cast<uint8_t>(row[1] * k / 255);
      dst[2] = static_cast<uint8_t>(row[2] * k / 255);
    } else if (components == 1) {
      dst[0] = dst[1] = dst[2] = row[0];
    } else {
      dst[0] = row[0];
      dst[1] = row[1];
      dst[2] = row[2];
    }
    dst[3] = 255;
  }
}

// Returns 0 on success, 1 on a libjpeg error, 2 on an out-of-range size.
int decodeJpegRows(jpeg_decompress_struct* info, ErrorManager* err, const uint8_t* data,
                   size_t length, const SizeLimit* limit, DecodedPixels* out, uint8_t** rowBuffer) {
  if (setjmp(err->jump)) return 1;
  jpeg_create_decompress(info);
  jpeg_mem_src(info, data, static_cast<unsigned long>(length));
  jpeg_read_header(info, TRUE);
  const bool cmyk = info->jpeg_color_space == JCS_CMYK || info->jpeg_color_space == JCS_YCCK;
  info->out_color_space = cmyk ? JCS_CMYK : (info->num_components == 1 ? JCS_GRAYSCALE : JCS_RGB);
  if (!limit->allows(info->image_width, info->image_height)) return 2;
  jpeg_start_decompress(info);
  const int width = static_cast<int>(info->output_width);
  const int components = info->output_components;
  out->width = width;
  out->height = static_cast<int>(info->output_height);
  out->rgba.assign(static_cast<size_t>(width) * out->height * 4, 0);
  *rowBuffer = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(width) * components));
  while (info->output_scanline < info->output_height) {
    const size_t y = info->output_scanline;
    JSAMPROW rows[1] = {*rowBuffer};
    jpeg_read_scanlines(info, rows, 1);
    toRgba(*rowBuffer, components, cmyk, width, out->rgba.data() + y * width * 4);
  }
  jpeg_finish_decompress(info);
  return 0;
}

}  // namespace

bool isJpegSignature(const uint8_t* data, size_t length) {
  return length >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

bool decodeJpeg(const uint8_t* data, size_t length, const SizeLimit& limit, DecodedPixels& out,
                std::string& error) {
  jpeg_decompress_struct info;
  ErrorManager err;
  std::memset(&info, 0, sizeof info);
  std::memset(&err, 0, sizeof err);
  info.err = jpeg_std_error(&err.base);
  err.base.error_exit = onJpegError;
  err.base.emit_message = onJpegMessage;
  uint8_t* rowBuffer = nullptr;
  const int result = decodeJpegRows(&info, &err, data, length, &limit, &out, &rowBuffer);
  std::free(rowBuffer);
  jpeg_destroy_decompress(&info);
  if (result == 0 && !err.truncated) return true;
  out = DecodedPixels{};
  error = result == 2   ? "JPEG size out of range"
          : result == 1 ? std::string("JPEG data: ") + err.message
                        : "JPEG data ends before the picture does";
  return false;
}

}  // namespace engine::internal
