#pragma once
// Sends one presence stanza of the user's own: the caller picks it with one
// send operation (a later call replaces it), then starts the task; its first
// run sends the kept stanza and ends (done, or error when the send failed).
//
// Lives on the XMPP thread, under the session's XmppClient, at handler level
// none: it never receives stanzas. The kept element is owned by the task.

#include <memory>
#include <string>

#include "jingle/buzz/Jid.h"
#include "jingle/buzz/Status.h"
#include "jingle/buzz/XmlElement.h"
#include "jingle/buzz/XmppTask.h"

namespace buzz {

class PresenceOutTask : public XmppTask {
 public:
  explicit PresenceOutTask(XmppTaskParentInterface* parent);
  ~PresenceOutTask() override;

  // Each returns XMPP_RETURN_OK when the stanza was kept, XMPP_RETURN_BADSTATE
  // (nothing kept) when the task's state does not accept the call: the first
  // three accept the initial and started states, the others the initial only.
  XmppReturnStatus Send(const Status& status);
  XmppReturnStatus SendDirected(const Jid& to, const Status& status);
  XmppReturnStatus SendProbe(const Jid& to);
  // The avatar hash joins the status; `to` is not used.
  XmppReturnStatus SendHash(const Jid& to, const std::string& hash, const Status& status);
  XmppReturnStatus SendSubscribe(const Jid& to, bool subscribe);
  // Addressed to the bare JID.
  XmppReturnStatus SendSubscribed(const Jid& to, bool subscribed);
  XmppReturnStatus SendJoinRoom(const Jid& room);
  XmppReturnStatus SendRejoinRoom(const Jid& room, const std::string& seconds);
  XmppReturnStatus SendLeaveRoom(const Jid& room);

  // The presence element for `status` (a new element; the task is unchanged).
  static std::unique_ptr<XmlElement> TranslateStatus(const Status& status);
  // The `show` text of a show value; empty when no element is sent.
  static std::string ShowText(int show);

 protected:
  int ProcessStart() override;

 private:
  XmppReturnStatus Keep(std::unique_ptr<XmlElement> stanza, bool startedAccepted);

  std::unique_ptr<XmlElement> m_pending;
};

}  // namespace buzz
