// Frame time of the software renderer, drawn through the Director as the app draws it:
// - a 960 x 640 stress scene of 200 card sprites (some turned and scaled) and 50 labels;
// - a table screen as the game shows one: background, felt, six seats (frame, avatar, name
//   and chip labels), a hand of 13 cards from "cards.plist", the closed deck with the wild
//   card under it, the open pile, buttons and the table's labels.
// - the game-like screens of the renderer's tests (tutorial table and 21-card table with
//   their dialogs): as shown (kept frames), still, and redrawn whole each frame.
// The counter "of_frame" is the mean frame time as a share of a 60 Hz frame (16.7 ms);
// "copied" counts the quads drawn by copying texels instead of blending them.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scene.h"
#include "engine/core/TestDriver.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/render/SoftwareRenderer.h"
#include "tests/platform/engine/render/support/TableScenes.h"

namespace engine {
namespace {

const char* const kSuits[] = {"Club", "Diamond", "Heart", "Spade"};
constexpr double kFrameSeconds = 1.0 / 60.0;

// With --benchmark_repetitions: the fastest repetition, the steadiest figure on a shared machine.
double fastest(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

// The sheets the app loads at start, from the placeholder art.
void loadSheets() {
  FileUtils::getInstance()->addSearchPath(std::string(RUMMY_RESOURCES_DIR) + "/art", true);
  for (const char* sheet : {"cards.plist", "Plist_Rummy_1.plist", "Plist_Rummy_2.plist", "plist_3_rummy.plist"}) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
  }
}

// Ticks the Director frame by frame and reports the frame time as a share of 16.7 ms.
// `beforeTick` runs inside the timing, as a screen's own updates would.
template <class F>
void runFrames(benchmark::State& state, TestDriver& driver, SoftwareRenderer& renderer, F beforeTick) {
  using Clock = std::chrono::steady_clock;
  Clock::duration total{};
  for (auto _ : state) {
    const auto start = Clock::now();
    beforeTick();
    driver.tick(kFrameSeconds);
    benchmark::DoNotOptimize(renderer.getPixel(480, 320));
    total += Clock::now() - start;
  }
  const double seconds = std::chrono::duration<double>(total).count();
  state.counters["of_frame"] = seconds / static_cast<double>(state.iterations()) / kFrameSeconds;
  state.counters["draws"] = static_cast<double>(renderer.getDrawCallCount());
  state.counters["copied"] = static_cast<double>(renderer.getCopiedQuadCount());
}

struct BenchScene {
  TestDriver driver;
  SoftwareRenderer renderer{960, 640};
  std::vector<Label*> labels;

