#ifndef JINGLE_BUZZ_HANDOVERBUDGET_H_
#define JINGLE_BUZZ_HANDOVERBUDGET_H_

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "jingle/talk_base/MessageQueue.h"

namespace talk_base {
class Thread;
}  // namespace talk_base

namespace buzz {

// The byte budget of the hand-over from the XMPP thread to the main thread:
// the bytes of the server's stanzas whose work still waits, in a task's
// queue or in functions posted to the main thread. Process-wide; any thread.
//
// The engine charges each stanza it dispatches with its size as sent; the
// charge stays while the stanza waits in a task's queue and while any
// function posted on its behalf (buzz::PostOnMainThread::PostToMain) waits
// to run, and is given back when the last of them is gone. When the budget
// is used up the client stops reading its socket, as TCP flow control does,
// and reads again once the main thread has worked it down to half.
// Memory taken by a burst is handed back to the system (malloc_trim) when
// the budget is empty again after 2 MiB or more were let go.
class HandOverBudget {
 public:
  static constexpr size_t kDefaultLimit = size_t{16} << 20;
  // Charged for every stanza besides its bytes: its records and the
  // functions posted for it, so many tiny stanzas count as what they hold.
  static constexpr size_t kPerStanzaBytes = 256;
  // The message id a waiter is posted once the budget has room again.
  static constexpr uint32_t kResumeMessage = 0x48424442;

  // What one stanza costs; given back when the last holder lets go.
  class Charge {
   public:
    Charge(HandOverBudget* budget, size_t bytes) : budget_(budget), bytes_(bytes) {}
    ~Charge() { budget_->Release(bytes_); }
    Charge(const Charge&) = delete;
    Charge& operator=(const Charge&) = delete;
    size_t bytes() const { return bytes_; }

   private:
    HandOverBudget* budget_;
    size_t bytes_;
  };

  static HandOverBudget& Get();

  // A charge of `bytes` (counted at once).
  std::shared_ptr<Charge> Take(size_t bytes);

  // The charge of the stanza this thread works on (null when none); set by
  // a CurrentScope, and by XmppTask for the stanza it has taken out of its
  // queue. Held weakly: it ends with its stanza and its posts.
  static std::shared_ptr<Charge> Current();
  static void SetCurrent(const std::shared_ptr<Charge>& charge);
  // Makes `charge` this thread's current one, and holds it, for its life.
  class CurrentScope {
   public:
    explicit CurrentScope(std::shared_ptr<Charge> charge);
    ~CurrentScope();
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

   private:
    std::shared_ptr<Charge> charge_;
    std::weak_ptr<Charge> outer_;
  };

  // Whether a reader should stop: the bytes held reach the limit.
  bool Full() const;
  // Posts kResumeMessage to `handler` on `thread` once the bytes held are
  // down to half the limit (at once when they are).
  void WhenRoom(talk_base::Thread* thread, talk_base::MessageHandler* handler);
  // Forgets the handler's wait (call before the handler goes; then clear
  // its messages on its thread).
  void CancelWait(talk_base::MessageHandler* handler);

  size_t used() const;
  // Most bytes held at once since the last ResetPeak.
  size_t peak() const;
  void ResetPeak();
  size_t limit() const;
  void SetLimit(size_t bytes);

 private:
  HandOverBudget() = default;
  void Release(size_t bytes);

  struct Waiter {
    talk_base::Thread* thread;
    talk_base::MessageHandler* handler;
  };

  mutable std::mutex mutex_;
  size_t limit_ = kDefaultLimit;
  size_t used_ = 0;
  size_t peak_ = 0;
  size_t released_since_trim_ = 0;  // let go since memory was last handed back
  std::vector<Waiter> waiters_;
};

}  // namespace buzz

#endif  // JINGLE_BUZZ_HANDOVERBUDGET_H_
