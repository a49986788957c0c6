#pragma once
// The one road of a server request: a sender on the main thread copies the
// request's values into a job, the job runs on the XMPP thread and makes one
// request task there, and the task's reply comes back to a handler on the
// main thread with its record owned.
//
//   request_road::send<Zuver_Ediriz::PickCardTask>(
//       guard,
//       [table, card](Zuver_Ediriz::PickCardTask& task) { task.SendPick(table, card); },   // XMPP thread
//       [self](bool ok, std::unique_ptr<CPPPickCardSuccess> record) { ... });               // main thread
//
// The build function runs on the XMPP thread: it sees only what it captured
// by value and the task it fills; it must not touch the application object.
// The reply function runs on the main thread, and only while the guard is
// alive (a reply arriving after its receiver is gone frees its record). It is
// not called at all when the reply never comes: the task's 30 s time-out
// treats the connection as lost instead.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "jingle/talk_base/SafetyFlag.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace request_road {

// The session's XMPP client, or null before it exists.
CJabber* jabber();
// The game service's address (one XMPP domain, a setting of the client); empty without a client.
std::string gameService();
// Whether a request handed over now would be accepted (the session is open).
bool isOpen();

// The record type a request task answers with.
template <typename T>
T recordTypeOf(buzz::XmppNotifierTask<T>*);
template <typename Task>
using RecordOf = decltype(recordTypeOf(static_cast<Task*>(nullptr)));

// Replies for a receiver that has gone are dropped: the receiver kills its flag when it goes.
using Guard = std::shared_ptr<talk_base::SafetyFlag>;

// Queues one request. Returns false, having queued nothing, when the session
// is not open: the caller decides what the player is told.
template <typename Task, typename Build, typename Reply>
bool send(const Guard& guard, Build build, Reply reply) {
  CJabber* client = jabber();
  if (!client || !isOpen()) return false;
  using Record = RecordOf<Task>;
  client->StartNotifierTask([guard, build, reply] {
    auto* task = new Task();
    build(*task);
    task->callback = [guard, reply](bool ok, Record* record) {
      std::unique_ptr<Record> owned(record);
      if (!guard || !guard->alive()) return;
      reply(ok, std::move(owned));
    };
    task->Start();  // the task runner owns the task from here
  });
  return true;
}

}  // namespace request_road

namespace request_road {

// The application's form: a dropped request is reported to `app`
// (`onRequestDropped`), and replies are guarded by `app.requestGuard()`.
template <typename Task, typename App, typename Build, typename Reply>
bool sendFor(App& app, Build build, Reply reply) {
  if (send<Task>(app.requestGuard(), std::move(build), std::move(reply))) return true;
  app.onRequestDropped();
  return false;
}

}  // namespace request_road
