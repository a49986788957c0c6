#pragma once
// One ping on request (for example when the app returns from the
// background): SignalPingFailed when the server does not answer within 15 s.
// Its id ("pingx") differs from the keep-alive's, so the two never take each
// other's replies.
//
// Lives on the XMPP thread under the session's XmppClient (handler level
// single); done after its reply or its time-out.

#include <memory>

#include "jingle/buzz/XmlElement.h"
#include "jingle/buzz/XmppTask.h"
#include "jingle/sigslot/sigslot.h"

namespace buzz {

class PingOutTask : public XmppTask {
 public:
  static constexpr int kTimeoutSeconds = 15;
  static constexpr char kId[] = "pingx";

  explicit PingOutTask(XmppTaskParentInterface* parent);
  ~PingOutTask() override;

  // Builds the ping; XMPP_RETURN_BADSTATE once the task has left its initial state.
  XmppReturnStatus Send();
  bool HandleStanza(const XmlElement* stanza) override;

  sigslot::signal0<> SignalPingFailed;

 protected:
  int ProcessStart() override;
  int ProcessResponse() override;
  int OnTimeout() override;

 private:
  std::unique_ptr<XmlElement> m_ping;
};

}  // namespace buzz
