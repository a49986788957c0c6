#pragma once
// Service discovery queries (disco#info, disco#items) and in-band
// registration: the registration form, registering, changing the password and
// removing the account. One instance sends one request and reports the reply
// through its signals.
//
// Lives on the XMPP thread under the session's XmppClient; the signals are
// raised there (with the reply's "from"), so listeners hand their work to the
// main thread themselves. A reply is taken only with the request's id and
// from its addressee (for a request without addressee: our server or
// account). No time-out of its own.

#include <memory>
#include <string>

#include "DiscoQueryType.h"
#include "jingle/buzz/Jid.h"
#include "jingle/buzz/XmlElement.h"
#include "jingle/buzz/XmppTask.h"
#include "jingle/sigslot/sigslot.h"

namespace buzz {

class DiscoInfoTask : public XmppTask {
 public:
  explicit DiscoInfoTask(XmppTaskParentInterface* parent);
  ~DiscoInfoTask() override;

  // Each send operation builds the request (replacing an earlier one) with
  // a new id "disco<N>" (N process-wide, from 0) and returns XMPP_RETURN_OK,
  // or XMPP_RETURN_BADSTATE (nothing built) once the task has started.

  // An iq "get": kind 0 a disco#info "query", 1 a disco#items "query", 3 a
  // registration "query"; any other kind no child.
  XmppReturnStatus Send(DiscoQueryType kind, const Jid& jid);
  XmppReturnStatus SendGet(DiscoQueryType kind, const Jid& jid);
  // An iq "set" with a registration "query" holding "username" and
  // "password". The kind is recorded even when the state check fails.
  XmppReturnStatus SendRequest(DiscoQueryType kind, const Jid& jid, const std::string& username,
                               const std::string& password);
  // SendRequest with kind 2 and the JID's node as the user name.
  XmppReturnStatus ChangePassword(const Jid& jid, const std::string& password);
  // An iq "set" with a registration "query" holding an empty "remove". The
  // request is an account removal whatever `kind` says, so the kind is
  // recorded as 5.
  XmppReturnStatus SendRequestUnregister(DiscoQueryType kind, const Jid& jid);

  bool HandleStanza(const XmlElement* stanza) override;

  DiscoQueryType kind() const { return kind_; }
  const std::string& request_id() const { return request_id_; }
  const XmlElement* request() const { return request_.get(); }

  // (from, user name, password): a result to a kind-3 request with a registration "query".
  sigslot::signal3<const Jid&, const std::string&, const std::string&> SignalRegistrationForm;
  // (from, condition): a failed reply to any kind but 5.
  sigslot::signal2<const Jid&, const std::string&> SignalError;
  // (from, condition): a failed reply to kind 5.
  sigslot::signal2<const Jid&, const std::string&> SignalUnregisterError;
  // (from): a result to kind 5.
  sigslot::signal1<const Jid&> SignalUnregistered;
  // (from): any other result.
  sigslot::signal1<const Jid&> SignalDone;

 protected:
  int ProcessStart() override;
  int ProcessResponse() override;
  // Raises the one signal that `reply` calls for under the recorded kind.
  void ReportReply(const XmlElement& reply);

 private:
  XmlElement* NewRequest(const std::string& type, const Jid& jid);

  DiscoQueryType kind_ = DISCO_INFO;
  std::unique_ptr<XmlElement> request_;
  std::string request_id_;
  Jid to_;
};

}  // namespace buzz
