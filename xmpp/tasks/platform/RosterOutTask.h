#pragma once
// Standard roster requests ("jabber:iq:roster"): fetch the roster, add or
// remove one contact. Not created by this system; kept for a build that
// wants the server's roster.
//
// Lives on the XMPP thread under the session's XmppClient (handler level
// single). The reply (matched by id, from the own server) raises
// SignalResult with ROSTER_RESULT_OK or ROSTER_RESULT_ERROR after one
// SignalItem per returned item; no reply within 30 s raises
// SignalRosterTimeout. The task then ends.

#include <memory>
#include <string>

#include "RosterOutType.h"
#include "jingle/buzz/Jid.h"
#include "jingle/buzz/XmlElement.h"
#include "jingle/buzz/XmppTask.h"
#include "jingle/sigslot/sigslot.h"

namespace buzz {

class RosterOutTask : public XmppTask {
 public:
  static constexpr int kTimeoutSeconds = 30;

  explicit RosterOutTask(XmppTaskParentInterface* parent);
  ~RosterOutTask() override;

  // Fetch: an iq "get" with an empty "query". Ids are "roster" and a counter
  // shared by every RosterOutTask, from 0. BADSTATE once started.
  XmppReturnStatus Send();
  // Add (or, with add false, remove) `contact`: one "item" with the bare
  // "jid", subscription "remove" when removing, "name" when not empty.
  XmppReturnStatus SendRequest(const Jid& contact, bool add, const std::string& name);

  bool HandleStanza(const XmlElement* stanza) override;

  const std::string& request_id() const { return m_id; }
  const XmlElement* stanza() const { return m_stanza.get(); }

  sigslot::signal1<RosterOutType> SignalResult;
  // (contact, name, subscription, group, the add flag of the request)
  sigslot::signal5<const Jid&, const std::string&, const std::string&, const std::string&, bool> SignalItem;
  sigslot::signal0<> SignalRosterTimeout;

 protected:
  int ProcessStart() override;
  int ProcessResponse() override;
  int OnTimeout() override;

 private:
  XmppReturnStatus Build(const std::string& type);

  std::string m_id;
  std::unique_ptr<XmlElement> m_stanza;
  Jid m_contact;
  bool m_add = true;
};

}  // namespace buzz
