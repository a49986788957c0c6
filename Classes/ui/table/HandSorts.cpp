/*
 * Arranges a hand by card code or group key and numbers the resulting groups. The plain sort and
 * the pooled end of the grouped sort share two steps: ordering with heartsLastBefore, then
 * numbering with suitKeys, which is right only on codes already in that order. The plain and dealt
 * sorts answer with old hand indices, the grouped sort with the codes themselves.
 */
#include "HandSorts.h"

#include <algorithm>
#include <numeric>

#include "HandGroupKeys.h"

namespace hand_sorts {
namespace {

constexpr int kHearts = 3;

// Code 13 gives 12 / 13 + 1 = 1 and code 14 gives 2; zero and negative codes share suit 0.
int suitOf(int code) { return code <= 0 ? 0 : (code - 1) / 13 + 1; }

// Keys for cards already in hearts-last order: one more at every change of
// suit, starting from `first`.
std::vector<int> suitKeys(const std::vector<int>& codes, int first) {
  std::vector<int> keys;
  int key = first;
  for (size_t i = 0; i < codes.size(); ++i) {
    // Compares neighbours only, so a suit split into two runs would get two keys. Codes 5, 45, 30
    // with `first` 2 get keys 2, 3, 4.
    if (i > 0 && suitOf(codes[i]) != suitOf(codes[i - 1])) ++key;
    keys.push_back(key);
  }
  return keys;
}

}  // namespace

bool heartsLastBefore(int codeA, int codeB) {
  bool heartA = suitOf(codeA) == kHearts;
  bool heartB = suitOf(codeB) == kHearts;
  // Equal codes give false both ways, as the standard sorts require of a comparison.
  if (heartA == heartB) return codeA < codeB;
  return heartB;
}

Sorted plainSort(const std::vector<int>& codes) {
  Sorted out;
  out.order.resize(codes.size());
  std::iota(out.order.begin(), out.order.end(), size_t{0});
  // Sorts indices instead of codes, so two cards of equal code can still be told apart.
  std::stable_sort(out.order.begin(), out.order.end(),
                   [&codes](size_t a, size_t b) { return heartsLastBefore(codes[a], codes[b]); });
  std::vector<int> sorted;
  for (size_t i : out.order) sorted.push_back(codes[i]);
  out.keys = suitKeys(sorted, 0);
  return out;
}

Sorted dealtSortByKeys(const std::vector<int>& keys) {
  hand_keys::Rekeyed r = hand_keys::rekey(keys);
  return Sorted{r.order, r.keys};
}

const std::vector<std::string>& groupTypeOrder(bool twentyOneCards) {
  static const std::vector<std::string> kThirteen = {"FIRST_LIFE", "SECOND_LIFE", "PURE",   "SET",
                                                     "IMPURE",     "JOKER",       "INVALID"};
  static const std::vector<std::string> kTwentyOne = {"PURE",   "TUNNELA", "SET",    "IMPURE",
                                                      "ZIVEZI", "JOKER",   "INVALID"};
  return twentyOneCards ? kTwentyOne : kThirteen;
}

GroupedSort groupedSort(const std::vector<std::vector<int>>& groups, const std::vector<std::string>& types,
                        bool twentyOneCards) {
  const std::vector<std::string>& typeOrder = groupTypeOrder(twentyOneCards);
  GroupedSort out;
  std::vector<int> pool;
  int kept = 0;
  for (const std::string& type : typeOrder) {
    for (size_t g = 0; g < groups.size() && g < types.size(); ++g) {
      // An empty group is skipped before it can use up a key, which keeps the keys without gaps.
      if (types[g] != type || groups[g].empty()) continue;
      if (type == "INVALID") {
        pool.insert(pool.end(), groups[g].begin(), groups[g].end());
        continue;
      }
      std::vector<int> cards = groups[g];
      std::sort(cards.begin(), cards.end());
      for (int code : cards) {
        out.order.push_back(code);
        out.keys.push_back(kept);
      }
      // Counts only groups that keep their own key, so after the loop it is the first free key for
      // the pool.
      ++kept;
    }
  }
  // Groups of a type the order does not know, and groups without a stored
  // type, would be lost: their cards join the pool.
  for (size_t g = 0; g < groups.size(); ++g) {
    // "INVALID" is part of the order and so counts as known; those cards went into the pool above
    // and are not added twice.
    bool known = g < types.size() && std::find(typeOrder.begin(), typeOrder.end(), types[g]) != typeOrder.end();
    if (!known) pool.insert(pool.end(), groups[g].begin(), groups[g].end());
  }
  std::stable_sort(pool.begin(), pool.end(), heartsLastBefore);
  // With two kept groups (keys 0 and 1), pooled codes 3, 7 and 29 get keys 2, 2 and 3.
  std::vector<int> poolKeys = suitKeys(pool, kept);
  out.order.insert(out.order.end(), pool.begin(), pool.end());
  out.keys.insert(out.keys.end(), poolKeys.begin(), poolKeys.end());
  return out;
}

}  // namespace hand_sorts
