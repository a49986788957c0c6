/*
 * Both actions move a timer's percentage linearly between two values through setPercentage, and
 * differ in where the start value comes from.
 */
#include "engine/ui/ProgressTo.h"

#include "engine/ui/ProgressTimer.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float percent) {
  auto* action = new ProgressTo();
  action->initWithDuration(duration);
  action->to_ = percent;
  action->autorelease();
  return action;
}

void ProgressTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Read at start, not at creation, so the run continues from whatever percentage the timer has by
  // then.
  if (auto* timer = dynamic_cast<ProgressTimer*>(target)) from_ = timer->getPercentage();
}

void ProgressTo::update(float t) {
  // From 20 to 80, t = 0.5 sets 50. The setter clamps, so a result outside 0 to 100 is cut off.
  if (auto* timer = dynamic_cast<ProgressTimer*>(getTarget())) timer->setPercentage(from_ + (to_ - from_) * t);
}

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
  auto* action = new ProgressFromTo();
  action->initWithDuration(duration);
  action->from_ = fromPercentage;
  action->to_ = toPercentage;
  action->autorelease();
  return action;
}

void ProgressFromTo::update(float t) {
  if (auto* timer = dynamic_cast<ProgressTimer*>(getTarget())) timer->setPercentage(from_ + (to_ - from_) * t);
}

}  // namespace engine
