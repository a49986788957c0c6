#pragma once
// Answers and reports the server's roster pushes ("jabber:iq:roster").
// A "set" is answered with an empty result and each of its items reported
// through SignalItem: ROSTER_ITEM_REMOVE with an empty group for
// subscription "remove", otherwise ROSTER_ITEM_UPDATE with the first group's
// text. Any other iq type raises SignalRosterPush. Not created by this system.
//
// Roster pushes are taken only from the own account or server (no "from",
// the own bare address or the server's domain); others are refused and
// logged, so another user cannot rewrite the roster.
//
// Lives on the XMPP thread under the session's XmppClient for the whole
// connection (handler level type); the signals are raised there.

#include <string>

#include "RosterOutType.h"
#include "jingle/buzz/Jid.h"
#include "jingle/buzz/XmlElement.h"
#include "jingle/buzz/XmppTask.h"
#include "jingle/sigslot/sigslot.h"

namespace buzz {

class SubscriptionPushTask : public XmppTask {
 public:
  explicit SubscriptionPushTask(XmppTaskParentInterface* parent);
  ~SubscriptionPushTask() override;

  bool HandleStanza(const XmlElement* stanza) override;

  sigslot::signal0<> SignalRosterPush;
  // (contact, name, subscription, group, kind)
  sigslot::signal5<const Jid&, const std::string&, const std::string&, const std::string&, RosterOutType> SignalItem;

 protected:
  // One queued push per run; blocks when none is queued; never finishes.
  int ProcessStart() override;

 private:
  bool FromOwnServer(const std::string& from);
};

}  // namespace buzz
