/*
 * Runs the login as a state machine driven by the engine. Stream features choose the next phase
 * (TLS, authentication or binding), and step_ decides which handler receives each other element.
 * TLS and SASL success each restart the stream, which brings new features and so the next phase;
 * binding and session follow on the same stream. Every failure goes through Fail, which ends the
 * machine.
 */
#include "XmppLoginTask.h"

#include <vector>

#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmlElement.h"

namespace buzz {

XmppLoginTask::XmppLoginTask() = default;
XmppLoginTask::~XmppLoginTask() = default;

void XmppLoginTask::OnStreamFeatures(XmppEngine* engine, const XmlElement& features) {
  if (step_ != kAwaitFeatures) return;
  // With TLS wanted, the first features lead to STARTTLS, the second to SASL and the third to
  // binding. SetTls(false) and auth_needed_ = false are what move the choice along; without them a
  // phase would repeat on the restarted stream.
  if (engine->GetTls()) {
    StartTlsRequest(engine, features);
  } else if (auth_needed_) {
    StartAuth(engine, features);
  } else {
    StartBind(engine, features);
  }
}

void XmppLoginTask::OnElement(XmppEngine* engine, const XmlElement& element) {
  switch (step_) {
    case kAwaitProceed:
      OnProceed(engine, element);
      return;
    case kAwaitAuth:
      OnAuthAnswer(engine, element);
      return;
    case kAwaitBind:
      OnBindAnswer(engine, element);
      return;
    case kAwaitSession:
      OnSessionAnswer(engine, element);
      return;
    case kAwaitFeatures:
    case kDone:
      return;  // nothing is awaited
  }
}

void XmppLoginTask::StartTlsRequest(XmppEngine* engine, const XmlElement& features) {
  // TLS is required whenever it is asked for: a server that does not offer
  // it gets no credentials.
  if (!features.FirstNamed(QN_TLS_STARTTLS)) {
    Fail(engine, XmppEngine::ERROR_TLS);
    return;
  }
  // The step changes before the send, so an answer is matched against the new step even if it
  // arrives during the call. The other requests keep the same order.
  step_ = kAwaitProceed;
  engine->SendLoginStanza(XmlElement(QN_TLS_STARTTLS, true));
}

void XmppLoginTask::OnProceed(XmppEngine* engine, const XmlElement& element) {
  if (element.Name() != QN_TLS_PROCEED) {
    Fail(engine, XmppEngine::ERROR_TLS);
    return;
  }
  // Set before the restart, because OnStreamFeatures drops features that arrive in any other step.
  step_ = kAwaitFeatures;
  engine->StartTls(engine->GetTlsServerDomain());
  if (engine->GetState() == XmppEngine::STATE_CLOSED) {
    step_ = kDone;  // the output could not start TLS
    return;
  }
  // Marks the TLS phase as finished, so the next features go on to authentication.
  engine->SetTls(false);
  // The new header waits in the socket until the handshake is done.
  engine->RestartStream();
}

void XmppLoginTask::StartAuth(XmppEngine* engine, const XmlElement& features) {
  const XmlElement* offered = features.FirstNamed(QN_SASL_MECHANISMS);
  SaslHandler* handler = engine->sasl_handler();
  if (!offered || !handler) {
    Fail(engine, XmppEngine::ERROR_AUTH);
    return;
  }
  std::vector<std::string> names;
  for (const XmlElement* m = offered->FirstNamed(QN_SASL_MECHANISM); m;
       m = m->NextNamed(QN_SASL_MECHANISM)) {
    names.push_back(m->BodyText());
  }
  // The handler sees the offered names together with the stream's encryption state, so it can
  // refuse a mechanism that is on offer. An empty choice leaves mechanism_ null and ends in
  // ERROR_AUTH below.
  const std::string choice = handler->ChooseBestSaslMechanism(names, engine->IsEncrypted());
  if (!choice.empty()) mechanism_ = handler->CreateSaslMechanism(choice);
  std::unique_ptr<XmlElement> auth = mechanism_ ? mechanism_->StartSaslAuth() : nullptr;
  if (!auth) {
    Fail(engine, XmppEngine::ERROR_AUTH);
    return;
  }
  step_ = kAwaitAuth;
  engine->SendLoginStanza(*auth);
}

void XmppLoginTask::OnAuthAnswer(XmppEngine* engine, const XmlElement& element) {
  if (element.Name().Namespace() != NS_SASL) {
    Fail(engine, XmppEngine::ERROR_AUTH);
    return;
  }
  // A challenge leaves step_ at kAwaitAuth, so several rounds can follow one another through the
  // same mechanism_.
  if (element.Name() == QN_SASL_CHALLENGE) {
    std::unique_ptr<XmlElement> answer = mechanism_->HandleSaslChallenge(&element);
    if (!answer) {
      Fail(engine, XmppEngine::ERROR_AUTH);
      return;
    }
    engine->SendLoginStanza(*answer);
    return;
  }
  if (element.Name() == QN_SASL_SUCCESS) {
    mechanism_->HandleSaslSuccess(&element);
    // The mechanism holds its own copy of the password, so it is released as soon as the server
    // has accepted. XMPP then requires a new stream, whose features lead to binding because
    // auth_needed_ is now false.
    mechanism_.reset();
    auth_needed_ = false;
    step_ = kAwaitFeatures;
    engine->RestartStream();
    return;
  }
  // Any SASL element other than a challenge or success counts as a refusal, whatever its name. The
  // mechanism is told before Fail destroys it.
  mechanism_->HandleSaslFailure(&element);
  Fail(engine, element.FirstNamed(QN_MISSING_USERNAME) ? XmppEngine::ERROR_MISSING_USERNAME
                                                       : XmppEngine::ERROR_UNAUTHORIZED);
}

void XmppLoginTask::StartBind(XmppEngine* engine, const XmlElement& features) {
  // Both features are checked up front, so a server without session support fails here, before any
  // bind request is sent.
  if (!features.FirstNamed(QN_BIND_BIND) || !features.FirstNamed(QN_SESSION_SESSION)) {
    Fail(engine, XmppEngine::ERROR_BIND);
    return;
  }
  iq_id_ = engine->NextId();
  step_ = kAwaitBind;
  engine->SendLoginStanza(*MakeBindRequest(iq_id_, engine->GetRequestedResource(),
                                           engine->version, engine->platform));
}

bool XmppLoginTask::IsAwaitedAnswer(const XmlElement& element) const {
  // If iq_id_ is "7", an iq of type "result" or "error" with id "7" passes, while a "get" with id
  // "7" or a result with id "8" does not. Errors must pass so that the callers can end the login
  // instead of waiting on.
  if (element.Name() != QN_IQ || element.Attr(QN_ID) != iq_id_) return false;
  const std::string& type = element.Attr(QN_TYPE);
  return type != STR_GET && type != STR_SET;
}

void XmppLoginTask::OnBindAnswer(XmppEngine* engine, const XmlElement& element) {
  if (!IsAwaitedAnswer(element)) return;
  // Only the first child element is examined. Without a <bind> holding a <jid>, bound stays a
  // default Jid and takes the same failure path as an address lacking a resource.
  const XmlElement* bind = element.FirstElement();
  const XmlElement* jid = bind && bind->Name() == QN_BIND_BIND ? bind->FirstNamed(QN_BIND_JID)
                                                               : nullptr;
  Jid bound = jid ? Jid(jid->BodyText()) : Jid();
  if (element.Attr(QN_TYPE) != STR_RESULT || !bound.IsFull()) {
    Fail(engine, XmppEngine::ERROR_BIND);
    return;
  }
  bound_jid_ = bound;
  // A fresh id keeps a repeated bind answer from being taken for the session's answer.
  iq_id_ = engine->NextId();
  step_ = kAwaitSession;
  engine->SendLoginStanza(*MakeSessionRequest(iq_id_));
}

void XmppLoginTask::OnSessionAnswer(XmppEngine* engine, const XmlElement& element) {
  if (!IsAwaitedAnswer(element)) return;
  if (element.Attr(QN_TYPE) != STR_RESULT) {
    Fail(engine, XmppEngine::ERROR_BIND);
    return;
  }
  // The bound address was kept since the bind answer and is reported only now, once the session is
  // confirmed too.
  step_ = kDone;
  engine->LoginSucceeded(bound_jid_);
}

void XmppLoginTask::Fail(XmppEngine* engine, XmppEngine::Error error) {
  // kDone comes first, so anything the engine delivers from here on is ignored by both entry
  // points. Dropping the mechanism also releases its password copy.
  step_ = kDone;
  mechanism_.reset();
  engine->LoginFailed(error);
}

std::unique_ptr<XmlElement> XmppLoginTask::MakeBindRequest(const std::string& id,
                                                           const std::string& resource,
                                                           const std::string& version,
                                                           const std::string& platform) {
  auto iq = std::make_unique<XmlElement>(QN_IQ);
  iq->SetAttr(QN_TYPE, STR_SET);
  iq->SetAttr(QN_ID, id);
  XmlElement* bind = iq->AddElement(std::make_unique<XmlElement>(QN_BIND_BIND, true));
  // The captured bind pointer is borrowed from iq, which owns the element and outlives the
  // lambda's calls.
  auto add_child = [bind](const QName& name, const std::string& text) {
    XmlElement* child = bind->AddElement(std::make_unique<XmlElement>(name));
    if (!text.empty()) child->AddText(text);  // an empty one prints as <name/>
  };
  // With no <resource> element, XMPP leaves it to the server to generate one; OnBindAnswer reads
  // the resulting address from the reply.
  if (!resource.empty()) add_child(QN_BIND_RESOURCE, resource);
  add_child(QN_BIND_VERSION, version);
  add_child(QN_BIND_PLATFORM, platform);
  return iq;
}

std::unique_ptr<XmlElement> XmppLoginTask::MakeSessionRequest(const std::string& id) {
  auto iq = std::make_unique<XmlElement>(QN_IQ);
  iq->SetAttr(QN_TYPE, STR_SET);
  iq->SetAttr(QN_ID, id);
  iq->AddElement(std::make_unique<XmlElement>(QN_SESSION_SESSION, true));
  return iq;
}

}  // namespace buzz
