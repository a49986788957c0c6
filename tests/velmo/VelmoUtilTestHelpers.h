#pragma once
// Test helpers of the formatting, runner and sprite tests: a fresh temp folder
// per test and a small PNG written into it.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/gfx/Image.h"

namespace velmo_util_test {

using TempFolder = velmo_test::TempFolder;

// Writes an opaque width x height PNG named `name` into `folder`; its full path.
inline std::string writePng(const std::string& folder, const std::string& name, int width, int height) {
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 200);
  engine::Image image;
  image.initWithRawData(rgba.data(), width, height);
  const std::string path = folder + name;
  image.saveToFile(path);
  return path;
}

}  // namespace velmo_util_test
