// The cost of a sheet's first use, the wait of the first table frame: the three table sheets
// of the placeholder art (1024 x 4100 to 6342 each), and where the time goes:
// - BM_SheetFirstUse: the texture cache's texture of the file, then its first texel read
//   (file read, PNG decode, premultiply), as a screen's first draw does it;
// - BM_PngDecodeOnly: libpng and zlib alone, from the file's bytes in memory;
// - BM_PremultiplyOnly: a texture made of the decoded straight-alpha pixels (a copy of them,
//   then premultiplied in place);
// - BM_ThreeSheetsInTurn / BM_ThreeSheetsTogether: the first use of all three, one after the
//   other, and side by side as a frame that first draws them does (Texture2D::decodeTogether).
// The counter "ms" is the mean time of one run in milliseconds; "MB" the texels' size.
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/FileUtils.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/ImageCodecs_internal.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/TextureCache.h"

namespace engine {
namespace {

const char* const kSheets[] = {"Plist_Rummy_1.png", "Plist_Rummy_2.png", "plist_3_rummy.png"};

std::string artPath(int index) { return std::string(RUMMY_RESOURCES_DIR) + "/art/" + kSheets[index]; }

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

template <class F>
void timeEach(benchmark::State& state, F once) {
  using Clock = std::chrono::steady_clock;
  Clock::duration total{};
  for (auto _ : state) {
    const auto start = Clock::now();
    once();
    total += Clock::now() - start;
  }
  state.counters["ms"] =
      std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
}

void BM_SheetFirstUse(benchmark::State& state) {
  const std::string path = artPath(static_cast<int>(state.range(0)));
  TextureCache* cache = TextureCache::getInstance();
  size_t bytes = 0;
  timeEach(state, [&] {
    std::shared_ptr<Texture2D> texture = cache->addImage(path);
    benchmark::DoNotOptimize(texture->premultipliedData());
    bytes = static_cast<size_t>(texture->getPixelsWide()) * texture->getPixelsHigh() * 4;
    cache->removeAllTextures();
  });
  state.counters["MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
  state.SetLabel(kSheets[state.range(0)]);
}

void BM_PngDecodeOnly(benchmark::State& state) {
  const std::string file = bytesOf(artPath(static_cast<int>(state.range(0))));
  const internal::SizeLimit limit{Image::kMaxSide, Image::kMaxPixels};
  timeEach(state, [&] {
    internal::DecodedPixels decoded;
    std::string error;
    benchmark::DoNotOptimize(
        internal::decodePng(reinterpret_cast<const uint8_t*>(file.data()), file.size(), limit, decoded, error));
    benchmark::DoNotOptimize(decoded.rgba.data());
  });
  state.SetLabel(kSheets[state.range(0)]);
}

void BM_PremultiplyOnly(benchmark::State& state) {
  Image image;
  image.initWithImageFile(artPath(static_cast<int>(state.range(0))));
  timeEach(state, [&] {
    std::shared_ptr<Texture2D> texture = Texture2D::createWithImage(image);
    benchmark::DoNotOptimize(texture->premultipliedData());
  });
  state.SetLabel(kSheets[state.range(0)]);
}

void threeSheets(benchmark::State& state, bool together) {
  TextureCache* cache = TextureCache::getInstance();
  timeEach(state, [&] {
    std::vector<std::shared_ptr<Texture2D>> textures;
    std::vector<const Texture2D*> waiting;
    for (int i = 0; i < 3; ++i) {
      textures.push_back(cache->addImage(artPath(i)));
      waiting.push_back(textures.back().get());
    }
    if (together) Texture2D::decodeTogether(waiting);
    for (const auto& texture : textures) benchmark::DoNotOptimize(texture->premultipliedData());
    cache->removeAllTextures();
  });
}
void BM_ThreeSheetsInTurn(benchmark::State& state) { threeSheets(state, false); }
void BM_ThreeSheetsTogether(benchmark::State& state) { threeSheets(state, true); }

BENCHMARK(BM_ThreeSheetsInTurn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThreeSheetsTogether)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetFirstUse)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngDecodeOnly)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PremultiplyOnly)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
