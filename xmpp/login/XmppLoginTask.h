#pragma once
// The login of the game's XMPP client: STARTTLS, SASL PLAIN with the device
// fields, resource binding with the app's version and platform, session.
//
// Plugs into the engine as its login hook (XmppClientConnection installs
// it): the engine sends the stream header, checks the server's header and
// hands every stream's features to OnStreamFeatures and every other element
// to OnElement until the login ends in LoginSucceeded or LoginFailed (with
// one of the engine's error codes, below). Stanzas that tasks send meanwhile
// are queued by the engine and go out right after the session is bound.
//
// Lives on the XMPP thread: owned by the engine, called from inside its
// input handling; elements are borrowed for the call.
//
// Errors: ERROR_TLS (5) STARTTLS asked for but not offered, or not answered
// with <proceed>; ERROR_AUTH (6) no acceptable mechanism, no first element,
// an answer outside the SASL namespace, a challenge left unanswered;
// ERROR_UNAUTHORIZED (4) the server's SASL failure; ERROR_MISSING_USERNAME
// (12) a failure carrying <missing-username xmlns="google:auth"/>;
// ERROR_BIND (7) no bind or session feature, a bind answer that is not a
// result with a full JID, a session answer that is not a result.

#include <memory>
#include <string>

#include "jingle/buzz/Jid.h"
#include "jingle/buzz/SaslMechanism.h"
#include "jingle/buzz/XmppEngine.h"
#include "jingle/buzz/XmppLoginHook.h"

namespace buzz {

class XmppLoginTask : public XmppLoginHook {
 public:
  enum Step {
    kAwaitFeatures,   // the next stream's features
    kAwaitProceed,    // the answer to <starttls/>
    kAwaitAuth,       // the answer to <auth/> (or to a challenge's answer)
    kAwaitBind,       // the result of the binding request
    kAwaitSession,    // the result of the session request
    kDone,            // bound, or failed: nothing more is done
  };

  XmppLoginTask();
  ~XmppLoginTask() override;

  void OnStreamFeatures(XmppEngine* engine, const XmlElement& features) override;
  void OnElement(XmppEngine* engine, const XmlElement& element) override;

  Step step() const { return step_; }
  // True until the server accepted the credentials.
  bool auth_needed() const { return auth_needed_; }

  // The binding request: <iq type="set" id=...><bind xmlns=bind>[<resource>]
  // <version/><platform/></bind></iq>. `resource` is left out when empty;
  // `version` and `platform` are always present, empty or not.
  static std::unique_ptr<XmlElement> MakeBindRequest(const std::string& id,
                                                     const std::string& resource,
                                                     const std::string& version,
                                                     const std::string& platform);
  // <iq type="set" id=...><session xmlns=session/></iq>.
  static std::unique_ptr<XmlElement> MakeSessionRequest(const std::string& id);

 private:
  void StartTlsRequest(XmppEngine* engine, const XmlElement& features);
  void StartAuth(XmppEngine* engine, const XmlElement& features);
  void StartBind(XmppEngine* engine, const XmlElement& features);
  void OnProceed(XmppEngine* engine, const XmlElement& element);
  void OnAuthAnswer(XmppEngine* engine, const XmlElement& element);
  void OnBindAnswer(XmppEngine* engine, const XmlElement& element);
  void OnSessionAnswer(XmppEngine* engine, const XmlElement& element);
  // True when `element` is the answer awaited: an iq with the remembered
  // id that is not itself a request. Anything else is ignored.
  bool IsAwaitedAnswer(const XmlElement& element) const;
  void Fail(XmppEngine* engine, XmppEngine::Error error);

  Step step_ = kAwaitFeatures;
  bool auth_needed_ = true;
  std::string iq_id_;  // id of the bind or session request awaited
  Jid bound_jid_;
  std::unique_ptr<SaslMechanism> mechanism_;
};

}  // namespace buzz
