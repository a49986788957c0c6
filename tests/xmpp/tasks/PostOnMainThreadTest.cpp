// Records on their way to the main thread are owned by the queued function.

#include "xmpp/tasks/PostOnMainThread.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace {

struct Counted {
  static int alive;
  Counted() { ++alive; }
  ~Counted() { --alive; }
};
int Counted::alive = 0;

engine::Scheduler* MainQueue() { return engine::Director::getInstance()->getScheduler(); }

TEST(PostOnMainThreadTest, ARecordReachesItsCallbackOnceAndIsFreedWhenDroppedUnrun) {
  Counted* received = nullptr;
  std::function<void(Counted*)> push = [&received](Counted* record) { received = record; };
  std::function<void(bool, Counted*)> reply = [&received](bool, Counted* record) { received = record; };

  // Run: the callback receives the record and owns it.
  buzz::PostOnMainThread::PostToMain(push, new Counted());
  for (auto& job : MainQueue()->takeAllFunctionsToPerform()) job();
  ASSERT_NE(received, nullptr);
  delete received;
  received = nullptr;
  EXPECT_EQ(Counted::alive, 0);

  // Dropped unrun (a queue emptied at reset or exit): nothing leaks.
  buzz::PostOnMainThread::PostToMain(push, new Counted());
  buzz::PostOnMainThread::PostToMain(reply, true, new Counted());
  EXPECT_EQ(Counted::alive, 2);
  MainQueue()->removeAllFunctionsToBePerformed();
  EXPECT_EQ(Counted::alive, 0);
  EXPECT_EQ(received, nullptr);
}

}  // namespace
