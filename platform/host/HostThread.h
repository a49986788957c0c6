#pragma once
// The desktop host's own thread, standing in for the phone's Java threads:
// answers that a phone gives later (location, tokens, ids) are run here, so
// native callbacks arrive on a thread that is not the engine's main thread.
//
// Owned by DesktopHost; the destructor runs what is queued, then joins.
// post() may be called from any thread, waitIdle() from any thread but this one.
// Functions run one at a time, in posting order (also those posted while one
// runs, after it). An empty function is ignored.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace host {

class HostThread {
 public:
  HostThread();
  ~HostThread();
  HostThread(const HostThread&) = delete;
  HostThread& operator=(const HostThread&) = delete;

  void post(std::function<void()> fn);
  // Blocks until every function posted so far has run (or 10 s have passed);
  // returns false on time-out.
  bool waitIdle();
  bool isCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> queue_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace host
