// An AsyncSocket that wraps another: every call goes to the wrapped socket
// and every event of the wrapped socket is raised again by the adapter with
// the adapter as the socket. Subclasses change calls (Send, Recv, ...) and
// events (the virtual On*Event handlers) they care about.
//
// Owns the wrapped socket. Lives on the wrapped socket's server thread.
#ifndef JINGLE_TALK_BASE_ASYNCSOCKETADAPTER_H_
#define JINGLE_TALK_BASE_ASYNCSOCKETADAPTER_H_

#include <memory>

#include "jingle/talk_base/AsyncSocket.h"

namespace talk_base {

class AsyncSocketAdapter : public AsyncSocket {
 public:
  // Takes ownership of `socket` (not null).
  explicit AsyncSocketAdapter(AsyncSocket* socket);
  ~AsyncSocketAdapter() override;

  SocketAddress GetLocalAddress() const override;
  SocketAddress GetRemoteAddress() const override;
  int Bind(const SocketAddress& addr) override;
  int Connect(const SocketAddress& addr) override;
  int Send(const void* pv, size_t cb) override;
  int Recv(void* pv, size_t cb) override;
  int Listen(int backlog) override;
  AsyncSocket* Accept(SocketAddress* paddr) override;
  int Close() override;
  int GetError() const override;
  void SetError(int error) override;
  ConnState GetState() const override;
  int GetOption(Option opt, int* value) override;
  int SetOption(Option opt, int value) override;

 protected:
  virtual void OnConnectEvent(AsyncSocket* socket);
  virtual void OnReadEvent(AsyncSocket* socket);
  virtual void OnWriteEvent(AsyncSocket* socket);
  virtual void OnCloseEvent(AsyncSocket* socket, int err);

  AsyncSocket* socket() const { return socket_.get(); }

 private:
  std::unique_ptr<AsyncSocket> socket_;
};

}  // namespace talk_base

#endif  // JINGLE_TALK_BASE_ASYNCSOCKETADAPTER_H_
