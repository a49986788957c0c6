/*
 * Steps state-machine tasks by hand on a fake clock, so time-outs, aborts and deletions happen at
 * exact points. A started task belongs to its runner: RunTasks calls the method for its current
 * state until it blocks or ends, and ended tasks are deleted after the round. Tasks form a tree
 * under the runner, and ending a parent ends its children. Test tasks write to a log that outlives
 * them, which is how tests check a task that is already deleted.
 */
#include "jingle/talk_base/Task.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "jingle/talk_base/Clock.h"
#include "jingle/talk_base/TaskRunner.h"

namespace {

using talk_base::Task;

// A runner the test drives by hand: WakeTasks only notes the request.
class ManualRunner : public talk_base::TaskRunner {
 public:
  // Shutdown is called here, while WakeTasks still resolves to this class; from the base
  // destructor a virtual call would no longer reach it.
  ~ManualRunner() override { Shutdown(); }
  void WakeTasks() override { ++wakes; }
  int wakes = 0;
};

// A request-like task: START sends, RESPONSE waits for `Reply()`.
class RequestTask : public Task {
 public:
  RequestTask(talk_base::TaskParent* parent, std::vector<std::string>* log, std::string name)
      : Task(parent), log_(log), name_(std::move(name)) {}
  ~RequestTask() override { log_->push_back(name_ + " deleted"); }

  // The flag is set before the wake, so the next step finds the reply.
  void Reply() {
    replied_ = true;
    Wake();
  }
  int timeout_result = STATE_ERROR;  // what OnTimeout returns
  bool use_default_timeout = false;
  int timeouts = 0;

 protected:
  int ProcessStart() override {
    log_->push_back(name_ + " start");
    return STATE_RESPONSE;
  }
  // Blocking keeps the task in RESPONSE, and each wake brings it back here to look at the flag
  // again. A wake without a reply is therefore harmless.
  int ProcessResponse() override {
    if (!replied_) return STATE_BLOCKED;
    log_->push_back(name_ + " reply");
    return STATE_DONE;
  }
  int OnTimeout() override {
    ++timeouts;
    log_->push_back(name_ + " timeout");
    return use_default_timeout ? Task::OnTimeout() : timeout_result;
  }

 private:
  std::vector<std::string>* log_;
  std::string name_;
  bool replied_ = false;
};

class TaskTest : public ::testing::Test {
 protected:
  // The fake clock is declared before its installer, so it exists when installed and is destroyed
  // after the installer.
  TaskTest() : use_clock_(&clock_) {}
  // The order matters: time moves first, PollTasks then finds the time-outs that are due, and
  // RunTasks carries out the resulting steps and deletions.
  void Advance(int ms) {
    clock_.AdvanceMs(ms);
    runner_.PollTasks();
    runner_.RunTasks();
  }
  int Count(const std::string& line) const {
    int n = 0;
    for (const std::string& s : log_) n += (s == line);
    return n;
  }
  bool Deleted(const std::string& name) const {
    for (const std::string& s : log_) {
      if (s == name + " deleted") return true;
    }
    return false;
  }

