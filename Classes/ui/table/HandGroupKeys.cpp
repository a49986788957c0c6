/*
 * Turns a hand's group keys, one per card with -1 for unset, into sorted groups numbered from 0
 * without gaps, and answers questions about them. numberOfGroups, vacantKey and wholeGroupTarget
 * rely on the ascending keys that rekey produces, while hasNoGroupingSet counts -1 and so needs
 * the keys from before rekeying.
 */
#include "HandGroupKeys.h"

#include <algorithm>
#include <numeric>

namespace hand_keys {

int groupLimit(bool twentyOneCards) { return twentyOneCards ? 22 : 13; }

// Keys {5, -1, 2, 5} give order {2, 0, 3, 1} and keys {0, 1, 1, 2}. The new keys run parallel to
// order, not to the input; equal keys keep their card order, and unset cards share the last group.
Rekeyed rekey(const std::vector<int>& keys) {
  Rekeyed out;
  out.order.resize(keys.size());
  std::iota(out.order.begin(), out.order.end(), size_t{0});
  // A card goes first when its key is set and the other's is unset or larger.
  std::stable_sort(out.order.begin(), out.order.end(), [&keys](size_t a, size_t b) {
    return keys[a] != -1 && (keys[b] == -1 || keys[a] < keys[b]);
  });
  int running = 0;
  for (size_t i = 0; i < out.order.size(); ++i) {
    if (i > 0 && keys[out.order[i]] != keys[out.order[i - 1]]) ++running;
    out.keys.push_back(running);
  }
  return out;
}

int numberOfGroups(const std::vector<int>& rekeyed) {
  if (rekeyed.empty()) return 0;
  return rekeyed.back() - rekeyed.front() + 1;
}

int vacantKey(const std::vector<int>& rekeyed, int limit) {
  int next = rekeyed.empty() ? 0 : rekeyed.back() + 1;
  // With a limit of 13 the largest key handed out is 12; after that the answer is -1.
  return next < limit ? next : -1;
}

int wholeGroupTarget(const std::vector<int>& rekeyed, const std::vector<int>& selected) {
  if (rekeyed.empty() || selected.empty()) return -1;
  for (int key = rekeyed.front(); key <= rekeyed.back(); ++key) {
    bool any = false;
    bool all = true;
    for (size_t i = 0; i < rekeyed.size() && all; ++i) {
      if (rekeyed[i] != key) continue;
      any = true;
      all = std::find(selected.begin(), selected.end(), static_cast<int>(i)) != selected.end();
    }
    // Returns the lowest group whose cards are all selected; selected holds positions in rekeyed.
    // A key without cards leaves any false and cannot match.
    if (any && all) return key;
  }
  return -1;
}

bool hasNoGroupingSet(const std::vector<int>& keys) {
  if (keys.empty()) return true;
  auto grouped = std::count_if(keys.begin(), keys.end(), [](int k) { return k != -1; });
  // The half is rounded down: of 13 cards, 6 grouped still give true and 7 give false.
  return static_cast<size_t>(grouped) <= keys.size() / 2;
}

std::vector<size_t> orderAfterMove(const std::vector<int>& keys, const std::vector<int>& selected, int key) {
  std::vector<size_t> moved;
  for (int index : selected) {
    // Indexes out of range or repeated are skipped, so the result holds each card exactly once.
    if (index < 0 || static_cast<size_t>(index) >= keys.size()) continue;
    if (std::find(moved.begin(), moved.end(), static_cast<size_t>(index)) != moved.end()) continue;
    moved.push_back(static_cast<size_t>(index));
  }
  std::vector<size_t> rest;
  for (size_t i = 0; i < keys.size(); ++i) {
    if (std::find(moved.begin(), moved.end(), i) == moved.end()) rest.push_back(i);
  }
  // After the last card that keeps the key, or at the front.
  size_t at = 0;
  for (size_t j = 0; j < rest.size(); ++j) {
    if (keys[rest[j]] == key) at = j + 1;
  }
  // Keys {0, 0, 1, 1} with card 3 moved to key 0 give {0, 1, 3, 2}. Moved cards keep the order of
  // selection.
  rest.insert(rest.begin() + static_cast<std::ptrdiff_t>(at), moved.begin(), moved.end());
  return rest;
}

}  // namespace hand_keys
