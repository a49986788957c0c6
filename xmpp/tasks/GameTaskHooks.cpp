#include "GameTaskHooks.h"

#include <mutex>

#include "jingle/buzz/XmppTaskParentInterface.h"
#include "jingle/talk_base/Logging.h"
#include "jingle/talk_base/Thread.h"

namespace buzz {

namespace {

struct Hooks {
  std::mutex lock;
  XmppTaskParentInterface* parent = nullptr;
  talk_base::Thread* thread = nullptr;
  std::string game_service_domain;
  GameTaskHooks::TimeoutReporter reporter;
};

// Built on first use, which the language makes thread-safe, so the hooks do not depend on the
// order of static initialisation.
Hooks& TheHooks() {
  static Hooks hooks;
  return hooks;
}

// Stands in for a missing client, so that a task made too early is inert
// rather than a crash.
class DetachedParent : public XmppTaskParentInterface {
 public:
  DetachedParent() : XmppTaskParentInterface(nullptr) {}
  XmppClient* GetClient() override { return nullptr; }

 protected:
  int ProcessStart() override { return STATE_BLOCKED; }
};

}  // namespace

XmppTaskParentInterface* GameTaskHooks::Parent() {
  {
    std::lock_guard<std::mutex> guard(TheHooks().lock);
    if (TheHooks().parent) return TheHooks().parent;
  }
  LOG(LS_ERROR) << "game task made before the session has a client";
  static DetachedParent* detached = new DetachedParent();  // lives as long as the process
  return detached;
}

XmppTaskParentInterface* GameTaskHooks::ParentForNewTask() {
  // TaskThread releases the lock before Parent takes it again; the mutex is not recursive, so
  // neither may be called with it held.
  JINGLE_DCHECK_ON_MSG(TaskThread(), kOffThreadFix);
  return Parent();
}

void GameTaskHooks::SetParent(XmppTaskParentInterface* parent) {
  std::lock_guard<std::mutex> guard(TheHooks().lock);
  TheHooks().parent = parent;
}

talk_base::Thread* GameTaskHooks::TaskThread() {
  std::lock_guard<std::mutex> guard(TheHooks().lock);
  return TheHooks().thread;
}

void GameTaskHooks::SetTaskThread(talk_base::Thread* thread) {
  std::lock_guard<std::mutex> guard(TheHooks().lock);
  TheHooks().thread = thread;
}

std::string GameTaskHooks::GameServiceDomain() {
  std::lock_guard<std::mutex> guard(TheHooks().lock);
  return TheHooks().game_service_domain;
}

void GameTaskHooks::SetGameServiceDomain(const std::string& domain) {
  std::lock_guard<std::mutex> guard(TheHooks().lock);
  TheHooks().game_service_domain = domain;
}

void GameTaskHooks::ReportTimeout(XmppTask* task, const std::string& class_name) {
  TimeoutReporter reporter;
  {
    std::lock_guard<std::mutex> guard(TheHooks().lock);
    // The copy keeps the function alive for the call even if another thread replaces the reporter
    // meanwhile.
    reporter = TheHooks().reporter;
  }
  // Called outside the lock: the reporter may read the hooks itself.
  if (reporter) {
    reporter(task, class_name);
  } else {
    LOG(LS_WARNING) << "request " << class_name << " got no reply in time";
  }
}

void GameTaskHooks::SetTimeoutReporter(TimeoutReporter reporter) {
  std::lock_guard<std::mutex> guard(TheHooks().lock);
  // An empty function removes the reporter and brings back the plain warning.
  TheHooks().reporter = std::move(reporter);
}

}  // namespace buzz
