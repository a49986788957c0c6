#pragma once
// The screenshot of a screen test: the running scene drawn at 960 x 640 into
// <folder>/<name>.png (the folder made as needed). A picture of one colour
// fails the test as blank; no pixels are compared.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>

#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"

namespace rummy_test {

inline void saveRunningSceneShot(const std::string& folder, const std::string& name) {
  engine::SoftwareRenderer renderer(960, 640);
  ASSERT_TRUE(engine::renderRunningScene(renderer)) << name;
  std::set<std::tuple<int, int, int>> colours;
  for (int y = 0; y < 640 && colours.size() < 2; y += 7) {
    for (int x = 0; x < 960 && colours.size() < 2; x += 7) {
      const engine::Color4B c = renderer.getPixel(x, y);
      colours.insert({c.r, c.g, c.b});
    }
  }
  EXPECT_GE(colours.size(), 2u) << name << " is blank";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(renderer.saveToPNG(folder + "/" + name + ".png")) << name;
}

}  // namespace rummy_test
