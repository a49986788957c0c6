/*
 * Carries the XMPP stream over TCP and can switch the same socket to TLS midway. Connect creates
 * the socket and hooks its signals to the handlers below, which advance the state as events
 * arrive. Outgoing bytes collect in pending_ and leave through Flush once the state allows it,
 * while incoming data is only announced and the owner pulls it with Read.
 */
#include "jingle/buzz/XmppSocket.h"

#include <sys/socket.h>

#include "jingle/talk_base/SSLAdapter.h"
#include "jingle/talk_base/SocketServer.h"
#include "jingle/talk_base/Thread.h"

namespace buzz {

XmppSocket::XmppSocket(bool use_tls) : use_tls_(use_tls) {}

XmppSocket::~XmppSocket() {
  // Closes the socket directly rather than through Close(), so destruction raises no SignalClosed.
  if (socket_) socket_->Close();
}

bool XmppSocket::Connect(const talk_base::SocketAddress& address) {
  if (state_ != STATE_CLOSED || socket_) {
    Fail(ERROR_WRONGSTATE, 0);
    return false;
  }
  talk_base::SocketAddress resolved = address;
  int dns_error = 0;
  if (resolved.ipaddr().IsUnset() && !resolved.ResolveIP(false, &dns_error)) {
    Fail(ERROR_DNS, dns_error);
    return false;
  }
  talk_base::Thread* thread = talk_base::Thread::Current();
  talk_base::SocketServer* server = thread ? thread->socketserver() : nullptr;
  talk_base::AsyncSocket* raw = server ? server->CreateAsyncSocket(resolved.family(), SOCK_STREAM)
                                       : nullptr;
  if (!raw) {
    Fail(ERROR_WINSOCK, 0);
    return false;
  }
  if (use_tls_) {
    // Without an adapter the plain socket is kept and tls_capable_ is not set.
    if (talk_base::SSLAdapter* adapter = talk_base::SSLAdapter::Create(raw)) {
      raw = adapter;
      tls_capable_ = true;
    }
  }
  socket_.reset(raw);
  socket_->SignalConnectEvent.connect(this, &XmppSocket::OnConnectEvent);
  socket_->SignalReadEvent.connect(this, &XmppSocket::OnReadEvent);
  socket_->SignalWriteEvent.connect(this, &XmppSocket::OnWriteEvent);
  socket_->SignalCloseEvent.connect(this, &XmppSocket::OnCloseEvent);
  state_ = STATE_CONNECTING;
  // An error with IsBlocking() true means the connect is still in progress; OnConnectEvent
  // completes it.
  if (socket_->Connect(resolved) == talk_base::SOCKET_ERROR && !socket_->IsBlocking()) {
    int error = socket_->GetError();
    socket_.reset();
    state_ = STATE_CLOSED;
    Fail(ERROR_WINSOCK, error);
    return false;
  }
  return true;
}

// False with a zero length covers a wrong state, no data yet, a socket error and the peer's end of
// stream alike.
bool XmppSocket::Read(char* data, size_t len, size_t* len_read) {
  *len_read = 0;
  if (!socket_ || (state_ != STATE_OPEN && state_ != STATE_TLS_OPEN &&
                   state_ != STATE_TLS_CONNECTING)) {
    return false;
  }
  int read = socket_->Recv(data, len);
  if (read > 0) {
    *len_read = static_cast<size_t>(read);
    return true;
  }
  return false;
}

bool XmppSocket::Write(const char* data, size_t len) {
  if (state_ == STATE_CLOSED || state_ == STATE_CLOSING) return false;
  pending_.append(data, len);
  Flush();
  return true;
}

void XmppSocket::Flush() {
  // During connecting and the TLS handshake the bytes wait.
  if (!socket_ || (state_ != STATE_OPEN && state_ != STATE_TLS_OPEN)) return;
  while (!pending_.empty()) {
    // Send may take only part: with 10 bytes pending and 4 sent, those 4 are erased and the loop
    // offers the other 6.
    int sent = socket_->Send(pending_.data(), pending_.size());
    if (sent > 0) {
      pending_.erase(0, static_cast<size_t>(sent));
      continue;
    }
    if (sent == talk_base::SOCKET_ERROR && !socket_->IsBlocking()) {
      Fail(ERROR_WINSOCK, socket_->GetError());
      Close();
    }
    return;  // would block: SignalWriteEvent brings us back
  }
}

// The state and socket are cleared before SignalClosed, so a listener already sees a closed
// socket, and a repeated call returns false without a second signal.
bool XmppSocket::Close() {
  if (state_ == STATE_CLOSED && !socket_) return false;
  state_ = STATE_CLOSED;
  pending_.clear();
  if (socket_) {
    socket_->Close();
    socket_.reset();
  }
  SignalClosed();
  return true;
}

bool XmppSocket::StartTls(const std::string& domain) {
  if (!use_tls_ || !tls_capable_ || state_ != STATE_OPEN) return false;
  auto* adapter = static_cast<talk_base::SSLAdapter*>(socket_.get());
  if (adapter->StartSSL(domain.c_str(), false) != 0) {
    Fail(ERROR_SSL, adapter->GetError());
    return false;
  }
  state_ = STATE_TLS_CONNECTING;
  return true;
}

void XmppSocket::OnConnectEvent(talk_base::AsyncSocket*) {
  if (state_ == STATE_TLS_CONNECTING) {
    state_ = STATE_TLS_OPEN;
    SignalSSLConnected();
    Flush();
    return;
  }
  if (state_ != STATE_CONNECTING) return;
  state_ = STATE_OPEN;
  // A listener may call StartTls here. The state is then STATE_TLS_CONNECTING, so the Flush below
  // sends nothing and pending bytes wait for the handshake.
  SignalConnected();
  Flush();
}

void XmppSocket::OnReadEvent(talk_base::AsyncSocket*) { SignalRead(); }

void XmppSocket::OnWriteEvent(talk_base::AsyncSocket*) { Flush(); }

void XmppSocket::OnCloseEvent(talk_base::AsyncSocket*, int error) {
  if (error != 0) {
    // Must run before Close(), which overwrites the state that tells a handshake failure from a
    // transport one.
    error_ = state_ == STATE_TLS_CONNECTING ? ERROR_SSL : ERROR_WINSOCK;
    errno_ = error;
  }
  Close();
}

void XmppSocket::Fail(Error error, int errno_value) {
  error_ = error;
  errno_ = errno_value;
  SignalError();
}

}  // namespace buzz
