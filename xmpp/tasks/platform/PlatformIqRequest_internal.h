#pragma once
// The shared body of the platform request tasks written directly on
// XmppTask (theme store, theme purchase, games list): one iq "get" with one
// "query", a reply taken only with the request's id from its addressee (for
// a request without addressee: our server or account), a 30 s time-out.
//
// Lives on the XMPP thread under the session's XmppClient. Subclasses parse
// the reply in OnReplyArrived (when it is taken) or OnReplyProcessed (in the
// task's next step) and raise their signals there, on the XMPP thread.

#include <atomic>
#include <memory>
#include <string>

#include "jingle/buzz/Jid.h"
#include "jingle/buzz/QName.h"
#include "jingle/buzz/XmlElement.h"
#include "jingle/buzz/XmppTask.h"

namespace buzz {
namespace internal {

class PlatformIqRequest : public XmppTask {
 public:
  static constexpr int kReplyTimeoutSeconds = 30;

  explicit PlatformIqRequest(XmppTaskParentInterface* parent);
  ~PlatformIqRequest() override;

  bool HandleStanza(const XmlElement* stanza) override;

  const std::string& request_id() const { return request_id_; }
  const XmlElement* request() const { return request_.get(); }

 protected:
  // Builds the iq "get" to `to` with an empty `query` (its namespace the
  // default) and the id `class_name` + the next value of `counter`; returns
  // the query to fill, or null (nothing built) once the task has started.
  XmlElement* NewRequest(const Jid& to, const QName& query, const char* class_name, std::atomic<int>& counter);

  virtual void OnReplyArrived(const XmlElement& /*reply*/) {}
  virtual void OnReplyProcessed(const XmlElement& /*reply*/) {}

  int ProcessStart() override;
  int ProcessResponse() override;
  // Ends done; the kit then raises SignalTimeout.
  int OnTimeout() override;

 private:
  std::unique_ptr<XmlElement> request_;
  std::string request_id_;
  Jid to_;
};

}  // namespace internal
}  // namespace buzz
