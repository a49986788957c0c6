#include "jingle/talk_base/Task.h"

#include <atomic>

#include "jingle/talk_base/Clock.h"
#include "jingle/talk_base/Logging.h"
#include "jingle/talk_base/TaskRunner.h"

namespace talk_base {

namespace {
std::atomic<int32_t> g_next_task_id{0};
constexpr int64_t kMsPerSecond = 1000;
}  // namespace

Task::Task(TaskParent* parent) : TaskParent(this, parent), unique_id_(g_next_task_id++) {}

Task::~Task() {
  // A task deleted by its creator before it ended still leaves its parent.
  if (!done_) {
    done_ = true;
    TaskParent::OnStopped(this);
  }
  if (started_ && !deleting_by_runner_) GetRunner()->ForgetTask(this);
}

int64_t Task::CurrentTime() { return GetRunner() ? GetRunner()->CurrentTime() : TimeMs(); }

int64_t Task::ElapsedTime() { return CurrentTime() - start_time_; }

void Task::Start() {
  if (state_ != STATE_INIT || started_ || done_) return;
  if (!GetRunner()) {
    LOG(LS_ERROR) << "Task::Start without a runner; the task does not run";
    return;
  }
  started_ = true;
  start_time_ = CurrentTime();
  GetRunner()->StartTask(this);
}

void Task::Finish() {
  done_ = true;
  blocked_ = true;
  timeout_time_ = 0;
  Stop();
}

void Task::Step() {
  if (done_) {
    blocked_ = true;
    return;
  }
  if (error_) {  // Error() was called between steps
    state_ = STATE_ERROR;
    Finish();
    return;
  }
  busy_ = true;
  const int new_state = Process(state_);
  busy_ = false;

  if (aborted_) {  // Abort() was called from inside Process
    Abort(true);
    return;
  }
  if (new_state == STATE_BLOCKED) {
    blocked_ = true;  // the state and its time-out stay as they are
  } else {
    state_ = new_state;
    blocked_ = false;
    ResetTimeout();
  }
  if (new_state == STATE_DONE) {
    Finish();
  } else if (new_state == STATE_ERROR) {
    error_ = true;
    Finish();
  }
}

void Task::Abort(bool nowake) {
  if (done_) return;
  aborted_ = true;
  if (busy_) return;  // Step finishes the abort when Process returns
  error_ = true;
  state_ = STATE_ERROR;
  Finish();
  if (!nowake && started_) GetRunner()->WakeTasks();  // so the runner deletes it
}

void Task::Wake() {
  if (done_ || !blocked_ || !started_) return;
  blocked_ = false;
  GetRunner()->WakeTasks();
}

void Task::Error() {
  if (error_ || done_) return;
  error_ = true;
  Wake();
}

std::string Task::GetStateName(int state) const {
  switch (state) {
    case STATE_BLOCKED: return "BLOCKED";
    case STATE_INIT: return "INIT";
    case STATE_START: return "START";
    case STATE_DONE: return "DONE";
    case STATE_ERROR: return "ERROR";
    case STATE_RESPONSE: return "RESPONSE";
  }
  return "??";
}

int Task::Process(int state) {
  if (TimedOut()) {
    ClearTimeout();
    const int next = OnTimeout();
    SignalTimeout();
    return next;
  }
  switch (state) {
    case STATE_INIT: return STATE_START;
    case STATE_START: return ProcessStart();
    case STATE_RESPONSE: return ProcessResponse();
    case STATE_DONE:
    case STATE_ERROR: return STATE_BLOCKED;
  }
  return STATE_ERROR;  // a state this task does not know
}

void Task::Stop() { TaskParent::OnStopped(this); }

void Task::set_timeout_seconds(int timeout_seconds) {
  timeout_seconds_ = timeout_seconds < 0 ? 0 : timeout_seconds;
  ResetTimeout();
}

bool Task::TimedOut() {
  return timeout_seconds_ != 0 && timeout_time_ != 0 && CurrentTime() >= timeout_time_;
}

void Task::ResetTimeout() {
  const bool running_state =
      state_ != STATE_INIT && state_ != STATE_DONE && state_ != STATE_ERROR && !done_;
  if (timeout_seconds_ != 0 && running_state && !timeout_suspended_) {
    timeout_time_ = CurrentTime() + timeout_seconds_ * kMsPerSecond;
  } else {
    timeout_time_ = 0;
  }
}

void Task::ClearTimeout() { timeout_time_ = 0; }

void Task::SuspendTimeout() {
  if (timeout_suspended_) return;
  timeout_suspended_ = true;
  ResetTimeout();
}

void Task::ResumeTimeout() {
  if (!timeout_suspended_) return;
  timeout_suspended_ = false;
  ResetTimeout();
}

}  // namespace talk_base