  talk_base::FakeClock clock_;
  talk_base::ScopedClockForTesting use_clock_;
  std::vector<std::string> log_;
  ManualRunner runner_;  // after log_: tasks log from their destructors
};

TEST_F(TaskTest, ATaskWithoutReplyTimesOutAfterItsSecondsInOneState) {
  auto* task = new RequestTask(&runner_, &log_, "req");
  task->set_timeout_seconds(30);
  int signalled = 0;
  struct Counter : sigslot::has_slots<> {
    int* n;
    void On() { ++*n; }
  } counter;
  counter.n = &signalled;
  task->SignalTimeout.connect(&counter, &Counter::On);
  task->Start();
  runner_.RunTasks();
  EXPECT_EQ(task->GetState(), Task::STATE_RESPONSE);
  EXPECT_TRUE(task->Blocked());

  // Probes the exact edge: 30 seconds are 30000 ms, so nothing fires at 29999 and one more
  // millisecond is enough.
  Advance(29999);
  EXPECT_EQ(task->timeouts, 0);
  Advance(1);
  // From here the task is deleted and its own counter can't be read; the signal's count and the
  // log stand in for it.
  EXPECT_EQ(signalled, 1);
  EXPECT_TRUE(Deleted("req"));  // ended in OnTimeout's state and was deleted
  EXPECT_EQ(log_, (std::vector<std::string>{"req start", "req timeout", "req deleted"}));
}

TEST_F(TaskTest, DefaultOnTimeoutEndsTheTaskWithAnError) {
  auto* parent = new RequestTask(&runner_, &log_, "parent");
  parent->Start();
  auto* child = new RequestTask(parent, &log_, "child");
  child->set_timeout_seconds(5);
  child->use_default_timeout = true;
  child->Start();
  runner_.RunTasks();
  Advance(5000);
  EXPECT_TRUE(Deleted("child"));
  // The child is gone, so its failure is read from the parent, which stays blocked in RESPONSE and
  // may still be used.
  EXPECT_TRUE(parent->AnyChildError());
  EXPECT_FALSE(Deleted("parent"));
}

TEST_F(TaskTest, ATaskAnsweredInTimeNeverTimesOut) {
  auto* task = new RequestTask(&runner_, &log_, "req");
  task->set_timeout_seconds(30);
  task->Start();
  runner_.RunTasks();
  Advance(10000);
  task->Reply();
  runner_.RunTasks();
  EXPECT_TRUE(Deleted("req"));
  Advance(60000);  // nothing left to time out
  EXPECT_EQ(log_, (std::vector<std::string>{"req start", "req reply", "req deleted"}));
}

TEST_F(TaskTest, BlockedStepsDoNotRestartTheTimeOutButStateChangesDo) {
  auto* task = new RequestTask(&runner_, &log_, "req");
  task->set_timeout_seconds(10);
  task->Start();
  runner_.RunTasks();
  const int64_t armed_at = task->timeout_time();
  // With the start as 0, the deadline is 10000. The wake at 4000 must leave it there, and 6000
  // more reaches it. Had the blocked step armed it anew, it would be 14000 and nothing would fire.
  EXPECT_EQ(armed_at, clock_.TimeMs() + 10000);
  Advance(4000);
  task->Wake();  // woken without a reply: blocks again, same state
  runner_.RunTasks();
  EXPECT_EQ(task->timeout_time(), armed_at);
  EXPECT_EQ(runner_.next_task_timeout(), armed_at);
  Advance(6000);
  EXPECT_EQ(Count("req timeout"), 1);
}

TEST_F(TaskTest, AbortingAParentAbortsItsChildren) {
  auto* parent = new RequestTask(&runner_, &log_, "parent");
  auto* child = new RequestTask(parent, &log_, "child");
  auto* grandchild = new RequestTask(child, &log_, "grandchild");
  parent->Start();
  child->Start();
  grandchild->Start();
  runner_.RunTasks();
  // Only direct children count; the grandchild belongs to child.
  EXPECT_EQ(parent->child_count(), 1u);

  parent->Abort();
  // The abort marks the whole subtree at once, but memory is freed only in RunTasks, so these
  // pointers are still valid here.
  EXPECT_TRUE(child->IsDone());
  EXPECT_TRUE(child->HasError());
  EXPECT_TRUE(grandchild->IsDone());
  runner_.RunTasks();
  // Deleted after RunTasks, children before the tasks they hang from.
  EXPECT_EQ(std::vector<std::string>(log_.end() - 3, log_.end()),
            (std::vector<std::string>{"grandchild deleted", "child deleted", "parent deleted"}));
}

TEST_F(TaskTest, AParentThatFinishesAbortsChildrenStillRunning) {
  auto* parent = new RequestTask(&runner_, &log_, "parent");
  auto* child = new RequestTask(parent, &log_, "child");
  parent->Start();
  child->Start();
  runner_.RunTasks();
  parent->Reply();
  runner_.RunTasks();
  EXPECT_TRUE(Deleted("child"));
  EXPECT_TRUE(Deleted("parent"));
}

// Ends at its first step. The second one checks that the first, which
// ended earlier in the same RunTasks, is still alive.
class EndsAtOnce : public Task {
 public:
  EndsAtOnce(talk_base::TaskParent* parent, bool* deleted, EndsAtOnce* earlier,
             bool* earlier_alive)
      : Task(parent), deleted_(deleted), earlier_(earlier), earlier_alive_(earlier_alive) {}
  ~EndsAtOnce() override { *deleted_ = true; }
  int ProcessStart() override {
    // Reads through earlier_, which is possible only because a finished task stays allocated until
    // the round is over.
    if (earlier_) *earlier_alive_ = earlier_->IsDone() && !*earlier_->deleted_;
    return STATE_DONE;
  }

