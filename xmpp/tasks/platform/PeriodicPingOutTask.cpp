/*
 * Runs an endless cycle of pings in one task by flipping m_awaitingReply each time the start step
 * runs. That flag decides both whether a reply is taken and what a time-out means. The cycle ends
 * only when an awaited ping times out or a ping cannot be sent.
 */
#include "PeriodicPingOutTask.h"

#include "PingStanza.h"

namespace buzz {

PeriodicPingOutTask::PeriodicPingOutTask(XmppTaskParentInterface* parent)
    : XmppTask(parent, XmppEngine::HL_SINGLE) {
  set_timeout_seconds(kTimeoutSeconds);
}

PeriodicPingOutTask::~PeriodicPingOutTask() = default;

XmppReturnStatus PeriodicPingOutTask::Send() {
  if (GetState() != STATE_INIT) return XMPP_RETURN_BADSTATE;
  m_ping = PingStanza::Make(kId);
  return XMPP_RETURN_OK;
}

bool PeriodicPingOutTask::HandleStanza(const XmlElement* stanza) {
  if (!m_awaitingReply || !MatchResponseIq(stanza, Jid(), kId)) return false;
  QueueStanza(stanza);
  return true;
}

int PeriodicPingOutTask::ProcessStart() {
  // The flag starts false, so this first flip makes the first ping an awaited one.
  m_awaitingReply = !m_awaitingReply;
  set_timeout_seconds(kTimeoutSeconds);
  ResetTimeout();
  m_ping = PingStanza::Make(kId);
  return SendStanza(m_ping.get()) == XMPP_RETURN_OK ? STATE_RESPONSE : STATE_ERROR;
}

int PeriodicPingOutTask::ProcessResponse() { return NextStanza() ? STATE_START : STATE_BLOCKED; }

int PeriodicPingOutTask::OnTimeout() {
  if (!m_awaitingReply) return STATE_START;  // the quiet half of the cycle is over
  SignalPingFailed();
  return STATE_DONE;
}

}  // namespace buzz
