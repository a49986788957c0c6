/*
 * Carries one request from building to its single reply. NewRequest stores the iq, its id and its
 * addressee, and HandleStanza matches replies against the last two. It has to be called before the
 * task starts, or the start step ends in error. Both hooks see the same reply, first on arrival
 * and then in the response step.
 */
#include "PlatformIqRequest_internal.h"

#include "jingle/buzz/Constants.h"

namespace buzz {
namespace internal {

PlatformIqRequest::PlatformIqRequest(XmppTaskParentInterface* parent) : XmppTask(parent, XmppEngine::HL_SINGLE) {
  set_timeout_seconds(kReplyTimeoutSeconds);
}

PlatformIqRequest::~PlatformIqRequest() = default;

XmlElement* PlatformIqRequest::NewRequest(const Jid& to, const QName& query, const char* class_name,
                                          std::atomic<int>& counter) {
  if (GetState() != STATE_INIT) return nullptr;
  // The counter is raised after use: with the class name "Task" and a counter of 7 the id is
  // "Task7", and the next request gets "Task8".
  request_id_ = class_name + std::to_string(counter++);
  to_ = to;
  request_ = MakeIq(STR_GET, to, request_id_);
  return request_->AddElement(std::make_unique<XmlElement>(query, true));
}

bool PlatformIqRequest::HandleStanza(const XmlElement* stanza) {
  // An empty id means no request was built, so nothing can be a reply to it.
  if (request_id_.empty() || !stanza || !MatchResponseIq(stanza, to_, request_id_)) return false;
  // Watching stops at the first match, so a second reply with the same id is not taken.
  StopWatchingStanzas();
  QueueStanza(stanza);
  OnReplyArrived(*stanza);
  return true;
}

int PlatformIqRequest::ProcessStart() {
  if (!request_) return STATE_ERROR;
  return SendStanza(request_.get()) == XMPP_RETURN_OK ? STATE_RESPONSE : STATE_ERROR;
}

int PlatformIqRequest::ProcessResponse() {
  const XmlElement* reply = NextStanza();
  if (!reply) return STATE_BLOCKED;
  OnReplyProcessed(*reply);
  return STATE_DONE;
}

int PlatformIqRequest::OnTimeout() {
  StopWatchingStanzas();
  return STATE_DONE;
}

}  // namespace internal
}  // namespace buzz
