// Hand rating through Lua: "checkForBestHandTest" of the shipped
// "hand_rating.lua", called as the table screen calls it (wild code as an
// integer, the hand as codes joined by ","), on the main thread at every
// throw, so its slowest hands matter as much as its mean.
//
//  - BM_RateThirteenCardHand, BM_RateTwentyOneCardHand: the mean over a
//    fixed table of random hands (13 cards from two decks, 21 from three).
//  - BM_SlowestOfRandomDeals/13 and /21: one pass over 20,000 seeded random
//    deals after 1,000 others; each deal is timed as the fastest of five
//    calls (a new deal's first calls may also compile new traces, which
//    LuaJIT does once for a path: that cost is in cold_slowest_us);
//    the 200 slowest deals of that pass are timed again as the fastest of 25
//    calls (five calls can all be slowed by the machine), and the slowest of
//    them is printed (first_pass_slowest_us is the pass's own slowest); as
//    cold_slowest_us, the slowest single call among the first 1,000 hands of
//    the fresh state.
//  - BM_FreshStateRandomDeals/13 and /21: a fresh state (the script just
//    loaded) rates 10,000 seeded random deals once each, every call timed:
//    the slowest single call (slowest_us), the calls over 2 ms
//    (calls_over_2ms) and over 6 ms (calls_over_6ms), as a player meets
//    them from the first throw after the login. Each iteration is its own
//    fresh state with its own deals, built and warmed on a worker thread and
//    moved to this one, as the app hands it to the main thread; load_ms is
//    the slowest of those builds (wall-clock time of the worker).
//  - BM_HardestFoundHand/13 and /21: a hill climb on the time itself from
//    hands built to be hard (one suit nearly complete, six or seven wild
//    cards, the rest near the suit), keeping every change of one card or of
//    the wild card that does not make the hand faster; prints the slowest
//    hand it met. The hand it finds, and so its figure, changes from run to
//    run.
//  - BM_KnownHardHands/13 and /21: the slowest hands that long hill climbs
//    (on the search's work and on the time) have found, a fixed table, each
//    rated 100 times in a fresh state (the script just loaded, on a worker
//    thread, and the state moved to this one as the app hands it over); a hand's
//    figure is the slowest of its 100 calls, the first included; printed:
//    the slowest hand's (slowest_us), the slowest first call
//    (first_call_slowest_us), the largest of the hands' medians
//    (median_slowest_us), how many calls passed the limit
//    (calls_over_limit), and the slowest load of the script in those fresh
//    states, its warm-up ratings included (load_ms, wall-clock time of the
//    worker): the same hands every
//    run.
// Times are the thread's CPU time (clock_gettime with the thread's CPU
// clock), so that a loaded machine does not add the time spent waiting for a
// core. Counters: slowest_us, and slowest_per_limit, the slowest time over the
// limit the table can spend (2 ms for 21 cards, 0.2 ms for 13): below 1 is
// within it. The label names the slowest hand ("wild W: codes").
// Measured figures come from a Release build.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <ctime>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <lua.hpp>

#include "engine/lua/LuaSandbox.h"
#include "engine/lua/LuaStateBuilder.h"

