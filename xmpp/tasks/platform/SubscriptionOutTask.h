#pragma once
// Adds one contact to the standard roster: an iq "set" with the fixed id
// "ADD" and one "item" whose "jid" is the contact. Sends and ends (done when
// sent, error otherwise); the reply is not awaited. Not created by this
// system.
//
// Lives on the XMPP thread under the session's XmppClient (handler level none).

#include <memory>
#include <string>

#include "jingle/buzz/Jid.h"
#include "jingle/buzz/XmlElement.h"
#include "jingle/buzz/XmppTask.h"

namespace buzz {

class SubscriptionOutTask : public XmppTask {
 public:
  static constexpr char kId[] = "ADD";

  explicit SubscriptionOutTask(XmppTaskParentInterface* parent);
  ~SubscriptionOutTask() override;

  // `name` is not sent (the request carries the address only).
  XmppReturnStatus Send(const Jid& contact, const std::string& name);

  const XmlElement* stanza() const { return m_stanza.get(); }

 protected:
  int ProcessStart() override;

 private:
  std::unique_ptr<XmlElement> m_stanza;
};

}  // namespace buzz
