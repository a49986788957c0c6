#include "OpenSSLAdapter.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <mutex>

#include "BuiltinRootCertificates.h"
#include "engine/core/Log.h"
#include "velmo/Log.h"
#include "jingle/talk_base/Thread.h"

namespace talk_base {

namespace {

constexpr char kCipherList[] = "ALL:!SHA256:!SHA384:!aPSK:!ECDSA+SHA1:!ADH:!LOW:!EXP:!MD5:!3DES";
constexpr int kVerifyDepth = 4;
// The key-exchange groups offered, X25519 first: the client's first message
// carries a key share of the first group only, and the machine's OpenSSL
// settings may put a slower group first (P-384 costs the client about 2 ms a
// handshake, X25519 a tenth of that). A server that takes none of X25519
// asks for another offered group (a HelloRetryRequest).
constexpr char kGroupsList[] = "X25519:P-256:P-384:P-521";
constexpr int kBioTypeSocket = 1043;  // the value of OpenSSL's BIO-pair type
constexpr uint32_t kMsgConnected = 1;   // the deferred connect event
constexpr uint32_t kMsgPeerClosed = 2;  // the close event after the peer's close_notify
constexpr uint32_t kMsgRefused = 3;     // the close event of a handshake refused inside StartSSL

std::mutex& RootsMutex() {
  static std::mutex mutex;
  return mutex;
}

OpenSSLAdapter::RootCertificates& Roots() {
  static OpenSSLAdapter::RootCertificates roots;
  return roots;
}

// Would block (11) or in progress (115): the socket is not ready yet.
bool IsBlockingError(int error) { return error == EWOULDBLOCK || error == EINPROGRESS; }

// --- The BIO method "socket": TLS records over the wrapped AsyncSocket ------

int SocketWrite(BIO* bio, const char* buffer, int length) {
  if (!buffer) return -1;
  auto* socket = static_cast<AsyncSocket*>(BIO_get_data(bio));
  BIO_clear_retry_flags(bio);
  int sent = socket->Send(buffer, static_cast<size_t>(length));
  if (sent > 0) return sent;
  if (IsBlockingError(socket->GetError())) BIO_set_retry_write(bio);
  return -1;
}

int SocketRead(BIO* bio, char* buffer, int length) {
  if (!buffer) return -1;
  auto* socket = static_cast<AsyncSocket*>(BIO_get_data(bio));
  BIO_clear_retry_flags(bio);
  int read = socket->Recv(buffer, static_cast<size_t>(length));
  if (read > 0) return read;
  if (IsBlockingError(socket->GetError())) BIO_set_retry_read(bio);
  return -1;
}

int SocketPuts(BIO* bio, const char* text) {
  return SocketWrite(bio, text, static_cast<int>(std::char_traits<char>::length(text)));
}

long SocketCtrl(BIO* bio, int command, long, void*) {  // NOLINT(runtime/int): OpenSSL's type
  switch (command) {
    case BIO_CTRL_FLUSH:
      return 1;
    case BIO_CTRL_EOF: {
      auto* socket = static_cast<AsyncSocket*>(BIO_get_data(bio));
      return socket && socket->GetState() == Socket::CS_CLOSED ? 1 : 0;
    }
    default:
      return 0;
  }
}

int SocketCreate(BIO* bio) {
  BIO_set_shutdown(bio, 0);
  BIO_set_init(bio, 1);
  BIO_set_data(bio, nullptr);
  return 1;
}

int SocketDestroy(BIO* bio) { return bio ? 1 : 0; }

// Created once, on first use, by whichever thread comes first; never freed.
BIO_METHOD* SocketBioMethod() {
  static BIO_METHOD* method = [] {
    BIO_METHOD* m = BIO_meth_new(kBioTypeSocket, "socket");
    if (!m) return m;
    BIO_meth_set_write(m, SocketWrite);
    BIO_meth_set_read(m, SocketRead);
    BIO_meth_set_puts(m, SocketPuts);
    BIO_meth_set_ctrl(m, SocketCtrl);
    BIO_meth_set_create(m, SocketCreate);
    BIO_meth_set_destroy(m, SocketDestroy);
    return m;
  }();
  return method;
}

// The built-in set plus the PEM roots of one extra file (the test authority),
// made once per file content and shared by the contexts that name it. The
// built-in store it was copied from is referenced too, so a new built-in set
// (a test's) never matches a freed store's address. Guarded by ExtraMutex.
struct ExtraStore {
  X509_STORE* builtin = nullptr;  // referenced
  std::string file;
  std::string content;
  X509_STORE* store = nullptr;  // referenced
  bool loaded = false;          // the file's roots went in
};

std::mutex& ExtraMutex() {
  static std::mutex mutex;
  return mutex;
}

ExtraStore& Extra() {
  static ExtraStore extra;
  return extra;
}

bool ReadWholeFile(const std::string& path, std::string* content) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  content->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// A new store holding the objects of `builtin` (no decoding: the certificates
// are shared) and the roots of `file`; `loaded` tells whether the file's went in.
X509_STORE* CopyWithFile(X509_STORE* builtin, const std::string& file, bool* loaded) {
  X509_STORE* store = X509_STORE_new();
  if (!store) return nullptr;
  STACK_OF(X509_OBJECT)* objects = X509_STORE_get0_objects(builtin);
  for (int i = 0; i < sk_X509_OBJECT_num(objects); ++i) {
    if (X509* certificate = X509_OBJECT_get0_X509(sk_X509_OBJECT_value(objects, i))) {
      X509_STORE_add_cert(store, certificate);
    }
  }
  *loaded = X509_STORE_load_locations(store, file.c_str(), nullptr) == 1;
  ERR_clear_error();
  return store;
}

// The store a context gets: `builtin` alone, or with the PEM roots of
// `file`, as a store shared with every context naming the same content.
// Referenced for the caller; takes the caller's reference to `builtin`.
X509_STORE* RootsStore(X509_STORE* builtin, const std::string& file) {
  if (file.empty()) return builtin;
  std::string content;
  bool loaded = false;
  X509_STORE* store = builtin;
  if (ReadWholeFile(file, &content)) {
    std::lock_guard<std::mutex> lock(ExtraMutex());
    ExtraStore& extra = Extra();
    if (extra.builtin != builtin || extra.file != file || extra.content != content) {
      X509_STORE_free(extra.store);
      X509_STORE_free(extra.builtin);
      X509_STORE_up_ref(builtin);
      extra.builtin = builtin;
      extra.file = file;
      extra.content = std::move(content);
      extra.store = CopyWithFile(builtin, file, &extra.loaded);
    }
    loaded = extra.loaded;
    if (extra.store) {
      X509_STORE_up_ref(extra.store);
      store = extra.store;
      X509_STORE_free(builtin);
    }
  }
  if (!loaded) {
    velmo::Log::getInstance()->writeLog(velmo::Log::LOG_WARNING, "Unable to add certificate.",
                                        "\t");
  }
  return store;
}

// The store of the roots in force now (referenced), or null, logged, when no
// built-in root loads.
X509_STORE* CurrentRootsStore() {
  X509_STORE* builtin = AcquireBuiltinRootStore();
  if (!builtin) {
    velmo::Log::getInstance()->writeLog(
        velmo::Log::LOG_ERROR,
        "SSL_CTX creation failed: Failed to load any trusted ssl root certificates.", "\t");
    return nullptr;
  }
  return RootsStore(builtin, OpenSSLAdapter::GetRootCertificates().extra_file);
}

// A new context holding `store`.
SSL_CTX* ContextWithStore(X509_STORE* store) {
  SSL_CTX* context = SSL_CTX_new(TLS_method());
  if (!context) {
    ERR_get_error();
    return nullptr;
  }
  SSL_CTX_set1_cert_store(context, store);
  SSL_CTX_set_verify_depth(context, kVerifyDepth);
  SSL_CTX_set_cipher_list(context, kCipherList);
  SSL_CTX_set1_groups_list(context, kGroupsList);
  // The verify mode stays "none": OpenSSL still verifies the chain and keeps
  // the result, which SSLPostConnectionCheck requires to be success.
  return context;
}

// The context of the last connection, kept for the next: making one costs
// more than the rest of a handshake's set-up. Its store is referenced by it,
// so a store of other roots never takes its address. Guarded by KeptMutex.
std::mutex& KeptMutex() {
  static std::mutex mutex;
  return mutex;
}

SSL_CTX*& KeptContext() {
  static SSL_CTX* context = nullptr;
  return context;
}

}  // namespace

OpenSSLAdapter::OpenSSLAdapter(AsyncSocket* socket) : SSLAdapter(socket) {}

OpenSSLAdapter::~OpenSSLAdapter() {
  alive_->SetNotAlive();  // (MessageHandler's destructor drops a pending connect event)
  Cleanup();
}

void OpenSSLAdapter::Install() {
  SSLAdapter::SetFactory([](AsyncSocket* socket) -> SSLAdapter* {
    return new OpenSSLAdapter(socket);
  });
  SetSSLHooks(&OpenSSLAdapter::InitializeSSL, &OpenSSLAdapter::CleanupSSL);
}

bool OpenSSLAdapter::InitializeSSL(VerificationCallback) {
  if (OPENSSL_init_ssl(0, nullptr) != 1) return false;
  OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
  OPENSSL_init_crypto(OPENSSL_INIT_ADD_ALL_CIPHERS | OPENSSL_INIT_ADD_ALL_DIGESTS, nullptr);
  RAND_poll();
  return true;
}

void OpenSSLAdapter::SetRootCertificates(const RootCertificates& roots) {
  std::lock_guard<std::mutex> lock(RootsMutex());
  Roots() = roots;
}

OpenSSLAdapter::RootCertificates OpenSSLAdapter::GetRootCertificates() {
  std::lock_guard<std::mutex> lock(RootsMutex());
  return Roots();
}

SSL_CTX* OpenSSLAdapter::CreateContext() {
  X509_STORE* store = CurrentRootsStore();
  if (!store) return nullptr;
  SSL_CTX* context = ContextWithStore(store);
  X509_STORE_free(store);
  return context;
}

SSL_CTX* OpenSSLAdapter::AcquireContext() {
  X509_STORE* store = CurrentRootsStore();
  if (!store) return nullptr;
  std::lock_guard<std::mutex> lock(KeptMutex());
  SSL_CTX*& kept = KeptContext();
  if (!kept || SSL_CTX_get_cert_store(kept) != store) {
    SSL_CTX* context = ContextWithStore(store);
    if (context) {
      SSL_CTX_free(kept);
      kept = context;
    }
  }
  const bool current = kept && SSL_CTX_get_cert_store(kept) == store;
  X509_STORE_free(store);
  if (!current) return nullptr;
  SSL_CTX_up_ref(kept);
  return kept;
}

int OpenSSLAdapter::StartSSL(const char* hostname, bool restartable) {
  if (state_ != SSL_NONE) return -1;
  ssl_host_name_ = hostname ? hostname : "";
  restartable_ = restartable;
  if (socket()->GetState() != Socket::CS_CONNECTED) {
    state_ = SSL_WAIT;
    return 0;
  }
  state_ = SSL_CONNECTING;
  in_start_ = true;
  refused_ = false;
  int err = BeginSSL();
  in_start_ = false;
  if (err != 0) {
    state_ = SSL_ERROR;
    SetError(err);
    // A handshake refused at once (a fast peer on loopback) ends like one
    // refused during the socket's events: by the close event, from the
    // queue, so the owner meets one road whatever the timing.
    Thread* thread = Thread::Current();
    if (refused_ && thread) {
      thread->Post(this, kMsgRefused);
      return 0;
    }
  }
  return err;
}

void OpenSSLAdapter::OnMessage(Message* message) {
  if (message->message_id == kMsgRefused) {
    if (state_ == SSL_ERROR && !close_raised_) {
      close_raised_ = true;
      AsyncSocketAdapter::OnCloseEvent(this, GetError());
    }
    return;
  }
  if (state_ != SSL_CONNECTED) return;
  if (message->message_id == kMsgConnected) RaiseConnected();
  if (message->message_id == kMsgPeerClosed && peer_closed_ && !close_raised_) {
    close_raised_ = true;
    AsyncSocketAdapter::OnCloseEvent(this, 0);
  }
}

void OpenSSLAdapter::PeerClosedInOrder() {
  if (peer_closed_) return;
  peer_closed_ = true;
  // Raised from the queue, never inside Send or Recv: the owner's close
  // handler may delete the adapter. Without a thread the end of the TCP
  // stream still closes it.
  if (Thread* thread = Thread::Current()) thread->Post(this, kMsgPeerClosed);
}

void OpenSSLAdapter::RaiseConnected() {
  // Application data that came with the handshake's last records waits
  // inside OpenSSL, where no socket event will announce it.
  const bool pending = SSL_pending(ssl_) > 0;
  const std::shared_ptr<SafetyFlag> alive = alive_;
  AsyncSocketAdapter::OnConnectEvent(this);
  if (pending && alive->alive() && state_ == SSL_CONNECTED) AsyncSocketAdapter::OnReadEvent(this);
}

int OpenSSLAdapter::BeginSSL() {
  ssl_ctx_ = AcquireContext();
  BIO* bio = ssl_ctx_ ? BIO_new(SocketBioMethod()) : nullptr;
  if (bio) BIO_set_data(bio, socket());
  ssl_ = bio ? SSL_new(ssl_ctx_) : nullptr;
  if (!ssl_) {
    if (bio) BIO_free(bio);
    Cleanup();
    return -1;
  }
  SSL_set_app_data(ssl_, this);
  SSL_set_mode(ssl_, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
  if (!ssl_host_name_.empty()) SSL_set_tlsext_host_name(ssl_, ssl_host_name_.c_str());
  SSL_set_bio(ssl_, bio, bio);  // the TLS object owns the BIO now
  int err = ContinueSSL();
  if (err != 0) Cleanup();
  return err;
}

int OpenSSLAdapter::ContinueSSL() {
  // SSL_get_error reads this thread's error queue: a leftover entry (from
  // an earlier connection on this thread) would turn "wait" into failure.
  ERR_clear_error();
  int code = SSL_connect(ssl_);
  switch (SSL_get_error(ssl_, code)) {
    case SSL_ERROR_NONE: {
      const SSL_CIPHER* cipher = SSL_get_current_cipher(ssl_);
      velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, "OpenSSLAdapter",
                                          "SSL Version %s %s", SSL_CIPHER_get_version(cipher),
                                          SSL_CIPHER_get_name(cipher));
      if (!SSLPostConnectionCheck()) {
        LogRefusal("server certificate refused", RefusalReason());
        refused_ = true;
        Cleanup();
        return -1;
      }
      state_ = SSL_CONNECTED;
      Thread* thread = Thread::Current();
      if (in_start_ && thread) {
        thread->Post(this, kMsgConnected);
      } else {
        RaiseConnected();
      }
      return 0;
    }
    case SSL_ERROR_WANT_READ:
    case SSL_ERROR_WANT_WRITE:
      return 0;  // the next socket event continues the handshake
    default: {
      const long verified = SSL_get_verify_result(ssl_);
      if (verified != X509_V_OK) {
        LogRefusal("server certificate refused", X509_verify_cert_error_string(verified));
      } else {
        char text[256] = "the connection ended during the handshake";
        if (const unsigned long queued = ERR_peek_error()) ERR_error_string_n(queued, text, sizeof(text));
        LogRefusal("TLS handshake failed", text);
      }
      refused_ = true;
      ERR_clear_error();
      return code != 0 ? code : -1;
    }
  }
}

std::string OpenSSLAdapter::RefusalReason() const {
  const long verified = ssl_ ? SSL_get_verify_result(ssl_) : X509_V_OK;
  if (verified != X509_V_OK) return X509_verify_cert_error_string(verified);
  if (ssl_host_name_.empty()) return "no host name to check it against";
  return "it does not name " + ssl_host_name_;
}

void OpenSSLAdapter::LogRefusal(const char* what, const std::string& reason) const {
  // Host names and OpenSSL's own texts only: nothing of the session.
  ENGINE_LOG_WARNING("%s for %s: %s", what, ssl_host_name_.empty() ? "(no host name)" : ssl_host_name_.c_str(),
                     reason.c_str());
}

bool OpenSSLAdapter::SSLPostConnectionCheck() {
  if (ssl_host_name_.empty()) return false;
  X509* certificate = SSL_get1_peer_certificate(ssl_);
  if (!certificate) return false;
  const bool name_ok = X509_check_host(certificate, ssl_host_name_.c_str(), ssl_host_name_.size(),
                                       0, nullptr) == 1;
  X509_free(certificate);
  return name_ok && SSL_get_verify_result(ssl_) == X509_V_OK;
}

void OpenSSLAdapter::Error(int err) {
  Cleanup();
  state_ = SSL_ERROR;
  SetError(err);
  AsyncSocketAdapter::OnCloseEvent(this, err);
}

void OpenSSLAdapter::Cleanup() {
  state_ = SSL_NONE;
  ssl_read_needs_write_ = false;
  ssl_write_needs_read_ = false;
  peer_closed_ = false;
  close_raised_ = false;
  if (ssl_) {
    SSL_free(ssl_);
    ssl_ = nullptr;
  }
  if (ssl_ctx_) {
    SSL_CTX_free(ssl_ctx_);
    ssl_ctx_ = nullptr;
  }
}

int OpenSSLAdapter::Send(const void* pv, size_t cb) {
  switch (state_) {
    case SSL_NONE:
      return AsyncSocketAdapter::Send(pv, cb);
    case SSL_WAIT:
    case SSL_CONNECTING:
      SetError(EWOULDBLOCK);
      return -1;
    case SSL_ERROR:
      return -1;
    case SSL_CONNECTED:
      break;
  }
  if (cb == 0) return 0;
  ssl_write_needs_read_ = false;
  ERR_clear_error();
  const int code = SSL_write(ssl_, pv, static_cast<int>(cb));
  return IoResult(code, SSL_ERROR_WANT_READ, &ssl_write_needs_read_);
}

int OpenSSLAdapter::Recv(void* pv, size_t cb) {
  switch (state_) {
    case SSL_NONE:
      return AsyncSocketAdapter::Recv(pv, cb);
    case SSL_WAIT:
    case SSL_CONNECTING:
      SetError(EWOULDBLOCK);
      return -1;
    case SSL_ERROR:
      return -1;
    case SSL_CONNECTED:
      break;
  }
  if (cb == 0) return 0;
  ssl_read_needs_write_ = false;
  ERR_clear_error();
  const int code = SSL_read(ssl_, pv, static_cast<int>(cb));
  return IoResult(code, SSL_ERROR_WANT_WRITE, &ssl_read_needs_write_);
}

// What a read or write through TLS answers. `other_want` is the wait that
// belongs to the other direction (a write that must first read, a read that
// must first write); meeting it sets `needs_other`.
int OpenSSLAdapter::IoResult(int code, int other_want, bool* needs_other) {
  const int error = SSL_get_error(ssl_, code);
  switch (error) {
    case SSL_ERROR_NONE:
      return code;
    case SSL_ERROR_WANT_READ:
    case SSL_ERROR_WANT_WRITE:
      if (error == other_want) *needs_other = true;
      SetError(EWOULDBLOCK);
      return -1;
    case SSL_ERROR_ZERO_RETURN:
      // The peer ended TLS in order: like a plain socket at the end of the
      // stream, would block now and the close event follows.
      PeerClosedInOrder();
      SetError(EWOULDBLOCK);
      return -1;
    default:
      ERR_clear_error();
      state_ = SSL_ERROR;
      SetError(code != 0 ? code : -1);
      return -1;
  }
}

int OpenSSLAdapter::Close() {
  Cleanup();
  state_ = restartable_ ? SSL_WAIT : SSL_NONE;
  return AsyncSocketAdapter::Close();
}

Socket::ConnState OpenSSLAdapter::GetState() const {
  ConnState state = socket()->GetState();
  if (state == CS_CONNECTED && (state_ == SSL_WAIT || state_ == SSL_CONNECTING)) {
    state = CS_CONNECTING;
  }
  return state;
}

void OpenSSLAdapter::OnConnectEvent(AsyncSocket* socket) {
  if (state_ != SSL_WAIT) {
    AsyncSocketAdapter::OnConnectEvent(socket);
    return;
  }
  state_ = SSL_CONNECTING;
  // A fast peer can complete the handshake within this first step, so a
  // refusal can come here too: it ends in SSL_ERROR like any other, never
  // in SSL_NONE, where data would pass in the clear.
  if (int err = BeginSSL()) Error(err);
}

void OpenSSLAdapter::OnReadEvent(AsyncSocket* socket) {
  switch (state_) {
    case SSL_NONE:
      AsyncSocketAdapter::OnReadEvent(socket);
      return;
    case SSL_CONNECTING:
      if (int err = ContinueSSL()) Error(err);
      return;
    case SSL_CONNECTED: {
      const std::shared_ptr<SafetyFlag> alive = alive_;
      if (ssl_write_needs_read_) AsyncSocketAdapter::OnWriteEvent(socket);
      if (alive->alive()) AsyncSocketAdapter::OnReadEvent(socket);
      return;
    }
    case SSL_WAIT:
    case SSL_ERROR:
      return;
  }
}

void OpenSSLAdapter::OnWriteEvent(AsyncSocket* socket) {
  switch (state_) {
    case SSL_NONE:
      AsyncSocketAdapter::OnWriteEvent(socket);
      return;
    case SSL_CONNECTING:
      if (int err = ContinueSSL()) Error(err);
      return;
    case SSL_CONNECTED: {
      const std::shared_ptr<SafetyFlag> alive = alive_;
      if (ssl_read_needs_write_) AsyncSocketAdapter::OnReadEvent(socket);
      if (alive->alive()) AsyncSocketAdapter::OnWriteEvent(socket);
      return;
    }
    case SSL_WAIT:
    case SSL_ERROR:
      return;
  }
}

void OpenSSLAdapter::OnCloseEvent(AsyncSocket* socket, int err) {
  // One close event per TLS session: the peer's close_notify may have
  // raised it already, or may still have it queued.
  if (state_ == SSL_CONNECTED) {
    if (close_raised_) return;
    close_raised_ = true;
  }
  AsyncSocketAdapter::OnCloseEvent(socket, err);
}

}  // namespace talk_base