namespace {

struct Deal {
  int wild = -1;
  std::vector<int> cards;
};

std::string HandText(const std::vector<int>& cards) {
  std::string text;
  for (size_t i = 0; i < cards.size(); ++i) text += (i > 0 ? "," : "") + std::to_string(cards[i]);
  return text;
}

std::string Describe(const Deal& deal) { return "wild " + std::to_string(deal.wild) + ": " + HandText(deal.cards); }

// Every card of `decks` decks, two printed jokers each.
std::vector<int> Decks(int decks) {
  std::vector<int> deck;
  for (int d = 0; d < decks; ++d) {
    for (int code = 1; code <= 52; ++code) deck.push_back(code);
    deck.push_back(0);
    deck.push_back(0);
  }
  return deck;
}

// `count` hands of `size` cards, the wild card drawn from 1..52.
std::vector<Deal> RandomDeals(int size, int decks, int count, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<int> deck = Decks(decks);
  std::uniform_int_distribution<int> wild(1, 52);
  std::vector<Deal> deals;
  for (int i = 0; i < count; ++i) {
    std::shuffle(deck.begin(), deck.end(), rng);
    deals.push_back(Deal{wild(rng), std::vector<int>(deck.begin(), deck.begin() + size)});
  }
  return deals;
}

// The shipped script in a fresh sandboxed state, loaded and called as the
// app's engine does (text only, the chunk given itself, every call within
// the sandbox's budgets); rates deals and times them.
class Rater {
 public:
  // The state the app rates with: built and warmed on a worker thread, then
  // moved to this one (engine::LuaStateBuilder), its traces kept.
  struct HandedOver {};
  explicit Rater(HandedOver) {
    std::promise<std::unique_ptr<engine::LuaStateBuilder::Result>> arrived;
    auto future = arrived.get_future();
    const auto start = std::chrono::steady_clock::now();  // the worker's time: wall clock here
    engine::LuaStateBuilder builder({RUMMY_RESOURCES_DIR "/scripts/hand_rating.lua"},
                                    [&arrived](std::unique_ptr<engine::LuaStateBuilder::Result> result) {
                                      arrived.set_value(std::move(result));
                                    });
    std::unique_ptr<engine::LuaStateBuilder::Result> result = future.get();
    loadUs_ = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    if (!result->ok()) error_ = result->messages.empty() ? "no result" : result->messages.back();
    owned_ = std::move(result->sandbox);
    owned_->moveToThisThread();
    sandbox_ = owned_.get();
    L_ = sandbox_->state();
  }
  Rater() : sandbox_(&local_), L_(local_.state()) {
    const std::string path = RUMMY_RESOURCES_DIR "/scripts/hand_rating.lua";
    engine::LuaSandbox::Budget load;
    load.cpuMicros = 2'000'000;
    load.instructions = 2'000'000'000;
    const double start = ThreadMicros();
    int status = luaL_loadfilex(L_, path.c_str(), "t");
    if (status == 0) {
      lua_pushvalue(L_, -1);
      status = sandbox_->call(1, 0, 0, load);
    }
    loadUs_ = ThreadMicros() - start;
    if (status != 0) error_ = lua_tostring(L_, -1);
    lua_settop(L_, 0);
  }
  ~Rater() = default;
  Rater(const Rater&) = delete;
  Rater& operator=(const Rater&) = delete;

  const std::string& error() const { return error_; }
  // The CPU time the script's load took (its warm-up ratings included).
  double loadUs() const { return loadUs_; }

  // The strength, or -1 when the call failed (error() says why).
  long long rate(int wild, const std::string& hand) {
    lua_getfield(L_, LUA_GLOBALSINDEX, "checkForBestHandTest");
    lua_pushinteger(L_, wild);
    lua_pushstring(L_, hand.c_str());
    if (sandbox_->call(2, 1, 0) != 0) {
      error_ = lua_tostring(L_, -1);
      lua_settop(L_, 0);
      return -1;
    }
    lua_rawgeti(L_, -1, 4);
    long long strength = lua_tointeger(L_, -1);
    lua_settop(L_, 0);
    return strength;
  }

  // The fastest of `calls` calls, in microseconds of this thread's CPU
  // time: on a shared machine the wall clock also counts the time the thread
  // waited for a core.
  double time(const Deal& deal, int calls) {
    const std::string hand = HandText(deal.cards);
    double best = 1e18;
    for (int i = 0; i < calls; ++i) {
      double start = ThreadMicros();
      benchmark::DoNotOptimize(rate(deal.wild, hand));
      best = std::min(best, ThreadMicros() - start);
    }
    return best;
  }

  static double ThreadMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
  }

 private:
  engine::LuaSandbox local_;  // unused by a handed-over rater (it runs without the JIT)
  std::unique_ptr<engine::LuaSandbox> owned_;
  engine::LuaSandbox* sandbox_ = nullptr;
  lua_State* L_ = nullptr;
  std::string error_;
  double loadUs_ = 0;
};

void Report(benchmark::State& state, const Deal& slowest, double slowestUs, double limitUs) {
  state.counters["slowest_us"] = slowestUs;
  state.counters["slowest_per_limit"] = slowestUs / limitUs;
  state.SetLabel(Describe(slowest));
}

double LimitUs(int size) { return size > 14 ? 2000.0 : 200.0; }

void RateHands(benchmark::State& state, int size, int decks) {
  Rater rater;
  if (!rater.error().empty()) {
    state.SkipWithError(rater.error().c_str());
    return;
  }
  const std::vector<Deal> deals = RandomDeals(size, decks, 512, 20240601u + static_cast<unsigned>(size));
  std::vector<std::string> hands;
  for (const Deal& deal : deals) hands.push_back(HandText(deal.cards));
  size_t next = 0;
  long long strengthSum = 0;
  for (auto _ : state) {
    strengthSum += rater.rate(deals[next].wild, hands[next]);
    next = (next + 1) % deals.size();
  }
  benchmark::DoNotOptimize(strengthSum);
}

