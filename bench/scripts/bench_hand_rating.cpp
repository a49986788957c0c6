// Hand rating through Lua: "checkForBestHandTest" of the shipped
// "hand_rating.lua" on random 13-card (two decks) and 21-card (three decks)
// hands, called as the table screen calls it (wild code as an integer, the
// hand as codes joined by ","). The table of random hands is fixed by a seed,
// so runs compare; each iteration rates the next hand of the table.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <lua.hpp>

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
  std::vector<Deal> deals;
  std::uniform_int_distribution<int> wild(1, 52);
  for (int i = 0; i < count; ++i) {
    std::shuffle(deck.begin(), deck.end(), rng);
    Deal deal{wild(rng), ""};
    for (int c = 0; c < size; ++c) {
      if (c > 0) deal.hand += ",";
      deal.hand += std::to_string(deck[c]);
    }
    deals.push_back(deal);
  }
  return deals;
}

void RateHands(benchmark::State& state, int size, int decks) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  const std::string path = RUMMY_RESOURCES_DIR "/scripts/hand_rating.lua";
  if (luaL_dofile(L, path.c_str()) != 0) {
    state.SkipWithError(lua_tostring(L, -1));
    lua_close(L);
    return;
  }
  const std::vector<Deal> deals = RandomDeals(size, decks, 512, 20240601u + size);
  size_t next = 0;
  long long strengthSum = 0;
  for (auto _ : state) {
    const Deal& deal = deals[next];
    next = (next + 1) % deals.size();
    lua_getfield(L, LUA_GLOBALSINDEX, "checkForBestHandTest");
    lua_pushinteger(L, deal.wild);
    lua_pushstring(L, deal.hand.c_str());
    if (lua_pcall(L, 2, 1, 0) != 0) {
      state.SkipWithError(lua_tostring(L, -1));
      break;
    }
    lua_rawgeti(L, -1, 4);
    strengthSum += lua_tointeger(L, -1);
    lua_pop(L, 2);
  }
  benchmark::DoNotOptimize(strengthSum);
  lua_close(L);
}

void BM_RateThirteenCardHand(benchmark::State& state) { RateHands(state, 13, 2); }
void BM_RateTwentyOneCardHand(benchmark::State& state) { RateHands(state, 21, 3); }

BENCHMARK(BM_RateThirteenCardHand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RateTwentyOneCardHand)->Unit(benchmark::kMicrosecond);

}  // namespace
