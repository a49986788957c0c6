#pragma once
// Receives every incoming chat "message" stanza, classifies it and reports it
// through the signals below.
//
// Lives on the XMPP thread under the session's XmppClient for the whole
// connection (handler level type); the signals are raised there, so their
// listeners must hand their work to the main thread themselves. Messages
// from outside the connected server's domain and the game service's domain
// are refused (left to other handlers) and logged.

#include <string>

#include "xmpp/records/MessageReceivedType.h"
#include "jingle/buzz/Jid.h"
#include "jingle/buzz/XmlElement.h"
#include "jingle/buzz/XmppTask.h"
#include "jingle/sigslot/sigslot.h"

namespace buzz {

class MessagePushTask : public XmppTask {
 public:
  explicit MessagePushTask(XmppTaskParentInterface* parent);
  ~MessagePushTask() override;

  // Takes every "message" in "jabber:client" from an allowed sender.
  bool HandleStanza(const XmlElement* stanza) override;

  // Classifies one message and raises at most one signal (any element;
  // never throws). ProcessStart calls it for each queued stanza.
  void ProcessMessage(const XmlElement& stanza);

  // (sender, text, kind, delayed)
  sigslot::signal4<const Jid&, const std::string&, MessageReceivedType, bool> SignalMessageReceived;
  // (sender, body, subject) for messages of type "normal"
  sigslot::signal3<const Jid&, const std::string&, const std::string&> SignalNormalMessage;
  // (sender, text, kind, delayed, stamp) for untyped messages with a delay stamp
  sigslot::signal5<const Jid&, const std::string&, MessageReceivedType, bool, const std::string&>
      SignalDelayedMessage;

 protected:
  // One queued stanza per run; blocks when none is queued; never finishes.
  int ProcessStart() override;

 private:
  void ProcessTyped(const Jid& from, const std::string& kind, const XmlElement* body, const XmlElement* subject,
                    const XmlElement* bot, const XmlElement* delay);
};

}  // namespace buzz
