/*
 * Checks that CallTracker ignores null, keeps a listener added twice only once, notifies in the
 * order of adding and accepts removing a listener that is already gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "velmo/CallTracker.h"

namespace {

struct Recorder : velmo::CallTrackerListener {
  explicit Recorder(std::vector<int>* log, int id) : log_(log), id_(id) {}
  // Packs listener and state into one number: RINGING has the value 1, so 11 is listener 1 and 21
  // is listener 2.
  void onCallStateChanged(velmo::VCallState state) override { log_->push_back(id_ * 10 + static_cast<int>(state)); }
  std::vector<int>* log_;
  int id_;
};

TEST(CallTrackerTest, ListenersAreKeptOnceAndToldInOrder) {
  std::vector<int> log;
  Recorder one(&log, 1), two(&log, 2);
  velmo::CallTracker tracker;
  tracker.addListener(nullptr);
  tracker.addListener(&one);
  tracker.addListener(&two);
  tracker.addListener(&one);
  EXPECT_EQ(tracker.listenerCount(), 2u);
  tracker.onCallStateChange(velmo::VCallState::RINGING);
  EXPECT_EQ(log, (std::vector<int>{11, 21}));
  tracker.removeListener(&one);
  tracker.removeListener(&one);
  tracker.removeListener(nullptr);
  EXPECT_EQ(tracker.listenerCount(), 1u);
  tracker.removeListener(&two);
  EXPECT_EQ(tracker.listenerCount(), 0u);
}

}  // namespace
