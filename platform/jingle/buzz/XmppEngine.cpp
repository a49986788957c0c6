// XmppEngine: wiring, sending, handler registry and state. The input side
// (stream negotiation and dispatch) is in XmppEngine_Stream.cpp.

#include "jingle/buzz/XmppEngine.h"

#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmlPrinter_internal.h"

namespace buzz {

std::unique_ptr<XmppEngine> XmppEngine::Create() { return std::make_unique<XmppEngine>(); }

XmppEngine::XmppEngine() : parser_(XmlStreamParser::Create(this)) {}

XmppEngine::~XmppEngine() = default;

// XmppClient passes the account's domain as `host_name` and the name or IP text of the server it
// connects to as `domain`.
void XmppEngine::SetTlsServer(const std::string& host_name, const std::string& domain) {
  tls_server_host_name_ = host_name;
  tls_server_domain_ = domain;
}

const std::string& XmppEngine::GetTlsServerHostName() const {
  return tls_server_host_name_.empty() ? user_.domain() : tls_server_host_name_;
}

const std::string& XmppEngine::GetTlsServerDomain() const {
  return tls_server_domain_.empty() ? user_.domain() : tls_server_domain_;
}

XmppReturnStatus XmppEngine::Connect() {
  if (state_ != STATE_START) return XMPP_RETURN_BADSTATE;
  SetState(STATE_OPENING);
  if (state_ != STATE_OPENING) return XMPP_RETURN_OK;  // closed by the state handler
  RestartStream();
  return XMPP_RETURN_OK;
}

XmppReturnStatus XmppEngine::Disconnect() {
  if (state_ == STATE_CLOSED) return XMPP_RETURN_BADSTATE;
  // In STATE_START no stream has been opened, so there is none to end. The end tag is written here
  // because Close writes none for ERROR_NONE, and it must precede Close, which shuts the output.
  if (state_ != STATE_START) Write("</stream:stream>");
  Close(ERROR_NONE, 0);
  return XMPP_RETURN_OK;
}

void XmppEngine::ConnectionClosed(int subcode) { Close(ERROR_CONNECTION_CLOSED, subcode); }

XmppReturnStatus XmppEngine::SendStanza(const XmlElement* stanza) {
  if (!stanza) return XMPP_RETURN_BADARGUMENT;
  if (state_ == STATE_CLOSED) return XMPP_RETURN_BADSTATE;
  if (state_ != STATE_OPEN) {
    // Copied, so the caller's stanza need only live for the call. OK means accepted, not sent: if
    // the session closes before the login is done, Close discards the queue.
    queued_stanzas_.push_back(std::make_unique<XmlElement>(*stanza));
    return XMPP_RETURN_OK;
  }
  return SendLoginStanza(*stanza);
}

XmppReturnStatus XmppEngine::SendLoginStanza(const XmlElement& stanza) {
  if (state_ == STATE_CLOSED || !output_) return XMPP_RETURN_BADSTATE;
  internal::XmlPrintContext context;
  context.default_ns = NS_CLIENT;
  context.prefixes.emplace_back(STR_STREAM_PREFIX, NS_STREAM);
  std::string text;
  internal::PrintXml(stanza, context, &text);
  // The flag covers just this one synchronous Write, during which the output handler checks it to
  // keep credentials out of its log.
  writing_credentials_ = stanza.Name() == QN_SASL_AUTH || stanza.Name() == QN_SASL_RESPONSE;
  Write(text);
  writing_credentials_ = false;
  return XMPP_RETURN_OK;
}

// Unlike SendStanza this never queues: text handed over during the login is written at once, ahead
// of the stanzas still waiting.
XmppReturnStatus XmppEngine::SendRaw(std::string_view text) {
  if (state_ == STATE_CLOSED || !output_) return XMPP_RETURN_BADSTATE;
  Write(text);
  return XMPP_RETURN_OK;
}

XmppReturnStatus XmppEngine::SendStanzaError(const XmlElement* original,
                                             StanzaErrorCondition condition,
                                             const std::string& text) {
  if (!original) return XMPP_RETURN_BADARGUMENT;
  std::unique_ptr<XmlElement> answer = MakeStanzaError(*original, condition, text);
  // Follows the rules of SendStanza, so an answer made during the login is queued. The queue takes
  // its own copy, which lets `answer` be freed on return.
  return SendStanza(answer.get());
}

// With next_id_ at 7 this returns "7" and leaves 8, so ids do not repeat within one engine.
std::string XmppEngine::NextId() { return std::to_string(next_id_++); }

XmppReturnStatus XmppEngine::AddStanzaHandler(XmppStanzaHandler* handler, HandlerLevel level) {
  // The level indexes handlers_, so it must lie strictly between HL_NONE and HL_COUNT. A handler
  // may be registered once across all levels, which is why removal can stop at its first match.
  if (!handler || level <= HL_NONE || level >= HL_COUNT) return XMPP_RETURN_BADARGUMENT;
  for (const auto& entries : handlers_) {
    for (const HandlerEntry& entry : entries) {
      if (entry.handler == handler) return XMPP_RETURN_BADARGUMENT;
    }
  }
  handlers_[level].push_back(HandlerEntry{handler});
  return XMPP_RETURN_OK;
}

XmppReturnStatus XmppEngine::RemoveStanzaHandler(XmppStanzaHandler* handler) {
  for (auto& entries : handlers_) {
    for (auto it = entries.begin(); it != entries.end(); ++it) {
      if (it->handler != handler) continue;
      // Erasing would shift the later entries while a dispatch may be walking them. An emptied
      // entry keeps every position, and the handler can be added again at once because its old
      // entry no longer matches.
      if (dispatch_depth_ > 0) {
        it->handler = nullptr;  // swept once the dispatch is over
        handlers_removed_ = true;
      } else {
        entries.erase(it);
      }
      return XMPP_RETURN_OK;
    }
  }
  return XMPP_RETURN_BADARGUMENT;
}

void XmppEngine::SweepRemovedHandlers() {
  // Dispatches can nest: at depth 2 the end of the inner one leaves 1, and the sweep waits for the
  // outer one. The rebuilt lists keep the handlers' order.
  if (!handlers_removed_ || dispatch_depth_ > 0) return;
  handlers_removed_ = false;
  for (auto& entries : handlers_) {
    std::vector<HandlerEntry> kept;
    for (const HandlerEntry& entry : entries) {
      if (entry.handler) kept.push_back(entry);
    }
    entries.swap(kept);
  }
}

XmppEngine::Error XmppEngine::GetError(int* subcode) const {
  if (subcode) *subcode = subcode_;
  return error_;
}

void XmppEngine::StartTls(const std::string& domain) {
  if (state_ == STATE_CLOSED || !output_) return;
  // Set before the call because the output may fail at once and close this engine from inside it.
  encrypted_ = true;
  output_->StartTls(domain);
}

void XmppEngine::LoginSucceeded(const Jid& bound_jid) {
  if (state_ != STATE_OPENING) return;
  bound_jid_ = bound_jid;
  phase_ = Phase::kOpen;
  // What was queued during the login goes out before anything the state
  // change's listeners send.
  std::vector<std::unique_ptr<XmlElement>> queued;
  // Moved to a local list because a write can lead to Close, which clears queued_stanzas_ and
  // would destroy the stanza being sent. The state is tested before each stanza, and once more
  // after the last, so a closed session is not set to open again.
  queued.swap(queued_stanzas_);
  for (const auto& stanza : queued) {
    if (state_ != STATE_OPENING) return;
    SendLoginStanza(*stanza);
  }
  if (state_ == STATE_OPENING) SetState(STATE_OPEN);
}

void XmppEngine::LoginFailed(Error error, int subcode) { Close(error, subcode); }

void XmppEngine::Write(std::string_view bytes) {
  if (output_ && !bytes.empty()) output_->WriteOutput(bytes.data(), bytes.size());
}

void XmppEngine::SetState(State state) {
  if (state_ == state) return;
  // Assigned before the callback, so the handler already sees the new state. The handler may also
  // close the engine, so callers must test state_ again before going on.
  state_ = state;
  if (session_) session_->OnStateChange(state);
}

void XmppEngine::Close(Error error, int subcode) {
  // Closing the output may report the connection closed: the first reason
  // stays.
  if (state_ == STATE_CLOSED || closing_) return;
  // state_ changes only at the end, so this flag is what stops a nested Close during the write and
  // the shutdown of the output.
  closing_ = true;
  error_ = error;
  subcode_ = subcode;
  // A stream we opened is closed properly unless the transport is gone
  // (Disconnect has written the close already).
  bool transport_alive = error != ERROR_CONNECTION_CLOSED && error != ERROR_SOCKET;
  // A TLS failure on an opened stream still sends the end tag; a failed socket connect sends
  // nothing. The test needs the old phase, so it comes before phase_ is overwritten.
  if (error != ERROR_NONE && transport_alive && phase_ != Phase::kIdle) Write("</stream:stream>");
  phase_ = Phase::kClosed;
  queued_stanzas_.clear();
  if (output_) output_->CloseConnection();
  SetState(STATE_CLOSED);
}

}  // namespace buzz
