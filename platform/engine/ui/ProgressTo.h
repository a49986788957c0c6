#pragma once

// Actions that run a ProgressTimer's percentage over a duration. On any other
// target they do nothing. Main thread only.

#include "engine/core/Action.h"

namespace engine {

// Runs a ProgressTimer's percentage from its current value to `percent`.
class ProgressTo : public ActionInterval {
 public:
  static ProgressTo* create(float duration, float percent);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  float from_ = 0.0f;
  float to_ = 0.0f;
};

// Runs a ProgressTimer's percentage from `fromPercentage` to `toPercentage`.
class ProgressFromTo : public ActionInterval {
 public:
  static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
  void update(float t) override;

 private:
  float from_ = 0.0f;
  float to_ = 0.0f;
};

}  // namespace engine
