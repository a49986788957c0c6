#ifndef JINGLE_BUZZ_XMPPENGINE_H_
#define JINGLE_BUZZ_XMPPENGINE_H_

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "jingle/buzz/Jid.h"
#include "jingle/buzz/SaslHandler.h"
#include "jingle/buzz/StanzaError.h"
#include "jingle/buzz/StreamError.h"
#include "jingle/buzz/XmlElement.h"
#include "jingle/buzz/XmlStreamParser.h"
#include "jingle/buzz/XmppLoginHook.h"
#include "jingle/buzz/XmppOutputHandler.h"
#include "jingle/buzz/XmppSessionHandler.h"
#include "jingle/buzz/XmppStanzaHandler.h"

namespace buzz {

enum XmppReturnStatus {
  XMPP_RETURN_OK = 0,
  XMPP_RETURN_BADARGUMENT = 1,
  XMPP_RETURN_BADSTATE = 2,
  XMPP_RETURN_PENDING = 3,
  XMPP_RETURN_UNEXPECTED = 4,
  XMPP_RETURN_NOTYETIMPLEMENTED = 5,
};

// One XMPP client stream, independent of any transport: bytes come in
// through HandleInput and go out through the XmppOutputHandler.
//
// Lives on the XMPP thread: built, used and destroyed there; not
// thread-safe. Handlers are borrowed and must stay alive while registered;
// the engine must not be destroyed from inside one of its own callbacks.
//
// Session: Connect() sends the stream header (state OPENING); the engine
// checks the server's header (stream namespace, "jabber:client", version
// "1.0", an id) and its features, then runs the login hook, which ends in
// LoginSucceeded (state OPEN) or LoginFailed. Once open, each stanza is
// offered to the stanza handlers. A stream error, malformed XML, the
// server's </stream:stream>, Disconnect() or a lost connection close the
// session (state CLOSED) with an error code.
//
// Input is bounded by the stream limits (SetStreamLimits; XmlStreamLimits
// has the defaults). Once the session is open, a stanza past them is dropped
// whole and logged, and the session goes on: any player can send us one.
// Before (during the login, when only the server speaks), and for the
// stream's own framing at any time (a stream header past them, a token
// between stanzas past max_stanza_bytes), the stream is closed as malformed
// XML closes it (ERROR_XML, subcode XmlStreamLimitCode(limit)), after the
// engine has sent a <policy-violation/> stream error naming the limit.
// Each stanza dispatched is charged to the HandOverBudget.
class XmppEngine : private XmlStreamHandler {
 public:
  enum State {
    STATE_NONE = 0,
    STATE_START = 1,    // created, not connected yet
    STATE_OPENING = 2,  // stream open, login running
    STATE_OPEN = 3,     // logged in and bound
    STATE_CLOSED = 4,
  };

  enum Error {
    ERROR_NONE = 0,               // closed on purpose (Disconnect)
    ERROR_XML = 1,                // malformed XML, or input past the stream limits; subcode:
                                  // the parser's error number, or XmlStreamLimitCode(limit)
    ERROR_STREAM = 2,             // stream error; subcode: StreamErrorCondition
    ERROR_VERSION = 3,            // bad stream header, or no features
    ERROR_UNAUTHORIZED = 4,       // SASL failure
    ERROR_TLS = 5,                // STARTTLS not offered or refused
    ERROR_AUTH = 6,               // authentication could not be negotiated
    ERROR_BIND = 7,               // resource or session binding failed
    ERROR_CONNECTION_CLOSED = 8,  // transport closed; subcode: socket error
    ERROR_DOCUMENT_CLOSED = 9,    // the server sent </stream:stream>
    ERROR_SOCKET = 10,            // socket failure; subcode: socket error
    ERROR_NETWORK_TIMEOUT = 11,
    ERROR_MISSING_USERNAME = 12,
  };

  // Stanza handler levels, asked in this order. Every HL_PEEK handler sees
  // every stanza (its result is ignored); from HL_SINGLE to HL_ALL, handlers
  // are asked in registration order within each level, and the first that
  // takes the stanza ends the dispatch.
  enum HandlerLevel {
    HL_NONE = 0,  // not a stanza handler
    HL_PEEK = 1,
    HL_SINGLE = 2,  // one specific stanza (a reply)
    HL_SENDER = 3,  // stanzas from one sender
    HL_TYPE = 4,    // one type of message (the game's tasks)
    HL_ALL = 5,     // anything left
    HL_COUNT = 6,
  };

