/*
 * Runs one roster request from building to reply. Send and SendRequest prepare the stanza through
 * Build, ProcessStart sends it, HandleStanza queues the reply with the matching id, and
 * ProcessResponse turns that reply into signals. One of the send operations must come before the
 * start, otherwise the task ends in error.
 */
#include "RosterOutTask.h"

#include "jingle/buzz/Constants.h"

namespace buzz {

RosterOutTask::RosterOutTask(XmppTaskParentInterface* parent) : XmppTask(parent, XmppEngine::HL_SINGLE) {
  set_timeout_seconds(kTimeoutSeconds);
}

RosterOutTask::~RosterOutTask() = default;

XmppReturnStatus RosterOutTask::Build(const std::string& type) {
  if (GetState() != STATE_INIT) return XMPP_RETURN_BADSTATE;
  // The counter has no lock, so requests must be built on the one XMPP thread. A second call
  // before the start replaces the stanza and takes a new id, "roster1" after "roster0".
  static int next_id = 0;
  m_id = "roster" + std::to_string(next_id++);
  m_stanza = MakeIq(type, Jid(), m_id);
  m_stanza->AddElement(new XmlElement(QN_ROSTER_QUERY, true));
  return XMPP_RETURN_OK;
}

XmppReturnStatus RosterOutTask::Send() { return Build(STR_GET); }

XmppReturnStatus RosterOutTask::SendRequest(const Jid& contact, bool add, const std::string& name) {
  const XmppReturnStatus status = Build(STR_SET);
  if (status != XMPP_RETURN_OK) return status;
  m_contact = contact;
  m_add = add;
  auto* item = new XmlElement(QN_ROSTER_ITEM);
  item->SetAttr(QN_JID, contact.BareJid().Str());
  if (!add) item->SetAttr(QN_SUBSCRIPTION, "remove");
  if (!name.empty()) item->SetAttr(QN_NAME, name);
  // The first element is the empty query that Build has just added.
  m_stanza->FirstElement()->AddElement(item);
  return XMPP_RETURN_OK;
}

bool RosterOutTask::HandleStanza(const XmlElement* stanza) {
  // Until a request is built there is no id to compare, so nothing is claimed.
  if (m_id.empty() || !MatchResponseIq(stanza, Jid(), m_id)) return false;
  QueueStanza(stanza);
  return true;
}

int RosterOutTask::ProcessStart() {
  if (!m_stanza) return STATE_ERROR;
  return SendStanza(m_stanza.get()) == XMPP_RETURN_OK ? STATE_RESPONSE : STATE_ERROR;
}

int RosterOutTask::ProcessResponse() {
  const XmlElement* reply = NextStanza();
  if (!reply) return STATE_BLOCKED;
  const bool ok = reply->Attr(QN_TYPE) == STR_RESULT;
  // An error reply leaves query null, which skips the loop and goes straight to SignalResult.
  const XmlElement* query = ok ? reply->FirstNamed(QN_ROSTER_QUERY) : nullptr;
  for (const XmlElement* item = query ? query->FirstNamed(QN_ROSTER_ITEM) : nullptr; item;
       item = item->NextNamed(QN_ROSTER_ITEM)) {
    // An item in several groups is reported once per group: groups "A" and "B" raise two signals
    // with the same contact. An item without a group is reported once below, with an empty group.
    for (const XmlElement* group = item->FirstNamed(QN_ROSTER_GROUP); group; group = group->NextNamed(QN_ROSTER_GROUP)) {
      SignalItem(Jid(item->Attr(QN_JID)), item->Attr(QN_NAME), item->Attr(QN_SUBSCRIPTION), group->BodyText(), m_add);
    }
    if (!item->FirstNamed(QN_ROSTER_GROUP)) {
      SignalItem(Jid(item->Attr(QN_JID)), item->Attr(QN_NAME), item->Attr(QN_SUBSCRIPTION), "", m_add);
    }
  }
  SignalResult(ok ? ROSTER_RESULT_OK : ROSTER_RESULT_ERROR);
  return STATE_DONE;
}

int RosterOutTask::OnTimeout() {
  SignalRosterTimeout();
  return STATE_DONE;
}

}  // namespace buzz
