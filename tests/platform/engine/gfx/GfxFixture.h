#pragma once
// Shared set-up for engine_gfx tests: a fresh temp folder, pictures and sheets written into
// it, and caches emptied afterwards (they are process-wide singletons).

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/TempDir.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Types.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/TextureCache.h"

namespace engine::testing {

class GfxFixture : public ::testing::Test {
 protected:
  void TearDown() override {
    AutoreleasePool::getInstance().clear();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
  }

  // A w x h PNG; pixel (x, y) from the top-left has colour `colourAt(x, y)`.
  template <class F>
  std::string writePng(const std::string& name, int w, int h, F colourAt) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const Color4B c = colourAt(x, y);
        uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
      }
    }
    Image image;
    EXPECT_TRUE(image.initWithRawData(rgba.data(), w, h));
    const std::string path = dir_.file(name);
    EXPECT_TRUE(image.saveToFile(path));
    return path;
  }

  std::string writeText(const std::string& name, const std::string& text) {
    const std::string path = dir_.file(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // A sheet description with the given <key>name</key><dict>...</dict> frame entries.
  static std::string sheet(const std::string& frames, const std::string& texture) {
    std::string meta;
    if (!texture.empty()) {
      meta = "<key>metadata</key><dict><key>format</key><integer>2</integer>"
             "<key>textureFileName</key><string>" + texture + "</string></dict>";
    }
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
           "</dict>" + meta + "</dict></plist>";
  }

  static std::string frame(const std::string& name, const std::string& rect, bool rotated = false,
                           const std::string& offset = "{0,0}", const std::string& source = "") {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>offset</key><string>" + offset + "</string><key>rotated</key>" +
           (rotated ? "<true/>" : "<false/>") +
           (source.empty() ? "" : "<key>sourceSize</key><string>" + source + "</string>") + "</dict>";
  }

  platform_testing::TempDir dir_;
};

}  // namespace engine::testing