void BM_RateThirteenCardHand(benchmark::State& state) { RateHands(state, 13, 2); }
void BM_RateTwentyOneCardHand(benchmark::State& state) { RateHands(state, 21, 3); }

constexpr size_t kRecheckedDeals = 200;
constexpr int kRecheckCalls = 25;

void BM_SlowestOfRandomDeals(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  Rater rater;
  if (!rater.error().empty()) {
    state.SkipWithError(rater.error().c_str());
    return;
  }
  const int decks = size > 14 ? 3 : 2;
  const std::vector<Deal> deals = RandomDeals(size, decks, 20000, 20261227u + static_cast<unsigned>(size));
  // The first hands rated in a fresh state also pay for compiling the
  // script's traces: their slowest is reported apart (cold_slowest_us), and
  // the timed pass follows 1,000 other deals, as at a table that has been
  // playing a while.
  double coldUs = 0;
  for (const Deal& deal : RandomDeals(size, decks, 1000, 7u + static_cast<unsigned>(size))) {
    coldUs = std::max(coldUs, rater.time(deal, 1));
  }
  std::vector<std::pair<double, size_t>> times;  // (fastest of five, deal index)
  double totalUs = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < deals.size(); ++i) {
      const double us = rater.time(deals[i], 5);
      totalUs += us;
      times.emplace_back(us, i);
    }
  }
  // A deal whose five calls were all slowed by the machine (another build on
  // the core's twin, a collection step of the script) stands out of a pass of
  // 20,000 by chance: the slowest deals of the pass are timed again, each as
  // the fastest of many calls, and the slowest of those is the figure.
  const size_t recheck = std::min<size_t>(kRecheckedDeals, times.size());
  std::partial_sort(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(recheck), times.end(),
                    [](const auto& a, const auto& b) { return a.first > b.first; });
  Deal slowest;
  double slowestUs = 0;
  for (size_t k = 0; k < recheck; ++k) {
    const Deal& deal = deals[times[k].second];
    const double us = rater.time(deal, kRecheckCalls);
    if (us > slowestUs) {
      slowestUs = us;
      slowest = deal;
    }
  }
  state.counters["deals"] = static_cast<double>(deals.size());
  state.counters["cold_slowest_us"] = coldUs;
  state.counters["first_pass_slowest_us"] = recheck > 0 ? times[0].first : 0;
  state.counters["mean_us"] = totalUs / static_cast<double>(deals.size());
  Report(state, slowest, slowestUs, LimitUs(size));
}

// A hand built to be hard: most of one suit (some cards twice on 21-card
// hands), six or seven wild cards (printed jokers, cards of the wild value,
// on 21-card hands the upper and lower wild cards), the rest of the suit's
// neighbours.
Deal HardStart(int size, std::mt19937& rng) {
  const int suit = static_cast<int>(rng() % 4);
  const int wildRank = 1 + static_cast<int>(rng() % 13);
  const int wildSuit = static_cast<int>(rng() % 4);
  Deal deal;
  deal.wild = wildRank + 13 * wildSuit;
  std::vector<int> copies(53, 0);
  auto add = [&](int code) {
    int limit = code == 0 ? 6 : (size > 14 ? 3 : 2);
    if (static_cast<int>(deal.cards.size()) >= size || copies[code] >= limit) return;
    ++copies[code];
    deal.cards.push_back(code);
  };
  const int wilds = 6 + static_cast<int>(rng() % 2);
  for (int i = 0; i < wilds; ++i) {
    switch (rng() % 3) {
      case 0: add(0); break;
      case 1: add(wildRank + 13 * static_cast<int>(rng() % 4)); break;
      default: {
        int near = (wildRank + (rng() % 2 == 0 ? 0 : 11)) % 13 + 1;  // one above or below
        add(size > 14 ? near + 13 * wildSuit : wildRank + 13 * static_cast<int>(rng() % 4));
      }
    }
  }
  for (int rank = 1; rank <= 13 && static_cast<int>(deal.cards.size()) < size; ++rank) {
    if (rng() % 8 != 0) add(rank + 13 * suit);
  }
  while (static_cast<int>(deal.cards.size()) < size) {
    int rank = 1 + static_cast<int>(rng() % 13);
    int s = rng() % 3 == 0 ? static_cast<int>(rng() % 4) : suit;
    add(rank + 13 * s);
  }
  return deal;
}

