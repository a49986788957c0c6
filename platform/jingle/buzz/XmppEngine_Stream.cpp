// XmppEngine, input side: the stream header, features, handing the login
// to its hook, and dispatching stanzas once the session is open.

#include "jingle/buzz/Constants.h"
#include "jingle/buzz/HandOverBudget.h"
#include "jingle/buzz/XmlPrinter_internal.h"
#include "jingle/buzz/XmppEngine.h"
#include "jingle/talk_base/Logging.h"

namespace buzz {

namespace {

// A request that someone must answer: an iq of type "get" or "set".
bool IsRequestIq(const XmlElement& stanza) {
  if (stanza.Name() != QN_IQ) return false;
  const std::string& type = stanza.Attr(QN_TYPE);
  return type == STR_GET || type == STR_SET;
}

}  // namespace

void XmppEngine::RestartStream() {
  if (state_ == STATE_CLOSED) return;
  parser_->Reset();
  features_.reset();
  phase_ = Phase::kAwaitStreamStart;
  SendStreamHeader();
}

void XmppEngine::SendStreamHeader() {
  std::string header = "<stream:stream to=\"";
  internal::AppendEscapedAttr(GetTlsServerHostName(), &header);
  header.append("\" xml:lang=\"");
  internal::AppendEscapedAttr(language_.empty() ? "*" : language_, &header);
  header.append("\" version=\"1.0\" xmlns:stream=\"");
  header.append(NS_STREAM).append("\" xmlns=\"").append(NS_CLIENT).append("\">\r\n");
  Write(header);
}

void XmppEngine::HandleInput(const char* bytes, size_t len) {
  if (state_ != STATE_OPENING && state_ != STATE_OPEN) return;
  parser_->Parse(bytes, len);
}

void XmppEngine::OnStreamStart(const XmlElement& stream) {
  if (phase_ != Phase::kAwaitStreamStart) return;
  if (stream.Name() != QN_STREAM_STREAM || stream.Attr(QN_XMLNS) != NS_CLIENT ||
      stream.Attr(QN_VERSION) != STR_VERSION_1_0 || !stream.HasAttr(QN_ID)) {
    Close(ERROR_VERSION, 0);
    return;
  }
  stream_id_ = stream.Attr(QN_ID);
  phase_ = Phase::kAwaitFeatures;
}

void XmppEngine::OnStanza(std::unique_ptr<XmlElement> stanza) {
  if (phase_ == Phase::kClosed || phase_ == Phase::kIdle) return;
  if (stanza->Name() == QN_STREAM_ERROR) {
    const int condition = static_cast<int>(StreamErrorConditionOf(*stanza));
    stream_error_ = std::move(stanza);
    Close(ERROR_STREAM, condition);
    return;
  }
  switch (phase_) {
    case Phase::kAwaitFeatures:
      OnFeatures(std::move(stanza));
      return;
    case Phase::kLogin:
      login_hook_->OnElement(this, *stanza);
      return;
    case Phase::kOpen: {
      // What the stanza's work holds until it reaches the main thread.
      const HandOverBudget::CurrentScope scope(
          HandOverBudget::Get().Take(parser_->stanza_bytes() + HandOverBudget::kPerStanzaBytes));
      Dispatch(std::move(stanza));
      return;
    }
    default:
      return;
  }
}

void XmppEngine::OnFeatures(std::unique_ptr<XmlElement> features) {
  if (features->Name() != QN_STREAM_FEATURES) {
    Close(ERROR_VERSION, 0);
    return;
  }
  features_ = std::move(features);
  if (!login_hook_) {
    Close(ERROR_AUTH, 0);  // nothing could log us in
    return;
  }
  phase_ = Phase::kLogin;
  login_hook_->OnStreamFeatures(this, *features_);
}

void XmppEngine::OnStreamEnd() { Close(ERROR_DOCUMENT_CLOSED, 0); }

void XmppEngine::OnStanzaRefused(const XmlStreamError& error) {
  if (phase_ == Phase::kOpen) {
    // Anyone may send us a stanza: one past a limit goes, the session stays.
    // A request's sender would wait for an answer: it is told.
    LOG(LS_WARNING) << "dropped a stanza from the server: " << error.message;
    if (error.stanza_head && IsRequestIq(*error.stanza_head)) {
      SendStanzaError(error.stanza_head, StanzaErrorCondition::kPolicyViolation, error.message);
    }
    return;
  }
  // During the login only the server speaks, and the login cannot go on
  // without what it sent.
  OnStreamError(error);
}

void XmppEngine::OnStreamError(const XmlStreamError& error) {
  if (error.limit != XmlStreamLimit::kNone) SendPolicyViolation(error.limit);
  if (error.kind == XmlStreamErrorKind::kBadEncoding && phase_ != Phase::kIdle &&
      phase_ != Phase::kClosed) {
    // XMPP streams are UTF-8; the peer is told at once.
    SendLoginStanza(*MakeStreamError(StreamErrorCondition::kUnsupportedEncoding, std::string()));
  }
  Close(ERROR_XML, error.code);
}

void XmppEngine::SendPolicyViolation(XmlStreamLimit limit) {
  if (phase_ == Phase::kIdle || phase_ == Phase::kClosed) return;
  std::unique_ptr<XmlElement> error =
      MakeStreamError(StreamErrorCondition::kPolicyViolation, XmlStreamLimitText(limit));
  SendLoginStanza(*error);
}

void XmppEngine::Dispatch(std::unique_ptr<XmlElement> owned) {
  const XmlElement* stanza = owned.get();
  DispatchFrame frame;
  frame.stanza = std::move(owned);
  frame.outer = dispatching_;
  dispatching_ = &frame;
  ++dispatch_depth_;
  // Entries appended during the dispatch lie past `count` and are not asked;
  // a handler that closes the session ends the dispatch.
  for (size_t i = 0, count = handlers_[HL_PEEK].size(); i < count && state_ == STATE_OPEN; ++i) {
    if (XmppStanzaHandler* handler = handlers_[HL_PEEK][i].handler) handler->HandleStanza(stanza);
  }
  frame.may_take = true;
  bool taken = false;
  for (int level = HL_SINGLE; level < HL_COUNT && !taken; ++level) {
    for (size_t i = 0, count = handlers_[level].size();
         i < count && !taken && state_ == STATE_OPEN; ++i) {
      XmppStanzaHandler* handler = handlers_[level][i].handler;
      taken = handler && handler->HandleStanza(stanza);
      taken = taken || !frame.stanza;  // handed over: no one else may see it
    }
  }
  --dispatch_depth_;
  dispatching_ = frame.outer;
  SweepRemovedHandlers();
  if (!taken && state_ == STATE_OPEN && IsRequestIq(*stanza)) {
    SendStanzaError(stanza, StanzaErrorCondition::kServiceUnavailable, std::string());
  }
}

std::unique_ptr<XmlElement> XmppEngine::TakeStanza(const XmlElement* stanza) {
  if (!dispatching_ || !dispatching_->may_take || !stanza || dispatching_->stanza.get() != stanza) {
    return nullptr;
  }
  return std::move(dispatching_->stanza);
}

}  // namespace buzz