  static std::unique_ptr<XmppEngine> Create();
  XmppEngine();
  ~XmppEngine() override;
  XmppEngine(const XmppEngine&) = delete;
  XmppEngine& operator=(const XmppEngine&) = delete;

  // --- Wiring (before Connect) ---------------------------------------------
  // Borrowed; must outlive the engine (or be replaced by null first).
  void SetOutputHandler(XmppOutputHandler* output) { output_ = output; }
  void SetSessionHandler(XmppSessionHandler* session) { session_ = session; }
  void SetLoginHook(std::unique_ptr<XmppLoginHook> hook) { login_hook_ = std::move(hook); }
  void SetSaslHandler(std::unique_ptr<SaslHandler> handler) { sasl_handler_ = std::move(handler); }
  SaslHandler* sasl_handler() { return sasl_handler_.get(); }

  // --- Settings the login reads --------------------------------------------
  void SetUser(const Jid& user) { user_ = user; }
  const Jid& GetUser() const { return user_; }
  void SetRequestedResource(const std::string& resource) { requested_resource_ = resource; }
  const std::string& GetRequestedResource() const { return requested_resource_; }
  // Whether the stream must be secured before authenticating; the login
  // clears it once TLS is started.
  void SetTls(bool use_tls) { use_tls_ = use_tls; }
  bool GetTls() const { return use_tls_; }
  // `host_name` goes into the stream header's "to"; `domain` is what the
  // TLS check expects. Each falls back to the user's domain when empty.
  void SetTlsServer(const std::string& host_name, const std::string& domain);
  const std::string& GetTlsServerHostName() const;
  const std::string& GetTlsServerDomain() const;
  // The stream header's xml:lang; "*" when empty.
  void SetLanguage(const std::string& language) { language_ = language; }
  const std::string& GetLanguage() const { return language_; }
  // What one stanza may cost; applies from the next bytes received.
  void SetStreamLimits(const XmlStreamLimits& limits) { parser_->SetLimits(limits); }
  const XmlStreamLimits& GetStreamLimits() const { return parser_->limits(); }

  // Facts of the device and app that the login sends to the game server.
  std::string platform;
  std::string platform_store;
  std::string device_model;
  std::string device_oem;
  std::string device_osver;
  std::string networkType;
  std::string version;

  // --- Session -------------------------------------------------------------
  // The connection is up: opens the stream. BADSTATE unless in START.
  XmppReturnStatus Connect();
  // Closes the stream (</stream:stream>) with ERROR_NONE.
  XmppReturnStatus Disconnect();
  // Bytes from the server, in any chunks.
  void HandleInput(const char* bytes, size_t len);
  // The transport is gone; closes with ERROR_CONNECTION_CLOSED.
  void ConnectionClosed(int subcode);

  // Sends a stanza (printed inside the stream's namespaces). Before the
  // session is open a copy is queued and sent, in order, right after the
  // login succeeds. BADSTATE once closed, BADARGUMENT for null.
  XmppReturnStatus SendStanza(const XmlElement* stanza);
  // Sends text as it is. BADSTATE when closed or without output.
  XmppReturnStatus SendRaw(std::string_view text);
  // Answers `original` with a stanza error (see MakeStanzaError).
  XmppReturnStatus SendStanzaError(const XmlElement* original, StanzaErrorCondition condition,
                                   const std::string& text);
  // A new id for an outgoing stanza, unique within this engine.
  std::string NextId();

  // Registers `handler` (borrowed) at `level`. Handlers added during a
  // dispatch first see the next stanza; handlers removed during a dispatch
  // are not asked again and are swept after it. BADARGUMENT for null,
  // HL_NONE or a handler already registered.
  XmppReturnStatus AddStanzaHandler(XmppStanzaHandler* handler, HandlerLevel level = HL_PEEK);
  XmppReturnStatus RemoveStanzaHandler(XmppStanzaHandler* handler);

