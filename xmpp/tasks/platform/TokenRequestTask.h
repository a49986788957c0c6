#pragma once
// The common working of the token registrations (SetPushTokenTask,
// SetDeviceTokenTask): one iq "set" to the own server, a 30 s wait, then
// SignalSuccess for a "result" reply or SignalError for any other reply.
// No reply in time: the task ends (done) and raises SignalTimeout (Task).
//
// Lives on the XMPP thread under the session's XmppClient (handler level
// single); the signals are raised there.

#include <memory>
#include <string>

#include "jingle/buzz/XmlElement.h"
#include "jingle/buzz/XmppTask.h"
#include "jingle/sigslot/sigslot.h"

namespace buzz {

class TokenRequestTask : public XmppTask {
 public:
  static constexpr int kTimeoutSeconds = 30;

  ~TokenRequestTask() override;

  bool HandleStanza(const XmlElement* stanza) override;

  const std::string& request_id() const { return m_id; }
  const XmlElement* stanza() const { return m_stanza.get(); }

  sigslot::signal0<> SignalError;
  sigslot::signal0<> SignalSuccess;

 protected:
  explicit TokenRequestTask(XmppTaskParentInterface* parent);

  // Builds the request with `id`: "query" in `ns` holding "token" and, when
  // `platform` is not empty, "platform". BADSTATE once the task has left
  // its initial state.
  XmppReturnStatus Build(const std::string& id, const std::string& ns, const std::string& token,
                         const std::string& platform);

  int ProcessStart() override;
  int ProcessResponse() override;
  int OnTimeout() override;

 private:
  std::string m_id;
  std::unique_ptr<XmlElement> m_stanza;
};

}  // namespace buzz
