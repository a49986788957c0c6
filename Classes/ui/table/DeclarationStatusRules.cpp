/*
 * Stateless helpers that build the status screen's texts and place its rows, counted downwards
 * from the top of the inner height.
 */
#include "DeclarationStatusRules.h"

#include <algorithm>
#include <cmath>

namespace declaration_status {

std::string titleText(bool tournamentOrPool, int round) {
  if (!tournamentOrPool) return "Declaration Status";
  return "Declaration Status (Round : " + std::to_string(round) + ")";
}

std::string countdownText(double deadline, double now) {
  long long left = 0;
  if (deadline != 0) {
    const double r = std::trunc(deadline - now);
    // Also catches a NaN or infinite difference before the cast. 125.9 s left gives "2:05".
    if (!std::isfinite(r) || r < 0) return "0:00";
    left = r > 1e12 ? 1000000000000LL : static_cast<long long>(r);
  }
  const long long seconds = left % 60;
  return std::to_string(left / 60) + (seconds >= 10 ? ":" : ":0") + std::to_string(seconds);
}

// Three rows in a view of 500 keep 500; five rows need 600.
float innerHeight(int rows, float viewHeight) { return std::max(kRowHeight * static_cast<float>(rows), viewHeight); }

// With an inner height of 600, row 0 is centred at 540 and row 1 at 420.
float rowCentreY(int row, float inner) { return inner - kRowHeight / 2 - static_cast<float>(row) * kRowHeight; }

std::string statusText(const std::string& substate, bool declarer) {
  return std::string(substate == "declare" ? "Declared" : "Declaring") + (declarer ? " (Declarer)" : "");
}

}  // namespace declaration_status
