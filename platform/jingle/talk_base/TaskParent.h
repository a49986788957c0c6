// What tasks hang from: a task runner or another task.
//
// Every task has a parent and, through it, a runner. When a task stops (it
// finished, failed or was aborted) its children are aborted with it, and it
// leaves its parent's list of children.
//
// Lives on the runner's thread, like every task.
#ifndef JINGLE_TALK_BASE_TASKPARENT_H_
#define JINGLE_TALK_BASE_TASKPARENT_H_

#include <cstddef>
#include <vector>

namespace talk_base {

class Task;
class TaskRunner;

class TaskParent {
 public:
  // For a task: `derived_instance` is the task itself, `parent` its parent,
  // whose runner it shares. A null parent is logged as an error; such a task
  // has no runner and never runs.
  TaskParent(Task* derived_instance, TaskParent* parent);
  // For a runner: the root of its tree.
  explicit TaskParent(TaskRunner* derived_instance);
  virtual ~TaskParent();
  TaskParent(const TaskParent&) = delete;
  TaskParent& operator=(const TaskParent&) = delete;

  // nullptr for a runner.
  TaskParent* GetParent() { return parent_; }
  // nullptr only for a task made without a parent.
  TaskRunner* GetRunner() { return runner_; }

  // True when no child is still running.
  bool AllChildrenDone() const { return children_.empty(); }
  // True when a child ended with an error.
  bool AnyChildError() const { return child_error_; }
  bool IsChildTask(const Task* task) const;
  size_t child_count() const { return children_.size(); }

  // Registers a new child; called by Task's constructor.
  void AddChild(Task* child);

 protected:
  // `task` (this object's own task) stopped: abort its children and leave
  // the parent.
  void OnStopped(Task* task);
  // Aborts every child without waking the runner.
  void AbortAllChildren();
  TaskParent* parent() { return parent_; }

 private:
  void OnChildStopped(Task* child);

  TaskParent* parent_;
  TaskRunner* runner_;
  bool child_error_ = false;
  std::vector<Task*> children_;  // in creation order
};

}  // namespace talk_base

#endif  // JINGLE_TALK_BASE_TASKPARENT_H_
