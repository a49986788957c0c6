/*
 * Builds a roster "set" in Send and hands it to the engine in ProcessStart, after which the task
 * is over.
 */
#include "SubscriptionOutTask.h"

#include "jingle/buzz/Constants.h"

namespace buzz {

SubscriptionOutTask::SubscriptionOutTask(XmppTaskParentInterface* parent) : XmppTask(parent, XmppEngine::HL_NONE) {}

SubscriptionOutTask::~SubscriptionOutTask() = default;

XmppReturnStatus SubscriptionOutTask::Send(const Jid& contact, const std::string&) {
  // A repeated call before the start replaces the stanza; after it the request can no longer
  // change.
  if (GetState() != STATE_INIT) return XMPP_RETURN_BADSTATE;
  m_stanza = MakeIq(STR_SET, Jid(), kId);
  auto* query = new XmlElement(QN_ROSTER_QUERY, true);
  auto* item = new XmlElement(QN_ROSTER_ITEM);
  item->SetAttr(QN_JID, contact.Str());
  query->AddElement(item);
  m_stanza->AddElement(query);
  return XMPP_RETURN_OK;
}

int SubscriptionOutTask::ProcessStart() {
  // Starting without a successful Send ends in error.
  if (!m_stanza) return STATE_ERROR;
  return SendStanza(m_stanza.get()) == XMPP_RETURN_OK ? STATE_DONE : STATE_ERROR;
}

}  // namespace buzz