  // Hands a handler the stanza it is being offered, instead of a copy: for
  // a handler from HL_SINGLE to HL_ALL that takes it (returns true) and
  // keeps it. Null when `stanza` is not the stanza being dispatched, when
  // asked by an HL_PEEK handler (others still see it), or when it was
  // already taken. Once it is taken the dispatch ends whatever the handler
  // returns, and the engine no longer touches it.
  std::unique_ptr<XmlElement> TakeStanza(const XmlElement* stanza);

  State GetState() const { return state_; }
  // The close's error; `subcode` (may be null) receives its detail.
  Error GetError(int* subcode) const;
  // The server's <stream:error> when the session ended with one, else null.
  const XmlElement* GetStreamError() const { return stream_error_.get(); }
  // The bound full JID once open; empty before.
  const Jid& FullJid() const { return bound_jid_; }
  const std::string& stream_id() const { return stream_id_; }
  // The current stream's features; null before they arrive.
  const XmlElement* stream_features() const { return features_.get(); }
  // True once the login has started TLS on the output.
  bool IsEncrypted() const { return encrypted_; }
  // True while the bytes being written carry credentials (a SASL auth or
  // response); an output handler that logs must withhold them.
  bool WritingCredentials() const { return writing_credentials_; }

  // --- For the login hook only ---------------------------------------------
  // Sends at once, also before the session is open.
  XmppReturnStatus SendLoginStanza(const XmlElement& stanza);
  // Asks the output to start TLS with `domain` (see XmppOutputHandler).
  void StartTls(const std::string& domain);
  // Starts a new stream: the parser restarts and a new header goes out; the
  // next features reach the hook's OnStreamFeatures.
  void RestartStream();
  // Bound as `bound_jid`: the session opens and the queued stanzas go out.
  void LoginSucceeded(const Jid& bound_jid);
  void LoginFailed(Error error, int subcode = 0);

 private:
  enum class Phase { kIdle, kAwaitStreamStart, kAwaitFeatures, kLogin, kOpen, kClosed };
  struct HandlerEntry {
    XmppStanzaHandler* handler;  // null once removed during a dispatch
  };
  // The stanza of a running dispatch; nested dispatches chain to the outer.
  struct DispatchFrame {
    std::unique_ptr<XmlElement> stanza;  // null once a handler took it
    bool may_take = false;               // false while the HL_PEEK handlers run
    DispatchFrame* outer = nullptr;
  };

  // XmlStreamHandler
  void OnStreamStart(const XmlElement& stream) override;
  void OnStanza(std::unique_ptr<XmlElement> stanza) override;
  void OnStreamEnd() override;
  void OnStanzaRefused(const XmlStreamError& error) override;
  void OnStreamError(const XmlStreamError& error) override;

  void SendStreamHeader();
  void OnFeatures(std::unique_ptr<XmlElement> features);
  void Dispatch(std::unique_ptr<XmlElement> stanza);
  void SendPolicyViolation(XmlStreamLimit limit);
  void SweepRemovedHandlers();
  void Write(std::string_view bytes);
  void SetState(State state);
  void Close(Error error, int subcode);

  State state_ = STATE_START;
  Phase phase_ = Phase::kIdle;
  Error error_ = ERROR_NONE;
  int subcode_ = 0;
  XmppOutputHandler* output_ = nullptr;
  XmppSessionHandler* session_ = nullptr;
  std::unique_ptr<XmppLoginHook> login_hook_;
  std::unique_ptr<SaslHandler> sasl_handler_;
  std::unique_ptr<XmlStreamParser> parser_;
  Jid user_;
  Jid bound_jid_;
  std::string requested_resource_;
  std::string tls_server_host_name_;
  std::string tls_server_domain_;
  std::string language_;
  bool use_tls_ = false;
  bool encrypted_ = false;
  std::string stream_id_;
  std::unique_ptr<XmlElement> features_;
  std::unique_ptr<XmlElement> stream_error_;
  std::vector<std::unique_ptr<XmlElement>> queued_stanzas_;
  std::vector<HandlerEntry> handlers_[HL_COUNT];
  int dispatch_depth_ = 0;
  DispatchFrame* dispatching_ = nullptr;
  bool handlers_removed_ = false;
  bool closing_ = false;
  bool writing_credentials_ = false;
  unsigned long long next_id_ = 0;
};

}  // namespace buzz

#endif  // JINGLE_BUZZ_XMPPENGINE_H_