// One card changed (to any code that the decks still have), or the wild card.
Deal Mutate(const Deal& from, int size, std::mt19937& rng) {
  Deal deal = from;
  if (rng() % 6 == 0) {
    deal.wild = 1 + static_cast<int>(rng() % 52);
    return deal;
  }
  const int limit = size > 14 ? 3 : 2;
  for (int tries = 0; tries < 20; ++tries) {
    int code = static_cast<int>(rng() % 53);
    int have = static_cast<int>(std::count(deal.cards.begin(), deal.cards.end(), code));
    if (have >= (code == 0 ? 6 : limit)) continue;
    deal.cards[rng() % deal.cards.size()] = code;
    return deal;
  }
  return deal;
}

void BM_FreshStateRandomDeals(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  const int decks = size > 14 ? 3 : 2;
  double slowestUs = 0, totalUs = 0, calls = 0, slowestLoadUs = 0;
  int over2 = 0, over6 = 0;
  unsigned round = 0;
  Deal slowest;
  for (auto _ : state) {
    Rater rater{Rater::HandedOver{}};
    if (!rater.error().empty()) {
      state.SkipWithError(rater.error().c_str());
      return;
    }
    slowestLoadUs = std::max(slowestLoadUs, rater.loadUs());
    for (const Deal& deal : RandomDeals(size, decks, 10000, 31337u * ++round + static_cast<unsigned>(size))) {
      const double us = rater.time(deal, 1);
      totalUs += us;
      ++calls;
      if (us > 2000) ++over2;
      if (us > 6000) ++over6;
      if (us > slowestUs) {
        slowestUs = us;
        slowest = deal;
      }
    }
  }
  state.counters["slowest_us"] = slowestUs;
  state.counters["calls_over_2ms"] = over2;
  state.counters["calls_over_6ms"] = over6;
  state.counters["load_ms"] = slowestLoadUs / 1000.0;
  state.counters["mean_us"] = calls > 0 ? totalUs / calls : 0;
  state.SetLabel(Describe(slowest));
}

void BM_HardestFoundHand(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  Rater rater;
  if (!rater.error().empty()) {
    state.SkipWithError(rater.error().c_str());
    return;
  }
  std::mt19937 rng(7u + static_cast<unsigned>(size));
  Deal slowest;
  double slowestUs = 0;
  int evaluations = 0;
  for (auto _ : state) {
    for (int climb = 0; climb < 12; ++climb) {
      Deal current = HardStart(size, rng);
      double currentUs = rater.time(current, 3);
      for (int step = 0; step < 400; ++step) {
        Deal next = Mutate(current, size, rng);
        double us = rater.time(next, 3);
        ++evaluations;
        if (us >= currentUs) {
          current = next;
          currentUs = us;
        }
      }
      // Timed again, so that one lucky measurement does not stand.
      double again = rater.time(current, kRecheckCalls);
      if (again > slowestUs) {
        slowestUs = again;
        slowest = current;
      }
    }
  }
  state.counters["hands_tried"] = evaluations;
  Report(state, slowest, slowestUs, LimitUs(size));
}

