// Hand rating through the script bridge: "checkForBestHandTest" of the
// shipped "hand_rating.lua" called through velmo::LuaHelper as the table
// screen calls it (wild code as an integer parameter, the hand as codes
// joined by ","; the strength read from the object result under "4"), on
// random 13-card (two decks) and 21-card (three decks) hands. The hands are
// fixed by a seed, so runs compare. Target: under 2 ms per hand. The helper
// loads the script as the app's hand-strength helper does: in a state of its
// own, built and warmed on a worker thread and handed over through the
// engine's main-thread queue, which the benchmark drains until it arrives.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "velmo/LuaHelper.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scheduler.h"

namespace {

struct Deal {
  int wild;
  std::string hand;
};

// `count` hands of `size` cards from `decks` decks with two printed jokers each.
std::vector<Deal> RandomDeals(int size, int decks, int count, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<int> deck;
  for (int d = 0; d < decks; ++d) {
    for (int code = 1; code <= 52; ++code) deck.push_back(code);
    deck.push_back(0);
    deck.push_back(0);
  }
  std::uniform_int_distribution<int> wild(1, 52);
  std::vector<Deal> deals;
  for (int i = 0; i < count; ++i) {
    std::shuffle(deck.begin(), deck.end(), rng);
    Deal deal{wild(rng), ""};
    for (int c = 0; c < size; ++c) deal.hand += (c > 0 ? "," : "") + std::to_string(deck[c]);
    deals.push_back(deal);
  }
  return deals;
}

void RateHands(benchmark::State& state, int size, int decks) {
  engine::FileUtils::getInstance()->addSearchPath(RUMMY_RESOURCES_DIR "/scripts");
  velmo::LuaHelper helper;
  helper.setOwnState(true);
  bool arrived = false, loaded = false;
  helper.initializeLuaEmbeddedInOwnState("hand_rating.lua", [&](bool ran) {
    arrived = true;
    loaded = ran;
  });
  engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!arrived && std::chrono::steady_clock::now() < deadline) {
    scheduler->runFunctionsToPerform();
    if (!arrived) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!loaded) {
    state.SkipWithError("hand_rating.lua did not load");
    return;
  }
  const std::vector<Deal> deals = RandomDeals(size, decks, 512, 20240601u + size);
  size_t next = 0;
  long long strengthSum = 0;
  for (auto _ : state) {
    const Deal& deal = deals[next];
    next = (next + 1) % deals.size();
    velmo::LuaParam wild(deal.wild);
    velmo::LuaParam hand(deal.hand.c_str());
    velmo::Response response = helper.callLuaObjectFuncWithParam("checkForBestHandTest", &wild, &hand, nullptr);
    if (response.isError) {
      state.SkipWithError(response.errorMessage.c_str());
      break;
    }
    strengthSum += response.object.getVal("4").intValue;
  }
  benchmark::DoNotOptimize(strengthSum);
}

void BM_LuaHelperRateThirteenCardHand(benchmark::State& state) { RateHands(state, 13, 2); }
void BM_LuaHelperRateTwentyOneCardHand(benchmark::State& state) { RateHands(state, 21, 3); }

BENCHMARK(BM_LuaHelperRateThirteenCardHand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LuaHelperRateTwentyOneCardHand)->Unit(benchmark::kMicrosecond);

}  // namespace
