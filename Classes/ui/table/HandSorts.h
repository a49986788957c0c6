#pragma once

// The hand's card orders and sorts as plain functions over card codes
// (0 printed joker, value + (suit - 1) x 13) and group keys: the plain sort
// (one group per suit, hearts last), the dealt-hand sort and the grouped
// sort's group order. No engine types, any thread.

#include <cstddef>
#include <string>
#include <vector>

namespace hand_sorts {

// Hearts-last order: two hearts or two non-hearts by code; else the
// non-heart first. Jokers, clubs, diamonds, spades, then hearts.
bool heartsLastBefore(int codeA, int codeB);

// A sort's result: the new hand order as old hand indices and each card's
// new group key, in the new order.
struct Sorted {
  std::vector<size_t> order;
  std::vector<int> keys;
};

// The plain sort: hearts-last order, then key 0 for the first card and one
// more at every change of suit (printed jokers form their own first group).
// Equal codes keep their hand order.
Sorted plainSort(const std::vector<int>& codes);

// The dealt-hand sort with grouping on: the re-keying of the received keys
// (set keys ascending and stable, -1 last as one group, then 0, 1, 2 ...).
// Keys 2, -1, 0, 2, 0 give the order 2, 4, 0, 3, 1 and keys 0, 0, 1, 1, 2.
Sorted dealtSortByKeys(const std::vector<int>& keys);

// The grouped sort's group order for a table: the type words in the order
// their groups come.
const std::vector<std::string>& groupTypeOrder(bool twentyOneCards);

// The grouped sort over groups (each a list of codes, in key order) and their
// stored types: groups whose type is in the order come first, by that order
// and then by position, their cards in code order, each group one key; the
// cards of "INVALID" groups, and of groups whose type the order does not
// know (so that no card is lost), are pooled at the end in hearts-last
// order, one group per suit. Returns the cards in new hand order with their
// keys (codes in `order`, keys in `keys`).
struct GroupedSort {
  std::vector<int> order;
  std::vector<int> keys;
};
GroupedSort groupedSort(const std::vector<std::vector<int>>& groups, const std::vector<std::string>& types,
                        bool twentyOneCards);

}  // namespace hand_sorts