  BenchScene() {
    loadSheets();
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
  runFrames(state, scene.driver, scene.renderer, [] {});
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// The same with every label's text changed each frame (layout and text pictures rebuilt).
void BM_RenderFrameChangingLabels(benchmark::State& state) {
  BenchScene scene;
  int frame = 0;
  runFrames(state, scene.driver, scene.renderer, [&] {
    ++frame;
    for (size_t i = 0; i < scene.labels.size(); ++i) {
      scene.labels[i]->setString("Player " + std::to_string(i) + "  " + std::to_string(frame));
    }
  });
}
BENCHMARK(BM_RenderFrameChangingLabels)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// A picture of the loaded sheets by frame name, scaled to `width` points wide (0: as is).
Sprite* picture(Node* parent, const std::string& frame, float x, float y, float width = 0.f) {
  Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
  if (sprite == nullptr) std::abort();  // the placeholder art is incomplete
  if (width > 0.f) sprite->setScale(width / sprite->getContentSize().width);
  sprite->setPosition(x, y);
  parent->addChild(sprite);
  return sprite;
}

Label* text(Node* parent, const std::string& words, float size, float x, float y, bool outline = false) {
  Label* label = Label::createWithTTF(words, "helvetica.ttf", size);
  label->setPosition(x, y);
  if (outline) label->enableOutline(Color4B(0, 0, 0, 255), 1);
  parent->addChild(label);
  return label;
}

// One seat: the frame, the avatar, the name and the chips; opponents also show the holder of
// their closed hand.
void addSeat(Node* table, int seat, float x, float y, bool opponent) {
  Node* node = Node::create();
  node->setPosition(x, y);
  table->addChild(node);
  picture(node, "player_background.png", 0, 0, 130);
  picture(node, seat % 2 ? "player_male.png" : "profile-pic.png", 0, 8, 56);
  text(node, "Player " + std::to_string(seat + 1), 14, 0, -26);
  text(node, std::to_string(1250 * (seat + 1)), 12, 0, -42, true);
  if (opponent) picture(node, "playerhandsprite.png", 52, 24, 40);
}

// The table screen on a 960 x 640 design (the app's design resolution).
Scene* buildTableScene(Label*& countdown) {
  Scene* scene = Scene::create();
  Node* table = Node::create();
  scene->addChild(table);
  Sprite* background = picture(table, "GameLayerBackground.jpg", 480, 320);
  background->setScale(960.f / background->getContentSize().width, 640.f / background->getContentSize().height);
  Scale9Sprite* felt = Scale9Sprite::createWithSpriteFrameName("9green.png", Rect(12, 12, 24, 24));
  felt->setPreferredSize(Size(720, 330));
  felt->setPosition(480, 350);
  table->addChild(felt);
  Sprite* strip = picture(table, "table_strip.png", 480, 622);
  strip->setScale(960.f / strip->getContentSize().width, 0.75f);
  text(table, "Table 4021  Pool 101  Entry 500", 14, 480, 622);

  // Six seats: mine at the bottom left, beside the hand; five opponents around the felt.
  const float seats[6][2] = {{110, 190}, {70, 380}, {230, 555}, {480, 575}, {730, 555}, {890, 380}};
  for (int seat = 0; seat < 6; ++seat) addSeat(table, seat, seats[seat][0], seats[seat][1], seat != 0);
  Sprite* glow = picture(table, "player_background_glow.png", seats[3][0], seats[3][1], 140);
  glow->setOpacity(160);  // whose turn it is, fading in and out
  countdown = text(table, "0:15", 18, seats[3][0] + 80, seats[3][1], true);

  // The closed deck (a few backs, the wild card turned under it) and the open pile.
  Sprite* wild = picture(table, "Heart_7.png", 420, 360);
  wild->setRotation(90);
  for (int i = 0; i < 3; ++i) picture(table, "Card_background.png", 395.f + i, 360.f + i);
  picture(table, "Spade_12.png", 560, 360);
  text(table, "Cards: 13", 14, 480, 280);

  // The hand: 13 cards overlapping, the picked one raised.
  for (int i = 0; i < 13; ++i) {
    const std::string name = std::string(kSuits[i % 4]) + "_" + std::to_string(i + 1) + ".png";
    picture(table, name, 230.f + i * 42.f, i == 6 ? 95.f : 75.f);
  }
  text(table, "Points: 45", 16, 480, 175, true);

  const char* const buttons[] = {"sort_button.png", "group_btn.png", "declare_button.png"};
  for (int i = 0; i < 3; ++i) picture(table, buttons[i], 820, 60.f + i * 62.f, 130);
  picture(table, "Menu_btn.png", 70, 600, 110);
  picture(table, "chat.png", 900, 600, 48);
  text(table, "Drop", 16, 820, 246);
  return scene;
}

struct TableScreen {
  TestDriver driver;
  SoftwareRenderer renderer{960, 640};
  Label* countdown = nullptr;

  TableScreen() {
    loadSheets();
    Director::getInstance()->runWithScene(buildTableScene(countdown));
    Director::getInstance()->setRenderer(&renderer);
    driver.tick();
  }
  ~TableScreen() { Director::getInstance()->setRenderer(nullptr); }
};

// One frame of the table screen; the turn countdown changes once a second.
void BM_TableScreen(benchmark::State& state) {
  TableScreen screen;
  int frame = 0;
  runFrames(state, screen.driver, screen.renderer, [&] {
    if (++frame % 60 == 0) screen.countdown->setString("0:" + std::to_string(15 - frame / 60 % 15));
  });
}
BENCHMARK(BM_TableScreen)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// The game-like screens of the renderer's tests: the tutorial table with its hint dialog
// over two full-screen translucent layers, and the 21-card table with its layout dialog.
struct GameScreen {
  TestDriver driver;
  SoftwareRenderer renderer{960, 640};
  test_scenes::Moving moving;

  explicit GameScreen(Scene* (*make)(test_scenes::Moving&)) {
    test_scenes::loadAppSheets();
    Director::getInstance()->runWithScene(make(moving));
    Director::getInstance()->setRenderer(&renderer);
    driver.tick();
  }
  ~GameScreen() { Director::getInstance()->setRenderer(nullptr); }
};

// As the screen is shown: the countdown changes once a second, every other frame is still.
void screenAsShown(benchmark::State& state, Scene* (*make)(test_scenes::Moving&)) {
  GameScreen screen(make);
  int frame = 0;
  runFrames(state, screen.driver, screen.renderer, [&] {
    if (++frame % 60 == 0) screen.moving.countdown->setString("0:" + std::to_string(15 - frame / 60 % 15));
  });
}
// Every frame drawn whole, as before frames were kept (the cost of a screen's first frame).
void screenRedrawnWhole(benchmark::State& state, Scene* (*make)(test_scenes::Moving&)) {
  GameScreen screen(make);
  runFrames(state, screen.driver, screen.renderer, [&] { screen.renderer.invalidate(); });
}
// Nothing changes at all.
void screenStill(benchmark::State& state, Scene* (*make)(test_scenes::Moving&)) {
  GameScreen screen(make);
  runFrames(state, screen.driver, screen.renderer, [] {});
}

void BM_TutorialTableWithDialog(benchmark::State& state) { screenAsShown(state, &test_scenes::tutorialTable); }
void BM_TwentyOneCardTableWithDialog(benchmark::State& state) {
  screenAsShown(state, &test_scenes::twentyOneCardTable);
}
void BM_TutorialTableStill(benchmark::State& state) { screenStill(state, &test_scenes::tutorialTable); }
void BM_TutorialTableRedrawnWhole(benchmark::State& state) {
  screenRedrawnWhole(state, &test_scenes::tutorialTable);
}
void BM_TwentyOneCardTableRedrawnWhole(benchmark::State& state) {
  screenRedrawnWhole(state, &test_scenes::twentyOneCardTable);
}
BENCHMARK(BM_TutorialTableWithDialog)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_TwentyOneCardTableWithDialog)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_TutorialTableStill)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_TutorialTableRedrawnWhole)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_TwentyOneCardTableRedrawnWhole)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

}  // namespace
}  // namespace engine
