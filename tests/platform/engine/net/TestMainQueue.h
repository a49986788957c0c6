#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace engine_net_test {

// Stands in for the main-thread queue: the network thread posts, the test
// thread (the "main thread") drains.
class TestMainQueue {
 public:
  void post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(fn));
    cv_.notify_all();
  }
  // Runs what is queued now.
  void drain() {
    std::vector<std::function<void()>> batch;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      batch.swap(queue_);
    }
    for (auto& fn : batch) fn();
  }
  // Runs posted functions until `done` holds; false after a generous limit.
  bool pumpUntil(const std::function<bool()>& done) {
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      std::vector<std::function<void()>> batch;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!cv_.wait_until(lock, limit, [this] { return !queue_.empty(); })) return false;
        batch.swap(queue_);
      }
      for (auto& fn : batch) fn();
    }
    return true;
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace engine_net_test
