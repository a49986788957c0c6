#include "host/HostThread.h"

#include <chrono>

namespace host {

HostThread::HostThread() : thread_([this] { run(); }) {}

HostThread::~HostThread() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void HostThread::post(std::function<void()> fn) {
  if (!fn) return;  // calling it would end the process on the host thread
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(fn));
  }
  wake_.notify_one();
}

bool HostThread::waitIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  return idle_.wait_for(lock, std::chrono::seconds(10), [this] { return queue_.empty() && !busy_; });
}

void HostThread::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) break;  // stopping, and everything ran
    auto fn = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    fn();
    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
  idle_.notify_all();
}

}  // namespace host
