/*
 * Sends one prepared ping and then ends on the matching reply or on the time-out, whichever comes
 * first. Send has to be called before the task starts, since the start step ends in error without
 * a ping. That error, like a failed send, does not raise SignalPingFailed.
 */
#include "PingOutTask.h"

#include "PingStanza.h"

namespace buzz {

PingOutTask::PingOutTask(XmppTaskParentInterface* parent) : XmppTask(parent, XmppEngine::HL_SINGLE) {
  set_timeout_seconds(kTimeoutSeconds);
}

PingOutTask::~PingOutTask() = default;

XmppReturnStatus PingOutTask::Send() {
  if (GetState() != STATE_INIT) return XMPP_RETURN_BADSTATE;
  m_ping = PingStanza::Make(kId);
  return XMPP_RETURN_OK;
}

bool PingOutTask::HandleStanza(const XmlElement* stanza) {
  if (!MatchResponseIq(stanza, Jid(), kId)) return false;
  QueueStanza(stanza);
  return true;
}

int PingOutTask::ProcessStart() {
  set_timeout_seconds(kTimeoutSeconds);
  if (!m_ping) return STATE_ERROR;
  return SendStanza(m_ping.get()) == XMPP_RETURN_OK ? STATE_RESPONSE : STATE_ERROR;
}

int PingOutTask::ProcessResponse() { return NextStanza() ? STATE_DONE : STATE_BLOCKED; }

int PingOutTask::OnTimeout() {
  SignalPingFailed();
  return STATE_DONE;
}

}  // namespace buzz
