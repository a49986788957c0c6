#pragma once
// One native-callback entry point: the function the Java side calls (any
// thread), and the slot of the handler that the game installs.
//
// Entries are process-wide objects (see NativeCallbacks.h); call one like a
// function: `host::native::activity::otpRequestCallback("123456")`.
//
// Delivery:
//   kAtOnce      the handler runs on the calling (host) thread, before the call returns.
//   kMainThread  the arguments are copied into a function handed to the main-thread
//                poster (setMainThreadPoster); the handler runs there, later, in
//                posting order. The handler is looked up when the function runs.
// With no handler installed (or, for kMainThread, no poster), a call is
//   kKeep  kept (the last kKeptLimit calls, oldest dropped with a warning) and
//          delivered in order as soon as a handler is installed (kAtOnce: on the
//          installing thread, inside setHandler; kMainThread: posted);
//          (a call racing with setHandler may overtake the kept ones);
//   kDrop  dropped and logged at debug level.
// Thread-safe. The handler is invoked outside the slot's lock, so it may
// install or clear handlers, its own included.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "host/HostLog.h"

namespace host {

// Hands a function to the main thread (the engine's queue of functions to
// run on the main thread). Must be callable from any thread.
using MainThreadPoster = std::function<void(std::function<void()>)>;

// Installs the poster (empty uninstalls it) and delivers kept calls of every
// kMainThread entry that has a handler.
void setMainThreadPoster(MainThreadPoster poster);
bool hasMainThreadPoster();

// Clears every entry's handler and kept calls, and the poster.
void resetNativeCallbacksForTesting();

enum class Delivery { kAtOnce, kMainThread };
enum class Unhandled { kKeep, kDrop };

namespace internal {

// Returns false when no poster is installed.
bool postToMain(std::function<void()> fn);

class CallbackSlotBase {
 public:
  CallbackSlotBase(const char* name, Delivery delivery, Unhandled unhandled);
  virtual ~CallbackSlotBase() = default;
  CallbackSlotBase(const CallbackSlotBase&) = delete;
  CallbackSlotBase& operator=(const CallbackSlotBase&) = delete;

  const char* name() const { return name_; }
  Delivery delivery() const { return delivery_; }
  Unhandled unhandled() const { return unhandled_; }

  virtual void flushKept() = 0;
  virtual void resetForTesting() = 0;

 private:
  const char* name_;
  Delivery delivery_;
  Unhandled unhandled_;
};

}  // namespace internal

template <typename Signature>
class NativeCallback;

template <typename... Params>
class NativeCallback<void(Params...)> final : public internal::CallbackSlotBase {
 public:
  using Handler = std::function<void(Params...)>;
  static constexpr size_t kKeptLimit = 64;

  NativeCallback(const char* name, Delivery delivery, Unhandled unhandled)
      : CallbackSlotBase(name, delivery, unhandled) {}

  // The entry point the Java side calls.
  void operator()(Params... args) {
    Packed packed{std::move(args)...};
    if (delivery() == Delivery::kMainThread) {
      post(std::move(packed));
      return;
    }
    deliver(std::move(packed));
  }

  // Installs (replaces) the handler, then delivers the kept calls.
  void setHandler(Handler handler) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      handler_ = std::move(handler);
    }
    flushKept();
  }
  void clearHandler() { setHandler(nullptr); }
  bool hasHandler() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<bool>(handler_);
  }
  size_t keptCountForTesting() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return kept_.size();
  }

  void flushKept() override {
    std::deque<Packed> kept;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!handler_ || kept_.empty()) return;
      if (delivery() == Delivery::kMainThread && !hasMainThreadPoster()) return;
      kept.swap(kept_);
    }
    for (auto& packed : kept) {
      if (delivery() == Delivery::kMainThread) {
        post(std::move(packed));
      } else {
        deliver(std::move(packed));
      }
    }
  }

  void resetForTesting() override {
    std::lock_guard<std::mutex> lock(mutex_);
    handler_ = nullptr;
    kept_.clear();
  }

 private:
  using Packed = std::tuple<std::decay_t<Params>...>;

  // Hands the call to the main thread; keeps or drops it when there is no poster.
  void post(Packed packed) {
    auto shared = std::make_shared<Packed>(std::move(packed));
    if (internal::postToMain([this, shared] { deliver(std::move(*shared)); })) return;
    keepOrDrop(std::move(*shared), "no main-thread poster");
  }

  void deliver(Packed packed) {
    Handler handler;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      handler = handler_;
    }
    if (!handler) {
      keepOrDrop(std::move(packed), "no handler installed");
      return;
    }
    std::apply(handler, std::move(packed));
  }

  void keepOrDrop(Packed packed, const char* why) {
    if (unhandled() == Unhandled::kDrop) {
      log(LogLevel::kDebug, std::string("native callback ") + name() + " dropped: " + why);
      return;
    }
    bool overflow = false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      kept_.push_back(std::move(packed));
      if (kept_.size() > kKeptLimit) {
        kept_.pop_front();
        overflow = true;
      }
    }
    if (overflow) log(LogLevel::kWarning, std::string("native callback ") + name() + ": oldest kept call dropped");
  }

  mutable std::mutex mutex_;
  Handler handler_;
  std::deque<Packed> kept_;
};

// A native method that answers the Java side at once (on its thread). With
// no handler installed it answers `fallback`.
template <typename Signature>
class NativeQuery;

template <typename R, typename... Params>
class NativeQuery<R(Params...)> final : public internal::CallbackSlotBase {
 public:
  using Handler = std::function<R(Params...)>;

  NativeQuery(const char* name, R fallback)
      : CallbackSlotBase(name, Delivery::kAtOnce, Unhandled::kDrop), fallback_(std::move(fallback)) {}

  R operator()(Params... args) {
    Handler handler;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      handler = handler_;
    }
    if (!handler) {
      log(LogLevel::kDebug, std::string("native query ") + name() + ": no handler, fallback answered");
      return fallback_;
    }
    return handler(std::move(args)...);
  }

  void setHandler(Handler handler) {
    std::lock_guard<std::mutex> lock(mutex_);
    handler_ = std::move(handler);
  }
  void clearHandler() { setHandler(nullptr); }
  bool hasHandler() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<bool>(handler_);
  }

  void flushKept() override {}
  void resetForTesting() override { setHandler(nullptr); }

 private:
  mutable std::mutex mutex_;
  Handler handler_;
  R fallback_;
};

}  // namespace host
