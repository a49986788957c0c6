#ifndef JINGLE_BUZZ_XMPPSOCKET_H_
#define JINGLE_BUZZ_XMPPSOCKET_H_

#include <memory>
#include <string>

#include "jingle/buzz/AsyncSocket.h"
#include "jingle/buzz/XmppClientSettings.h"
#include "jingle/talk_base/AsyncSocket.h"

namespace buzz {

// The XMPP client's socket: a TCP stream socket on the current thread's
// socket server, wrapped in the TLS adapter (talk_base::SSLAdapter::Create)
// when TLS is wanted. Bytes written while the connection or its TLS
// handshake is not up are kept and sent once it is.
//
// Lives on the XMPP thread (the thread whose socket server runs it).
// Closing, by us or by the peer, raises SignalClosed once, so a dropped
// connection reaches the engine at once.
class XmppSocket : public AsyncSocket, public sigslot::has_slots<> {
 public:
  explicit XmppSocket(bool use_tls);
  // Takes `useTls` from the settings.
  explicit XmppSocket(const XmppClientSettings& settings) : XmppSocket(settings.useTls) {}
  ~XmppSocket() override;

  State state() override { return state_; }
  Error error() override { return error_; }
  int GetError() override { return errno_; }

  // Resolves the address when needed (blocking), then connects.
  bool Connect(const talk_base::SocketAddress& address) override;
  bool Read(char* data, size_t len, size_t* len_read) override;
  bool Write(const char* data, size_t len) override;
  bool Close() override;
  // Fails unless TLS was asked for and a TLS adapter is installed.
  bool StartTls(const std::string& domain) override;

 private:
  void OnConnectEvent(talk_base::AsyncSocket* socket);
  void OnReadEvent(talk_base::AsyncSocket* socket);
  void OnWriteEvent(talk_base::AsyncSocket* socket);
  void OnCloseEvent(talk_base::AsyncSocket* socket, int error);
  void Flush();
  void Fail(Error error, int errno_value);

  bool use_tls_;
  bool tls_capable_ = false;  // the socket is a TLS adapter
  State state_ = STATE_CLOSED;
  Error error_ = ERROR_NONE;
  int errno_ = 0;
  std::unique_ptr<talk_base::AsyncSocket> socket_;
  std::string pending_;  // written bytes not yet taken by the socket
};

}  // namespace buzz

#endif  // JINGLE_BUZZ_XMPPSOCKET_H_
