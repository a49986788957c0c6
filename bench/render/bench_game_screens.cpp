// Frame time of the software renderer on the game's own screens, each built through its own
// classes with sample data as the gallery builds it (tools/rummy's GalleryStage), with its
// endless animations running (the clock moves 1/60 s a frame):
// - the 21-card table of six seats with my hand dealt (my seat's card holders and its sprite
//   glow forever);
// - the offline tutorial table with its welcome dialog (the four empty seats' "sit here"
//   arrows bounce forever);
// - the lobby.
// Each as shown (kept frames) and redrawn whole each frame (what a screen change costs).
// "of_frame" is the mean frame time as a share of a 60 Hz frame (16.7 ms), "redrawn" the mean
// pixels drawn again per frame, "areas" the mean changed areas per frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Director.h"
#include "engine/core/TestDriver.h"
#include "engine/render/SoftwareRenderer.h"
#include "tools/rummy/GalleryScreen.h"
#include "tools/rummy/GalleryStage.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

double fastest(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

// The gallery's screen `area`/`name` on a fresh stage, settled for a second of its clock.
struct GameScreen {
  rummy_tool::GalleryStage stage{false};
  engine::SoftwareRenderer renderer{960, 640};

  GameScreen(rummy_tool::GalleryScreens (*areaScreens)(), const std::string& name) {
    bool made = false;
    for (const rummy_tool::GalleryScreen& screen : areaScreens()) {
      if (screen.name != name) continue;
      screen.make(stage);
      made = true;
    }
    if (!made) {
      std::fprintf(stderr, "no gallery screen %s\n", name.c_str());
      std::abort();
    }
    stage.advance(1.0);
    engine::Director::getInstance()->setRenderer(&renderer);
    stage.driver().tick(kFrameSeconds);
  }
  ~GameScreen() { engine::Director::getInstance()->setRenderer(nullptr); }
};

void runFrames(benchmark::State& state, GameScreen& screen, bool whole) {
  using Clock = std::chrono::steady_clock;
  Clock::duration total{};
  double redrawn = 0, areas = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    if (whole) screen.renderer.invalidate();
    screen.stage.driver().tick(kFrameSeconds);
    benchmark::DoNotOptimize(screen.renderer.getPixel(480, 320));
    total += Clock::now() - start;
    redrawn += static_cast<double>(screen.renderer.getRedrawnPixelCount());
    areas += static_cast<double>(screen.renderer.getChangedAreas().size());
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["of_frame"] = std::chrono::duration<double>(total).count() / frames / kFrameSeconds;
  state.counters["redrawn"] = redrawn / frames;
  state.counters["areas"] = areas / frames;
  state.counters["draws"] = static_cast<double>(screen.renderer.getDrawCallCount());
}

void BM_RealTwentyOneCardTable(benchmark::State& state) {
  GameScreen screen(rummy_tool::galleryTableScreens, "twenty_one_cards_6_seats");
  runFrames(state, screen, state.range(0) != 0);
}
void BM_RealTutorialTableWithDialog(benchmark::State& state) {
  GameScreen screen(rummy_tool::galleryHelpScreens, "tutorial_table_welcome");
  runFrames(state, screen, state.range(0) != 0);
}
void BM_RealSixSeatTable(benchmark::State& state) {
  GameScreen screen(rummy_tool::galleryTableScreens, "points_6_seats_13_cards");
  runFrames(state, screen, state.range(0) != 0);
}
void BM_RealLobby(benchmark::State& state) {
  GameScreen screen(rummy_tool::galleryLobbyScreens, "lobby");
  runFrames(state, screen, state.range(0) != 0);
}

// Argument 0: as shown (kept frames); 1: redrawn whole every frame.
BENCHMARK(BM_RealTwentyOneCardTable)->ArgName("whole")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", fastest);
BENCHMARK(BM_RealTutorialTableWithDialog)->ArgName("whole")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", fastest);
BENCHMARK(BM_RealSixSeatTable)->ArgName("whole")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", fastest);
BENCHMARK(BM_RealLobby)->ArgName("whole")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", fastest);

}  // namespace
