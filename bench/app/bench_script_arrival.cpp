// The main thread while the configuration's scripts arrive: the application
// (made and installed through the one start-up, Screens::install) is given
// the scripts' addresses as the configuration handler gives them
// (initializeLuaWithUrlAndHash, then initializeLuaWithUrlAndHashForHandStrength:
// the shipped copies load, the downloads are refused as from a host not
// allowed), then the engine ticks frames of 1/60 s until the hand-strength
// script is loaded, and 30 frames more. Each round starts from a fresh Lua
// state and a fresh application.
//
// Counters (milliseconds of wall-clock time on the main thread):
// - "start_ms": the two script starts of the configuration;
// - "longest_tick_ms": the longest engine tick after them (the state is
//   handed over inside one of them);
// - "longest_block_ms": the larger of the two, the longest time the main
//   thread drew nothing;
// - "ready_ms": from the starts to the tick in which the script was loaded;
// - "frames": ticks until then.
// BM_ShippedHandStrengthOnTheMainThread is the road the hand-strength script
// took before its state was built off the main thread: the shipped script
// run (its warm-up included) in the engine's state, on the main thread.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "Classes/app/TableFace.h"
#include "Classes/ui/Screens.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/SecureStore.h"
#include "engine/core/TestDriver.h"
#include "engine/core/UserDefault.h"
#include "engine/lua/LuaEngine.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"
#include "tests/support/AppUnderTest.h"
#include "velmo/LuaHelper.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A writable folder, the desktop host, the shipped scripts' folder searched
// as the tests and the gallery search it, and the engine's driver.
class Stage {
 public:
  Stage() {
    char pattern[] = "/tmp/bench-script-arrival-XXXXXX";
    if (::mkdtemp(pattern) != nullptr) folder_ = std::string(pattern) + "/";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setWritablePath(folder_);
    files->addSearchPath(std::string(RUMMY_RESOURCES_DIR) + "/scripts", true);
    engine::UserDefault::getInstance()->reloadForTesting();
    engine::SecureStore::getInstance()->reloadForTesting();
    host::HostBridge::getInstance().clear();
    host::HostBridge::getInstance().setCallLogging(false);
    phone_ = std::make_unique<host::DesktopHost>(host::HostBridge::getInstance(), folder_);
    phone_->setAutoAnswer(false);
    driver_ = std::make_unique<engine::TestDriver>();
  }
  ~Stage() {
    driver_.reset();
    phone_.reset();
    host::HostBridge::getInstance().setCallLogging(true);
    engine::LuaEngine::end();
    engine::FileUtils::getInstance()->resetForTesting();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  engine::TestDriver& driver() { return *driver_; }

 private:
  std::string folder_;
  std::unique_ptr<host::DesktopHost> phone_;
  std::unique_ptr<engine::TestDriver> driver_;
};

constexpr double kFrame = 1.0 / 60.0;

void BM_ScriptArrivalOnTheMainThread(benchmark::State& state) {
  Stage stage;
  double start = 0, longestTick = 0, longestBlock = 0, ready = 0, frames = 0, worstBlock = 0;
  int rounds = 0;
  for (auto _ : state) {
    engine::LuaEngine::getInstance()->reset();
    std::unique_ptr<rummy_test::AppUnderTest> app = rummy_test::AppUnderTest::make();
    Screens::install(app->get());
    stage.driver().tick(kFrame);

    const Clock::time_point began = Clock::now();
    app->initializeLuaWithUrlAndHash("https://content.bench.test/lua_files/rules.lua", "rummyvariation21");
    app->initializeLuaWithUrlAndHashForHandStrength("https://content.bench.test/lua_files/hand.lua", "handstrength1");
    const double startMs = msSince(began);
    double tickMax = 0, readyMs = -1;
    int frame = 0, after = 0;
    while (after < 30 && frame < 6000) {
      const Clock::time_point tickStart = Clock::now();
      stage.driver().tick(kFrame);
      tickMax = std::max(tickMax, msSince(tickStart));
      ++frame;
      const velmo::LuaHelper* strength = TableFace::current()->getLuaHelperForStrengthCalcObject();
      if (readyMs < 0 && strength != nullptr && strength->isLuaInitialized()) {
        readyMs = msSince(began);
        frames += frame;
      }
      if (readyMs >= 0) {
        ++after;
      } else {
        // A frame's time: the main thread would wait for the next one.
        benchmark::DoNotOptimize(frame);
        std::this_thread::sleep_for(std::chrono::microseconds(16000));
      }
    }
    if (readyMs < 0) state.SkipWithError("the hand-strength script did not load");
    start += startMs;
    longestTick += tickMax;
    longestBlock += std::max(startMs, tickMax);
    worstBlock = std::max(worstBlock, std::max(startMs, tickMax));
    ready += readyMs;
    ++rounds;
    Screens::uninstall(app->get());
    app.reset();
  }
  const double n = rounds > 0 ? rounds : 1;
  state.counters["start_ms"] = start / n;
  state.counters["longest_tick_ms"] = longestTick / n;
  state.counters["longest_block_ms"] = longestBlock / n;
  state.counters["worst_block_ms"] = worstBlock;
  state.counters["ready_ms"] = ready / n;
  state.counters["frames"] = frames / n;
}
BENCHMARK(BM_ScriptArrivalOnTheMainThread)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void BM_ShippedHandStrengthOnTheMainThread(benchmark::State& state) {
  Stage stage;
  double worst = 0;
  for (auto _ : state) {
    engine::LuaEngine::getInstance()->reset();
    velmo::LuaHelper helper;
    const Clock::time_point began = Clock::now();
    if (!helper.initializeLuaEmbeddedInClient("hand_rating.lua")) state.SkipWithError("hand_rating.lua did not load");
    worst = std::max(worst, msSince(began));
  }
  state.counters["worst_block_ms"] = worst;
}
BENCHMARK(BM_ShippedHandStrengthOnTheMainThread)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
