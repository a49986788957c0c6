#pragma once
// TLS over OpenSSL for the XMPP connection, behind talk_base::SSLAdapter.
//
// The adapter wraps the XMPP socket's TCP socket. Data passes through
// unchanged until StartSSL; then a TLS client handshake runs over the
// wrapped socket (through a BIO of our own), and the server is accepted
// only when its certificate chains to a trusted root and names the expected
// host. A refused server closes the adapter with an error; there is no way
// to accept a bad certificate (the base class's ignore-bad-cert flag is not
// honoured).
//
// Trusted roots: the built-in set (BuiltinRootCertificates.h) and nothing
// else from the system; tests and local runs add their test authority as a
// PEM file of extra roots, set process-wide with SetRootCertificates. Each
// handshake looks the roots up again, so a change applies to the next
// handshake; the context of the last handshake serves the next one while its
// roots are still the ones in force, and a new one is made (and kept) when
// they are not. The roots are decoded once per process: every context shares
// one certificate store of the built-in set, or, with an extra file, one store
// of the built-in set plus that file's roots (made again when the file's
// content changes). Key exchange: X25519 first, then P-256, P-384, P-521.
//
// The peer ending TLS in order (close_notify) closes the adapter: Recv
// answers would-block, as a plain socket does at the end of the stream, and
// the close event follows from the thread's queue with error 0, whether or
// not the TCP connection itself has ended yet.
//
// Lives on the thread of its socket server (the XMPP thread). Install and
// InitializeSSL run on the main thread before any XMPP thread starts;
// SetRootCertificates may be called from any thread.
//
// No OpenSSL header leaks out of this seam.

#include <memory>
#include <string>

#include "jingle/talk_base/MessageQueue.h"
#include "jingle/talk_base/SSLAdapter.h"
#include "jingle/talk_base/SafetyFlag.h"

struct ssl_st;
struct ssl_ctx_st;

namespace talk_base {

class OpenSSLAdapter : public SSLAdapter, public MessageHandler {
 public:
  enum SSLState { SSL_NONE = 0, SSL_WAIT = 1, SSL_CONNECTING = 2, SSL_CONNECTED = 3, SSL_ERROR = 4 };

  struct RootCertificates {
    std::string extra_file;  // PEM file of roots added to the built-in set; empty for none
  };

  // Takes ownership of `socket`. State SSL_NONE.
  explicit OpenSSLAdapter(AsyncSocket* socket);
  ~OpenSSLAdapter() override;

  // Makes this the TLS of talk_base: SSLAdapter::Create builds an
  // OpenSSLAdapter, and talk_base::InitializeSSL / CleanupSSL reach the
  // functions below. Call once, before the first XMPP thread starts.
  static void Install();
  // Starts OpenSSL (error strings, ciphers and digests, random seed). The
  // callback is not used. A second call does no harm.
  static bool InitializeSSL(VerificationCallback callback);
  static bool CleanupSSL() { return true; }

  // The roots trusted from the next handshake on; any thread.
  static void SetRootCertificates(const RootCertificates& roots);
  static RootCertificates GetRootCertificates();
  // A context as a handshake gets one (its store holds the roots above),
  // new or the kept one; the caller frees it with SSL_CTX_free. Null when no
  // root loads.
  static ssl_ctx_st* CreateContextForTesting() { return CreateContext(); }
  static ssl_ctx_st* AcquireContextForTesting() { return AcquireContext(); }

  // -1 unless in SSL_NONE. Keeps `hostname` (checked against the server's
  // certificate and sent as server name indication) and `restartable`;
  // handshakes at once on a connected socket, else when the socket
  // connects (SSL_WAIT, 0). A handshake that completes inside this call (a
  // fast peer on loopback) still reports connected later, from the thread's
  // queue, so the caller sees the event only after StartSSL has returned;
  // one refused inside it (a certificate refused, the handshake failed)
  // returns 0 and raises the close event with the error from the queue, as
  // a refusal during the socket's events does, so every refusal ends one
  // way. A context or TLS object that cannot be made fails here (-1,
  // SSL_ERROR). Every refusal is logged as a warning with its reason.
  int StartSSL(const char* hostname, bool restartable) override;
  // Plain in SSL_NONE; -1 with error EWOULDBLOCK during the handshake; -1
  // in SSL_ERROR. In SSL_CONNECTED, the bytes written or read, or -1 with
  // EWOULDBLOCK when TLS must wait for the socket.
  int Send(const void* pv, size_t cb) override;
  int Recv(void* pv, size_t cb) override;
  // Ends TLS; SSL_WAIT when restartable, else SSL_NONE; closes the socket.
  int Close() override;
  // The wrapped socket's state, but connecting while the handshake runs.
  ConnState GetState() const override;

  SSLState ssl_state() const { return state_; }

  // The deferred connect event (see StartSSL) and close event (see above).
  void OnMessage(Message* message) override;

 protected:
  void OnConnectEvent(AsyncSocket* socket) override;
  void OnReadEvent(AsyncSocket* socket) override;
  void OnWriteEvent(AsyncSocket* socket) override;
  void OnCloseEvent(AsyncSocket* socket, int err) override;

 private:
  int BeginSSL();
  int ContinueSSL();
  // The handshake failed while handling a socket event: SSL_ERROR, the
  // error recorded, the close raised.
  void Error(int err);
  void Cleanup();
  // Raises the connect event, then a read event when data already waits.
  void RaiseConnected();
  // The peer sent close_notify: the close event is posted, once.
  void PeerClosedInOrder();
  int IoResult(int code, int other_want, bool* needs_other);
  bool SSLPostConnectionCheck();
  // Why the check refused the server's certificate; its warning line.
  std::string RefusalReason() const;
  void LogRefusal(const char* what, const std::string& reason) const;
  // A new context holding the roots in force (see the top); null, logged,
  // when no built-in root loads.
  static ssl_ctx_st* CreateContext();
  // The same, as the context of the last connection when its roots are the
  // ones in force still (every connection's roots are looked up again),
  // else a new one kept for the next; referenced for the caller.
  static ssl_ctx_st* AcquireContext();

  SSLState state_ = SSL_NONE;
  bool ssl_read_needs_write_ = false;
  bool ssl_write_needs_read_ = false;
  bool restartable_ = false;
  bool in_start_ = false;  // inside StartSSL: the connect event is deferred
  bool peer_closed_ = false;   // close_notify received; the close event is posted
  bool close_raised_ = false;  // the owner has had its close event (raised once)
  bool refused_ = false;       // the handshake itself failed or was refused (not its set-up)
  ssl_st* ssl_ = nullptr;          // owned; frees its BIO
  ssl_ctx_st* ssl_ctx_ = nullptr;  // owned
  std::string ssl_host_name_;
  // Cleared by the destructor: an event's slot may delete the adapter, so
  // code that raises two events in a row checks it in between.
  // Killed by the destructor: an event handler may delete the adapter, and
  // the code after it checks this before touching the adapter again.
  std::shared_ptr<SafetyFlag> alive_ = SafetyFlag::Create();
};

}  // namespace talk_base
