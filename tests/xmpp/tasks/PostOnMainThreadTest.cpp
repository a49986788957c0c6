// Records on their way to the main thread are owned by the queued function.

#include "xmpp/tasks/PostOnMainThread.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "jingle/buzz/HandOverBudget.h"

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

// Posted while the XMPP thread works on a stanza, a function holds the
// stanza's hand-over charge until it has run or is dropped unrun; posted
// outside, it holds none.
TEST(PostOnMainThreadTest, AFunctionHoldsItsStanzasHandOverChargeUntilItHasRun) {
  buzz::HandOverBudget& budget = buzz::HandOverBudget::Get();
  const size_t before = budget.used();
  int ran = 0;
  {
    const buzz::HandOverBudget::CurrentScope scope(budget.Take(1000));
    buzz::PostOnMainThread::PostToMain([&ran] { ++ran; });
    buzz::PostOnMainThread::PostToMain([&ran] { ++ran; });
  }
  EXPECT_EQ(budget.used(), before + 1000);  // the stanza is gone, its posts wait
  buzz::PostOnMainThread::PostToMain([&ran] { ++ran; });
  std::vector<std::function<void()>> jobs = MainQueue()->takeAllFunctionsToPerform();
  ASSERT_EQ(jobs.size(), 3u);
  jobs[0]();
  jobs[0] = nullptr;
  EXPECT_EQ(budget.used(), before + 1000);
  jobs[1]();
  jobs.clear();
  EXPECT_EQ(ran, 2);
  EXPECT_EQ(budget.used(), before);

  {
    const buzz::HandOverBudget::CurrentScope scope(budget.Take(500));
    buzz::PostOnMainThread::PostToMain([&ran] { ++ran; });
  }
  MainQueue()->removeAllFunctionsToBePerformed();
  EXPECT_EQ(budget.used(), before);
}

}  // namespace
