/*
 * Connects a task to the XMPP client: it registers for incoming stanzas, queues those it accepts
 * and builds or matches iq stanzas. Stanzas are queued while the engine dispatches them and
 * handled later, when the woken task pulls them with NextStanza. Each queued stanza travels with
 * its budget charge, so the cost stays accounted for until the work is done.
 */
#include "jingle/buzz/XmppTask.h"

#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmppClient.h"
#include "jingle/talk_base/Logging.h"

namespace buzz {

XmppTask::XmppTask(XmppTaskParentInterface* parent, XmppEngine::HandlerLevel level)
    : XmppTaskParentInterface(parent), client_(parent->GetClient()) {
  // Without a client the task gets no id and no registration; the sending methods then return
  // BADSTATE.
  if (!client_) return;
  id_ = client_->NextId();
  client_->SignalDisconnected.connect(this, &XmppTask::OnClientDisconnected);
  client_->AddXmppTask(this, level);
  watching_ = level != XmppEngine::HL_NONE;
}

XmppTask::~XmppTask() {
  if (client_) client_->RemoveXmppTask(this);
}

void XmppTask::Stop() {
  StopWatchingStanzas();
  XmppTaskParentInterface::Stop();
}

// Safe to repeat, since watching_ is cleared after the first call. Removal during a dispatch is
// allowed too: the engine does not ask a removed handler again.
void XmppTask::StopWatchingStanzas() {
  if (watching_ && client_) client_->engine()->RemoveStanzaHandler(this);
  watching_ = false;
}

XmppReturnStatus XmppTask::SendStanza(const XmlElement* stanza) {
  if (!client_) return XMPP_RETURN_BADSTATE;
  return client_->SendStanza(stanza);
}

XmppReturnStatus XmppTask::SendStanzaError(const XmlElement* original,
                                           StanzaErrorCondition condition,
                                           const std::string& text) {
  if (!client_) return XMPP_RETURN_BADSTATE;
  return client_->SendStanzaError(original, condition, text);
}

void XmppTask::OnDisconnect() { Error(); }

// Call this from within HandleStanza. Taking the stanza avoids a copy, but the engine refuses that
// to HL_PEEK handlers because others must still see it, so those queue a copy.
void XmppTask::QueueStanza(const XmlElement* stanza) {
  if (!stanza) return;
  std::unique_ptr<XmlElement> kept = client_ ? client_->engine()->TakeStanza(stanza) : nullptr;
  if (!kept) kept = std::make_unique<XmlElement>(*stanza);
  // The charge has to be read now, while the engine's dispatch scope still makes it current.
  stanza_queue_.push_back(Queued{std::move(kept), HandOverBudget::Current()});
  Wake();
}

// The returned pointer is valid until the next call, which frees that stanza and drops its charge
// before looking at the queue. Null means the queue is empty.
const XmlElement* XmppTask::NextStanza() {
  next_stanza_.reset();
  next_charge_.reset();
  if (stanza_queue_.empty()) return nullptr;
  next_stanza_ = std::move(stanza_queue_.front().stanza);
  next_charge_ = std::move(stanza_queue_.front().charge);
  stanza_queue_.pop_front();
  // Work started for this stanza now runs under the charge it arrived with.
  HandOverBudget::SetCurrent(next_charge_);
  return next_stanza_.get();
}

namespace {

bool IsReplyWithId(const XmlElement* stanza, const std::string& id) {
  if (!stanza || stanza->Name() != QN_IQ || stanza->Attr(QN_ID) != id) return false;
  const std::string& type = stanza->Attr(QN_TYPE);
  return type == STR_RESULT || type == STR_ERROR;
}

void LogDroppedReply(const std::string& id, const std::string& from) {
  LOG(LS_WARNING) << "dropped reply " << id << " from unexpected sender '" << from << "'";
}

}  // namespace

// Matching the id alone is not enough, as another sender could use the same one; the reply must
// also come from the party that was asked.
bool XmppTask::MatchResponseIq(const XmlElement* stanza, const Jid& to, const std::string& id) {
  if (!IsReplyWithId(stanza, id)) return false;
  const std::string& from_text = stanza->Attr(QN_FROM);
  Jid from(from_text);
  // An unparsable sender has to be refused here, because below an invalid JID counts as an absent
  // sender, meaning our own server.
  if (!from_text.empty() && !from.IsValid()) {
    LogDroppedReply(id, from_text);
    return false;
  }
  if (from == to) return true;
  if (client_) {
    // Our own server and account may answer without naming themselves.
    const Jid& me = client_->jid();
    Jid server(me.domain());
    // With our JID as u@h/r, a request to u@h accepts a reply from h, from u@h or without a
    // sender, but not one from x@h.
    bool to_ourselves = !to.IsValid() || to == server || to == me.BareJid();
    bool from_ourselves = !from.IsValid() || from == server || from == me.BareJid();
    if (to_ourselves && from_ourselves) return true;
  }
  LogDroppedReply(id, from_text);
  return false;
}

// Accepts any sender within the domain, whatever its node or resource. Unlike MatchResponseIq, it
// does not let a reply without a sender pass.
bool XmppTask::MatchResponseIqFromDomain(const XmlElement* stanza, const std::string& domain,
                                         const std::string& id) {
  if (!IsReplyWithId(stanza, id)) return false;
  Jid from(stanza->Attr(QN_FROM));
  Jid expected(domain);
  if (from.IsValid() && expected.IsValid() && from.domain() == expected.domain()) return true;
  LogDroppedReply(id, stanza->Attr(QN_FROM));
  return false;
}

bool XmppTask::MatchRequestIq(const XmlElement* stanza, const std::string& type,
                              const QName& name) {
  return stanza && stanza->Name() == QN_IQ && stanza->Attr(QN_TYPE) == type &&
         stanza->FirstNamed(name) != nullptr;
}

// Empty or invalid arguments leave their attribute out; an iq without "to" is handled by the
// user's own server.
std::unique_ptr<XmlElement> XmppTask::MakeIq(const std::string& type, const Jid& to,
                                             const std::string& id) {
  auto iq = std::make_unique<XmlElement>(QN_IQ);
  if (!type.empty()) iq->SetAttr(QN_TYPE, type);
  if (to.IsValid()) iq->SetAttr(QN_TO, to.Str());
  if (!id.empty()) iq->SetAttr(QN_ID, id);
  return iq;
}

// Addresses the answer to the request's sender; a null query yields a result with only its type
// set.
std::unique_ptr<XmlElement> XmppTask::MakeIqResult(const XmlElement* query) {
  auto result = std::make_unique<XmlElement>(QN_IQ);
  result->SetAttr(QN_TYPE, STR_RESULT);
  if (query && query->HasAttr(QN_FROM)) result->SetAttr(QN_TO, query->Attr(QN_FROM));
  // A request without an id gets an answer without one, as its errors do.
  if (query && query->HasAttr(QN_ID)) result->SetAttr(QN_ID, query->Attr(QN_ID));
  return result;
}

}  // namespace buzz
