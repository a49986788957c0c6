// Small helpers shared by the talk_base tests.
#ifndef TESTS_PLATFORM_JINGLE_TALK_BASE_TESTUTIL_H_
#define TESTS_PLATFORM_JINGLE_TALK_BASE_TESTUTIL_H_

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "jingle/talk_base/SocketServer.h"

namespace talk_base_test {

// A one-shot event with a generous wait.
class Latch {
 public:
  void Set() {
    {
      std::lock_guard<std::mutex> lock(m_);
      set_ = true;
    }
    cv_.notify_all();
  }
  bool Wait(int seconds = 20) {
    std::unique_lock<std::mutex> lock(m_);
    return cv_.wait_for(lock, std::chrono::seconds(seconds), [&] { return set_; });
  }
  bool IsSet() {
    std::lock_guard<std::mutex> lock(m_);
    return set_;
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  bool set_ = false;
};

// Pumps `ss` until `done()` or the limit; returns done().
inline bool PumpUntil(talk_base::SocketServer* ss, const std::function<bool()>& done,
                      int seconds = 20) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done() && std::chrono::steady_clock::now() < limit) ss->Wait(10, true);
  return done();
}

}  // namespace talk_base_test

#endif  // TESTS_PLATFORM_JINGLE_TALK_BASE_TESTUTIL_H_
