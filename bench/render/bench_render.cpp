// Frame time of the software renderer: a 960 x 640 scene of 200 card sprites (some turned
// and scaled) and 50 labels, drawn through the Director as the app draws it.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scene.h"
#include "engine/core/TestDriver.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {
namespace {

const char* const kSuits[] = {"Club", "Diamond", "Heart", "Spade"};

struct BenchScene {
  TestDriver driver;
  SoftwareRenderer renderer{960, 640};
  std::vector<Label*> labels;

  BenchScene() {
    FileUtils::getInstance()->addSearchPath(std::string(RUMMY_RESOURCES_DIR) + "/art", true);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("cards.plist");
    Scene* scene = Scene::create();
    unsigned seed = 12345;
    auto next = [&seed](unsigned range) {
      seed = seed * 1103515245u + 12345u;
      return (seed >> 16) % range;
    };
    for (int i = 0; i < 200; ++i) {
      const std::string name = std::string(kSuits[i % 4]) + "_" + std::to_string(i % 13 + 1) + ".png";
      Sprite* card = Sprite::createWithSpriteFrameName(name);
      card->setPosition(static_cast<float>(next(960)), static_cast<float>(next(640)));
      if (i % 3 == 0) card->setRotation(static_cast<float>(next(90)) - 45.f);
      if (i % 5 == 0) card->setScale(0.6f + next(10) / 10.f);
      scene->addChild(card);
    }
    for (int i = 0; i < 50; ++i) {
      Label* label = Label::createWithTTF("Player " + std::to_string(i) + "  1,250", "helvetica.ttf",
                                          14.f + i % 4 * 4);
      label->setPosition(static_cast<float>(next(960)), static_cast<float>(next(640)));
      if (i % 4 == 0) label->enableOutline(Color4B(0, 0, 0, 255), 1);
      scene->addChild(label);
      labels.push_back(label);
    }
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->setRenderer(&renderer);
    driver.tick();
  }
  ~BenchScene() { Director::getInstance()->setRenderer(nullptr); }
};

void BM_RenderFrame(benchmark::State& state) {
  BenchScene scene;
  for (auto _ : state) {
    scene.driver.tick(1.0 / 60.0);
    benchmark::DoNotOptimize(scene.renderer.getPixel(480, 320));
  }
  state.counters["draws"] = static_cast<double>(scene.renderer.getDrawCallCount());
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

// The same with every label's text changed each frame (layout and text pictures rebuilt).
void BM_RenderFrameChangingLabels(benchmark::State& state) {
  BenchScene scene;
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (size_t i = 0; i < scene.labels.size(); ++i) {
      scene.labels[i]->setString("Player " + std::to_string(i) + "  " + std::to_string(frame));
    }
    scene.driver.tick(1.0 / 60.0);
    benchmark::DoNotOptimize(scene.renderer.getPixel(480, 320));
  }
}
BENCHMARK(BM_RenderFrameChangingLabels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
