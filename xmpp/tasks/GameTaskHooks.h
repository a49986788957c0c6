#pragma once
// What the game tasks take from the session: the XMPP client they hang from,
// the game service's domain, and where a request that got no reply in time is
// reported.
//
// The session sets the hooks on the main thread for each session, before its
// XMPP thread starts (so before any game task exists), and clears them on the
// XMPP thread at teardown; the tasks read them on the XMPP thread. The values
// are guarded by a lock so that no reader sees a torn value.

#include <functional>
#include <string>

namespace talk_base {
class Thread;
}  // namespace talk_base

namespace buzz {

class XmppTask;
class XmppTaskParentInterface;

class GameTaskHooks {
 public:
  // What a failed thread check of a game task tells the caller.
  static constexpr const char* kOffThreadFix =
      "game tasks live on the XMPP thread; build and start them inside a job of CJabber::StartNotifierTask";

  // Called with the task that timed out and its run-time class name (the
  // text that starts its request ids); the task ends right after the call.
  using TimeoutReporter = std::function<void(XmppTask* task, const std::string& class_name)>;

  // The parent of every game task (the XMPP client). Borrowed: the session
  // keeps it alive while tasks use it. Never null: before a client is set (or
  // after it is cleared) a detached parent stands in, whose tasks have no
  // client and no runner, so they never send and never call back.
  static XmppTaskParentInterface* Parent();
  static void SetParent(XmppTaskParentInterface* parent);
  // Parent() for a game task being built: fails the thread check first when
  // called off TaskThread() (the tasks' constructors take it as their default
  // parent, so the check comes before anything touches the client).
  static XmppTaskParentInterface* ParentForNewTask();

  // The game service's XMPP domain (a setting, e.g. "game.rummy.test"):
  // requests outside a table go there, and replies and pushes from any
  // address on it are accepted. Empty until set.
  static std::string GameServiceDomain();
  static void SetGameServiceDomain(const std::string& domain);

  // The thread the game tasks live on (the session's XMPP thread): a task
  // built or started anywhere else fails the thread check of debug and
  // sanitizer builds. Null (no session thread, as in tests that run tasks on
  // their own thread) checks nothing.
  static talk_base::Thread* TaskThread();
  static void SetTaskThread(talk_base::Thread* thread);

  // Reports a request that got no reply; without a reporter only a warning is
  // logged.
  static void ReportTimeout(XmppTask* task, const std::string& class_name);
  static void SetTimeoutReporter(TimeoutReporter reporter);
};

}  // namespace buzz
