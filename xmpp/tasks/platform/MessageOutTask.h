#pragma once
// Sends one chat message (a "message" stanza in "jabber:client") and ends.
//
// Lives on the XMPP thread under the session's XmppClient (handler level
// none: it takes no stanzas). Done when the stanza went out, error otherwise.

#include <memory>
#include <string>

#include "jingle/buzz/Jid.h"
#include "jingle/buzz/XmlElement.h"
#include "jingle/buzz/XmppTask.h"

namespace buzz {

class MessageOutTask : public XmppTask {
 public:
  explicit MessageOutTask(XmppTaskParentInterface* parent);
  ~MessageOutTask() override;

  // A "chat" message to `to` with one "body"; replaces any earlier stanza.
  XmppReturnStatus Send(const Jid& to, const std::string& text);
  // A "groupchat" message with "body" and an empty "x" in "jisp:x:jep-0038".
  XmppReturnStatus SendGroup(const Jid& to, const std::string& text);

  // The stanza Start will send, or null.
  const XmlElement* stanza() const { return m_stanza.get(); }

 protected:
  int ProcessStart() override;

 private:
  XmppReturnStatus Build(const Jid& to, const std::string& type, const std::string& text);

  std::unique_ptr<XmlElement> m_stanza;
};

}  // namespace buzz
