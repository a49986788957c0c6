// Steps tasks and owns them once started.
//
// A subclass says how to get RunTasks called soon: WakeTasks() is called
// whenever a task becomes runnable (typically it posts a message to its
// thread whose handler calls RunTasks). RunTasks steps every runnable task
// until none is left, then deletes the tasks that ended, in the reverse of
// their start order (children, started after their parents, go first).
// PollTasks wakes the tasks whose time-out has passed; call it periodically
// (and/or at next_task_timeout()).
//
// Thread: one thread, the one the runner and its tasks live on. A call to
// RunTasks from inside a task's step returns at once (the running call
// picks up the new work).
#ifndef JINGLE_TALK_BASE_TASKRUNNER_H_
#define JINGLE_TALK_BASE_TASKRUNNER_H_

#include <cstdint>
#include <vector>

#include "jingle/sigslot/sigslot.h"
#include "jingle/talk_base/TaskParent.h"

namespace talk_base {

class Task;

class TaskRunner : public TaskParent, public sigslot::has_slots<> {
 public:
  TaskRunner();
  // Aborts every task (without waking) and deletes the started ones. A
  // subclass should call Shutdown() in its own destructor if its tasks'
  // destructors need the subclass.
  ~TaskRunner() override;

  // Arrange for RunTasks to be called soon, on the runner's thread.
  virtual void WakeTasks() = 0;
  // Milliseconds of the clock of Clock.h.
  virtual int64_t CurrentTime();

  // Called by Task::Start: takes ownership and wakes the runner.
  void StartTask(Task* task);
  void RunTasks();
  // Wakes every task whose time-out has passed.
  void PollTasks();
  // Earliest time-out of any task; 0 when none is armed.
  int64_t next_task_timeout() const;
  // Aborts and deletes every task now (idempotent).
  void Shutdown();

  size_t task_count() const { return tasks_.size(); }
  // True while RunTasks is stepping a task.
  bool running() const { return tasks_running_; }

 private:
  friend class Task;
  void ForgetTask(Task* task);
  void DeleteDoneTasks();

  std::vector<Task*> tasks_;  // started and not yet deleted, in start order
  bool tasks_running_ = false;
  bool shut_down_ = false;
};

}  // namespace talk_base

#endif  // JINGLE_TALK_BASE_TASKRUNNER_H_
