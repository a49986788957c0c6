// The socket server of the operating system: non-blocking TCP sockets over
// poll(2), woken from other threads through an eventfd.
//
// Sockets made by CreateAsyncSocket belong to the caller but are served by
// this server: their events fire inside Wait on the server's thread. Delete
// every socket before the server. Wait(cms, false) waits for WakeUp only.
#ifndef JINGLE_TALK_BASE_PHYSICALSOCKETSERVER_H_
#define JINGLE_TALK_BASE_PHYSICALSOCKETSERVER_H_

#include <cstdint>
#include <mutex>
#include <vector>

#include "jingle/talk_base/SocketServer.h"

namespace talk_base {

namespace internal {
class PhysicalSocket;
}

class PhysicalSocketServer : public SocketServer {
 public:
  PhysicalSocketServer();
  ~PhysicalSocketServer() override;
  PhysicalSocketServer(const PhysicalSocketServer&) = delete;
  PhysicalSocketServer& operator=(const PhysicalSocketServer&) = delete;

  using SocketServer::CreateAsyncSocket;
  AsyncSocket* CreateAsyncSocket(int family, int type) override;
  bool Wait(int cms, bool process_io) override;
  void WakeUp() override;

  // For the sockets themselves.
  void Add(internal::PhysicalSocket* socket);
  void Remove(internal::PhysicalSocket* socket);

 private:
  bool IsRegistered(internal::PhysicalSocket* socket, uint64_t id);
  void DrainWakeUp();

  int wakeup_fd_;
  std::mutex mutex_;  // guards sockets_
  std::vector<internal::PhysicalSocket*> sockets_;
};

}  // namespace talk_base

#endif  // JINGLE_TALK_BASE_PHYSICALSOCKETSERVER_H_
