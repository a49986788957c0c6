// SafetyFlag with talk_base::Thread::Post: guarded work runs only while its
// flag is alive, whoever killed the flag and wherever.
#include "jingle/talk_base/SafetyFlag.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "TestUtil.h"
#include "jingle/talk_base/Thread.h"

namespace {

using talk_base::SafeTask;
using talk_base::SafetyFlag;
using talk_base::Thread;
using talk_base::TypedMessageData;
using talk_base_test::Latch;

using Closure = std::function<void()>;

// Runs the closure a message carries.
class ClosureHandler : public talk_base::MessageHandler {
 public:
  void OnMessage(talk_base::Message* msg) override {
    std::unique_ptr<TypedMessageData<Closure>> data(static_cast<TypedMessageData<Closure>*>(msg->pdata));
    data->data()();
  }
};

class SafetyFlagTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(worker_.Start()); }
  void Post(Closure f) { worker_.Post(&handler_, 0, new TypedMessageData<Closure>(std::move(f))); }
  // Holds the worker until the latch is set, so what is posted meanwhile waits.
  void HoldWorker(Latch* gate) {
    Post([gate] { gate->Wait(); });
  }
  // Returns once everything posted before it has run.
  void Drain() {
    Latch done;
    Post([&done] { done.Set(); });
    ASSERT_TRUE(done.Wait());
  }

  ClosureHandler handler_;
  Thread worker_;  // declared last: stopped before the handler goes
};

enum class Kill { kNever, kOnTheTestThread, kFromAnotherThread };

struct KillCase {
  const char* name;
  Kill kill;
  bool runs;
};

void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class SafetyFlagKill : public SafetyFlagTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(SafetyFlagKill, PostedWorkRunsOnlyWhileTheFlagLives) {
  const KillCase& c = GetParam();
  auto flag = SafetyFlag::Create();
  std::atomic<int> ran{0};
  Latch gate;
  HoldWorker(&gate);
  Post(SafeTask(flag, [&ran] { ran++; }));
  if (c.kill == Kill::kOnTheTestThread) flag->SetNotAlive();
  if (c.kill == Kill::kFromAnotherThread) std::thread([flag] { flag->SetNotAlive(); }).join();
  EXPECT_EQ(flag->alive(), c.kill == Kill::kNever);
  gate.Set();
  Drain();
  EXPECT_EQ(ran.load(), c.runs ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(TalkBase, SafetyFlagKill,
                         ::testing::Values(KillCase{"Alive", Kill::kNever, true},
                                           KillCase{"KilledBeforeItRuns", Kill::kOnTheTestThread, false},
                                           KillCase{"KilledFromAnotherThread", Kill::kFromAnotherThread, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// An object that posts work capturing itself and kills its flag when it dies.
class Owner {
 public:
  Closure Reply(int value) {
    return safety_.Guard([this, value] { values_.push_back(value); });
  }
  std::vector<int> values_;
  talk_base::ScopedSafetyFlag safety_;  // last: killed first
};

TEST_F(SafetyFlagTest, LateWorkOfADeadOwnerFindsNothing) {
  // The owner dies on the worker, the thread its work runs on.
  auto* owner = new Owner();
  Latch gate;
  HoldWorker(&gate);
  Post(owner->Reply(1));
  Post([owner] { delete owner; });
  Post(owner->Reply(2));  // reaches the worker after the owner is gone
  gate.Set();
  Drain();  // a use after free would stop here under AddressSanitizer
}

TEST_F(SafetyFlagTest, LiveOwnerGetsItsWorkInOrder) {
  auto owner = std::make_unique<Owner>();
  Post(owner->Reply(1));
  Post(owner->Reply(2));
  Drain();
  EXPECT_EQ(owner->values_, (std::vector<int>{1, 2}));
}

TEST(SafetyFlag, GuardPassesArgumentsAndFitsStdFunction) {
  auto flag = SafetyFlag::Create();
  float seen = 0;
  std::function<void(float)> tick = SafeTask(flag, [&seen](float dt) { seen += dt; });
  tick(0.5f);
  flag->SetNotAlive();
  tick(0.25f);
  EXPECT_FLOAT_EQ(seen, 0.5f);
  EXPECT_FALSE(flag->alive()) << "a dead flag stays dead";
}

TEST(SafetyFlag, NullFlagNeverRuns) {
  bool ran = false;
  SafeTask(nullptr, [&ran] { ran = true; })();
  EXPECT_FALSE(ran);
}

TEST(SafetyFlag, PendingWorkKeepsTheFlagAfterTheOwnerDropsIt) {
  Closure pending;
  std::weak_ptr<SafetyFlag> weak;
  {
    talk_base::ScopedSafetyFlag safety;
    weak = safety.flag();
    pending = safety.Guard([] { FAIL() << "ran after its owner died"; });
  }
  EXPECT_FALSE(weak.expired()) << "shared with the pending work";
  pending();
  pending = nullptr;
  EXPECT_TRUE(weak.expired());
}

}  // namespace
