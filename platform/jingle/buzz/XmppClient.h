#ifndef JINGLE_BUZZ_XMPPCLIENT_H_
#define JINGLE_BUZZ_XMPPCLIENT_H_

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "jingle/buzz/AsyncSocket.h"
#include "jingle/buzz/XmppClientSettings.h"
#include "jingle/buzz/XmppEngine.h"
#include "jingle/buzz/XmppTaskParentInterface.h"
#include "jingle/sigslot/sigslot.h"

namespace talk_base {
class Thread;
}

namespace buzz {

class PreXmppAuth;  // pre-authentication: not supported, always null here
class XmppTask;

// One XMPP connection as a task: Connect() hands it the settings and a
// socket; its first step connects the socket; the engine then opens the
// stream and runs the login hook. XMPP tasks hang from it and register with
// its engine as stanza handlers.
//
// Lives on the XMPP thread: built, used and destroyed there. Signals fire
// there. One client serves one connection. After the session closes the
// client stays alive (blocked) until its runner deletes it, so a pointer to
// it stays valid as long as its runner (the pump) lives.
class XmppClient : public XmppTaskParentInterface, public sigslot::has_slots<> {
 public:
  // Makes the SASL handler of a login from the user's JID and the copy of
  // the settings Connect took (password included).
  using SaslHandlerFactory =
      std::function<std::unique_ptr<SaslHandler>(const Jid& user, const XmppClientSettings&)>;
  // Makes the login hook of a connection (the login task).
  using LoginHookFactory = std::function<std::unique_ptr<XmppLoginHook>()>;

  explicit XmppClient(talk_base::TaskParent* parent);
  ~XmppClient() override;

  // Installs the login parts (SASL handler, login hook), before Connect.
  void SetSaslHandlerFactory(SaslHandlerFactory factory) { sasl_factory_ = std::move(factory); }
  void SetLoginHookFactory(LoginHookFactory factory) { login_factory_ = std::move(factory); }

  // Takes copies of the settings and ownership of `socket`. BADARGUMENT for
  // a null socket, BADSTATE when a socket is already held (nothing changes
  // then), NOTYETIMPLEMENTED for a pre-authenticator. Reports STATE_START.
  XmppReturnStatus Connect(const XmppClientSettings& settings, const std::string& lang,
                           AsyncSocket* socket, PreXmppAuth* pre_auth);
  // Closes the stream and the connection.
  XmppReturnStatus Disconnect();

  XmppEngine::State GetState() const;
  XmppEngine::Error GetError(int* subcode) const;
  const XmlElement* GetStreamError() const;
  // The bound full JID from the session's opening on (also after it
  // closed); the user's bare JID before.
  const Jid& jid() const;
  std::string NextId();
  // BADSTATE before Connect and after the session closed; queued while
  // the login runs.
  XmppReturnStatus SendStanza(const XmlElement* stanza);
  XmppReturnStatus SendRaw(const std::string& text);
  XmppReturnStatus SendStanzaError(const XmlElement* original, StanzaErrorCondition condition,
                                   const std::string& text);
  XmppEngine* engine() { return engine_.get(); }

  // Called by XmppTask: the client knows its tasks (and clears their client
  // pointer if it dies first) and registers them as stanza handlers at
  // `level` (none for HL_NONE).
  void AddXmppTask(XmppTask* task, XmppEngine::HandlerLevel level);
  void RemoveXmppTask(XmppTask* task);

  XmppClient* GetClient() override { return this; }

  // Copies of the settings' app and device facts (from Connect).
  std::string appName() const { return settings_.appName; }
  std::string appVersion() const { return settings_.version; }
  std::string platform() const { return settings_.platform; }
  std::string get_platform_store() const { return settings_.platform_store; }
  std::string get_device_model() const { return settings_.device_model; }
  std::string get_device_oem() const { return settings_.device_oem; }
  std::string get_device_os_version() const { return settings_.device_osver; }
  std::string get_device_Network_Type() const { return settings_.networkType; }

  // Every state change of the session (engine states).
  sigslot::signal1<XmppEngine::State> SignalStateChange;
  // Raw bytes in and out, for logging. The output of a SASL auth or
  // response is replaced by a placeholder, so credentials never reach it.
  sigslot::signal2<const char*, int> SignalLogInput;
  sigslot::signal2<const char*, int> SignalLogOutput;
  // The session closed; tasks end (XmppTask::OnDisconnect).
  sigslot::signal0<> SignalDisconnected;

 protected:
  int ProcessStart() override;
  int ProcessResponse() override;

 private:
  class Private;
  friend class Private;
  void OnEngineStateChange(int state);

  std::unique_ptr<XmppEngine> engine_;
  std::unique_ptr<Private> d_;
  std::unique_ptr<AsyncSocket> socket_;
  XmppClientSettings settings_;  // the copy taken by Connect
  SaslHandlerFactory sasl_factory_;
  LoginHookFactory login_factory_;
  std::vector<XmppTask*> tasks_;  // every task of this client, borrowed
  // The thread that called Connect (the XMPP thread); checked in debug
  // builds. Null before Connect, and when no talk_base::Thread runs there.
  talk_base::Thread* thread_ = nullptr;
};

}  // namespace buzz

#endif  // JINGLE_BUZZ_XMPPCLIENT_H_
