#pragma once
// Keeps main-thread work going while the engine loop is paused.
//
// Replies and pushes from other threads wait in the engine scheduler's
// main-thread queue. While the app is in the background the engine loop is
// paused and nothing drains that queue, so the host activity's handler calls
// the native "HandlerCallback" on its own schedule, and each call runs every
// queued function at once, on the host's thread (FlushAllEvents).
//
// Start() creates no thread of its own: the host's handler is the only
// driver. The worker-thread frame (a message handler that re-arms itself
// every 100 ms) stays for a platform that wants its own timer thread.
//
// One instance per process, made on first use (getInstance or the native
// callback, from any thread) and never deleted while the process runs.
// Start and Stop are called by the application object on the main thread.

#include <memory>

#include "jingle/talk_base/MessageQueue.h"

namespace talk_base {
class Thread;
}

namespace velmo {

class BackgroundRunner : public talk_base::MessageHandler {
 public:
  // The single runner (thread-safe).
  static BackgroundRunner* getInstance();

  // Entering the background: nothing to start (see the top of this file).
  void Start();
  // Returning to the foreground: with a worker thread, forgets it, drops its
  // waiting messages for this runner, stops (joins) and deletes it; without
  // one, nothing.
  void Stop();

  // On the worker thread: flushes, then re-arms itself after 100 ms.
  void OnMessage(talk_base::Message* msg) override;

  // Takes every function waiting in the engine scheduler's main-thread queue
  // at once and runs each once, first queued first, on the calling thread.
  // What those functions queue waits for the next flush or engine frame. With
  // an empty queue it takes no lock.
  static void FlushAllEvents();

  // The native "HandlerCallback" of the host activity: makes the runner when
  // there is none, then flushes. Any thread.
  static void HandlerCallback();

  ~BackgroundRunner() override;

  static constexpr int kRearmMs = 100;

 private:
  BackgroundRunner();

  std::unique_ptr<talk_base::Thread> worker_;  // none in this system: Start makes none
};

}  // namespace velmo
