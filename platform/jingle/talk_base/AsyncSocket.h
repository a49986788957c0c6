// Sockets: the plain interface and the asynchronous one with event signals.
//
// Errors follow errno: a call that fails returns SOCKET_ERROR (-1) and
// GetError() gives the errno value (EWOULDBLOCK when it would block,
// ECONNREFUSED, ...). Connect is non-blocking: it returns 0 with the state
// CS_CONNECTING and SignalConnectEvent (or SignalCloseEvent with the error)
// follows; it may also fail at once (SOCKET_ERROR with the error set).
//
// Events of an AsyncSocket fire on the thread of the socket server that made
// it, from inside SocketServer::Wait:
//   SignalConnectEvent  the connection is established;
//   SignalReadEvent     data can be read, or (listening) a connection waits
//                       in Accept; it fires again only after Recv/Accept;
//   SignalWriteEvent    sending is possible again after a Send that would
//                       block (and once after connecting);
//   SignalCloseEvent    the connection ended: error 0 for an orderly close
//                       by the peer, else the errno value (a refused connect
//                       gives ECONNREFUSED). Not raised by our own Close().
// A slot may Close or delete the socket.
#ifndef JINGLE_TALK_BASE_ASYNCSOCKET_H_
#define JINGLE_TALK_BASE_ASYNCSOCKET_H_

#include <cerrno>
#include <cstddef>

#include "jingle/sigslot/sigslot.h"
#include "jingle/talk_base/SocketAddress.h"

namespace talk_base {

constexpr int SOCKET_ERROR = -1;

class Socket {
 public:
  enum ConnState { CS_CLOSED, CS_CONNECTING, CS_CONNECTED };
  enum Option { OPT_DONTFRAGMENT, OPT_RCVBUF, OPT_SNDBUF, OPT_NODELAY };

  virtual ~Socket() = default;

  virtual SocketAddress GetLocalAddress() const = 0;
  virtual SocketAddress GetRemoteAddress() const = 0;

  virtual int Bind(const SocketAddress& addr) = 0;
  // An unresolved address is resolved first (blocking; see SocketAddress).
  virtual int Connect(const SocketAddress& addr) = 0;
  // Returns the bytes sent (may be fewer than `cb`) or SOCKET_ERROR.
  virtual int Send(const void* pv, size_t cb) = 0;
  // Returns the bytes read, or SOCKET_ERROR (EWOULDBLOCK when none waits).
  virtual int Recv(void* pv, size_t cb) = 0;
  virtual int Listen(int backlog) = 0;
  // A new connected socket (the caller owns it) or nullptr.
  virtual Socket* Accept(SocketAddress* paddr) = 0;
  virtual int Close() = 0;

  virtual int GetError() const = 0;
  virtual void SetError(int error) = 0;
  bool IsBlocking() const { return IsBlockingError(GetError()); }
  static bool IsBlockingError(int e) {
    return e == EWOULDBLOCK || e == EAGAIN || e == EINPROGRESS;
  }

  virtual ConnState GetState() const = 0;
  virtual int GetOption(Option opt, int* value) = 0;
  virtual int SetOption(Option opt, int value) = 0;

 protected:
  Socket() = default;
};

class AsyncSocket : public Socket, public sigslot::has_slots<> {
 public:
  AsyncSocket* Accept(SocketAddress* paddr) override = 0;

  sigslot::signal1<AsyncSocket*> SignalReadEvent;
  sigslot::signal1<AsyncSocket*> SignalWriteEvent;
  sigslot::signal1<AsyncSocket*> SignalConnectEvent;
  sigslot::signal2<AsyncSocket*, int> SignalCloseEvent;
};

}  // namespace talk_base

#endif  // JINGLE_TALK_BASE_ASYNCSOCKET_H_
