#pragma once
// Plain decisions of the pool variant chooser (PoolRummySelectLayer): the
// order of its buttons, the row's width and places, what a tap does.

#include <cstddef>
#include <string>
#include <vector>

#include "xmpp/records/ButtonOrderStruct.h"

namespace pool_select {

// A press whose finger moved (or was cancelled) this many times is a drag.
constexpr int kDragMoves = 6;

// The entries by their index compared as text, byte by byte (so "10" comes
// before "9"); equal indexes keep no promised order.
std::vector<Zuver_Ediriz::ButtonOrderStruct> sortedByIndex(std::vector<Zuver_Ediriz::ButtonOrderStruct> entries);
// The scroll container's width for n buttons of width bw in a view W wide:
// m + n bw + 0.33 m n with the margin m = 0.05 W.
float containerWidth(std::size_t count, float buttonWidth, float viewWidth);
// Where the first button's left edge goes: m, or (W - 2 bw) / 3 for two.
float firstX(std::size_t count, float buttonWidth, float viewWidth);
// The left edge after a button of width b placed at x: for two buttons
// 2x + b (three equal gaps), otherwise x + b + 0.025 W.
float nextX(std::size_t count, float x, float buttonWidth, float viewWidth);
// A kind that names a pool variant: "Pool" anywhere, in that case only.
bool isPoolKind(const std::string& kind);

}  // namespace pool_select