// The slowest hands known, from hill climbs far longer than the one above.
// Each is rated kKnownCalls times in a fresh state (the script just loaded,
// as after a login), and its figure is the slowest of those calls, the first
// one included: the player waits for every call, not for the best.
constexpr int kKnownCalls = 100;
const std::vector<Deal>& KnownHardHands(int size) {
  static const std::vector<Deal> thirteen = {
      {33, {21, 20, 2, 47, 43, 15, 41, 42, 28, 44, 45, 46, 2}},
      {20, {28, 41, 18, 0, 2, 2, 16, 15, 34, 17, 19, 20, 21}},
      {46, {9, 9, 35, 20, 22, 45, 47, 43, 44, 36, 46, 48, 49}},
      {21, {42, 16, 34, 16, 29, 48, 3, 4, 5, 6, 7, 8, 9}},
  };
  static const std::vector<Deal> twentyOne = {
      {42, {45, 15, 48, 16, 48, 19, 17, 14, 43, 18, 40, 20, 21, 22, 23, 24, 25, 42, 26, 44, 41}},
      {42, {13, 7, 10, 44, 42, 41, 37, 1, 2, 12, 4, 3, 6, 40, 8, 9, 11, 43, 4, 5, 48}},
      {46, {45, 43, 28, 44, 46, 38, 36, 30, 32, 29, 34, 48, 33, 39, 40, 39, 37, 27, 35, 31, 47}},
      {8, {52, 7, 47, 51, 8, 45, 9, 40, 41, 42, 43, 44, 27, 46, 48, 49, 50, 51, 10, 6, 51}},
      {46, {12, 4, 2, 47, 46, 40, 45, 1, 48, 11, 3, 5, 6, 7, 8, 44, 10, 9, 12, 13, 12}},
      {44, {44, 47, 47, 47, 51, 40, 41, 42, 43, 45, 45, 46, 48, 16, 50, 51, 52, 42, 1, 51, 49}},
      {3, {50, 2, 41, 44, 30, 1, 40, 42, 43, 29, 45, 46, 47, 42, 44, 43, 41, 28, 50, 3, 43}},
      {8, {7, 36, 50, 10, 6, 8, 27, 50, 29, 30, 31, 32, 34, 35, 9, 37, 0, 27, 28, 33, 11}},
      {31, {22, 5, 1, 18, 19, 42, 22, 43, 3, 4, 45, 6, 7, 8, 9, 10, 11, 12, 13, 44, 17}},
      {4, {43, 40, 14, 5, 42, 16, 41, 15, 20, 17, 18, 25, 21, 23, 24, 26, 1, 26, 8, 22, 44}},
      {16, {13, 43, 30, 44, 42, 29, 12, 40, 26, 49, 45, 47, 48, 27, 50, 51, 52, 1, 28, 46, 41}},
      {34, {48, 47, 33, 20, 29, 49, 50, 11, 25, 11, 32, 24, 35, 37, 36, 34, 21, 22, 19, 31, 23}},
      {42, {40, 7, 10, 44, 42, 5, 13, 1, 2, 3, 4, 3, 6, 2, 8, 9, 41, 43, 4, 5, 48}},
      {30, {34, 21, 4, 7, 32, 33, 18, 30, 3, 33, 5, 6, 17, 8, 21, 16, 15, 29, 9, 31, 28}},
      {46, {21, 46, 34, 18, 37, 10, 22, 19, 16, 32, 48, 35, 49, 21, 36, 20, 20, 47, 23, 10, 33}},
      {30, {46, 21, 19, 7, 32, 2, 18, 30, 3, 4, 5, 6, 17, 20, 46, 16, 33, 29, 5, 31, 28}},
      {46, {21, 46, 34, 18, 37, 10, 22, 19, 44, 32, 48, 35, 49, 21, 36, 20, 45, 47, 23, 10, 33}},
      {42, {16, 15, 48, 17, 48, 19, 17, 14, 43, 18, 40, 20, 21, 22, 23, 24, 25, 42, 26, 44, 41}},
      {31, {7, 5, 1, 44, 19, 42, 22, 43, 3, 4, 45, 6, 7, 8, 9, 10, 11, 12, 13, 44, 46}},
  };
  return size > 14 ? twentyOne : thirteen;
}

void BM_KnownHardHands(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  const std::vector<Deal>& hands = KnownHardHands(size);
  Deal slowest;
  double slowestUs = 0;
  double slowestFirstUs = 0;
  double slowestMedianUs = 0;
  double slowestLoadUs = 0;
  double totalUs = 0;
  int overLimit = 0;
  for (auto _ : state) {
    for (const Deal& deal : hands) {
      Rater rater{Rater::HandedOver{}};
      if (!rater.error().empty()) {
        state.SkipWithError(rater.error().c_str());
        return;
      }
      slowestLoadUs = std::max(slowestLoadUs, rater.loadUs());
      std::vector<double> calls;
      for (int call = 0; call < kKnownCalls; ++call) {
        const double us = rater.time(deal, 1);
        if (call == 0) slowestFirstUs = std::max(slowestFirstUs, us);
        if (us > LimitUs(size)) ++overLimit;
        totalUs += us;
        calls.push_back(us);
      }
      const double maxUs = *std::max_element(calls.begin(), calls.end());
      std::nth_element(calls.begin(), calls.begin() + kKnownCalls / 2, calls.end());
      slowestMedianUs = std::max(slowestMedianUs, calls[kKnownCalls / 2]);
      if (maxUs > slowestUs) {
        slowestUs = maxUs;
        slowest = deal;
      }
    }
  }
  state.counters["hands"] = static_cast<double>(hands.size());
  state.counters["first_call_slowest_us"] = slowestFirstUs;
  state.counters["median_slowest_us"] = slowestMedianUs;
  state.counters["load_ms"] = slowestLoadUs / 1000.0;
  state.counters["calls_over_limit"] = overLimit;
  state.counters["mean_us"] = totalUs / static_cast<double>(hands.size() * kKnownCalls);
  Report(state, slowest, slowestUs, LimitUs(size));
}

BENCHMARK(BM_RateThirteenCardHand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RateTwentyOneCardHand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlowestOfRandomDeals)->Arg(13)->Arg(21)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreshStateRandomDeals)->Arg(13)->Arg(21)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HardestFoundHand)->Arg(13)->Arg(21)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KnownHardHands)->Arg(13)->Arg(21)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
