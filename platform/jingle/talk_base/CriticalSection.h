// A recursive lock and its scope guard.
//
// `CriticalSection` may be entered again by the thread that holds it.
// `CritScope` enters on construction and leaves on destruction.
#ifndef JINGLE_TALK_BASE_CRITICALSECTION_H_
#define JINGLE_TALK_BASE_CRITICALSECTION_H_

#include <mutex>

namespace talk_base {

class CriticalSection {
 public:
  CriticalSection() = default;
  CriticalSection(const CriticalSection&) = delete;
  CriticalSection& operator=(const CriticalSection&) = delete;

  void Enter() { mutex_.lock(); }
  bool TryEnter() { return mutex_.try_lock(); }
  void Leave() { mutex_.unlock(); }

  // For std::lock_guard / std::unique_lock.
  void lock() { Enter(); }
  bool try_lock() { return TryEnter(); }
  void unlock() { Leave(); }

 private:
  std::recursive_mutex mutex_;
};

class CritScope {
 public:
  explicit CritScope(CriticalSection* cs) : cs_(cs) { cs_->Enter(); }
  ~CritScope() { cs_->Leave(); }
  CritScope(const CritScope&) = delete;
  CritScope& operator=(const CritScope&) = delete;

 private:
  CriticalSection* cs_;
};

}  // namespace talk_base

#endif  // JINGLE_TALK_BASE_CRITICALSECTION_H_
