/*
 * Checks that the timer counts only the time between start and stop, less its pauses, and that
 * calls out of turn do no harm. The fixture replaces the timer's clock with a counter that work()
 * moves on, so elapsed times are exact; the last test runs on the timer's own clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>

#include "velmo/VTimer.h"

namespace {

class VTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VTimer::setClockForTesting([this] { return ticks_; });
  }
  // The clock lambda holds this fixture, so it must be taken out before the fixture goes.
  void TearDown() override { VTimer::setClockForTesting(nullptr); }
  // Ticks are microseconds: work(100) adds 100,000 of them, and the timer reports 100.
  void work(std::int64_t ms) { ticks_ += ms * 1000; }

  std::int64_t ticks_ = 5000000;
};

TEST_F(VTimerTest, PausesLeaveTheirTimeOut) {
  VTimer timer;
  timer.start();
  work(100);
  timer.pause();
  EXPECT_TRUE(timer.isPaused());
  EXPECT_FALSE(timer.isActive());
  work(1000);
  EXPECT_EQ(timer.getTimeElapsed(), 100u);  // fixed while paused
  timer.resume();
  work(100);
  EXPECT_EQ(timer.getTimeElapsed(), 200u);
  EXPECT_TRUE(timer.isActive());
}

TEST_F(VTimerTest, ZeroBeforeStartAndAfterStop) {
  VTimer timer;
  work(10);
  EXPECT_EQ(timer.getTimeElapsed(), 0u);
  EXPECT_TRUE(timer.isStopped());
  timer.start();
  work(10);
  timer.stop();
  EXPECT_EQ(timer.getTimeElapsed(), 0u);
  EXPECT_FALSE(timer.isStarted());
}

TEST_F(VTimerTest, SecondStartKeepsTheFirstAndResetRestarts) {
  VTimer timer;
  timer.start();
  work(30);
  timer.start();
  work(20);
  EXPECT_EQ(timer.getTimeElapsed(), 50u);
  timer.reset();
  work(5);
  EXPECT_EQ(timer.getTimeElapsed(), 5u);
}

TEST_F(VTimerTest, PauseAndResumeOutOfTurnChangeNothing) {
  VTimer timer;
  timer.pause();  // not started
  EXPECT_FALSE(timer.isPaused());
  timer.start();
  work(10);
  timer.resume();  // not paused
  work(10);
  EXPECT_EQ(timer.getTimeElapsed(), 20u);
}

TEST_F(VTimerTest, LongSpansDoNotWrapAround) {
  VTimer timer;
  timer.start();
  // 3,600,000 ms make 3.6 billion ticks, past the signed 32-bit limit of 2,147,483,647.
  work(3600 * 1000);  // an hour of work: beyond a 32-bit tick count
  EXPECT_EQ(timer.getTimeElapsed(), 3600u * 1000u);
}

TEST(VTimerProcessorClockTest, SleepingAddsNothing) {
  VTimer timer;
  timer.start();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // The default clock counts processor time, so 100 ms asleep must read far below 100.
  EXPECT_LT(timer.getTimeElapsed(), 50u);
}

}  // namespace
