/*
 * Joins one socket to one XMPP engine and presents the pair as a task. Connect fills in the
 * engine's settings and takes the socket, ProcessStart starts the network connection, and the
 * socket's connected signal then starts the engine's stream. Bytes read go to the log signal and
 * then to the engine; bytes the engine writes come back through Private to the log and the socket.
 * Engine state changes leave as signals, the last of them also ending the tasks. The socket is
 * held until the client is destroyed, so a client cannot be connected twice.
 */
#include "jingle/buzz/XmppClient.h"

#include <algorithm>

#include "jingle/talk_base/Thread.h"

#include "jingle/buzz/HandOverBudget.h"
#include "jingle/buzz/XmppTask.h"

namespace buzz {

// The engine's output and session handler, and the socket's listener.
class XmppClient::Private : public XmppOutputHandler,
                            public XmppSessionHandler,
                            public talk_base::MessageHandler,
                            public sigslot::has_slots<> {
 public:
  explicit Private(XmppClient* client) : client_(client) {}
  ~Private() override {
    // A resume can be pending in two places: as a wait registered with the budget, or as a message
    // already queued on the thread. Both are withdrawn, or OnMessage would run on a destroyed
    // object.
    HandOverBudget::Get().CancelWait(this);
    if (paused_on_) paused_on_->Clear(this);
  }

  void Attach(AsyncSocket* socket) {
    socket->SignalConnected.connect(this, &Private::OnSocketConnected);
    socket->SignalRead.connect(this, &Private::OnSocketRead);
    socket->SignalClosed.connect(this, &Private::OnSocketClosed);
  }

  // XmppOutputHandler
  void WriteOutput(const char* bytes, size_t len) override {
    // The engine raises this flag only around the write itself, so it has to be read during the
    // call. The socket below still gets the real bytes; only the log sees the placeholder, whose
    // length leaves out the terminating zero.
    if (client_->engine_->WritingCredentials()) {
      static constexpr char kWithheld[] = "<!-- SASL credentials withheld -->";
      client_->SignalLogOutput(kWithheld, static_cast<int>(sizeof(kWithheld) - 1));
    } else {
      client_->SignalLogOutput(bytes, static_cast<int>(len));
    }
    if (client_->socket_) client_->socket_->Write(bytes, len);
  }
  void StartTls(const std::string& domain) override {
    // A missing socket counts as a TLS failure too. LoginFailed closes the engine before it
    // returns, so the engine's own StartTls may find itself closed after this call.
    if (!client_->socket_ || !client_->socket_->StartTls(domain)) {
      client_->engine_->LoginFailed(XmppEngine::ERROR_TLS);
    }
  }
  void CloseConnection() override {
    if (client_->socket_) client_->socket_->Close();
  }

  // XmppSessionHandler
  void OnStateChange(int state) override { client_->OnEngineStateChange(state); }

 private:
  void OnSocketConnected() { client_->engine_->Connect(); }

  // Reads while the hand-over budget has room. Once it is used up the
  // socket is left unread (the peer's sends wait in TCP) until the main
  // thread has worked the budget down; then reading goes on from here.
  // After kReadTurn bytes the thread's other work (the tasks that take
  // what was read) goes first, and reading goes on after it.
  void OnSocketRead() {
    constexpr size_t kReadTurn = size_t{64} << 10;
    char buffer[4096];
    size_t read = 0;
    size_t this_turn = 0;
    HandOverBudget& budget = HandOverBudget::Get();
    talk_base::Thread* thread = talk_base::Thread::Current();
    while (client_->socket_) {
      // Without a talk_base::Thread there is nowhere to queue a resume, so both limits are skipped
      // and the loop runs until the socket has nothing more. paused_on_ is set before the wait
      // begins so that the destructor knows which queue to clear.
      if (thread && budget.Full()) {
        paused_on_ = thread;
        budget.WhenRoom(thread, this);
        return;
      }
      // With full 4096-byte reads the turn ends after 16 of them (65536 bytes). The limit is
      // tested before a read, so a turn made of short reads can overshoot it by less than one
      // buffer.
      if (thread && this_turn >= kReadTurn) {
        paused_on_ = thread;
        thread->Post(this, HandOverBudget::kResumeMessage);
        return;
      }
      // No resume is queued here: the next SignalRead starts a new turn with its count at zero.
      if (!client_->socket_->Read(buffer, sizeof(buffer), &read) || read == 0) return;
      this_turn += read;
      // Logged before it is handled, so that the log shows the input ahead of any output it
      // causes.
      client_->SignalLogInput(buffer, static_cast<int>(read));
      client_->engine_->HandleInput(buffer, read);
    }
  }

  // talk_base::MessageHandler: the budget has room again.
  void OnMessage(talk_base::Message*) override { OnSocketRead(); }

  void OnSocketClosed() {
    // When the engine closed first, it ignores this report and keeps its earlier error and
    // subcode.
    client_->engine_->ConnectionClosed(client_->socket_ ? client_->socket_->GetError() : 0);
  }

  XmppClient* client_;
  talk_base::Thread* paused_on_ = nullptr;  // where a resume may be queued
};

XmppClient::XmppClient(talk_base::TaskParent* parent)
    : XmppTaskParentInterface(parent),
      engine_(XmppEngine::Create()),
      d_(std::make_unique<Private>(this)) {
  engine_->SetOutputHandler(d_.get());
  engine_->SetSessionHandler(d_.get());
}

XmppClient::~XmppClient() {
  // Tasks that outlive the client must not reach it.
  for (XmppTask* task : tasks_) task->client_ = nullptr;
  // The handlers are detached before the socket goes, so a close signal raised by its destruction
  // would change the engine's state without reaching any listener. The engine and Private still
  // exist at that point, since members are destroyed after this body.
  engine_->SetSessionHandler(nullptr);
  engine_->SetOutputHandler(nullptr);
  socket_.reset();
}

XmppReturnStatus XmppClient::Connect(const XmppClientSettings& settings, const std::string& lang,
                                     AsyncSocket* socket, PreXmppAuth* pre_auth) {
  // All three refusals come before the socket is taken, so the caller still owns it after one of
  // them.
  if (!socket) return XMPP_RETURN_BADARGUMENT;
  if (socket_) return XMPP_RETURN_BADSTATE;
  if (pre_auth) return XMPP_RETURN_NOTYETIMPLEMENTED;
  thread_ = talk_base::Thread::Current();
  // Sent directly, not through the engine, and before socket_ is set: a listener that calls
  // GetState() here still reads STATE_NONE.
  SignalStateChange(XmppEngine::STATE_START);
  socket_.reset(socket);
  d_->Attach(socket);
  settings_ = settings;

  if (!settings.resource.empty()) engine_->SetRequestedResource(settings.resource);
  engine_->SetTls(settings.useTls);
  // The IP address as text stands in for a missing host name. Should the conditional yield a
  // temporary string, the const reference keeps it alive to the end of the function.
  const std::string& server_host = settings.server.hostname().empty()
                                       ? settings.server.ipaddr().ToString()
                                       : settings.server.hostname();
  engine_->SetTlsServer(settings.host, server_host);
  engine_->SetLanguage(lang);
  engine_->SetStreamLimits(settings.stream_limits);
  engine_->SetUser(Jid(settings.user, settings.host, ""));
  engine_->platform = settings.platform;
  engine_->platform_store = settings.platform_store;
  engine_->device_model = settings.device_model;
  engine_->device_oem = settings.device_oem;
  engine_->device_osver = settings.device_osver;
  engine_->networkType = settings.networkType;
  engine_->version = settings.version;
  if (login_factory_) engine_->SetLoginHook(login_factory_());
  return XMPP_RETURN_OK;
}

int XmppClient::ProcessStart() {
  JINGLE_DCHECK_ON(thread_);
  // Must run before the password is cleared below, because the factory reads it from settings_.
  // Only this client's copy is cleared, not the settings the caller passed to Connect.
  if (sasl_factory_) engine_->SetSaslHandler(sasl_factory_(engine_->GetUser(), settings_));
  settings_.pass.Clear();  // the SASL handler keeps its own copy
  if (!socket_) return STATE_RESPONSE;
  // Only an immediate failure is handled here; success arrives later through OnSocketConnected.
  // ERROR_SOCKET tells the engine that the transport is gone, so it closes without writing a
  // stream end.
  if (!socket_->Connect(settings_.server)) {
    engine_->LoginFailed(XmppEngine::ERROR_SOCKET, socket_->GetError());
  }
  return STATE_RESPONSE;
}

int XmppClient::ProcessResponse() {
  // The client stays until its runner deletes it, also after a close.
  return STATE_BLOCKED;
}

XmppReturnStatus XmppClient::Disconnect() {
  JINGLE_DCHECK_ON(thread_);
  if (!socket_) return XMPP_RETURN_BADSTATE;
  return engine_->Disconnect();
}

XmppEngine::State XmppClient::GetState() const {
  // The socket is kept after a close, so the state then reads STATE_CLOSED; STATE_NONE means that
  // Connect has not taken a socket.
  return socket_ ? engine_->GetState() : XmppEngine::STATE_NONE;
}

XmppEngine::Error XmppClient::GetError(int* subcode) const { return engine_->GetError(subcode); }

const XmlElement* XmppClient::GetStreamError() const { return engine_->GetStreamError(); }

const Jid& XmppClient::jid() const {
  return engine_->FullJid().IsValid() ? engine_->FullJid() : engine_->GetUser();
}

std::string XmppClient::NextId() {
  JINGLE_DCHECK_ON(thread_);
  return engine_->NextId();
}

XmppReturnStatus XmppClient::SendStanza(const XmlElement* stanza) {
  JINGLE_DCHECK_ON(thread_);
  if (!socket_) return XMPP_RETURN_BADSTATE;
  return engine_->SendStanza(stanza);
}

XmppReturnStatus XmppClient::SendRaw(const std::string& text) {
  if (!socket_) return XMPP_RETURN_BADSTATE;
  return engine_->SendRaw(text);
}

XmppReturnStatus XmppClient::SendStanzaError(const XmlElement* original,
                                             StanzaErrorCondition condition,
                                             const std::string& text) {
  if (!socket_) return XMPP_RETURN_BADSTATE;
  return engine_->SendStanzaError(original, condition, text);
}

void XmppClient::AddXmppTask(XmppTask* task, XmppEngine::HandlerLevel level) {
  JINGLE_DCHECK_ON(thread_);
  tasks_.push_back(task);
  // A task at HL_NONE receives no stanzas but is listed all the same, so that the destructor can
  // clear its client pointer.
  if (level != XmppEngine::HL_NONE) engine_->AddStanzaHandler(task, level);
}

void XmppClient::RemoveXmppTask(XmppTask* task) {
  JINGLE_DCHECK_ON(thread_);
  auto it = std::find(tasks_.begin(), tasks_.end(), task);
  // Makes a second removal harmless. A task added at HL_NONE is unknown to the engine, whose
  // refusal below is ignored.
  if (it == tasks_.end()) return;
  tasks_.erase(it);
  engine_->RemoveStanzaHandler(task);
}

// State listeners hear of a close before the tasks do. The engine has stored its error by then, so
// GetError() already gives the reason in both signals.
void XmppClient::OnEngineStateChange(int state) {
  auto engine_state = static_cast<XmppEngine::State>(state);
  SignalStateChange(engine_state);
  if (engine_state == XmppEngine::STATE_CLOSED) SignalDisconnected();
}

}  // namespace buzz
