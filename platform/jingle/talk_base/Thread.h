// A thread with a message queue and a socket server.
//
// `Thread` is a MessageQueue that can run its loop on an OS thread of its
// own: `Start()` launches it, `Stop()` quits and joins. Its loop waits in its
// socket server, so socket events and messages are handled on the one thread.
// A Thread built without a socket server owns a PhysicalSocketServer.
//
// Synchronous sends: `Send` hands a message to the thread and blocks the
// caller until the thread has handled it. Sends are handled before the
// messages already posted. `Send` called on the thread itself handles the
// message at once. A thread that waits in Send keeps handling sends made to
// it, so two threads sending to each other do not deadlock. When the thread
// stops or quits, or `Clear` removes a pending send, the sender is released
// without the message having been handled (its payload is deleted). Send to
// a Thread that nobody pumps blocks until somebody does.
//
// Threading: Post/Send/Clear/Quit from any thread; Stop and the destructor
// from any thread but this one.
#ifndef JINGLE_TALK_BASE_THREAD_H_
#define JINGLE_TALK_BASE_THREAD_H_

#include <atomic>
#include <cassert>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>

#include "jingle/talk_base/MessageQueue.h"

namespace talk_base {

class Thread;

// Work given to Thread::Start, run on the new thread instead of the loop.
class Runnable {
 public:
  virtual ~Runnable() = default;
  virtual void Run(Thread* thread) = 0;
};

class Thread : public MessageQueue {
 public:
  Thread();
  // Borrows `ss`, which must outlive the thread.
  explicit Thread(SocketServer* ss);
  // Stops and joins the thread. Subclasses overriding Run must call Stop()
  // in their own destructor.
  ~Thread() override;

  // The Thread running on the calling OS thread (started by Start, or
  // wrapped with WrapCurrent / AutoThread); nullptr for any other thread.
  static Thread* Current();
  bool IsCurrent() const { return Current() == this; }

  // Starts the OS thread, which runs `runnable` (borrowed) or else Run().
  // Returns false when already running.
  bool Start(Runnable* runnable = nullptr);
  // Quits the loop, joins the OS thread and releases pending senders.
  // Does nothing when the thread is not running. Not from the thread itself.
  void Stop();
  // Waits for the OS thread to end.
  void Join();
  bool running() const { return running_.load(); }

  // The loop: handles messages until Quit.
  virtual void Run();

  // Handles the message on this thread and returns when it is handled.
  virtual void Send(MessageHandler* phandler, uint32_t id = 0, MessageData* pdata = nullptr);

  // Runs `f` on this thread through Send and returns its result.
  template <class F>
  auto Invoke(F&& f) -> decltype(f());

  // Also releases the pending senders (their messages are not handled).
  void Quit() override;

  // Also removes matching pending sends (their senders are released).
  void Clear(MessageHandler* phandler, uint32_t id = MQID_ANY,
             MessageList* removed = nullptr) override;
  void ReceiveSends() override;

  // Makes this object the Thread of the calling OS thread, so that Current()
  // returns it and Send to it from here runs at once. Returns false when the
  // calling thread already has a Thread.
  bool WrapCurrent();
  void UnwrapCurrent();

  // Sends waiting to be handled.
  size_t PendingSendCountForTesting();

  const std::string& name() const { return name_; }
  // Only before Start.
  void SetName(const std::string& name) { name_ = name; }

 private:
  struct PendingSend;
  void ThreadMain(Runnable* runnable);
  void ReleaseAllSends();
  bool HandleOneSend();

  std::string name_;
  std::thread thread_;
  std::atomic<bool> running_{false};
  std::list<std::shared_ptr<PendingSend>> sendlist_;  // guarded by crit_
};

// Wraps the calling OS thread in a Thread for the object's lifetime (tests
// and the main loop use it to pump messages on the thread they are on).
class AutoThread : public Thread {
 public:
  AutoThread();
  explicit AutoThread(SocketServer* ss);
  ~AutoThread() override;
};

namespace internal {
// Runs a callable in OnMessage and keeps its result.
template <class R>
class FunctorHandler : public MessageHandler {
 public:
  explicit FunctorHandler(std::function<R()> f) : f_(std::move(f)) {}
  void OnMessage(Message*) override { result_ = f_(); }
  R result() { return std::move(result_); }

 private:
  std::function<R()> f_;
  R result_{};
};

template <>
class FunctorHandler<void> : public MessageHandler {
 public:
  explicit FunctorHandler(std::function<void()> f) : f_(std::move(f)) {}
  void OnMessage(Message*) override { f_(); }
  void result() {}

 private:
  std::function<void()> f_;
};
}  // namespace internal

template <class F>
auto Thread::Invoke(F&& f) -> decltype(f()) {
  using R = decltype(f());
  internal::FunctorHandler<R> handler{std::function<R()>(std::forward<F>(f))};
  Send(&handler);
  return handler.result();
}

}  // namespace talk_base

// Thread checks: loud in Debug builds (NDEBUG off) and in sanitizer builds,
// compiled out elsewhere. The build may force them with the compile
// definition RUMMY_THREAD_CHECKS=1 or 0 (the CMake cache entry of that name:
// AUTO, ON or OFF). JINGLE_THREAD_CHECKS_ON tells which way it went.
//
//   JINGLE_DCHECK_ON(thread)            the caller must run on `thread`
//   JINGLE_DCHECK_ON_MSG(thread, fix)   the same, with the call site's fix
//
// `thread` is a const talk_base::Thread* (null passes). A failed check
// prints file:line, the function, the name of the thread it must run on and
// the thread it ran on, then the fix, to stderr, and aborts. `fix` names the
// road that works, for example
//   JINGLE_DCHECK_ON_MSG(thread_, "XmppClient::SendStanza called off the XMPP "
//                        "thread; post it with CJabber::StartNotifierTask");
// Without one the message says to post the call to that thread. The cost of a
// check is one thread-local read and a compare.
#if defined(RUMMY_THREAD_CHECKS)
#define JINGLE_THREAD_CHECKS_ON RUMMY_THREAD_CHECKS
#elif !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
#define JINGLE_THREAD_CHECKS_ON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define JINGLE_THREAD_CHECKS_ON 1
#endif
#endif
#ifndef JINGLE_THREAD_CHECKS_ON
#define JINGLE_THREAD_CHECKS_ON 0
#endif

namespace talk_base {
namespace internal {
// Prints the failed check and aborts. `fix` may be null.
[[noreturn]] void ThreadCheckFailed(const char* file, int line, const char* function,
                                    const Thread* expected, const char* fix);
}  // namespace internal
}  // namespace talk_base

#if JINGLE_THREAD_CHECKS_ON
#define JINGLE_DCHECK_ON_MSG(thread, fix)                                                   \
  do {                                                                                      \
    const ::talk_base::Thread* const jingle_dcheck_expected_ = (thread);                    \
    if (jingle_dcheck_expected_ != nullptr && !jingle_dcheck_expected_->IsCurrent())        \
      ::talk_base::internal::ThreadCheckFailed(__FILE__, __LINE__, __func__,                \
                                               jingle_dcheck_expected_, (fix));             \
  } while (0)
#else
#define JINGLE_DCHECK_ON_MSG(thread, fix) ((void)0)
#endif
#define JINGLE_DCHECK_ON(thread) JINGLE_DCHECK_ON_MSG(thread, nullptr)

#endif  // JINGLE_TALK_BASE_THREAD_H_
