#include "jingle/buzz/HandOverBudget.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

#include "jingle/talk_base/Thread.h"

namespace buzz {

namespace {

// Memory is handed back when the budget is empty again and at least this
// much was let go since the last time: often enough that little stays
// behind a burst, seldom enough to cost nothing between stanzas.
constexpr size_t kTrimAfter = size_t{2} << 20;

thread_local std::weak_ptr<HandOverBudget::Charge> t_current;

}  // namespace

HandOverBudget& HandOverBudget::Get() {
  static HandOverBudget* const budget = new HandOverBudget();
  return *budget;
}

std::shared_ptr<HandOverBudget::Charge> HandOverBudget::Take(size_t bytes) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    used_ += bytes;
    peak_ = std::max(peak_, used_);
  }
  return std::make_shared<Charge>(this, bytes);
}

void HandOverBudget::Release(size_t bytes) {
  bool trim = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    used_ -= std::min(used_, bytes);
    released_since_trim_ += bytes;
    if (used_ <= limit_ / 2) {
      // Posted under the lock: a waiter cancelled meanwhile is not posted.
      for (const Waiter& waiter : waiters_) waiter.thread->Post(waiter.handler, kResumeMessage);
      waiters_.clear();
    }
    if (used_ == 0 && released_since_trim_ >= kTrimAfter) {
      released_since_trim_ = 0;
      trim = true;
    }
  }
  // The freed copies of a burst mostly sit in memory the allocator keeps
  // for later; the system gets it back here.
  if (trim) malloc_trim(0);
}

std::shared_ptr<HandOverBudget::Charge> HandOverBudget::Current() { return t_current.lock(); }

void HandOverBudget::SetCurrent(const std::shared_ptr<Charge>& charge) { t_current = charge; }

HandOverBudget::CurrentScope::CurrentScope(std::shared_ptr<Charge> charge)
    : charge_(std::move(charge)), outer_(t_current) {
  t_current = charge_;
}

HandOverBudget::CurrentScope::~CurrentScope() { t_current = outer_; }

bool HandOverBudget::Full() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return used_ >= limit_;
}

void HandOverBudget::WhenRoom(talk_base::Thread* thread, talk_base::MessageHandler* handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (used_ <= limit_ / 2) {
    thread->Post(handler, kResumeMessage);
    return;
  }
  for (const Waiter& waiter : waiters_) {
    if (waiter.handler == handler) return;
  }
  waiters_.push_back(Waiter{thread, handler});
}

void HandOverBudget::CancelWait(talk_base::MessageHandler* handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  waiters_.erase(std::remove_if(waiters_.begin(), waiters_.end(),
                                [handler](const Waiter& waiter) { return waiter.handler == handler; }),
                 waiters_.end());
}

size_t HandOverBudget::used() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return used_;
}

size_t HandOverBudget::peak() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return peak_;
}

void HandOverBudget::ResetPeak() {
  std::lock_guard<std::mutex> lock(mutex_);
  peak_ = used_;
}

size_t HandOverBudget::limit() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return limit_;
}

void HandOverBudget::SetLimit(size_t bytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  limit_ = std::max<size_t>(bytes, 1);
  if (used_ <= limit_ / 2) {
    for (const Waiter& waiter : waiters_) waiter.thread->Post(waiter.handler, kResumeMessage);
    waiters_.clear();
  }
}

}  // namespace buzz
