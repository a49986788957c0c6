#pragma once
// The decisions of the pool result board (PoolResultScroll) as plain
// functions: the title, the rank mark and card holder of a row, and the
// column places of the head row and of a player row. The board computes no
// score: points and totals are the server's texts. Pure.

#include <string>

namespace pool_results {

// The pool type with one space before its first digit ("Pool101" is
// "Pool 101", "101" is " 101"); unchanged without digits.
std::string spacedPoolType(const std::string& poolType);
// "Result" without a controller; else "Game Result:" + the spaced pool type
// + " / Round-" + the round count.
std::string title(bool controller, const std::string& poolType, int roundCount);

// Any rank text marks the winner ("#1"); an empty one a loser ("Lost").
std::string rankText(const std::string& rank);
std::string cardHolderPicture(const std::string& rank);

// The x of each column's centre (the name's left edge) and of the four
// dividers, for the head row (unit u = a tenth of its width) or a player
// row (unit t); boundaries are cut to whole numbers one after the other.
struct Columns {
  float rank = 0, name = 0, hand = 0, points = 0, total = 0;
  float dividers[4] = {0, 0, 0, 0};
};
Columns columns(float unit, bool head);

}  // namespace pool_results

namespace pool_results {
// The countdown of the pool and 21-card boards: "New round will start in " N " seconds.".
std::string countdownText(int seconds);
}  // namespace pool_results
