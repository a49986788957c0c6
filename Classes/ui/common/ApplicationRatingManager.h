#pragma once
// ApplicationRatingManager: the rate-the-app bookkeeping in the stored
// settings (the "kARM..." keys of RatingState): launches, the version seen
// and rated, the next and last prompt times. The rules are RatingRules';
// this object reads the settings, applies them and writes them back. The
// rating dialog itself shows nothing on this platform.
//
// Main thread. One process-wide object without state of its own but the
// clock it reads "now" from (the wall clock, seconds since 1970 UTC, unless
// set otherwise).

#include <functional>

#include "RatingRules.h"

class ApplicationRatingManager {
 public:
  static ApplicationRatingManager* getInstance();

  // The rate button and the settings entry: openRatingDialog, which shows nothing.
  void userTapOnRateButton() { openRatingDialog(); }
  void openRatingDialogForSpecialEvent() { openRatingDialog(); }
  void openRatingDialog() {}

  // One more launch (a new version is not rated yet), then performCalculations.
  void applicationLaunched();
  // The first-time set-up (false), else canRate.
  bool performCalculations();
  bool canRate() const;
  bool canRateOnTheBasisOfTime() const;
  bool canRateOnTheBasisOfNumberOfLaunches() const;
  bool userAlreadyRatedCurrentVersion() const;
  // A prompt was shown: the next one is due 10 days on, the launches restart.
  void incrementAndUpdateValues();
  void userAgreeToRate();
  void userRefusedToRate() {}
  // On the lobby: empties its child 121 (the rating layer's holder).
  void hideRatingLayer();

  void setClock(std::function<double()> clock) { clock_ = std::move(clock); }

  static RatingState load();
  static void store(const RatingState& state);

 private:
  ApplicationRatingManager() = default;
  double now() const;

  std::function<double()> clock_;
};
