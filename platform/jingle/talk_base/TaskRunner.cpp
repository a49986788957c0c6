#include "jingle/talk_base/TaskRunner.h"

#include <algorithm>

#include "jingle/talk_base/Clock.h"
#include "jingle/talk_base/Task.h"

namespace talk_base {

TaskRunner::TaskRunner() : TaskParent(this) {}

TaskRunner::~TaskRunner() { Shutdown(); }

int64_t TaskRunner::CurrentTime() { return TimeMs(); }

void TaskRunner::StartTask(Task* task) {
  if (shut_down_) {
    task->Abort(true);
    return;
  }
  tasks_.push_back(task);
  WakeTasks();
}

void TaskRunner::RunTasks() {
  if (tasks_running_) return;  // the running call picks the new work up
  tasks_running_ = true;
  bool did_run = true;
  while (did_run) {
    did_run = false;
    // Indexes, not iterators: stepping a task may start new ones.
    for (size_t i = 0; i < tasks_.size(); ++i) {
      while (tasks_[i] && !tasks_[i]->Blocked()) {
        tasks_[i]->Step();
        did_run = true;
      }
    }
  }
  tasks_running_ = false;
  DeleteDoneTasks();
}

void TaskRunner::DeleteDoneTasks() {
  std::vector<Task*> doomed;
  std::vector<Task*> keep;
  for (Task* t : tasks_) {
    if (!t) continue;
    (t->IsDone() ? doomed : keep).push_back(t);
  }
  tasks_.swap(keep);
  // Later-started tasks (children) go before the tasks they hang from.
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
    (*it)->deleting_by_runner_ = true;
    delete *it;
  }
}

void TaskRunner::PollTasks() {
  for (size_t i = 0; i < tasks_.size(); ++i) {
    Task* t = tasks_[i];
    if (t && !t->IsDone() && t->TimedOut()) t->Wake();
  }
}

int64_t TaskRunner::next_task_timeout() const {
  int64_t next = 0;
  for (Task* t : tasks_) {
    if (!t || t->IsDone() || t->timeout_time() == 0) continue;
    if (next == 0 || t->timeout_time() < next) next = t->timeout_time();
  }
  return next;
}

void TaskRunner::Shutdown() {
  if (shut_down_) return;
  shut_down_ = true;
  AbortAllChildren();
  std::vector<Task*> doomed;
  doomed.swap(tasks_);
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
    if (!*it) continue;
    (*it)->deleting_by_runner_ = true;
    delete *it;
  }
}

void TaskRunner::ForgetTask(Task* task) {
  std::replace(tasks_.begin(), tasks_.end(), task, static_cast<Task*>(nullptr));
}

}  // namespace talk_base
