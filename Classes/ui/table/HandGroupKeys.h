#pragma once

// Group keys of the player's hand as plain numbers, one per hand card in hand
// order; -1 means no group. The hand's screen keeps the keys on its card
// sprites and calls these to re-key, count and read its groups. Plain
// functions over plain data: no engine types, any thread.

#include <cstddef>
#include <vector>

namespace hand_keys {

// The most groups a hand may have: 13, or 22 on a 21-card table.
int groupLimit(bool twentyOneCards);

// Re-keying. `order` is the new hand order as old hand indices: cards with a
// key first by ascending key (equal keys keep their order), cards without a
// key (-1) last. `keys` are the new keys in the new order: 0, 1, 2 ...
// without gaps, growing by 1 at every change of old key. Keys 4, 4, -1, 2, 2
// give the order 3, 4, 0, 1, 2 and the keys 0, 0, 1, 1, 2.
struct Rekeyed {
  std::vector<size_t> order;
  std::vector<int> keys;
};
Rekeyed rekey(const std::vector<int>& keys);

// The number of groups of re-keyed keys: last key - first key + 1, 0 when
// there are no cards.
int numberOfGroups(const std::vector<int>& rekeyed);

// The key a new group takes (re-keyed keys): the last key + 1 while that is
// below `limit`, else -1.
int vacantKey(const std::vector<int>& rekeyed, int limit);

// The smallest key whose every card is selected (re-keyed keys, selected hand
// indices), or -1: the group that "Group" fills when no key is free.
int wholeGroupTarget(const std::vector<int>& rekeyed, const std::vector<int>& selected);

// True when the hand is empty or at most half its cards (count / 2, rounded
// down) carry a key other than -1: the hand counts as not grouped yet.
bool hasNoGroupingSet(const std::vector<int>& keys);

// Moving the selected cards (hand indices, in tap order) into group `key`:
// the new hand order as old hand indices. Selected cards leave their places
// and, in tap order, follow the last card that keeps `key`, or lead the hand
// when none does. Indices outside the hand are skipped. The caller writes
// `key` on the moved cards and re-keys.
std::vector<size_t> orderAfterMove(const std::vector<int>& keys, const std::vector<int>& selected, int key);

}  // namespace hand_keys
