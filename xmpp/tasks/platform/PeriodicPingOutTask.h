#pragma once
// The session's keep-alive: pings the server about every 30 s and raises
// SignalPingFailed when an awaited ping is not answered within 30 s.
//
// Rhythm: an awaited ping; on its reply at once a second ping whose reply is
// ignored (left to other handlers); 30 s later the next awaited ping. The
// task ends after a failure; a ping that cannot be sent ends it in error
// without the signal.
//
// Lives on the XMPP thread under the session's XmppClient (handler level
// single). Time-outs are noticed when the client polls its tasks.

#include <memory>

#include "jingle/buzz/XmlElement.h"
#include "jingle/buzz/XmppTask.h"
#include "jingle/sigslot/sigslot.h"

namespace buzz {

class PeriodicPingOutTask : public XmppTask {
 public:
  static constexpr int kTimeoutSeconds = 30;
  static constexpr char kId[] = "ping";

  explicit PeriodicPingOutTask(XmppTaskParentInterface* parent);
  ~PeriodicPingOutTask() override;

  // Builds the ping; XMPP_RETURN_BADSTATE once the task has left its initial state.
  XmppReturnStatus Send();
  bool HandleStanza(const XmlElement* stanza) override;
  bool awaitingReply() const { return m_awaitingReply; }

  sigslot::signal0<> SignalPingFailed;

 protected:
  int ProcessStart() override;
  int ProcessResponse() override;
  int OnTimeout() override;

 private:
  std::unique_ptr<XmlElement> m_ping;
  bool m_awaitingReply = false;
};

}  // namespace buzz
