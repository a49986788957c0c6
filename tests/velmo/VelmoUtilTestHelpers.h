#pragma once
// Test helpers of the formatting, runner and sprite tests: a fresh temp folder
// per test and a small PNG written into it.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/gfx/Image.h"

namespace velmo_util_test {

// A new, empty folder (mkdtemp), removed when the object dies.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmo-util-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = ::mkdtemp(buffer.data());
    path_ = made ? made : "";
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder with a trailing "/".
  std::string path() const { return path_ + "/"; }

 private:
  std::string path_;
};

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
