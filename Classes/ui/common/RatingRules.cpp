#include "RatingRules.h"

namespace {

double orNow(double value, double now) { return value > 0 ? value : now; }

}  // namespace

void RatingRules::launched(RatingState& state, const std::string& runningVersion) {
  ++state.launches;
  if (state.version.empty() || state.version != runningVersion) {
    state.version = runningVersion;
    state.ratedCurrent = false;
  }
}

bool RatingRules::performCalculations(RatingState& state, double now) {
  if (!state.configured) {
    state.nextPromptTime = now;
    state.launches = 0;
    state.configured = true;
    return false;
  }
  return canRate(state, now);
}

bool RatingRules::canRate(const RatingState& state, double now) {
  if (state.ratedCurrent) return false;
  return canRateOnTheBasisOfTime(state, now) || canRateOnTheBasisOfNumberOfLaunches(state);
}

// Due once the next prompt time has come. Comparing it with the last prompt
// time instead would never hold again after the first prompt (next is always
// ten days past last), leaving only the launch count to ever ask again.
bool RatingRules::canRateOnTheBasisOfTime(const RatingState& state, double now) {
  return orNow(state.nextPromptTime, now) <= now;
}

bool RatingRules::canRateOnTheBasisOfNumberOfLaunches(const RatingState& state) {
  return state.launches >= kLaunchesForPrompt;
}

void RatingRules::promptShown(RatingState& state, double now) {
  const double base = orNow(state.nextPromptTime, now);
  state.lastPromptTime = base;
  state.nextPromptTime = base + kPromptInterval;
  state.launches = 0;
}
