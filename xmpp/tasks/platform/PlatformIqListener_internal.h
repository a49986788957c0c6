#pragma once
// The shared body of the platform push listeners written directly on
// XmppTask (featured theme, game requests and their answers, ads): takes
// every iq holding a "query" named `query` from an allowed sender (the
// connected server's domain, or the game service's domain), parses it at
// once (OnPush, on the XMPP thread) and answers a "set" with an empty result
// in its next step. Never ends by itself.
//
// Lives on the XMPP thread under the session's XmppClient; pushes from
// other senders are left to the engine and logged as warnings.

#include "jingle/buzz/QName.h"
#include "jingle/buzz/XmlElement.h"
#include "jingle/buzz/XmppTask.h"

namespace buzz {
namespace internal {

class PlatformIqListener : public XmppTask {
 public:
  PlatformIqListener(XmppTaskParentInterface* parent, const QName& query);
  ~PlatformIqListener() override;

  bool HandleStanza(const XmlElement* stanza) override;

  const QName& query_name() const { return query_; }

 protected:
  // The push and its "query" (never null); raise the signal here.
  virtual void OnPush(const XmlElement& push, const XmlElement& query) = 0;

  int ProcessStart() override;

 private:
  QName query_;
};

}  // namespace internal
}  // namespace buzz
