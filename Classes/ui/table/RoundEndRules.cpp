/*
 * Turns the time left until a round-end moment into whole seconds, a line of text and the step to
 * take, with no state kept between calls.
 */
#include "RoundEndRules.h"

#include <cmath>
#include <limits>

#include "Classes/model/RummyGame.h"

namespace table_cards {

const char kUnknownDeclarer[] = "Someone";

int countdownSeconds(double moment, double now) {
  const double distance = std::trunc(moment - now);
  // Converting an out-of-range double to int is undefined, so such distances are caught first. A
  // huge positive one gives the largest int; a huge negative one or NaN gives -1.
  if (!std::isfinite(distance) || distance > std::numeric_limits<int>::max() ||
      distance < std::numeric_limits<int>::min()) {
    return distance > 0 ? std::numeric_limits<int>::max() : -1;
  }
  return static_cast<int>(distance);
}

std::string countdownText(bool declaring, const std::string& declarer, int seconds) {
  if (declaring) return declarer + " is declaring, time left " + std::to_string(seconds) + " seconds.";
  return "New round will start in " + std::to_string(seconds) + " seconds.";
}

CountdownStep countdownStep(int seconds, bool poolTable, bool knockoutWatcherDuringDeclaration) {
  if (seconds >= 0) return CountdownStep::kShow;
  // The pool table is tested first, so it wins when both flags are set.
  if (poolTable) return CountdownStep::kPoolCountdown;
  if (knockoutWatcherDuringDeclaration) return CountdownStep::kWatcherMessage;
  return CountdownStep::kHide;
}

double winLossAmount(const std::string& text) { return RummyGame::winLossAmount(text); }

std::string rankLine(const std::string& rank, const std::string& totalUsers) { return rank + "/" + totalUsers; }

}  // namespace table_cards
