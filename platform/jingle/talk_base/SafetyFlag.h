// A liveness flag for work posted across threads or deferred to a later tick.
//
// An object that posts closures capturing itself (a screen, a session, a task
// waiting for a reply) makes one flag, keeps it for its whole life, and wraps
// every such closure with `SafeTask(flag, fn)`. Its destructor kills the flag
// (`SetNotAlive()`, or a `ScopedSafetyFlag` member does it). A wrapped closure
// that runs after that does nothing, so a late reply finds no freed object:
//
//   class LobbyScreen {
//     ...
//     void OnReply(Reply r);
//     talk_base::ScopedSafetyFlag safety_;  // killed first: declare it last
//   };
//   scheduler->performFunctionInMainThread(
//       talk_base::SafeTask(safety_.flag(), [this, r] { OnReply(r); }));
//
// Ownership: the flag is shared. The owner and every pending closure hold it,
// so it outlives the owner for as long as work that names it is pending.
//
// Threads: `Create`, `SetNotAlive` and `alive` are safe on any thread. A
// wrapped closure checks the flag on the thread that runs it, right before it
// calls `fn`. Killing the flag stops every run that has not reached that check
// yet; it cannot stop a run already inside `fn` on another thread. So the
// owner kills the flag on the thread that runs its guarded work (the main
// thread for screens, the XMPP thread for tasks), normally in its destructor:
// there the check and the destruction cannot overlap. Killing it from any
// other thread is fine to cancel work early, never to free the owner.
#ifndef JINGLE_TALK_BASE_SAFETYFLAG_H_
#define JINGLE_TALK_BASE_SAFETYFLAG_H_

#include <atomic>
#include <memory>
#include <utility>

namespace talk_base {

class SafetyFlag {
 public:
  // A new flag, alive.
  static std::shared_ptr<SafetyFlag> Create() { return std::make_shared<SafetyFlag>(Token()); }

  // For good: a flag never comes back to life.
  void SetNotAlive() { alive_.store(false, std::memory_order_release); }
  bool alive() const { return alive_.load(std::memory_order_acquire); }

  // Wraps `fn` into a callable that, when called with any arguments, calls
  // `fn` with them only while `flag` is alive (a null flag counts as dead).
  // The wrapper returns nothing; it is copyable when `fn` is, so it fits
  // std::function<void()> and std::function<void(float)> alike.
  template <class F>
  static auto Guard(std::shared_ptr<SafetyFlag> flag, F&& fn);

 private:
  struct Token {};

 public:
  // Through Create only (the token is private).
  explicit SafetyFlag(Token) {}
  SafetyFlag(const SafetyFlag&) = delete;
  SafetyFlag& operator=(const SafetyFlag&) = delete;

 private:
  std::atomic<bool> alive_{true};
};

template <class F>
auto SafetyFlag::Guard(std::shared_ptr<SafetyFlag> flag, F&& fn) {
  return [flag = std::move(flag), fn = std::forward<F>(fn)](auto&&... args) mutable {
    if (flag && flag->alive()) fn(std::forward<decltype(args)>(args)...);
  };
}

// Shorthand for SafetyFlag::Guard.
template <class F>
auto SafeTask(std::shared_ptr<SafetyFlag> flag, F&& fn) {
  return SafetyFlag::Guard(std::move(flag), std::forward<F>(fn));
}

// Owns a flag and kills it when destroyed. Declare it as the owner's last
// member, so it dies first, before the members guarded closures use.
class ScopedSafetyFlag {
 public:
  ScopedSafetyFlag() : flag_(SafetyFlag::Create()) {}
  ~ScopedSafetyFlag() { flag_->SetNotAlive(); }
  ScopedSafetyFlag(const ScopedSafetyFlag&) = delete;
  ScopedSafetyFlag& operator=(const ScopedSafetyFlag&) = delete;

  const std::shared_ptr<SafetyFlag>& flag() const { return flag_; }
  // SafeTask(flag(), fn).
  template <class F>
  auto Guard(F&& fn) const {
    return SafetyFlag::Guard(flag_, std::forward<F>(fn));
  }

 private:
  std::shared_ptr<SafetyFlag> flag_;
};

}  // namespace talk_base

#endif  // JINGLE_TALK_BASE_SAFETYFLAG_H_
