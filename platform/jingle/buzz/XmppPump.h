#ifndef JINGLE_BUZZ_XMPPPUMP_H_
#define JINGLE_BUZZ_XMPPPUMP_H_

#include <cstdint>

#include "jingle/buzz/XmppClient.h"
#include "jingle/talk_base/TaskRunner.h"
#include "jingle/talk_base/Thread.h"

namespace buzz {

// Told of the client's state changes.
class XmppPumpNotify {
 public:
  virtual ~XmppPumpNotify() = default;
  virtual void OnStateChange(XmppEngine::State state) = 0;
};

// Runs one XmppClient and its tasks on a thread: a task runner whose
// WakeTasks posts a message to that thread, whose handler runs the tasks.
//
// Created on any thread; from DoLogin on it lives on the thread that called
// DoLogin (the XMPP thread) and must be deleted there or after that thread
// has stopped. Deleting it deletes the client and every task.
class XmppPump : public talk_base::MessageHandler, public talk_base::TaskRunner {
 public:
  // `notify` is borrowed and may be null.
  explicit XmppPump(XmppPumpNotify* notify = nullptr);
  ~XmppPump() override;

  // The pump's client; valid as long as the pump.
  XmppClient* client() { return client_; }

  // Connects the client over `socket` (ownership passes) and starts it.
  void DoLogin(const XmppClientSettings& settings, AsyncSocket* socket, PreXmppAuth* auth);
  void DoDisconnect();
  XmppReturnStatus SendStanza(const XmlElement* stanza);

  void WakeTasks() override;
  void OnMessage(talk_base::Message* message) override;

 private:
  void OnStateChange(XmppEngine::State state);

  XmppPumpNotify* notify_;
  XmppClient* client_;  // a task of this runner, deleted with it
  talk_base::Thread* thread_ = nullptr;
  XmppEngine::State state_ = XmppEngine::STATE_NONE;
  bool client_started_ = false;
};

}  // namespace buzz

#endif  // JINGLE_BUZZ_XMPPPUMP_H_
