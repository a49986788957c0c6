/*
 * Filters roster iqs as they arrive and works through them one at a time. HandleStanza checks the
 * shape and the sender before queueing, and ProcessStart relies on those checks when it takes a
 * stanza out, answers it and raises the signals.
 */
#include "SubscriptionPushTask.h"

#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmppClient.h"
#include "jingle/talk_base/Logging.h"

namespace buzz {

SubscriptionPushTask::SubscriptionPushTask(XmppTaskParentInterface* parent) : XmppTask(parent, XmppEngine::HL_TYPE) {}

SubscriptionPushTask::~SubscriptionPushTask() = default;

bool SubscriptionPushTask::FromOwnServer(const std::string& from) {
  if (from.empty()) return true;
  XmppClient* client = GetClient();
  if (!client) return false;
  const Jid sender(from);
  const Jid& me = client->jid();
  // Your own address with a resource is refused too: the sender must equal the bare address or the
  // plain domain.
  return sender.IsValid() && (sender == me.BareJid() || sender == Jid(me.domain()));
}

bool SubscriptionPushTask::HandleStanza(const XmlElement* stanza) {
  if (!stanza || stanza->Name() != QN_IQ || !stanza->FirstNamed(QN_ROSTER_QUERY)) return false;
  if (!FromOwnServer(stanza->Attr(QN_FROM))) {
    LOG(LS_WARNING) << "dropped roster push from unexpected sender '" << stanza->Attr(QN_FROM) << "'";
    // Returning false leaves the stanza unclaimed, and no answer is sent from here.
    return false;
  }
  QueueStanza(stanza);
  return true;
}

int SubscriptionPushTask::ProcessStart() {
  const XmlElement* push = NextStanza();
  if (!push) return STATE_BLOCKED;
  if (push->Attr(QN_TYPE) != STR_SET) {
    SignalRosterPush();
    // Going back to the start state takes the next queued push, until the queue is empty and the
    // task blocks.
    return STATE_START;
  }
  auto result = MakeIqResult(push);
  // The answer goes out before the items are reported, so it does not wait for the signal
  // receivers.
  SendStanza(result.get());
  // Not null here, because HandleStanza queues just stanzas that have this query.
  const XmlElement* query = push->FirstNamed(QN_ROSTER_QUERY);
  for (const XmlElement* item = query->FirstNamed(QN_ROSTER_ITEM); item; item = item->NextNamed(QN_ROSTER_ITEM)) {
    const std::string subscription = item->Attr(QN_SUBSCRIPTION);
    const bool remove = subscription == "remove";
    const std::string group = remove ? std::string() : [item] {
      const XmlElement* first = item->FirstNamed(QN_ROSTER_GROUP);
      return first ? first->BodyText() : std::string();
    }();
    SignalItem(Jid(item->Attr(QN_JID)), item->Attr(QN_NAME), subscription, group,
               remove ? ROSTER_ITEM_REMOVE : ROSTER_ITEM_UPDATE);
  }
  return STATE_START;
}

}  // namespace buzz
