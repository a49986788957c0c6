#pragma once
// The rate-the-app bookkeeping's rules as plain functions over the stored
// values: the launch, the first-time set-up, when a prompt may show and what
// a shown prompt records. ApplicationRatingManager reads the values from the
// stored settings, asks here and writes them back.
//
// Times are seconds since 1970 (UTC). Any thread.

#include <string>

struct RatingState {
  int launches = 0;            // "kARMAppLaunchesCount"
  std::string version;         // "kARMCurrentAppVersion"
  bool ratedCurrent = false;   // "kARMRatedCurrentVersion"
  bool configured = false;     // "kARMApplicationConfigured"
  double nextPromptTime = 0;   // "kARMNextPromptTime"
  double lastPromptTime = 0;   // "kARMLastPromptTime"
};

class RatingRules {
 public:
  static constexpr int kLaunchesForPrompt = 100;
  static constexpr double kPromptInterval = 864000;  // 10 days

  // One more launch; a new (or first) version is stored and not rated yet.
  static void launched(RatingState& state, const std::string& runningVersion);
  // The first time: next prompt now, launches 0, configured, and false; later canRate.
  static bool performCalculations(RatingState& state, double now);
  // Not for a rated version; else the time rule or the launch rule.
  static bool canRate(const RatingState& state, double now);
  // The next prompt time (now when not above 0) has come: next <= now.
  static bool canRateOnTheBasisOfTime(const RatingState& state, double now);
  static bool canRateOnTheBasisOfNumberOfLaunches(const RatingState& state);
  // A prompt was shown: last = next (now when not above 0), next = last + 10 days, launches 0.
  static void promptShown(RatingState& state, double now);
};
