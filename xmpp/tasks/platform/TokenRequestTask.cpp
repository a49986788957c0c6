/*
 * Runs one token registration for its derived classes, which supply the id, namespace and platform
 * through Build. ProcessStart sends the stanza and moves on to the response state; HandleStanza
 * queues the reply that carries the same id, and ProcessResponse reports it. Build must succeed
 * before the start, or the task ends in error.
 */
#include "TokenRequestTask.h"

#include "jingle/buzz/Constants.h"

namespace buzz {

TokenRequestTask::TokenRequestTask(XmppTaskParentInterface* parent) : XmppTask(parent, XmppEngine::HL_SINGLE) {
  set_timeout_seconds(kTimeoutSeconds);
}

TokenRequestTask::~TokenRequestTask() = default;

XmppReturnStatus TokenRequestTask::Build(const std::string& id, const std::string& ns, const std::string& token,
                                         const std::string& platform) {
  if (GetState() != STATE_INIT) return XMPP_RETURN_BADSTATE;
  // Kept for matching the reply; a second Build before the start replaces both id and stanza, so
  // they stay a pair.
  m_id = id;
  m_stanza = MakeIq(STR_SET, Jid(), m_id);
  auto* query = new XmlElement(QName(ns, "query"), true);
  auto* token_element = new XmlElement(QName(ns, "token"));
  token_element->SetBodyText(token);
  query->AddElement(token_element);
  if (!platform.empty()) {
    auto* platform_element = new XmlElement(QName(ns, "platform"));
    platform_element->SetBodyText(platform);
    query->AddElement(platform_element);
  }
  m_stanza->AddElement(query);
  return XMPP_RETURN_OK;
}

bool TokenRequestTask::HandleStanza(const XmlElement* stanza) {
  // An empty id means nothing was built, so no reply can be ours.
  if (m_id.empty() || !MatchResponseIq(stanza, Jid(), m_id)) return false;
  QueueStanza(stanza);
  return true;
}

int TokenRequestTask::ProcessStart() {
  if (!m_stanza) return STATE_ERROR;
  return SendStanza(m_stanza.get()) == XMPP_RETURN_OK ? STATE_RESPONSE : STATE_ERROR;
}

int TokenRequestTask::ProcessResponse() {
  const XmlElement* reply = NextStanza();
  // Nothing has arrived yet; the task waits here until a reply is queued or the timeout ends it.
  if (!reply) return STATE_BLOCKED;
  if (reply->Attr(QN_TYPE) == STR_RESULT) {
    SignalSuccess();
  } else {
    SignalError();
  }
  return STATE_DONE;
}

int TokenRequestTask::OnTimeout() { return STATE_DONE; }

}  // namespace buzz
