#include "jingle/buzz/XmppPump.h"

namespace buzz {

XmppPump::XmppPump(XmppPumpNotify* notify) : notify_(notify), client_(new XmppClient(this)) {
  client_->SignalStateChange.connect(this, &XmppPump::OnStateChange);
}

XmppPump::~XmppPump() {
  // A client never started is still ours to delete; started tasks are the
  // runner's.
  if (!client_started_) delete client_;
  Shutdown();
}

void XmppPump::DoLogin(const XmppClientSettings& settings, AsyncSocket* socket,
                       PreXmppAuth* auth) {
  thread_ = talk_base::Thread::Current();
  if (client_started_) {
    delete socket;  // one connection per pump
    return;
  }
  if (client_->Connect(settings, "", socket, auth) != XMPP_RETURN_OK) {
    delete socket;  // Connect takes the socket only when it succeeds
    return;
  }
  client_started_ = true;
  client_->Start();
}

void XmppPump::DoDisconnect() {
  if (client_started_) client_->Disconnect();
}

XmppReturnStatus XmppPump::SendStanza(const XmlElement* stanza) {
  return client_->SendStanza(stanza);
}

void XmppPump::OnStateChange(XmppEngine::State state) {
  if (state_ == state) return;
  state_ = state;
  if (notify_) notify_->OnStateChange(state);
}

void XmppPump::WakeTasks() {
  talk_base::Thread* thread = thread_ ? thread_ : talk_base::Thread::Current();
  if (thread) thread->Post(this);
}

void XmppPump::OnMessage(talk_base::Message*) { RunTasks(); }

}  // namespace buzz
