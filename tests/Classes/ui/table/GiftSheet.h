#pragma once
// A downloaded gift picture sheet for the application's current gift store:
// 96 x 96 cells, four to a row, each cell of its own colour, written as a PNG
// into the test's folder and handed over as the sheet's reply.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/gfx/Image.h"
#include "tests/Classes/support/TableHarness.h"
#include "velmo/VResponse.h"

namespace table_screen {

inline void loadGiftSheet(table_test::TableApp* application, const std::string& folder, int cells) {
  constexpr int kSide = 96, kPerRow = 4;
  const int width = kSide * kPerRow, height = kSide * ((cells + kPerRow - 1) / kPerRow);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 255);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int cell = (y / kSide) * kPerRow + x / kSide;
      std::uint8_t* px = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      px[0] = static_cast<std::uint8_t>(90 + 40 * (cell % 4));
      px[1] = static_cast<std::uint8_t>(200 - 30 * (cell % 5));
      px[2] = static_cast<std::uint8_t>(120 + 25 * (cell % 6));
    }
  }
  engine::Image image;
  image.initWithRawData(rgba.data(), width, height);
  const std::string path = folder + "gift_sheet.png";
  image.saveToFile(path);
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  const velmo::VResponse sheet("https://cdn.test/gift_sheet.png",
                               new velmo::VResponse::Bytes(bytes.begin(), bytes.end()), 200, false, 1,
                               velmo::VResponse::NETWORK, "", false);
  application->loadVirutalGiftItemImages(&sheet, false);
}

}  // namespace table_screen
