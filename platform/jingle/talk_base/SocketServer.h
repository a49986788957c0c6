// What a message queue waits in: a source of socket events that can also be
// woken from another thread.
#ifndef JINGLE_TALK_BASE_SOCKETSERVER_H_
#define JINGLE_TALK_BASE_SOCKETSERVER_H_

namespace talk_base {

class AsyncSocket;

class SocketServer {
 public:
  static constexpr int kForever = -1;
  virtual ~SocketServer() = default;

  // A new non-blocking socket served by this server (the caller owns it), or
  // nullptr with errno set. `family` AF_INET or AF_INET6, `type` SOCK_STREAM.
  virtual AsyncSocket* CreateAsyncSocket(int family, int type) = 0;
  AsyncSocket* CreateAsyncSocket(int type);

  // Waits up to `cms` ms (kForever: no limit) for a WakeUp or, when
  // `process_io`, socket events, which it dispatches before returning.
  // Returns false on a fatal error. Called by the owning thread only.
  virtual bool Wait(int cms, bool process_io) = 0;
  // Makes a current or the next Wait return soon. Any thread.
  virtual void WakeUp() = 0;
};

}  // namespace talk_base

#endif  // JINGLE_TALK_BASE_SOCKETSERVER_H_
