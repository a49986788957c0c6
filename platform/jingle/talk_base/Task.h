// A unit of asynchronous work stepped by a TaskRunner.
//
// A task is a small state machine. The runner calls Step(), which calls
// Process(state); Process dispatches to ProcessStart / ProcessResponse (and
// whatever states a subclass adds) and returns the next state:
//   STATE_INIT      before Start; the first step moves to STATE_START;
//   STATE_START     ProcessStart();
//   STATE_RESPONSE  ProcessResponse() (default: done);
//   STATE_DONE / STATE_ERROR  the task has ended;
//   STATE_BLOCKED   (returned, never stored) "nothing to do until Wake()":
//                   the state stays as it was and the task is not stepped.
// Any other value a subclass returns is its own state, handed back to its
// Process override.
//
// Time-outs: with set_timeout_seconds(n), a task that stays n seconds
// without changing state (returning anything but STATE_BLOCKED counts as a
// change) times out. The runner notices it in PollTasks() and wakes the
// task; its next step calls OnTimeout() (default: STATE_ERROR), raises
// SignalTimeout and continues in the state OnTimeout returned. Time is the
// runner's CurrentTime() (the clock of Clock.h).
//
// Ownership: the creator owns a task until Start(); from then on the runner
// owns it and deletes it after it ends, at the end of a RunTasks call, never
// while any task is being stepped. A task that stops aborts its children.
//
// Thread: a task lives on its runner's thread.
#ifndef JINGLE_TALK_BASE_TASK_H_
#define JINGLE_TALK_BASE_TASK_H_

#include <cstdint>
#include <string>

#include "jingle/sigslot/sigslot.h"
#include "jingle/talk_base/TaskParent.h"

namespace talk_base {

class Task : public TaskParent {
 public:
  enum {
    STATE_BLOCKED = -1,
    STATE_INIT = 0,
    STATE_START = 1,
    STATE_DONE = 2,
    STATE_ERROR = 3,
    STATE_RESPONSE = 4,
    STATE_NEXT = 5,  // first state number free for subclasses
  };

  // Becomes a child of `parent` (see TaskParent for a null parent).
  explicit Task(TaskParent* parent);
  ~Task() override;

  // A number unique to this task in the process, in creation order.
  int32_t unique_id() const { return unique_id_; }

  // Hands the task to the runner, which steps it soon. Only from STATE_INIT;
  // a task without a runner logs an error and stays with its creator.
  void Start();
  // One step; called by the runner.
  void Step();

  int GetState() const { return state_; }
  // True once the task ended (or is about to end) with an error or abort.
  bool HasError() const { return error_; }
  bool Blocked() const { return blocked_; }
  bool IsDone() const { return done_; }
  bool started() const { return started_; }
  // Milliseconds since Start.
  int64_t ElapsedTime();

  // Ends the task in STATE_ERROR, and its children with it. From inside its
  // own Process the abort happens when Process returns. Unless `nowake`,
  // wakes the runner so the task gets deleted.
  void Abort(bool nowake = false);
  // Makes a blocked task runnable again.
  void Wake();
  // Ends the task in STATE_ERROR at its next step.
  void Error();

  virtual std::string GetStateName(int state) const;

  // --- time-outs ---
  int GetTimeoutSeconds() const { return timeout_seconds_; }
  // 0 disables the time-out. Restarts the count.
  void set_timeout_seconds(int timeout_seconds);
  bool TimedOut();
  // Clock time at which the task times out; 0 when not armed.
  int64_t timeout_time() const { return timeout_time_; }
  // Restarts the count from now (in running states only).
  void ResetTimeout();
  // Disarms until the next state change.
  void ClearTimeout();
  // Holds the time-out (e.g. while waiting for the user), then re-arms it.
  void SuspendTimeout();
  void ResumeTimeout();

  // Raised after OnTimeout, on the runner's thread.
  sigslot::signal0<> SignalTimeout;

 protected:
  // The dispatch described at the top; handles a pending time-out first.
  virtual int Process(int state);
  // Called when the task ends: leaves the parent and aborts the children.
  // Overrides must call Task::Stop().
  virtual void Stop();
  virtual int ProcessStart() = 0;
  virtual int ProcessResponse() { return STATE_DONE; }
  // The task timed out; returns the next state.
  virtual int OnTimeout() { return STATE_ERROR; }

  int64_t CurrentTime();

 private:
  friend class TaskRunner;
  void Finish();

  int state_ = STATE_INIT;
  bool blocked_ = false;
  bool done_ = false;
  bool aborted_ = false;
  bool busy_ = false;
  bool error_ = false;
  bool started_ = false;
  bool deleting_by_runner_ = false;
  int64_t start_time_ = 0;
  int64_t timeout_time_ = 0;
  int timeout_seconds_ = 0;
  bool timeout_suspended_ = false;
  int32_t unique_id_;
};

}  // namespace talk_base

#endif  // JINGLE_TALK_BASE_TASK_H_