 private:
  bool* deleted_;
  EndsAtOnce* earlier_;
  bool* earlier_alive_;
};

TEST_F(TaskTest, FinishedTasksAreDeletedOnlyAfterRunTasksReturns) {
  bool first_deleted = false, second_deleted = false, first_alive_then = false;
  auto* first = new EndsAtOnce(&runner_, &first_deleted, nullptr, nullptr);
  auto* second = new EndsAtOnce(&runner_, &second_deleted, first, &first_alive_then);
  // first has to be started before second, whose step expects to find it already done.
  first->Start();
  second->Start();
  runner_.RunTasks();
  EXPECT_TRUE(first_alive_then);
  EXPECT_TRUE(first_deleted);
  EXPECT_TRUE(second_deleted);
  EXPECT_EQ(runner_.task_count(), 0u);
}

// Aborts itself from inside its own step.
class AbortsItself : public Task {
 public:
  using Task::Task;
  int ProcessStart() override {
    Abort();
    return STATE_RESPONSE;  // ignored: the abort wins
  }
};

TEST_F(TaskTest, AbortFromInsideProcessTakesEffectWhenProcessReturns) {
  auto* task = new AbortsItself(&runner_);
  task->Start();
  runner_.RunTasks();
  EXPECT_EQ(runner_.task_count(), 0u);
}

TEST_F(TaskTest, ErrorEndsABlockedTaskAtItsNextStep) {
  auto* task = new RequestTask(&runner_, &log_, "req");
  task->Start();
  runner_.RunTasks();
  const int wakes_before = runner_.wakes;
  task->Error();
  // The blocked task has no reply coming, so Error itself must ask the runner for another round.
  EXPECT_GT(runner_.wakes, wakes_before);
  runner_.RunTasks();
  EXPECT_TRUE(Deleted("req"));
}

TEST_F(TaskTest, SuspendedTimeOutDoesNotFire) {
  auto* task = new RequestTask(&runner_, &log_, "req");
  task->set_timeout_seconds(1);
  task->Start();
  runner_.RunTasks();
  task->SuspendTimeout();
  // Five times the one-second limit passes while suspended. After resuming, one further second
  // suffices for the time-out.
  Advance(5000);
  EXPECT_EQ(task->timeouts, 0);
  task->ResumeTimeout();
  Advance(1000);
  EXPECT_EQ(Count("req timeout"), 1);
}

TEST_F(TaskTest, StartWakesTheRunnerAndIdsGrow) {
  auto* a = new RequestTask(&runner_, &log_, "a");
  auto* b = new RequestTask(&runner_, &log_, "b");
  EXPECT_LT(a->unique_id(), b->unique_id());
  // Constructing a task does not wake the runner; only Start does.
  EXPECT_EQ(runner_.wakes, 0);
  a->Start();
  EXPECT_EQ(runner_.wakes, 1);
  a->Start();  // only once
  EXPECT_EQ(runner_.task_count(), 1u);
  // Ownership passes to the runner at Start. Deleting b also takes it off the runner's children,
  // leaving a alone.
  delete b;  // never started: its creator still owns it
  EXPECT_EQ(runner_.child_count(), 1u);
}

TEST_F(TaskTest, RunnerDestructionDeletesUnfinishedTasks) {
  {
    // A local runner dies at the end of the block, so the log can be checked afterwards. Both
    // tasks are still blocked then.
    ManualRunner runner;
    auto* task = new RequestTask(&runner, &log_, "req");
    auto* child = new RequestTask(task, &log_, "child");
    task->Start();
    child->Start();
    runner.RunTasks();
  }
  EXPECT_TRUE(Deleted("req"));
  EXPECT_TRUE(Deleted("child"));
}

TEST_F(TaskTest, ATaskWithoutParentIsRefusedWithoutCrashing) {
  // Held by a unique_ptr because a refused Start leaves the task with its creator, and no runner
  // would delete it.
  auto task = std::make_unique<RequestTask>(nullptr, &log_, "orphan");
  EXPECT_EQ(task->GetRunner(), nullptr);
  task->set_timeout_seconds(30);
  task->Start();  // logged and refused
  task->Wake();
  EXPECT_FALSE(task->started());
  EXPECT_EQ(task->GetState(), Task::STATE_INIT);
}

}  // namespace
