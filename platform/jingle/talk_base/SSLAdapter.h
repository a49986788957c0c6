// The seam in front of TLS.
//
// `SSLAdapter` is an AsyncSocketAdapter that can switch its wrapped socket
// to TLS with `StartSSL`. Until then data passes through unchanged. The TLS
// implementation lives elsewhere and plugs in here:
//   - `SSLAdapter::SetFactory` installs the function `Create` calls;
//   - `SetSSLHooks` installs what `InitializeSSL` / `CleanupSSL` call.
// Without a factory `Create` returns nullptr; without hooks InitializeSSL
// and CleanupSSL return false and do nothing.
#ifndef JINGLE_TALK_BASE_SSLADAPTER_H_
#define JINGLE_TALK_BASE_SSLADAPTER_H_

#include <functional>

#include "jingle/talk_base/AsyncSocketAdapter.h"

namespace talk_base {

class SSLAdapter : public AsyncSocketAdapter {
 public:
  // Builds an adapter over `socket`, taking ownership of it.
  using Factory = std::function<SSLAdapter*(AsyncSocket* socket)>;

  // Takes ownership of `socket`.
  explicit SSLAdapter(AsyncSocket* socket) : AsyncSocketAdapter(socket) {}

  // When set, the certificate check is skipped (tests only).
  bool ignore_bad_cert() const { return ignore_bad_cert_; }
  void set_ignore_bad_cert(bool ignore) { ignore_bad_cert_ = ignore; }
  void SetIgnoreBadCert(bool ignore) { set_ignore_bad_cert(ignore); }

  // Starts TLS with `hostname` as the expected server name: at once when the
  // socket is connected, else when it connects. `restartable`: Close returns
  // the adapter to "TLS when connected" instead of plain. Returns 0 or an
  // error; the handshake's end raises SignalConnectEvent (or SignalCloseEvent
  // on failure).
  virtual int StartSSL(const char* hostname, bool restartable) = 0;

  // A new adapter over `socket` from the installed factory, which then owns
  // the socket; nullptr when no factory is installed (the caller keeps the
  // socket).
  static SSLAdapter* Create(AsyncSocket* socket);
  // Installs `factory` (empty removes it); returns the previous one. Install
  // before any thread calls Create.
  static Factory SetFactory(Factory factory);

 private:
  bool ignore_bad_cert_ = false;
};

// Called with each peer certificate (an implementation type) when given to
// InitializeSSL; true accepts it.
using VerificationCallback = bool (*)(void* cert);
using SSLInitHook = std::function<bool(VerificationCallback callback)>;
using SSLCleanupHook = std::function<bool()>;

// Installs the TLS library's start and clean-up (empty ones remove them).
void SetSSLHooks(SSLInitHook init, SSLCleanupHook cleanup);
// Starts the TLS library through the installed hook; false without one.
// A second call does no harm.
bool InitializeSSL(VerificationCallback callback = nullptr);
bool CleanupSSL();

}  // namespace talk_base

#endif  // JINGLE_TALK_BASE_SSLADAPTER_H_
