// A non-blocking operating-system socket served by a PhysicalSocketServer.
// Lives on the server's thread; created through CreateAsyncSocket.
#ifndef JINGLE_TALK_BASE_PHYSICALSOCKET_INTERNAL_H_
#define JINGLE_TALK_BASE_PHYSICALSOCKET_INTERNAL_H_

#include <cstdint>
#include <memory>

#include "jingle/talk_base/AsyncSocket.h"

namespace talk_base {

class PhysicalSocketServer;

namespace internal {

class PhysicalSocket : public AsyncSocket {
 public:
  // Adopts `fd` when not -1 (an accepted, connected socket).
  PhysicalSocket(PhysicalSocketServer* ss, int family, int fd);
  ~PhysicalSocket() override;

  // Opens the descriptor when `family` is AF_INET or AF_INET6 (AF_UNSPEC
  // waits for Bind/Connect to pick it). False with errno set on failure.
  bool Create(int type);

  SocketAddress GetLocalAddress() const override;
  SocketAddress GetRemoteAddress() const override;
  int Bind(const SocketAddress& addr) override;
  int Connect(const SocketAddress& addr) override;
  int Send(const void* pv, size_t cb) override;
  int Recv(void* pv, size_t cb) override;
  int Listen(int backlog) override;
  AsyncSocket* Accept(SocketAddress* paddr) override;
  int Close() override;
  int GetError() const override { return error_; }
  void SetError(int error) override { error_ = error; }
  ConnState GetState() const override { return state_; }
  int GetOption(Option opt, int* value) override;
  int SetOption(Option opt, int value) override;

  // For the server.
  int fd() const { return fd_; }
  uint64_t id() const { return id_; }
  short RequestedEvents() const;
  // The server is going away first: forget it (the socket then gets no
  // more events, and its calls still work on the descriptor).
  void DetachServer() { ss_ = nullptr; }
  void OnEvents(short revents);

 private:
  bool EnsureDescriptor(int family);
  void OnConnectResult();
  void OnReadable();
  void CloseByPeer(int err);
  static bool TranslateOption(Option opt, int* level, int* name);

  PhysicalSocketServer* ss_;
  int family_;
  int type_ = 0;
  int fd_;
  uint64_t id_;
  ConnState state_;
  int error_ = 0;
  bool listening_ = false;
  bool read_enabled_ = true;
  bool write_enabled_ = true;
  SocketAddress remote_;
  // Turns false in the destructor; checked after each signal, since a slot
  // may delete this socket.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace internal
}  // namespace talk_base

#endif  // JINGLE_TALK_BASE_PHYSICALSOCKET_INTERNAL_H_
