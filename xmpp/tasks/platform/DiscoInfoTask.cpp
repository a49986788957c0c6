/*
 * Sends one discovery or registration iq and turns the reply into a signal. A send operation has
 * to come before the start, because it stores the request, its id, its addressee and the kind.
 * ProcessStart then sends the stored request, HandleStanza queues the matching reply, and
 * ProcessResponse passes it to ReportReply, where the kind decides which signal is raised.
 */
#include "DiscoInfoTask.h"

#include <atomic>

#include "jingle/buzz/Constants.h"

namespace buzz {

namespace {

// The counter is shared by all instances and atomic, so two tasks do not draw the same number even
// on different threads. The first call gives "disco0", the second "disco1".
std::string NextDiscoId() {
  static std::atomic<int> next{0};
  return "disco" + std::to_string(next++);
}

// The local name of the first child of the reply's "error", when that child
// is an element; empty otherwise.
std::string ErrorCondition(const XmlElement& reply) {
  // For an "error" whose first child is the element "not-authorized", the result is
  // "not-authorized". If text comes first, AsElement gives null and the condition is empty, even
  // when an element follows.
  const XmlElement* error = reply.FirstNamed(QN_ERROR);
  const XmlChild* first = error ? error->FirstChild() : nullptr;
  const XmlElement* condition = first ? first->AsElement() : nullptr;
  return condition ? condition->Name().LocalPart() : std::string();
}

std::string TextOf(const XmlElement* parent, const QName& name) {
  const XmlElement* child = parent ? parent->FirstNamed(name) : nullptr;
  return child ? child->BodyText() : std::string();
}

}  // namespace

DiscoInfoTask::DiscoInfoTask(XmppTaskParentInterface* parent) : XmppTask(parent, XmppEngine::HL_SINGLE) {}

DiscoInfoTask::~DiscoInfoTask() = default;

XmlElement* DiscoInfoTask::NewRequest(const std::string& type, const Jid& jid) {
  // The id and the addressee change together with the request because HandleStanza compares
  // replies with both. The returned pointer belongs to request_ and dies with the next call of
  // this method.
  request_id_ = NextDiscoId();
  to_ = jid;
  request_ = MakeIq(type, jid, request_id_);
  return request_.get();
}

XmppReturnStatus DiscoInfoTask::Send(DiscoQueryType kind, const Jid& jid) {
  // Checked before anything is stored, so a refused call leaves the kind and the request of the
  // running task alone.
  if (GetState() != STATE_INIT) return XMPP_RETURN_BADSTATE;
  kind_ = kind;
  XmlElement* iq = NewRequest(STR_GET, jid);
  // The kinds exclude each other, so at most one child is added. The flag `true` makes the child's
  // namespace the default one, so it is written without a prefix.
  if (kind == DISCO_INFO) iq->AddElement(std::make_unique<XmlElement>(QN_DISCO_INFO_QUERY, true));
  if (kind == DISCO_ITEMS) iq->AddElement(std::make_unique<XmlElement>(QN_DISCO_ITEMS_QUERY, true));
  if (kind == DISCO_REGISTER_FORM) iq->AddElement(std::make_unique<XmlElement>(QN_IQ_REGISTER_QUERY, true));
  return XMPP_RETURN_OK;
}

XmppReturnStatus DiscoInfoTask::SendGet(DiscoQueryType kind, const Jid& jid) { return Send(kind, jid); }

XmppReturnStatus DiscoInfoTask::SendRequest(DiscoQueryType kind, const Jid& jid, const std::string& username,
                                            const std::string& password) {
  kind_ = kind;
  if (GetState() != STATE_INIT) return XMPP_RETURN_BADSTATE;
  // AddElement returns the child it has taken over, so `query` points into request_ and must not
  // be freed here.
  XmlElement* query = NewRequest(STR_SET, jid)->AddElement(std::make_unique<XmlElement>(QN_IQ_REGISTER_QUERY, true));
  query->AddElement(std::make_unique<XmlElement>(QN_DISCO_USERNAME))->SetBodyText(username);
  query->AddElement(std::make_unique<XmlElement>(QN_DISCO_PASSWORD))->SetBodyText(password);
  return XMPP_RETURN_OK;
}

XmppReturnStatus DiscoInfoTask::ChangePassword(const Jid& jid, const std::string& password) {
  // The same JID serves as the addressee and as the source of the user name, which is the part
  // before the "@".
  return SendRequest(DISCO_CHANGE_PASSWORD, jid, jid.node(), password);
}

XmppReturnStatus DiscoInfoTask::SendRequestUnregister(DiscoQueryType, const Jid& jid) {
  if (GetState() != STATE_INIT) return XMPP_RETURN_BADSTATE;
  kind_ = DISCO_UNREGISTER;
  XmlElement* query =
      NewRequest(STR_SET, jid)->AddElement(std::make_unique<XmlElement>(QN_IQ_UNREGISTER_QUERY, true));
  query->AddElement(std::make_unique<XmlElement>(QN_DISCO_REMOVE));
  return XMPP_RETURN_OK;
}

bool DiscoInfoTask::HandleStanza(const XmlElement* stanza) {
  // An empty id means that no request has been built, so no stanza can be the reply. Returning
  // true claims the stanza; false leaves it to other handlers.
  if (request_id_.empty() || !stanza || !MatchResponseIq(stanza, to_, request_id_)) return false;
  QueueStanza(stanza);
  return true;
}

int DiscoInfoTask::ProcessStart() {
  // Starting the task without a successful send operation before it ends in the error state.
  if (!request_) return STATE_ERROR;
  return SendStanza(request_.get()) == XMPP_RETURN_OK ? STATE_RESPONSE : STATE_ERROR;
}

int DiscoInfoTask::ProcessResponse() {
  const XmlElement* reply = NextStanza();
  // Nothing is queued until HandleStanza has accepted a reply, so the task waits in this state.
  if (!reply) return STATE_BLOCKED;
  ReportReply(*reply);
  return STATE_DONE;
}

void DiscoInfoTask::ReportReply(const XmlElement& reply) {
  const Jid from(reply.Attr(QN_FROM));
  // Whatever is not of type "result" counts as a failure, a missing type included.
  if (reply.Attr(QN_TYPE) != STR_RESULT) {
    const std::string condition = ErrorCondition(reply);
    if (kind_ == DISCO_UNREGISTER) {
      SignalUnregisterError(from, condition);
    } else {
      SignalError(from, condition);
    }
    return;
  }
  switch (kind_) {
    case DISCO_UNREGISTER:
      SignalUnregistered(from);
      return;
    case DISCO_REGISTER_FORM:
      // The return keeps a form from raising SignalDone as well. A result without the registration
      // "query" breaks out and is reported as plainly done.
      if (const XmlElement* query = reply.FirstNamed(QN_IQ_REGISTER_QUERY)) {
        SignalRegistrationForm(from, TextOf(query, QN_DISCO_USERNAME), TextOf(query, QN_DISCO_PASSWORD));
        return;
      }
      break;
    // Discovery results end up here too: listeners learn who answered, but not what the reply
    // contained.
    default:
      break;
  }
  SignalDone(from);
}

}  // namespace buzz
