#include "jingle/talk_base/TaskParent.h"

#include <algorithm>

#include "jingle/talk_base/Logging.h"
#include "jingle/talk_base/Task.h"

namespace talk_base {

TaskParent::TaskParent(Task* derived_instance, TaskParent* parent)
    : parent_(parent), runner_(parent ? parent->GetRunner() : nullptr) {
  if (!parent) {
    LOG(LS_ERROR) << "task created without a parent; it will never run";
    return;
  }
  parent->AddChild(derived_instance);
}

TaskParent::TaskParent(TaskRunner* derived_instance)
    : parent_(nullptr), runner_(derived_instance) {}

TaskParent::~TaskParent() = default;

bool TaskParent::IsChildTask(const Task* task) const {
  return std::find(children_.begin(), children_.end(), task) != children_.end();
}

void TaskParent::AddChild(Task* child) { children_.push_back(child); }

void TaskParent::OnStopped(Task* task) {
  AbortAllChildren();
  if (parent_) parent_->OnChildStopped(task);
}

void TaskParent::OnChildStopped(Task* child) {
  if (child->HasError()) child_error_ = true;
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

void TaskParent::AbortAllChildren() {
  // Aborted children leave the list themselves; walk a copy.
  std::vector<Task*> children = children_;
  for (Task* child : children) child->Abort(true);
}

}  // namespace talk_base
